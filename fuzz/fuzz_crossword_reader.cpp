// The Crossword Maker's reader on arbitrary bytes, read as its own .vnx and
// as the sibling .vnw and .vns files. A refusal leaves no crossword and has a
// message; an accepted file holds entries and cells inside the grid, saves
// and reads back to the same bytes, and an opened crossword copies and prints.
#include "crossword/crossword_document.h"
#include "fuzz_common.h"

using namespace vantrel;

namespace {

constexpr ToolKind kTool = ToolKind::Crossword;

void checkBounds(const CrosswordDocument& document)
{
    const CrosswordPuzzle& p = document.puzzle();
    FUZZ_REQUIRE(p.placedCount >= 0 && p.placedCount <= kCrosswordRows);
    FUZZ_REQUIRE(p.wordCount >= 0 && p.wordCount <= kCrosswordRows);
    if (!document.puzzleExists())
        return;
    // A cell is empty or holds a character's cell code.
    for (const auto code : p.grid)
        FUZZ_REQUIRE(code == 0 || cellFromCode(code) != 0);
    for (std::int16_t entry : p.entryOfRow)
        FUZZ_REQUIRE(entry >= -1 && entry < kCrosswordRows);
    for (const CrosswordEntry& entry : p.entries) {
        if (!entry.placed)
            continue;
        FUZZ_REQUIRE(entry.startCell >= 0 && entry.startCell < kCrosswordCells);
        FUZZ_REQUIRE(entry.direction == kCrosswordAcross || entry.direction == kCrosswordDown);
        FUZZ_REQUIRE(p.occupied(entry.startCell));
    }
    for (int row = 0; row < kCrosswordRows; ++row) {
        const int entry = p.entryOf(document.rows(), row);
        FUZZ_REQUIRE(entry >= -1 && entry < kCrosswordRows);
    }
}

}  // namespace

VANTREL_FUZZ_SEEDS(kTool)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input = fuzz::splitInput(data, size, kTool);
    AppSettings app;
    CrosswordDocument document(app);
    document.setUp();
    const FileResult read = document.openBytes(input.path, input.bytes);
    if (!read.ok()) {
        FUZZ_REQUIRE(!document.puzzleExists());
        FUZZ_REQUIRE(!read.message.empty());
        return 0;
    }
    checkBounds(document);
    fuzz::requireSharedFontsHold(app);
    const bool puzzle = document.puzzleExists();
    FUZZ_REQUIRE(!puzzle || input.ownType);

    const std::string saved = document.fileBytes();
    AppSettings app2;
    CrosswordDocument again(app2);
    again.setUp();
    FUZZ_REQUIRE(again.openBytes(fuzz::savedPath(kTool), saved).ok());
    fuzz::requireSameSave(saved, again.fileBytes());
    FUZZ_REQUIRE(again.puzzleExists() == puzzle);
    for (int row = 0; row < kCrosswordRows; ++row) {
        FUZZ_REQUIRE(fuzz::sameQuotes(again.rows()[row].word) == fuzz::sameQuotes(document.rows()[row].word));
        FUZZ_REQUIRE(fuzz::sameQuotes(again.rows()[row].clue) == fuzz::sameQuotes(document.rows()[row].clue));
    }
    FUZZ_REQUIRE(!puzzle || again.puzzle().grid == document.puzzle().grid);

    if (puzzle)
        fuzz::runCliOutputs(cli::crosswordCliTool(), input.bytes, kTool);
    return 0;
}

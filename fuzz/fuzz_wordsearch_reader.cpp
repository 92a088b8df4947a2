// The Wordsearch Maker's reader on arbitrary bytes, read as its own .vnw and
// as the sibling .vns and .vnx files. A refusal leaves no puzzle and has a
// message; an accepted file holds values inside their bounds, saves and reads
// back to the same bytes, and an opened puzzle copies and prints.
#include "fuzz_common.h"
#include "wordsearch/wordsearch_file.h"

using namespace vantrel;

namespace {

constexpr ToolKind kTool = ToolKind::Wordsearch;

void checkBounds(const WordsearchDocument& document)
{
    const WordsearchPuzzle& p = document.puzzle();
    FUZZ_REQUIRE(p.wordCount >= 0 && p.wordCount <= kWordsearchSlots);
    FUZZ_REQUIRE(!p.puzzleExists || p.wordCount >= 1);
    for (const std::string& word : p.words)
        FUZZ_REQUIRE(codePointCount(word) <= kWordsearchMaxWord);
    if (!p.puzzleExists)
        return;
    const int size = document.settings().size;
    FUZZ_REQUIRE(size >= kWordsearchMinSize && size <= kWordsearchMaxSize);
    for (int cell = 0; cell < size * size; ++cell)
        FUZZ_REQUIRE(p.grid[static_cast<std::size_t>(cell)] == 0 ||
                     cellFromCode(p.grid[static_cast<std::size_t>(cell)]) != 0);
    for (std::int16_t position : p.sortPosition)
        FUZZ_REQUIRE(position >= 0 && position <= kWordsearchSlots);
}

}  // namespace

VANTREL_FUZZ_SEEDS(kTool)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input = fuzz::splitInput(data, size, kTool);
    AppSettings app;
    WordsearchDocument document(app);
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
    WordsearchDocument again(app2);
    FUZZ_REQUIRE(again.openBytes(fuzz::savedPath(kTool), saved).ok());
    fuzz::requireSameSave(saved, again.fileBytes());
    FUZZ_REQUIRE(again.puzzleExists() == puzzle);
    for (std::size_t row = 0; row < kWordsearchRows; ++row) {
        FUZZ_REQUIRE(fuzz::sameQuotes(again.puzzle().words[row]) == fuzz::sameQuotes(document.puzzle().words[row]));
        FUZZ_REQUIRE(fuzz::sameQuotes(again.puzzle().clues[row]) == fuzz::sameQuotes(document.puzzle().clues[row]));
    }

    if (puzzle)
        fuzz::runCliOutputs(cli::wordsearchCliTool(), input.bytes, kTool);
    return 0;
}

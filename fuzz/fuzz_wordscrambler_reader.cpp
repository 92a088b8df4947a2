// The Word Scrambler's reader on arbitrary bytes, read as its own .vns and
// as the sibling .vnw and .vnx files. A refusal leaves no scrambled row and
// has a message; an accepted file saves and reads back to the same bytes, and
// an opened puzzle copies and prints.
#include "fuzz_common.h"
#include "wordscrambler/wordscrambler_document.h"

using namespace vantrel;

namespace {

constexpr ToolKind kTool = ToolKind::WordScrambler;

void checkBounds(const WordScramblerDocument& document)
{
    const std::int16_t wordCase = document.settings().caseMode;
    FUZZ_REQUIRE(wordCase >= kWordCaseFirst && wordCase <= kWordCaseLast);
    FUZZ_REQUIRE(document.settings().puzzleFont.size >= kMinFontSize);
    for (const ScramblerRow& row : document.rows())
        FUZZ_REQUIRE(row.scrambled.empty() || !row.word.empty());
}

}  // namespace

VANTREL_FUZZ_SEEDS(kTool)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input = fuzz::splitInput(data, size, kTool);
    AppSettings app;
    WordScramblerDocument document(app);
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
    WordScramblerDocument again(app2);
    again.setUp();
    FUZZ_REQUIRE(again.openBytes(fuzz::savedPath(kTool), saved).ok());
    fuzz::requireSameSave(saved, again.fileBytes());
    for (int row = 0; row < kScramblerRowCount; ++row) {
        FUZZ_REQUIRE(fuzz::sameQuotes(again.row(row).word) == fuzz::sameQuotes(document.row(row).word));
        FUZZ_REQUIRE(fuzz::sameQuotes(again.row(row).scrambled) == fuzz::sameQuotes(document.row(row).scrambled));
    }

    if (puzzle)
        fuzz::runCliOutputs(cli::wordscramblerCliTool(), input.bytes, kTool);
    return 0;
}

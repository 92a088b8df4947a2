// The Text Scrambler's reader on arbitrary bytes, read as its own .txs and as
// the sibling .txm and .txc files. A refusal leaves no puzzle and has a
// message; an accepted file holds a style and case the tool knows, saves and
// reads back to the same bytes, and an opened puzzle copies and prints.
#include "fuzz_common.h"
#include "textscrambler/textscrambler_document.h"

using namespace vantrel;

namespace {

constexpr ToolKind kTool = ToolKind::TextScrambler;

void checkBounds(const TextScramblerDocument& document)
{
    FUZZ_REQUIRE(document.caseMode() >= 0 && document.caseMode() <= 2);
    FUZZ_REQUIRE(isScrambleStyle(static_cast<std::int32_t>(document.scrambleStyle())));
    FUZZ_REQUIRE(document.settings().puzzleFont.size >= 1 && document.settings().headingFont.size >= 1);
}

}  // namespace

VANTREL_FUZZ_SEEDS(kTool)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input = fuzz::splitInput(data, size, kTool);
    AppSettings app;
    TextScramblerDocument document(app);
    document.setUp("");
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
    TextScramblerDocument again(app2);
    again.setUp("");
    FUZZ_REQUIRE(again.openBytes(fuzz::savedPath(kTool), saved).ok());
    fuzz::requireSameSave(saved, again.fileBytes());
    FUZZ_REQUIRE(again.puzzleExists() == puzzle);
    FUZZ_REQUIRE(fuzz::sameQuotes(again.text()) == fuzz::sameQuotes(document.text()));

    if (puzzle)
        fuzz::runCliOutputs(cli::textscramblerCliTool(), input.bytes, kTool);
    return 0;
}

// The Code Breaker's reader on arbitrary bytes, read as its own .txc and as
// the sibling .txm and .txs files, through Open on a file of that type. A
// refusal leaves no puzzle and has a message; an accepted file holds a sound
// key and settings, saves and reads back to the same bytes, and an opened
// puzzle copies and prints.
#include "codebreaker/codebreaker_document.h"
#include "codebreaker/codebreaker_file.h"
#include "fuzz_common.h"

using namespace vantrel;

namespace {

constexpr ToolKind kTool = ToolKind::CodeBreaker;

void checkBounds(const CodeBreakerDocument& document)
{
    const std::int16_t caseMode = document.app().caseMode;
    FUZZ_REQUIRE(caseMode >= 0 && caseMode <= 2);
    FUZZ_REQUIRE(document.app().puzzleFont.size >= 1 && document.app().headingFont.size >= 1);
    if (!document.puzzleExists())
        return;
    FUZZ_REQUIRE(document.key().isPermutation());
    const auto codeWhat = static_cast<int>(document.settings().codeWhat);
    FUZZ_REQUIRE(codeWhat >= 0 && codeWhat <= 2);
    FUZZ_REQUIRE(document.settings().moveBy >= 0 && document.settings().moveBy <= 25);
}

CodeSavedState sameQuotes(CodeSavedState state)
{
    for (std::string* text : {&state.worksheetHeading, &state.answerHeading, &state.plainText})
        *text = fuzz::sameQuotes(*text);
    return state;
}

}  // namespace

VANTREL_FUZZ_SEEDS(kTool)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input = fuzz::splitInput(data, size, kTool);
    AppSettings app;
    CodeBreakerDocument document(app);
    document.setUp("");
    const FileResult read = document.open(fuzz::writeTempFile(input.bytes, input.type));
    if (!read.ok()) {
        FUZZ_REQUIRE(!document.puzzleExists());
        FUZZ_REQUIRE(!read.message.empty());
        return 0;
    }
    checkBounds(document);
    fuzz::requireSharedFontsHold(app);
    const bool puzzle = document.puzzleExists();
    FUZZ_REQUIRE(!puzzle || input.ownType);

    const std::string saved = writeCodeFile(document);
    AppSettings app2;
    CodeBreakerDocument again(app2);
    again.setUp("");
    FUZZ_REQUIRE(again.open(fuzz::writeTempFile(saved, fileTypeOf(kTool))).ok());
    fuzz::requireSameSave(saved, writeCodeFile(again));
    FUZZ_REQUIRE(again.puzzleExists() == puzzle);
    FUZZ_REQUIRE(sameQuotes(again.currentState()) == sameQuotes(document.currentState()));
    FUZZ_REQUIRE(!puzzle || again.key() == document.key());

    if (puzzle)
        fuzz::runCliOutputs(cli::codebreakerCliTool(), input.bytes, kTool);
    return 0;
}

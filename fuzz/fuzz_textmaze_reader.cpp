// The Text Maze's reader on arbitrary bytes, read as its own .txm and as the
// sibling .txc and .txs files. A refusal leaves no maze and has a message; an
// accepted file holds a size and codes a maze can have, saves and reads back
// to the same bytes, and an opened maze copies and prints.
#include "fuzz_common.h"
#include "textmaze/textmaze_file.h"
#include "textmaze/textmaze_document.h"

using namespace vantrel;

namespace {

constexpr ToolKind kTool = ToolKind::TextMaze;

void checkBounds(const TextMazeDocument& document)
{
    const MazeSettings settings = document.settings();
    const auto caseMode = static_cast<std::int16_t>(settings.caseMode);
    FUZZ_REQUIRE(caseMode >= 0 && caseMode <= 2);
    if (!document.puzzleExists())
        return;
    FUZZ_REQUIRE(mazeSizeValid(settings.across, settings.down));
    FUZZ_REQUIRE(settings.fillCode == 0 || cellFromCode(settings.fillCode) != 0);
}

}  // namespace

VANTREL_FUZZ_SEEDS(kTool)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input = fuzz::splitInput(data, size, kTool);
    AppSettings app;
    TextMazeDocument document(app);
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
    FUZZ_REQUIRE(input.ownType || codePointCount(document.text()) <= kMazeTextLimit);

    const std::string saved = document.fileBytes();
    AppSettings app2;
    TextMazeDocument again(app2);
    again.setUp("");
    FUZZ_REQUIRE(again.openBytes(fuzz::savedPath(kTool), saved).ok());
    fuzz::requireSameSave(saved, again.fileBytes());
    FUZZ_REQUIRE(again.puzzleExists() == puzzle);
    FUZZ_REQUIRE(fuzz::sameQuotes(again.text()) == fuzz::sameQuotes(document.text()));

    if (puzzle)
        fuzz::runCliOutputs(cli::textmazeCliTool(), input.bytes, kTool);
    return 0;
}

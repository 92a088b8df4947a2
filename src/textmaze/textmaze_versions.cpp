/*
 * Builds the class-set version source for a text maze by filling the generic DocumentVersions
 * steps with the document's own calls to make, copy and print.
 */
#include "textmaze/textmaze_versions.h"

namespace vantrel {

std::unique_ptr<VersionSource> textmazeVersions(const TextMazeDocument& document, AppSettings& settings)
{
    using Versions = DocumentVersions<TextMazeDocument>;
    Versions::Steps steps;
    // Each version is made in one go, by starting and then running to the end; a start that is
    // refused or a run that does not finish passes its message back and gives false.
    steps.make = [](TextMazeDocument& version, Random& random, std::string& message) {
        const MakeStart start = version.startMaking(random);
        if (start.status != MakeStartStatus::Started) {
            message = start.message;
            return false;
        }
        const MakeProgress done = version.makeToEnd();
        if (done.state != StepStatus::Finished) {
            message = done.message;
            return false;
        }
        return true;
    };
    steps.puzzleText = [](const TextMazeDocument& version) { return version.copyPuzzleText(); };
    steps.worksheet = [](TextMazeDocument& version, PrintSurface& surface) {
        version.printWorksheet(surface);
        return SheetResult{};
    };
    steps.answers = [](TextMazeDocument& version, PrintSurface& surface) {
        version.printAnswers(surface);
        return SheetResult{};
    };
    steps.alikeReason = "the grid leaves the text too few paths";
    return std::make_unique<Versions>(document, settings, std::move(steps));
}

}  // namespace vantrel

/*
 * Builds the class-set version source for a Text Scrambler sheet. It wraps a copy of the document
 * in a DocumentVersions and gives it four steps: make each version again, copy its puzzle text,
 * and print its worksheet and its answer sheet.
 */
#include "textscrambler/textscrambler_versions.h"

#include "textscrambler/textscrambler_output.h"

namespace vantrel {

std::unique_ptr<VersionSource> textscramblerVersions(const TextScramblerDocument& document, AppSettings& settings)
{
    using Versions = DocumentVersions<TextScramblerDocument>;
    Versions::Steps steps;
    // A version counts as made only when the scramble succeeds and the document then holds a
    // puzzle. A refusal's text is passed back through `message`.
    steps.make = [](TextScramblerDocument& version, Random& random, std::string& message) {
        const ScrambleResult result = version.makePuzzle(random);
        if (!result.ok)
            message = result.message;
        return result.ok && version.puzzleExists();
    };
    steps.puzzleText = [](const TextScramblerDocument& version) { return copyPuzzleText(version); };
    steps.worksheet = [](TextScramblerDocument& version, PrintSurface& surface) {
        printTextScramblerWorksheet(surface, version);
        return SheetResult{};
    };
    steps.answers = [](TextScramblerDocument& version, PrintSurface& surface) {
        printTextScramblerAnswers(surface, version);
        return SheetResult{};
    };
    steps.alikeReason = "the text is too short to scramble differently";
    return std::make_unique<Versions>(document, settings, std::move(steps));
}

}  // namespace vantrel

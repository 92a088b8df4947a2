#include "codebreaker/codebreaker_versions.h"

#include "codebreaker/codebreaker_output.h"
#include "core/page_layout.h"

namespace vantrel {

std::unique_ptr<VersionSource> codebreakerVersions(const CodeBreakerDocument& document, AppSettings& settings)
{
    using Versions = DocumentVersions<CodeBreakerDocument>;
    Versions::Steps steps;
    // The plain letters revealed in the document, found through its key.
    std::vector<int> revealedPlain;
    for (int code = 1; code <= kLetterCount; ++code) {
        if (document.isRevealed(code)) {
            if (const int plain = document.key().plainLetterOf(code); plain != 0)
                revealedPlain.push_back(plain);
        }
    }
    steps.make = [revealedPlain](CodeBreakerDocument& version, Random& random, std::string& message) {
        if (!version.makePuzzle(random)) {
            message = "There is no text to code.";
            return false;
        }
        for (int plain : revealedPlain) {
            const int code = version.key()[plain];
            if (!version.isRevealed(code))
                version.clickColumn(code);
        }
        return true;
    };
    steps.puzzleText = [](const CodeBreakerDocument& version) { return copyPuzzleText(version); };
    steps.worksheet = [](CodeBreakerDocument& version, PrintSurface& surface) {
        printHeadingBlock(surface, version.app(), ToolKind::CodeBreaker);
        printCodeWorksheetBody(surface, version);
        return SheetResult{};
    };
    steps.answers = [](CodeBreakerDocument& version, PrintSurface& surface) {
        printAnswerHeading(surface, version.app(), ToolKind::CodeBreaker);
        printCodeAnswerBody(surface, version);
        return SheetResult{};
    };
    steps.alikeReason = "the code moves every letter by a set number, or the text has too few letters to code "
                        "differently";
    return std::make_unique<Versions>(document, settings, std::move(steps));
}

}  // namespace vantrel

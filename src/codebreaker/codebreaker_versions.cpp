/*
 * Builds the class-set version source for a code breaker. The steps bundle sends making a version,
 * copying its text and printing its two sheets to the Code Breaker's output functions. The
 * document's revealed plain letters are gathered once and captured by value in the make step. Each
 * version is then made with a fresh key, and those plain letters are revealed again under it.
 */
#include "codebreaker/codebreaker_versions.h"

#include "codebreaker/codebreaker_output.h"
#include "core/page_layout.h"

namespace vantrel {

std::unique_ptr<VersionSource> codebreakerVersions(const CodeBreakerDocument& document, AppSettings& settings)
{
    using Versions = DocumentVersions<CodeBreakerDocument>;
    Versions::Steps steps;
    // The plain letters revealed in the document, found through its keys:
    // each the capital letter of its alphabet, which a version's key of the
    // same alphabet codes again.
    std::vector<char32_t> revealedPlain;
    // Key columns are numbered from 1 across all keys. A revealed column whose code letter has no
    // plain letter (`plainLetterOf` gives 0) adds nothing.
    for (int column = 1; column <= document.keyColumnCount(); ++column) {
        if (document.isRevealed(column)) {
            const KeyColumnPlace place = document.keyColumnPlace(column);
            const CodeKey& key = document.keys()[place.key];
            if (const int plain = key.plainLetterOf(place.letter); plain != 0)
                revealedPlain.push_back(capitalOf(key.letters(), plain));
        }
    }
    steps.make = [revealedPlain](CodeBreakerDocument& version, Random& random, std::string& message) {
        // A failed make is reported to the user as an empty text.
        if (!version.makePuzzle(random)) {
            message = "There is no text to code.";
            return false;
        }
        for (char32_t plain : revealedPlain) {
            for (std::size_t k = 0; k < version.keys().size(); ++k) {
                // When the letter is not in this key's alphabet, `indexOf` gives -1, so `letter`
                // is 0 and the key is skipped. The letter is looked for in every key.
                const int letter = version.keys()[k].letters().indexOf(plain) + 1;
                const int column = letter > 0 ? version.columnOfPlainLetter(k, letter) : 0;
                if (column != 0 && !version.isRevealed(column))
                    version.clickColumn(column);
            }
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

/*
 * Builds the class-set version source for a Word Scrambler sheet by filling the DocumentVersions
 * steps. The make step rescrambles every word of a copied version. The text and sheet steps reuse
 * the Word Scrambler's copy and print functions on that version.
 */
#include "wordscrambler/wordscrambler_versions.h"

#include "wordscrambler/wordscrambler_output.h"

namespace vantrel {

std::unique_ptr<VersionSource> wordscramblerVersions(const WordScramblerDocument& document, AppSettings& settings)
{
    using Versions = DocumentVersions<WordScramblerDocument>;
    Versions::Steps steps;
    steps.make = [](WordScramblerDocument& version, Random& random, std::string& message) {
        // A version with no words is refused with this message instead of being scrambled.
        if (!version.hasWords()) {
            message = "There are no words to scramble.";
            return false;
        }
        version.scrambleAllWords(random);
        return true;
    };
    steps.puzzleText = [](const WordScramblerDocument& version) { return scramblerCopyPuzzleText(version); };
    steps.worksheet = [](WordScramblerDocument& version, PrintSurface& surface) {
        printScramblerWorksheet(surface, version);
        // A default SheetResult is returned because these print functions report nothing back.
        return SheetResult{};
    };
    steps.answers = [](WordScramblerDocument& version, PrintSurface& surface) {
        printScramblerAnswers(surface, version);
        return SheetResult{};
    };
    steps.alikeReason = "the words are too few or too short to scramble in more ways";
    steps.compactKey = true;
    return std::make_unique<Versions>(document, settings, std::move(steps));
}

}  // namespace vantrel

/*
 * Builds the version source of a wordsearch class set by giving DocumentVersions the steps each
 * version takes: making a puzzle and running it to its end, copying its text, and printing its
 * worksheet and answer sheet. The print lambdas hold `measure` by reference, so it must outlive
 * the returned source.
 */
#include "wordsearch/wordsearch_versions.h"

#include "wordsearch/wordsearch_generator.h"
#include "wordsearch/wordsearch_output.h"

namespace vantrel {

std::unique_ptr<VersionSource> wordsearchVersions(const WordsearchDocument& document, AppSettings& settings,
                                                  const TextMeasure& measure)
{
    using Versions = DocumentVersions<WordsearchDocument>;
    Versions::Steps steps;
    steps.make = [](WordsearchDocument& version, Random& random, std::string& message) {
        auto run = version.startMaking(random);
        // When startMaking gives no run, the step refuses the version by returning false with the
        // message; otherwise the run is finished at once, so every accepted version is a complete
        // puzzle.
        if (!run) {
            message = "There are no words to hide: type at least one word.";
            return false;
        }
        run->runToEnd();
        return true;
    };
    steps.puzzleText = [](const WordsearchDocument& version) { return copyPuzzleText(version); };
    steps.worksheet = [&measure](WordsearchDocument& version, PrintSurface& surface) {
        printWorksheet(surface, version, measure);
        return SheetResult{};
    };
    steps.answers = [&measure](WordsearchDocument& version, PrintSurface& surface) {
        printAnswers(surface, version, measure);
        return SheetResult{};
    };
    steps.alikeReason = "the words fit the grid in too few ways";
    steps.compactKey = true;
    return std::make_unique<Versions>(document, settings, std::move(steps));
}

}  // namespace vantrel

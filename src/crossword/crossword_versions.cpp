/*
 * Builds the class-set version source for a crossword: a DocumentVersions over copies of the
 * document, driven by four steps. make lays the same words again with the given Random and reports
 * a failure through `message`. The other three build a CrosswordSheets over the version's own
 * rows, puzzle and settings, to give the Copy Puzzle text, the worksheet and the answer sheet.
 */
#include "crossword/crossword_versions.h"

#include "crossword/crossword_maker.h"
#include "crossword/crossword_sheets.h"

namespace vantrel {

std::unique_ptr<VersionSource> crosswordVersions(const CrosswordDocument& document, AppSettings& settings)
{
    using Versions = DocumentVersions<CrosswordDocument>;
    Versions::Steps steps;
    steps.make = [](CrosswordDocument& version, Random& random, std::string& message) {
        CrosswordMaker maker(version, random, false);
        maker.run();
        // A version fails when the run has nothing to lay or leaves no puzzle. The maker's own
        // message is used when it has one, else the fixed text.
        if (maker.nothingToLay() || !version.puzzleExists()) {
            message = maker.message().value_or("There are no words of 1 to 20 letters to make a crossword from.");
            return false;
        }
        return true;
    };
    steps.puzzleText = [](const CrosswordDocument& version) {
        return CrosswordSheets(version.rows(), version.puzzle(), version.settings()).copyPuzzleText();
    };
    steps.worksheet = [](CrosswordDocument& version, PrintSurface& surface) {
        const CrosswordPrintResult result =
            CrosswordSheets(version.rows(), version.puzzle(), version.settings()).printWorksheet(surface);
        // The sheet result carries the same two fields: done, and the message to show (empty when
        // there is nothing to say).
        return SheetResult{result.done, result.message};
    };
    steps.answers = [](CrosswordDocument& version, PrintSurface& surface) {
        const CrosswordPrintResult result =
            CrosswordSheets(version.rows(), version.puzzle(), version.settings()).printAnswers(surface);
        return SheetResult{result.done, result.message};
    };
    steps.alikeReason = "the words cross one another in too few ways";
    steps.compactKey = true;
    return std::make_unique<Versions>(document, settings, std::move(steps));
}

}  // namespace vantrel

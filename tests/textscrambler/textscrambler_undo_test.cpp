/*
 * Checks when a TextScramblerDocument offers Undo. A parameterised suite runs one list of steps
 * per row on a document set up with two lines of text, then compares undoAvailable() with the
 * row's expected answer. The helpers make, changeStyle and reopen bundle call sequences that
 * several rows share. Each fixture owns its settings, a SeededRandom seeded with 7 and a temporary
 * folder for saved files. A separate test copies the document while Undo is offered and checks
 * that restore() from that copy brings the offer back, and that undoing afterwards returns the
 * set-up text.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "support/named_rows.h"
#include "support/temp_folder.h"
#include "textscrambler/textscrambler_document.h"

namespace vantrel {
namespace {

// Whether the document offers Undo after each kind of step, starting from a
// set-up document with text.
struct OfferCase {
    const char* name;
    // Runs against the fixture's document. The folder lets a row save and open files, and the
    // random source feeds makePuzzle and finishOptions.
    std::function<void(TextScramblerDocument&, const TempFolder&, Random&)> steps;
    bool offered;
};

void make(TextScramblerDocument& document, Random& random)
{
    // A fatal assertion here returns only from this helper, not from the test, but the failure is
    // still recorded.
    ASSERT_TRUE(document.makePuzzle(random).ok);
}

void changeStyle(TextScramblerDocument& document)
{
    // The options round is opened before its starting choices are read. Only the style is changed,
    // and the other choices pass back as they were read.
    document.beginOptions();
    TextScramblerOptionChoices choices = document.optionsDialogStart();
    choices.scrambleStyle = ScrambleStyle::ScrambleSentences;
    document.applyOptionChoices(choices);
}

// Saves the document and opens the file again.
void reopen(TextScramblerDocument& document, const TempFolder& folder)
{
    // Save and open use the same file name, so the open reads exactly what was just written.
    const std::string path = folder.file("story.txs");
    ASSERT_TRUE(document.saveTo(path).ok());
    ASSERT_TRUE(document.open(path).ok());
}

class UndoOfferTest : public testing::TestWithParam<OfferCase> {
protected:
    // The text has a CR LF break, the document's own line-end form, and the restore test compares
    // against this exact string.
    void SetUp() override { document.setUp("The cat sat.\r\nOn the mat"); }

    AppSettings settings;
    TextScramblerDocument document{settings};
    // A fixed seed gives makePuzzle and finishOptions the same random sequence on every run.
    SeededRandom random{7};
    TempFolder folder{"vantrel-txs-undo-"};
};

TEST_P(UndoOfferTest, UndoIsOfferedAsTheStepsLeaveIt)
{
    const OfferCase& c = GetParam();
    // A fatal assertion inside a row's lambda leaves only the lambda, so the offer check below
    // still runs and can add a second failure.
    c.steps(document, folder, random);
    EXPECT_EQ(document.undoAvailable(), c.offered);
}

using Doc = TextScramblerDocument;
// Each row is named by its last step. Recording an edit, New, a successful save, cancelled options
// in the text view and opening a file saved without a puzzle all leave Undo offered. Set-up alone,
// undo, dropUndo, a failed save and opening a file that holds a puzzle leave none.
INSTANTIATE_TEST_SUITE_P(
    Steps, UndoOfferTest,
    testing::Values(
        OfferCase{"SetUp", [](Doc&, const TempFolder&, Random&) {}, false},
        OfferCase{"Edit", [](Doc& d, const TempFolder&, Random&) { d.recordUndo(); }, true},
        OfferCase{"UndoUsesItUp",
                  [](Doc& d, const TempFolder&, Random&) {
                      d.recordUndo();
                      d.undo();
                  },
                  false},
        OfferCase{"Dropped",
                  [](Doc& d, const TempFolder&, Random&) {
                      d.recordUndo();
                      d.dropUndo();
                  },
                  false},
        OfferCase{"New", [](Doc& d, const TempFolder&, Random&) { d.newDocument(); }, true},
        OfferCase{"Save", [](Doc& d, const TempFolder& f, Random&) { ASSERT_TRUE(d.saveTo(f.file("a.txs")).ok()); },
                  true},
        OfferCase{"FailedSaveLeavesIt",
                  [](Doc& d, const TempFolder& f, Random&) { ASSERT_FALSE(d.saveTo(f.file("missing/a.txs")).ok()); },
                  false},
        OfferCase{"OpenWithoutPuzzle", [](Doc& d, const TempFolder& f, Random&) { reopen(d, f); }, true},
        OfferCase{"OpenWithPuzzle",
                  [](Doc& d, const TempFolder& f, Random& r) {
                      make(d, r);
                      reopen(d, f);
                  },
                  false},
        OfferCase{"OptionsCancelledInTheTextView",
                  [](Doc& d, const TempFolder&, Random& r) {
                      d.beginOptions();
                      d.finishOptions(false, r);
                  },
                  true},
        OfferCase{"StyleChangedInThePuzzleView",
                  [](Doc& d, const TempFolder&, Random& r) {
                      make(d, r);
                      // dropUndo clears the offer left by making the puzzle. That way the expected
                      // true comes from the style change itself, which the MadeAgain answer shows
                      // was applied to a puzzle that existed.
                      d.dropUndo();
                      changeStyle(d);
                      ASSERT_EQ(d.finishOptions(true, r), AfterOptions::MadeAgain);
                  },
                  true}),
    testing_support::rowName<OfferCase>);

TEST_F(UndoOfferTest, RestoreBringsBackTheOfferWithThePoint)
{
    document.recordUndo();
    // The copy is taken while the offer exists, and the undo that follows removes the offer from
    // the live document only.
    const TextScramblerDocument kept(document);
    document.undo();
    ASSERT_FALSE(document.undoAvailable());
    document.restore(kept);
    EXPECT_TRUE(document.undoAvailable());
    document.undo();
    // The restored point still undoes back to the exact set-up text, CR LF included.
    EXPECT_EQ(document.text(), "The cat sat.\r\nOn the mat");
}

}  // namespace
}  // namespace vantrel

/*
 * Tests when a CodeBreakerDocument offers Undo. The parameterised suite starts each row from a
 * document set up with "abc", with its puzzle made and shown. It runs the row's steps and compares
 * undoAvailable() with the row's flag. Most rows first call edit(), which records a snapshot in
 * the text view, and then check whether a later step uses up, drops or keeps that snapshot. Two
 * fixed tests check that a recordUndo after the checkpoint is passed takes a fresh snapshot, and
 * that restoring from a copy brings the offer back.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "codebreaker/codebreaker_document.h"
#include "codebreaker/codebreaker_options.h"
#include "support/named_rows.h"
#include "support/temp_folder.h"

namespace vantrel {
namespace {

// Whether the document offers Undo after each kind of step, starting from a
// set-up document with text and a made puzzle on show.
struct OfferCase {
    const char* name;
    // Each row gets the fixture's document, app settings, temp folder and seeded generator, so it
    // can save, open or run the options dialog; most rows ignore the parameters they do not use.
    std::function<void(CodeBreakerDocument&, AppSettings&, const TempFolder&, Random&)> steps;
    // The value undoAvailable() must have once the steps have run.
    bool offered;
};

// The options dialog closed on OK after `act`.
void runOptions(CodeBreakerDocument& doc, AppSettings& app, Random& random,
                const std::function<void(CodeOptionsForm&)>& act)
{
    // The form starts from the document's current options, and act changes it. finishOptions then
    // gets what applyCodeOptions makes of the form against the document and app settings, so this
    // helper stands for OK. The cancelled row passes std::nullopt instead.
    CodeOptionsForm form = doc.beginOptions();
    act(form);
    doc.finishOptions(applyCodeOptions(form, doc.settings(), app), random);
}

class UndoOfferTest : public testing::TestWithParam<OfferCase> {
protected:
    void SetUp() override
    {
        // Every row assumes a made puzzle on show. The ASSERTs end the test before the steps run
        // if making or showing it fails.
        doc.setUp("abc");
        ASSERT_TRUE(doc.makePuzzle(random));
        ASSERT_TRUE(doc.showPuzzleView());
    }

    // doc is built from app, so app must stay declared above it, because members are initialised
    // in declaration order.
    AppSettings app;
    CodeBreakerDocument doc{app};
    // A fixed seed makes the puzzle's key the same on every run.
    SeededRandom random{7};
    // Rows that save or open write their .txc files inside this folder.
    TempFolder folder{"vantrel-txc-undo-"};
};

TEST_P(UndoOfferTest, UndoIsOfferedAsTheStepsLeaveIt)
{
    const OfferCase& c = GetParam();
    // An ASSERT that fails inside the lambda returns only from the lambda, so the EXPECT below
    // still runs and reports the offer as well.
    c.steps(doc, app, folder, random);
    EXPECT_EQ(doc.undoAvailable(), c.offered);
}

using Doc = CodeBreakerDocument;
using Folder = TempFolder;
// An edit in the text view, which every row that takes the offer back starts
// from.
void edit(Doc& d)
{
    // The snapshot is taken in the text view. The ASSERT makes sure each row that checks the offer
    // being lost starts with the offer really present.
    d.showTextView();
    d.recordUndo();
    ASSERT_TRUE(d.undoAvailable());
}

// Rows without edit() show what the puzzle view itself offers: nothing after making, nothing after
// a key-panel click, and an offer after options that remake the puzzle.
INSTANTIATE_TEST_SUITE_P(
    Steps, UndoOfferTest,
    testing::Values(OfferCase{"MadeAndShown", [](Doc&, AppSettings&, const Folder&, Random&) {}, false},
                    OfferCase{"EditInTheTextView", [](Doc& d, AppSettings&, const Folder&, Random&) { edit(d); }, true},
                    OfferCase{"KeyPanelClickIsNoOffer",
                              [](Doc& d, AppSettings&, const Folder&, Random&) { d.clickColumn(1); }, false},
                    OfferCase{"UndoUsesItUp",
                              [](Doc& d, AppSettings&, const Folder&, Random&) {
                                  edit(d);
                                  d.undo();
                              },
                              false},
                    OfferCase{"Dropped",
                              [](Doc& d, AppSettings&, const Folder&, Random&) {
                                  edit(d);
                                  d.dropUndo();
                              },
                              false},
                    OfferCase{"TextViewAgain",
                              [](Doc& d, AppSettings&, const Folder&, Random&) {
                                  edit(d);
                                  d.showTextView();
                              },
                              false},
                    OfferCase{"PuzzleView",
                              [](Doc& d, AppSettings&, const Folder&, Random&) {
                                  edit(d);
                                  ASSERT_TRUE(d.showPuzzleView());
                              },
                              false},
                    OfferCase{"New",
                              [](Doc& d, AppSettings&, const Folder&, Random&) {
                                  edit(d);
                                  d.newDocument();
                              },
                              false},
                    OfferCase{"SetUp",
                              [](Doc& d, AppSettings&, const Folder&, Random&) {
                                  edit(d);
                                  d.setUp("xyz");
                              },
                              false},
                    OfferCase{"Save",
                              [](Doc& d, AppSettings&, const Folder& f, Random&) {
                                  edit(d);
                                  ASSERT_TRUE(d.saveTo(f.file("a.txc")).ok());
                              },
                              false},
                    OfferCase{"FailedSaveLeavesIt",
                              [](Doc& d, AppSettings&, const Folder& f, Random&) {
                                  edit(d);
                                  // The save goes to a file inside a "missing" subfolder, and the
                                  // row asserts that it fails. The offer made by the edit must
                                  // survive the failed save.
                                  ASSERT_FALSE(d.saveTo(f.file("missing/a.txc")).ok());
                              },
                              true},
                    OfferCase{"Open",
                              [](Doc& d, AppSettings&, const Folder& f, Random&) {
                                  // The file is saved before the edit so that the open below has
                                  // something to read. Opening replaces the document and takes the
                                  // offer away.
                                  ASSERT_TRUE(d.saveTo(f.file("a.txc")).ok());
                                  edit(d);
                                  ASSERT_TRUE(d.open(f.file("a.txc")).ok());
                              },
                              false},
                    OfferCase{"LettersMovedInThePuzzleView",
                              [](Doc& d, AppSettings& app, const Folder&, Random& r) {
                                  // No edit comes first. Moving letters by 3 with the puzzle view
                                  // shown creates the offer on its own.
                                  runOptions(d, app, r, [](CodeOptionsForm& form) {
                                      form.chooseMoveLetters();
                                      form.setMoveText("3");
                                  });
                              },
                              true},
                    OfferCase{"CaseChangedInThePuzzleView",
                              [](Doc& d, AppSettings& app, const Folder&, Random& r) {
                                  runOptions(d, app, r,
                                             [](CodeOptionsForm& form) { form.chooseCase(CaseMode::UpperCase); });
                              },
                              true},
                    OfferCase{"OptionsThatChangeNothingTakeItBack",
                              [](Doc& d, AppSettings& app, const Folder&, Random& r) {
                                  edit(d);
                                  // Only the y-is-vowel box changes, which leaves the puzzle as it
                                  // was. Even so, the row expects the offer recorded by edit() to
                                  // be gone.
                                  runOptions(d, app, r, [](CodeOptionsForm& form) { form.setYIsVowel(false); });
                              },
                              false},
                    OfferCase{"OptionsCancelled",
                              [](Doc& d, AppSettings&, const Folder&, Random& r) {
                                  edit(d);
                                  d.beginOptions();
                                  // std::nullopt is the Cancel path of finishOptions, and it too
                                  // clears the offer.
                                  d.finishOptions(std::nullopt, r);
                              },
                              false}),
    testing_support::rowName<OfferCase>);

TEST_F(UndoOfferTest, EachRunOfTypingAfterTheFirstTakesItsOwnSnapshot)
{
    doc.showTextView();
    doc.editText("abc");
    doc.recordUndo();  // passes the checkpoint: back to "abc"
    // The first recordUndo after showTextView passes the checkpoint, and the checkpoint is no
    // longer armed.
    EXPECT_FALSE(doc.checkpointArmed());
    doc.editText("abcd");
    // With the checkpoint passed, this call takes a new snapshot of "abcd" instead of keeping the
    // one of "abc".
    doc.recordUndo();  // a later run: back to "abcd"
    doc.editText("abcde");
    // Only one level is kept: the undo returns to "abcd", not "abc", and no further offer is left.
    doc.undo();
    EXPECT_EQ(doc.plainText(), "abcd");
    EXPECT_FALSE(doc.undoAvailable());
}

TEST_F(UndoOfferTest, RestoreBringsBackTheOffer)
{
    doc.showTextView();
    doc.recordUndo();
    // The copy is taken while the offer exists, so it carries the snapshot that dropUndo then
    // removes from doc.
    const CodeBreakerDocument kept(doc);
    doc.dropUndo();
    doc.restore(kept);
    EXPECT_TRUE(doc.undoAvailable());
}

}  // namespace
}  // namespace vantrel

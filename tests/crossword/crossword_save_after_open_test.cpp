/*
 * Checks whether a document that has just opened its own saved bytes, holding no words, stays
 * savable after one further step. SetUp first confirms that a freshly set-up document is not
 * savable, then opens the bytes from fileBytes and confirms there are no words. Each case runs its
 * steps on that document and compares savableAfterOpen with its expected flag. Typing a clue,
 * setting a word or restoring an earlier copy is expected to keep the flag, while typing a word,
 * newDocument or setUp is expected to clear it.
 */
#include <functional>

#include <gtest/gtest.h>

#include "support/named_rows.h"
#include "crossword/crossword_document.h"

namespace vantrel {
namespace {

// Save after Open: whether an opened file may be saved again whatever the
// words, after each step that follows the open of a file without words.
struct SaveAfterOpenCase {
    const char* name;
    // Runs on the document left by SetUp; it may do nothing, as in the Opened case.
    std::function<void(CrosswordDocument&)> steps;
    // Expected value of savableAfterOpen once the steps have run.
    bool savable;
};

class SaveAfterOpenTest : public testing::TestWithParam<SaveAfterOpenCase> {
protected:
    void SetUp() override
    {
        doc.setUp();
        // ASSERT_ inside SetUp stops the case before its steps when a precondition fails.
        ASSERT_FALSE(doc.savableAfterOpen());
        doc.openBytes("/folder/empty.vnx", doc.fileBytes());
        ASSERT_FALSE(doc.hasWords());
    }

    AppSettings app;
    // Declared after app, so app is built first and exists when the document is given it.
    CrosswordDocument doc{app};
};

TEST_P(SaveAfterOpenTest, FollowsTheSteps)
{
    GetParam().steps(doc);
    EXPECT_EQ(doc.savableAfterOpen(), GetParam().savable);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SaveAfterOpenTest,
    testing::Values(SaveAfterOpenCase{"Opened", [](CrosswordDocument&) {}, true},
                    SaveAfterOpenCase{"ClueTyped", [](CrosswordDocument& d) { d.setClue(0, "a pet"); }, true},
                    SaveAfterOpenCase{"WordFromTheDocument", [](CrosswordDocument& d) { d.setWord(0, "cat"); }, true},
                    SaveAfterOpenCase{"WordTyped", [](CrosswordDocument& d) { d.editWord(0, "cat"); }, false},
                    SaveAfterOpenCase{"WordTypedAndRubbedOut",
                                      [](CrosswordDocument& d) {
                                          // The word is typed and then rubbed out back to empty;
                                          // the flag is still expected to be false.
                                          d.editWord(0, "c");
                                          d.editWord(0, "");
                                      },
                                      false},
                    SaveAfterOpenCase{"New", [](CrosswordDocument& d) { d.newDocument(); }, false},
                    SaveAfterOpenCase{"SetUp", [](CrosswordDocument& d) { d.setUp(); }, false},
                    SaveAfterOpenCase{"FailedOpen",
                                      [](CrosswordDocument& d) {
                                          d.newDocument();
                                          // A new document followed by an open of a path that does
                                          // not exist is expected to be savable.
                                          d.open("/no/such/folder/lost.vnx");
                                      },
                                      true},
                    SaveAfterOpenCase{"RestoredFromBeforeAWordWasTyped",
                                      [](CrosswordDocument& d) {
                                          // A copy taken before any word is typed; restoring it
                                          // after the typing is expected to bring back a savable
                                          // document.
                                          const CrosswordDocument kept(d);
                                          d.editWord(0, "cat");
                                          d.restore(kept);
                                      },
                                      true}),
    testing_support::rowName<SaveAfterOpenCase>);

}  // namespace
}  // namespace vantrel

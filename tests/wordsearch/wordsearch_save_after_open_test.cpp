/*
 * Tests when a document opened from a file with no words still counts as savable, as
 * savableAfterOpen reports. The fixture sets up a document, checks that the flag is off, reopens
 * the document's own bytes with openBytes and checks that no words came in. Each case then runs
 * one step on that document and compares the flag. Typing a word with editWord clears the flag,
 * even once it is rubbed out, and so do New and SetUp. setClue, setWord and restoring a copy taken
 * before typing leave the flag on, and a failed open after New gives it back.
 */
#include <functional>

#include <gtest/gtest.h>

#include "support/named_rows.h"
#include "wordsearch/wordsearch_document.h"

namespace vantrel {
namespace {

// Save after Open: whether an opened file may be saved again whatever the
// words, after each step that follows the open of a file without words.
struct SaveAfterOpenCase {
    const char* name;
    std::function<void(WordsearchDocument&)> steps;
    bool savable;
};

class SaveAfterOpenTest : public testing::TestWithParam<SaveAfterOpenCase> {
protected:
    void SetUp() override
    {
        doc.setUp();
        ASSERT_FALSE(doc.savableAfterOpen());
        // fileBytes of the freshly set-up document gives a file with no words to open.
        doc.openBytes("/folder/empty.vnw", doc.fileBytes());
        ASSERT_FALSE(doc.hasWords());
    }

    AppSettings app;
    WordsearchDocument doc{app};
};

TEST_P(SaveAfterOpenTest, FollowsTheSteps)
{
    GetParam().steps(doc);
    EXPECT_EQ(doc.savableAfterOpen(), GetParam().savable);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SaveAfterOpenTest,
    testing::Values(SaveAfterOpenCase{"Opened", [](WordsearchDocument&) {}, true},
                    SaveAfterOpenCase{"ClueTyped", [](WordsearchDocument& d) { d.setClue(0, "a pet"); }, true},
                    SaveAfterOpenCase{"WordFromTheDocument", [](WordsearchDocument& d) { d.setWord(0, "cat"); }, true},
                    SaveAfterOpenCase{"WordTyped", [](WordsearchDocument& d) { d.editWord(0, "cat"); }, false},
                    SaveAfterOpenCase{"WordTypedAndRubbedOut",
                                      [](WordsearchDocument& d) {
                                          // Rubbing the typed word back out to empty does not
                                          // bring the flag back.
                                          d.editWord(0, "c");
                                          d.editWord(0, "");
                                      },
                                      false},
                    SaveAfterOpenCase{"New", [](WordsearchDocument& d) { d.newDocument(); }, false},
                    SaveAfterOpenCase{"SetUp", [](WordsearchDocument& d) { d.setUp(); }, false},
                    SaveAfterOpenCase{"FailedOpen",
                                      [](WordsearchDocument& d) {
                                          d.newDocument();
                                          // The path does not exist; the case expects the flag on
                                          // afterwards even though newDocument cleared it.
                                          d.open("/no/such/folder/lost.vnw");
                                      },
                                      true},
                    SaveAfterOpenCase{"RestoredFromBeforeAWordWasTyped",
                                      [](WordsearchDocument& d) {
                                          // The copy is taken before typing, and restoring it
                                          // brings back the flag along with the words.
                                          const WordsearchDocument kept(d);
                                          d.editWord(0, "cat");
                                          d.restore(kept);
                                      },
                                      true}),
    testing_support::rowName<SaveAfterOpenCase>);

}  // namespace
}  // namespace vantrel

/*
 * Runs the save-after-open rule on both WordsearchDocument and CrosswordDocument with the same
 * cases. Each case sets up a document, opens its own wordless file bytes, takes one step and reads
 * savableAfterOpen. The cases show that opening sets the flag, and that clue edits, setWord, a
 * failed open and restoring a copy taken before typing all leave it set. Typing a word, even one
 * later erased, clears it, and so do New and SetUp.
 */
#include <gtest/gtest.h>
#include <string>

#include "crossword/crossword_document.h"
#include "support/named_rows.h"
#include "wordsearch/wordsearch_document.h"

namespace vantrel {
namespace {

// Save after Open, for the two word tools that keep the rule: whether an
// opened file may be saved again whatever the words, after each step that
// follows the open of a file without words.
enum class Step {
    Opened,
    ClueTyped,
    WordFromTheDocument,
    WordTyped,
    WordTypedAndRubbedOut,
    New,
    SetUp,
    FailedOpen,
    RestoredFromBeforeAWordWasTyped,
};

struct SaveAfterOpenCase {
    const char* name;
    Step step;
    bool savable;
};

template <typename Document>
void take(Document& d, Step step, const std::string& extension)
{
    // Every step touches entry 0 only.
    switch (step) {
    case Step::Opened:
        break;
    case Step::ClueTyped:
        d.setClue(0, "a pet");
        break;
    case Step::WordFromTheDocument:
        d.setWord(0, "cat");
        break;
    case Step::WordTyped:
        d.editWord(0, "cat");
        break;
    case Step::WordTypedAndRubbedOut:
        d.editWord(0, "c");
        // Emptying the word again does not bring the flag back.
        d.editWord(0, "");
        break;
    case Step::New:
        d.newDocument();
        break;
    case Step::SetUp:
        d.setUp();
        break;
    case Step::FailedOpen:
        // New alone clears the flag, yet the case expects savable after the failed open that
        // follows.
        d.newDocument();
        d.open("/no/such/folder/lost" + extension);
        break;
    // Braces give the copy its own scope inside the case label. Restoring the copy taken before
    // typing brings the flag back, so the flag is part of the copied state.
    case Step::RestoredFromBeforeAWordWasTyped: {
        const Document kept(d);
        d.editWord(0, "cat");
        d.restore(kept);
        break;
    }
    }
}

// Opens a file without words, takes the case's step, and gives the rule.
template <typename Document>
bool savableAfter(const SaveAfterOpenCase& c, const std::string& extension)
{
    AppSettings app;
    Document doc{app};
    doc.setUp();
    // A document that was only set up, and never opened, is not savable.
    EXPECT_FALSE(doc.savableAfterOpen());
    // The document's own fileBytes after setUp make a file with no words; the path only has to
    // carry the tool's extension.
    doc.openBytes("/folder/empty" + extension, doc.fileBytes());
    EXPECT_FALSE(doc.hasWords());
    take(doc, c.step, extension);
    return doc.savableAfterOpen();
}

class SaveAfterOpenTest : public testing::TestWithParam<SaveAfterOpenCase> {};

TEST_P(SaveAfterOpenTest, Wordsearch)
{
    EXPECT_EQ(savableAfter<WordsearchDocument>(GetParam(), ".vnw"), GetParam().savable);
}

TEST_P(SaveAfterOpenTest, Crossword)
{
    EXPECT_EQ(savableAfter<CrosswordDocument>(GetParam(), ".vnx"), GetParam().savable);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SaveAfterOpenTest,
    testing::Values(SaveAfterOpenCase{"Opened", Step::Opened, true},
                    SaveAfterOpenCase{"ClueTyped", Step::ClueTyped, true},
                    SaveAfterOpenCase{"WordFromTheDocument", Step::WordFromTheDocument, true},
                    SaveAfterOpenCase{"WordTyped", Step::WordTyped, false},
                    SaveAfterOpenCase{"WordTypedAndRubbedOut", Step::WordTypedAndRubbedOut, false},
                    SaveAfterOpenCase{"New", Step::New, false}, SaveAfterOpenCase{"SetUp", Step::SetUp, false},
                    SaveAfterOpenCase{"FailedOpen", Step::FailedOpen, true},
                    SaveAfterOpenCase{"RestoredFromBeforeAWordWasTyped", Step::RestoredFromBeforeAWordWasTyped, true}),
    testing_support::rowName<SaveAfterOpenCase>);

}  // namespace
}  // namespace vantrel

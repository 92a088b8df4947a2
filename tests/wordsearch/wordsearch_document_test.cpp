/*
 * Checks WordsearchDocument's state handling without the command line. It covers what setUp and
 * newDocument reset or keep, how word and clue edits affect a made puzzle, which fields
 * compareWithSaved notices, and the digit encoding of directions. WordsearchFixture builds an
 * AppSettings and a document from the given words and, optionally, a size and directions.
 */
#include <gtest/gtest.h>

#include "wordsearch_test_support.h"

namespace vantrel {
namespace {

using test::WordsearchFixture;

TEST(WordsearchDocument, SetUpResetsSettingsAndHeadingsButKeepsTheHandedOverWords)
{
    AppSettings app;
    WordsearchDocument doc(app);
    doc.setWord(0, "horse");
    doc.setClue(0, "neighs");
    doc.settings() = WordsearchSettings{9, 11111111};
    app.caseMode = 0;
    app.worksheetHeading = "old";
    app.documentName = "old";
    app.modified = true;
    doc.allLetters = true;
    // Every field set above changes here, except the word list and the allLetters display flag.
    doc.setUp();
    EXPECT_EQ(doc.settings(), WordsearchSettings{});
    EXPECT_EQ(app.caseMode, kWordsearchUpperCase);
    EXPECT_EQ(app.clueMode, 2) << "the first clue holds text";
    EXPECT_TRUE(app.worksheetHeading.empty());
    EXPECT_TRUE(app.documentName.empty());
    EXPECT_FALSE(app.modified);
    EXPECT_EQ(doc.word(0), "horse");
    EXPECT_TRUE(doc.allLetters) << "the display mode survives set-ups";
    EXPECT_FALSE(doc.compareWithSaved());
}

TEST(WordsearchDocument, EditingAWordDropsThePuzzleAndAClueOnlyReplacesItsEntry)
{
    WordsearchFixture f({"cat", "horse"});
    SeededRandom random(1);
    f.make(random);
    // Changing a clue keeps the puzzle and rewrites only that word's entry in sortedClues.
    f.doc.setClue(0, "meows");
    EXPECT_TRUE(f.doc.puzzleExists());
    EXPECT_EQ(f.doc.puzzle().sortedClues[1], "meows") << "cat sorts after horse";
    f.doc.setWord(0, "cat");
    // Only a real change to a word drops the puzzle.
    EXPECT_TRUE(f.doc.puzzleExists()) << "typing the same text changes nothing";
    f.doc.setWord(0, "dog");
    EXPECT_FALSE(f.doc.puzzleExists());
    f.doc.setWord(1, "abcdefghijklmnopqrstuvwxyz");
    // Words are capped at 20 characters, the same limit the command applies.
    EXPECT_EQ(f.doc.word(1), "abcdefghijklmnopqrst");
}

TEST(WordsearchDocument, SavedStateNoticesEveryStoredField)
{
    struct Row {
        const char* name;
        void (*change)(WordsearchDocument&);
    };
    const Row rows[] = {
        {"Heading", [](WordsearchDocument& d) { d.app().worksheetHeading = "x"; }},
        {"AnswerHeading", [](WordsearchDocument& d) { d.app().answerHeading = "x"; }},
        {"PuzzleFontSize", [](WordsearchDocument& d) { d.app().puzzleFont.size = 20; }},
        {"HeadingFontItalic", [](WordsearchDocument& d) { d.app().headingFont.italic = true; }},
        {"Directions", [](WordsearchDocument& d) { d.settings().directions = 1; }},
        {"Case", [](WordsearchDocument& d) { d.app().caseMode = 1; }},
        {"Size", [](WordsearchDocument& d) { d.settings().size = 9; }},
        {"ClueMode", [](WordsearchDocument& d) { d.app().clueMode = 0; }},
        {"Word", [](WordsearchDocument& d) { d.setWord(24, "x"); }},
        {"Clue", [](WordsearchDocument& d) { d.setClue(24, "x"); }},
    };
    // A fresh fixture for each row keeps one change from hiding the next. Each change must both
    // differ from the saved state and set the modified flag.
    for (const Row& row : rows) {
        WordsearchFixture f({"cat"});
        EXPECT_FALSE(f.doc.compareWithSaved()) << row.name;
        row.change(f.doc);
        EXPECT_TRUE(f.doc.compareWithSaved()) << row.name;
        EXPECT_TRUE(f.app.modified) << row.name;
    }
    WordsearchFixture f({"cat"});
    // Neither of these flags is part of the saved comparison.
    f.doc.allLetters = true;
    f.app.distracters = true;
    EXPECT_FALSE(f.doc.compareWithSaved()) << "display mode and distracters are not stored";
}

TEST(WordsearchDocument, NewEmptiesTheListButKeepsSettingsAndFonts)
{
    WordsearchFixture f({"cat", "dog"}, 12, 101);
    SeededRandom random(1);
    f.make(random);
    f.app.puzzleFont.size = 18;
    f.app.distracters = true;
    f.app.worksheetHeading = "Pets";
    f.app.documentName = "pets";
    f.doc.newDocument();
    EXPECT_FALSE(f.doc.hasWords());
    EXPECT_FALSE(f.doc.puzzleExists());
    EXPECT_EQ(f.doc.puzzle().wordCount, 0);
    // The list is now empty, so the clue mode is 1 here rather than the 2 set up when the first
    // clue holds text.
    EXPECT_EQ(f.app.clueMode, 1);
    EXPECT_TRUE(f.app.worksheetHeading.empty());
    EXPECT_TRUE(f.app.documentName.empty());
    EXPECT_FALSE(f.app.modified);
    EXPECT_EQ(f.doc.settings(), (WordsearchSettings{12, 101}));
    EXPECT_EQ(f.app.puzzleFont.size, 18);
    EXPECT_TRUE(f.app.distracters);
}

TEST(WordsearchDocument, DirectionsDecodeFromTheTopDigit)
{
    // Digits map to flags in order: 1111 sets the first four, and 10000001 sets the first and
    // last. Encoding the decoded flags must give back the same number.
    EXPECT_EQ(decodeDirections(1111), (std::array<bool, 8>{true, true, true, true, false, false, false, false}));
    EXPECT_EQ(decodeDirections(10000001), (std::array<bool, 8>{true, false, false, false, false, false, false, true}));
    EXPECT_EQ(decodeDirections(0), (std::array<bool, 8>{}));
    EXPECT_EQ(encodeDirections(decodeDirections(10100110)), 10100110);
}

}  // namespace
}  // namespace vantrel

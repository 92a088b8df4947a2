/*
 * Exercises CrosswordDocument together with the AppSettings it is built over: each test fills the
 * document with setUp, may make a crossword with a seeded CrosswordMaker, then checks both the
 * document and the settings it wrote to. The tests pin down what setUp and newDocument reset,
 * which changes compareWithSaved counts, how word and clue edits reach a made crossword, when undo
 * brings a crossword back, how font dialog values are taken and how heading suggestions are
 * formed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/random.h"
#include "crossword/crossword_document.h"
#include "crossword/crossword_maker.h"

namespace vantrel {
namespace {

// Five filled rows with the third clue left empty; every other row of the value-initialized
// CrosswordRows stays empty.
CrosswordRows animals()
{
    CrosswordRows rows{};
    const char* words[] = {"elephant", "tiger", "lion", "giraffe", "zebra"};
    const char* clues[] = {"Big and grey", "Striped cat", "", "Long neck", "Stripes"};
    for (int i = 0; i < 5; ++i)
        rows[i] = {words[i], clues[i]};
    return rows;
}

class CrosswordDocumentTest : public testing::Test {
protected:
    // settings is declared before document, so it is already constructed when it is handed to
    // document here; members are built in declaration order, not in the order of this list.
    CrosswordDocumentTest() : document(settings) {}

    // Makes a crossword from whatever rows the document holds, so callers must fill the rows
    // first; the assertion checks that a crossword came out.
    void make(std::uint64_t seed = 4)
    {
        SeededRandom random(seed);
        CrosswordMaker(document, random, false).run();
        ASSERT_TRUE(document.puzzleExists());
    }

    AppSettings settings;
    CrosswordDocument document;
};

TEST_F(CrosswordDocumentTest, SetUpDefaults)
{
    settings.puzzleFont = {"Arial", 20, false, true};
    settings.worksheetHeading = "old";
    settings.documentName = "old";
    settings.modified = true;
    // setUp puts the default puzzle font in place and keeps the previous one in puzzleFontUndo;
    // clue mode 2 goes with row 0 holding a clue.
    document.setUp(animals());
    EXPECT_EQ(settings.puzzleFont, (FontSpec{"Times New Roman", 14, true, false}));
    EXPECT_EQ(settings.puzzleFontUndo, (FontSpec{"Arial", 20, false, true}));
    EXPECT_EQ(settings.clueMode, 2);
    EXPECT_TRUE(settings.worksheetHeading.empty());
    EXPECT_TRUE(settings.documentName.empty());
    EXPECT_FALSE(settings.modified);
    EXPECT_FALSE(document.compareWithSaved());

    // With row 0's clue empty, setUp chooses clue mode 1 even though rows 1, 3 and 4 still hold
    // clues.
    CrosswordRows noFirstClue = animals();
    noFirstClue[0].clue.clear();
    document.setUp(noFirstClue);
    EXPECT_EQ(settings.clueMode, 1);
}

TEST_F(CrosswordDocumentTest, NewEmptiesTheDocumentButKeepsTheFont)
{
    document.setUp(animals());
    make();
    settings.puzzleFont.size = 18;
    settings.worksheetHeading = "Name:";
    // newDocument clears words, crossword, heading and clue mode (to 0) but leaves the puzzle
    // font, so the size of 18 survives.
    document.newDocument();
    EXPECT_FALSE(document.hasWords());
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_EQ(document.puzzle().placedCount, 0);
    EXPECT_EQ(document.puzzle().grid, CrosswordGrid{});
    EXPECT_EQ(settings.clueMode, 0);
    EXPECT_EQ(settings.puzzleFont.size, 18);
    EXPECT_TRUE(settings.worksheetHeading.empty());
    EXPECT_FALSE(settings.modified);
}

TEST_F(CrosswordDocumentTest, CompareWithSavedLooksAtStoredValuesButNotTheGrid)
{
    struct Row {
        const char* name;
        std::function<void(CrosswordDocument&, AppSettings&)> change;
        bool modified;
    };
    // Each row runs on a fresh document and settings, so no change leaks into the next one, and
    // compareWithSaved also writes its answer into settings.modified. A single grid cell does not
    // count as a change while placedCount does; row 20 lies beyond the five animal rows, so those
    // edits fill an empty row.
    const Row rows[] = {
        {"nothing", [](CrosswordDocument&, AppSettings&) {}, false},
        {"a grid cell", [](CrosswordDocument& d, AppSettings&) { d.puzzle().grid[5] = 'Q'; }, false},
        {"worksheet heading", [](CrosswordDocument&, AppSettings& s) { s.worksheetHeading = "x"; }, true},
        {"answer heading", [](CrosswordDocument&, AppSettings& s) { s.answerHeading = "x"; }, true},
        {"puzzle font size", [](CrosswordDocument&, AppSettings& s) { s.puzzleFont.size = 9; }, true},
        {"heading font italic", [](CrosswordDocument&, AppSettings& s) { s.headingFont.italic = true; }, true},
        {"clue mode", [](CrosswordDocument&, AppSettings& s) { s.clueMode = 0; }, true},
        {"placed count", [](CrosswordDocument& d, AppSettings&) { d.puzzle().placedCount = 3; }, true},
        {"a clue", [](CrosswordDocument& d, AppSettings&) { d.setClue(20, "x"); }, true},
        {"a word", [](CrosswordDocument& d, AppSettings&) { d.setWord(20, "x", true); }, true},
        {"modified flag", [](CrosswordDocument&, AppSettings& s) { s.modified = true; }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AppSettings s;
        CrosswordDocument d(s);
        d.setUp(animals());
        row.change(d, s);
        EXPECT_EQ(d.compareWithSaved(), row.modified);
        EXPECT_EQ(s.modified, row.modified);
    }
}

TEST_F(CrosswordDocumentTest, WordEditDiscardsTheCrosswordClueEditReachesItsEntry)
{
    document.setUp(animals());
    make();
    // entryOfRow maps a row to its index in puzzle().entries; the index for row 1 (tiger) is taken
    // while the crossword still exists.
    const int entry = document.puzzle().entryOfRow[1];
    document.setClue(1, "Orange and black");
    EXPECT_EQ(document.puzzle().entries[entry].clue, "Orange and black");
    EXPECT_TRUE(document.puzzleExists());

    const CrosswordPuzzle before = document.puzzle();
    // Row 10 holds no word, so no entry is touched and clue mode stays at 2.
    document.setClue(10, "no word in this row");
    EXPECT_EQ(document.puzzle().entries, before.entries);
    EXPECT_EQ(settings.clueMode, 2);

    // Editing a word discards the crossword: puzzleExists and placedCount drop, but the grid stays
    // in memory.
    document.setWord(2, "lions");
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_EQ(document.puzzle().placedCount, 0);
    EXPECT_EQ(document.puzzle().grid, before.grid);  // kept for Undo, unseen
    // Once the crossword is discarded, clue edits no longer reach its entries.
    document.setClue(1, "changed after");
    EXPECT_EQ(document.puzzle().entries[entry].clue, "Orange and black");
}

TEST_F(CrosswordDocumentTest, ClueModeFollowsTheClueBoxes)
{
    // Only row 0 holds a word and no row holds a clue, so setUp gives mode 1; a clue in row 7,
    // which has no word, still raises it to 2, and clearing that clue lowers it again.
    CrosswordRows rows{};
    rows[0].word = "cat";
    document.setUp(rows);
    EXPECT_EQ(settings.clueMode, 1);
    document.setClue(7, "pet");
    EXPECT_EQ(settings.clueMode, 2);
    document.setClue(7, "");
    EXPECT_EQ(settings.clueMode, 1);
}

TEST_F(CrosswordDocumentTest, UndoBringsTheCrosswordBackOnlyForTheSavedWordList)
{
    struct Row {
        const char* name;
        bool saveAfterMaking;
        bool changeSavedWords;
        bool printingBack;
    };
    // printingBack says whether undo restores the crossword as well as the words. The third case
    // changes row 9 before making, so the crossword no longer fits the saved word list and only
    // the words come back.
    const Row rows[] = {
        {"made and saved", true, false, true},
        {"made on the handed-over words, not saved", false, false, true},
        {"made on words that differ from the saved ones", false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AppSettings s;
        CrosswordDocument d(s);
        d.setUp(animals());
        if (row.changeSavedWords)
            d.setWord(9, "cheetah");
        SeededRandom random(4);
        CrosswordMaker(d, random, false).run();
        const int placed = d.puzzle().placedCount;
        if (row.saveAfterMaking)
            d.recordSaved();
        // puzzleFontUndo is set before recordUndo, so undo turns the size of 40 back into 14.
        s.puzzleFontUndo = s.puzzleFont;
        d.recordUndo();
        d.setWord(0, "elephants");
        s.puzzleFont.size = 40;
        ASSERT_FALSE(d.puzzleExists());
        const CrosswordUndoResult result = d.undo();
        EXPECT_TRUE(result.done);
        EXPECT_EQ(result.printingBack, row.printingBack);
        EXPECT_EQ(d.puzzleExists(), row.printingBack);
        EXPECT_EQ(d.rows()[0].word, "elephant");
        EXPECT_EQ(s.puzzleFont.size, 14);
        // One undo uses up the recorded state.
        EXPECT_FALSE(d.undoAvailable());
        if (row.printingBack) {
            // The count of the crossword in memory, so that a save keeps it.
            EXPECT_EQ(d.puzzle().placedCount, placed);
            // A word list without a crossword is written as 176 lines, so more line breaks than
            // that show the crossword was written too.
            const std::string bytes = d.fileBytes();
            EXPECT_GT(std::count(bytes.begin(), bytes.end(), '\n'), 176);
        }
    }
}

TEST_F(CrosswordDocumentTest, FontDialogValuesAreTakenOneByOne)
{
    struct Row {
        const char* name;
        CrosswordDocument::FontDialogValues chosen;
        FontSpec expected;
        bool changed;
    };
    const FontSpec start{"Times New Roman", 14, true, false};
    // An empty name keeps the old one and 10.6 rounds to 11; changed is true only when a taken
    // value differs from the current font.
    const Row rows[] = {
        {"same values", {"Times New Roman", 14, true, false}, start, false},
        {"empty name is not taken", {"", 14, true, false}, start, false},
        {"new name", {"Arial", 14, true, false}, {"Arial", 14, true, false}, true},
        {"size rounded to a whole point",
         {"Times New Roman", 10.6, true, false},
         {"Times New Roman", 11, true, false},
         true},
        {"bold and italic", {"Times New Roman", 14, false, true}, {"Times New Roman", 14, false, true}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row runs with the dialog hidden and then shown, resetting the font before each
        // call; redraw is asked for only when something changed while it is shown.
        for (const bool onShow : {false, true}) {
            settings.puzzleFont = start;
            const auto result = document.applyFontDialog(row.chosen, onShow);
            EXPECT_EQ(result.changed, row.changed);
            EXPECT_EQ(result.redraw, row.changed && onShow);
            EXPECT_EQ(settings.puzzleFont, row.expected);
        }
    }
}

TEST_F(CrosswordDocumentTest, HeadingSuggestions)
{
    // With no name or headings the answer suggestion is the bare "Answer sheet" and the worksheet
    // suggestion is empty; a document name is put in front, and a stored heading wins over both.
    document.setUp();
    EXPECT_EQ(document.suggestedAnswerHeading(), "Answer sheet");
    EXPECT_EQ(document.suggestedWorksheetHeading(), "");
    settings.documentName = "Test";
    EXPECT_EQ(document.suggestedAnswerHeading(), "Test - Answer sheet");
    EXPECT_EQ(document.suggestedWorksheetHeading(), "Test");
    settings.answerHeading = "Answers";
    settings.worksheetHeading = "Name:";
    EXPECT_EQ(document.suggestedAnswerHeading(), "Answers");
    EXPECT_EQ(document.suggestedWorksheetHeading(), "Name:");
}

}  // namespace
}  // namespace vantrel

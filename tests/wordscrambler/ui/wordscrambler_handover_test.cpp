/*
 * Tests how word lists move between the Word Scrambler and the other makers, either through a
 * Tools command or through a hand-over input given straight to the window. A switch away from a
 * window holding words asks "Save file?" first, so each test queues its answer before the trigger;
 * No goes on without saving, while Cancel leaves the window, its words and its forms as they were.
 * Lists going out keep only letters, cut to twenty, and the Word Scrambler is emptied. Lists
 * coming in drop their clues, while the context still parks the full list, clues included.
 */
#include "scrambler_fixture.h"

#include "core/ui/qt_text.h"

namespace vantrel {
namespace {

// ---- Out of the Word Scrambler

TEST_F(ScramblerWindowTest, WordsArriveInTheWordsearchMakerAsLettersCutToTwenty)
{
    // Ctrl+D lets digits and other extra characters into the boxes, so "7 seas" keeps its 7 here
    // and the test can show that the hand-over still drops it.
    flipExtraChars();
    typeWords({QStringLiteral("ice-cream"), QStringLiteral("St. Ive's"), QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
               QStringLiteral("7 seas"), QStringLiteral("caf\u00e9")});
    scrambleAll();
    // The answer is queued before the trigger because the switch shows its prompt at once.
    platform_.messageAnswers.push_back(MessageAnswer::No);
    window_->toolsAction(ToolKind::Wordsearch)->trigger();
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, QStringLiteral("Save file?"));
    waitForSetUp(*wordsearch_);
    EXPECT_TRUE(window_->isHidden());
    EXPECT_TRUE(wordsearch_->isVisible());

    WordListEditor& target = wordsearch_->editor();
    // Each word keeps only its letters: hyphen, full stop, apostrophe, space and digit go, é
    // stays, and the alphabet stops after its twentieth letter, t.
    EXPECT_EQ(target.wordBox(0)->text(), QStringLiteral("icecream"));
    EXPECT_EQ(target.wordBox(1)->text(), QStringLiteral("StIves"));
    EXPECT_EQ(target.wordBox(2)->text(), QStringLiteral("abcdefghijklmnopqrst"));
    EXPECT_EQ(target.wordBox(3)->text(), QStringLiteral("seas"));
    EXPECT_EQ(target.wordBox(4)->text(), QStringLiteral("caf\u00e9"));
    EXPECT_EQ(wordsearch_->document().word(0), "icecream");
    EXPECT_TRUE(wordsearch_->commandEnabled(ToolWindow::CmdMake));

    // The Word Scrambler is left empty.
    for (int row = 0; row < 25; ++row) {
        // All 25 rows are checked: box text, shown form and document word.
        EXPECT_TRUE(wordBox(row)->text().isEmpty()) << row;
        EXPECT_TRUE(label(row).isEmpty()) << row;
        EXPECT_TRUE(window_->document().row(row).word.empty()) << row;
    }
}

TEST_F(ScramblerWindowTest, LeavingForTheMainMenuDropsTheList)
{
    typeWords({QStringLiteral("pear")});
    platform_.messageAnswers.push_back(MessageAnswer::No);
    window_->trigger(ToolWindow::CmdMainMenu);
    EXPECT_TRUE(window_->isHidden());
    // Going back to the main menu parks no list, so bringing the window up again starts empty with
    // Make disabled.
    EXPECT_FALSE(context_->parkedList().has_value());
    bringUp(*window_);
    EXPECT_TRUE(wordBox(0)->text().isEmpty());
    EXPECT_FALSE(enabled(ToolWindow::CmdMake));
}

TEST_F(ScramblerWindowTest, CancelInTheSavePromptOfASwitchStaysWithTheDocument)
{
    typeWords({QStringLiteral("pear")});
    scrambleAll();
    const QString scrambled = label(0);
    platform_.messageAnswers.push_back(MessageAnswer::Cancel);
    window_->toolsAction(ToolKind::Wordsearch)->trigger();
    // After Cancel the switch is dropped: the same window stays up, and the form and print state
    // survive.
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(wordsearch_->isVisible());
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("pear"));
    EXPECT_EQ(label(0), scrambled);
    EXPECT_TRUE(printEnabled());
}

// ---- Into the Word Scrambler

TEST_F(ScramblerWindowTest, AWordsearchListArrivesAsWordsOnlyAndItsCluesWaitForTheCrosswordMaker)
{
    window_->toolsAction(ToolKind::Wordsearch)->trigger();
    waitForSetUp(*wordsearch_);
    WordListEditor& source = wordsearch_->editor();
    typeInto(source.wordBox(0), QStringLiteral("lion"));
    typeInto(source.clueBox(0), QStringLiteral("king of beasts"));
    typeInto(source.wordBox(2), QStringLiteral("zebra"));

    // The Wordsearch now holds words, so its switch prompts, and No lets it go on.
    platform_.messageAnswers.push_back(MessageAnswer::No);
    wordsearch_->toolsAction(ToolKind::WordScrambler)->trigger();
    waitForSetUp(*window_);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("lion"));
    // Row 1 stays empty: the words keep their rows and do not close up.
    EXPECT_TRUE(wordBox(1)->text().isEmpty());
    EXPECT_EQ(wordBox(2)->text(), QStringLiteral("zebra"));
    EXPECT_EQ(window_->document().row(2).word, "zebra");
    for (int row = 0; row < 25; ++row)
        EXPECT_TRUE(editor().clueBox(row)->text().isEmpty()) << row;
    EXPECT_TRUE(label(0).isEmpty());
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    EXPECT_TRUE(window_->scrambleCurrentAction()->isEnabled());
    EXPECT_TRUE(enabled(ToolWindow::CmdSave));
    EXPECT_TRUE(printDisabled());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Word Scrambler - Untitled"));
    // The arrived list counts as unmodified and clue mode stays 0, though Save is already enabled.
    EXPECT_FALSE(settings_.modified);
    EXPECT_EQ(settings_.clueMode, 0);

    // The clue typed in the Wordsearch is not lost; the context still holds it for a later
    // Crossword hand-over.
    ASSERT_TRUE(context_->parkedList().has_value());
    EXPECT_EQ(context_->parkedList()->words[0], "lion");
    EXPECT_EQ(context_->parkedList()->clues[0], "king of beasts");

    // The words arrived as typed: they scramble and print.
    scrambleAll();
    EXPECT_TRUE(printEnabled());
}

TEST_F(ScramblerWindowTest, ACrosswordListArrivesWithoutItsClues)
{
    // A hand-built input: a word and clue in row 0, a word in row 4, and the rows between left
    // empty.
    ToolInput given;
    given.list = WordListRows{};
    given.list->words[0] = "harbour";
    given.list->clues[0] = "where boats rest";
    given.list->words[4] = "quay";
    window_->takeInput(handOver(ToolKind::Crossword, ToolKind::WordScrambler, given));
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("harbour"));
    EXPECT_EQ(wordBox(4)->text(), QStringLiteral("quay"));
    EXPECT_TRUE(editor().clueBox(0)->text().isEmpty());
    EXPECT_EQ(window_->document().row(4).word, "quay");
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
}

}  // namespace
}  // namespace vantrel

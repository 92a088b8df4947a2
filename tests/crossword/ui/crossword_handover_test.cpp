// The Crossword Maker's rows of the hand-over between the word tools, with
// the other word windows of the build where they exist, and through the
// context's hand-over rules where they do not.
#include "crossword_window_fixture.h"

#include <stdexcept>

#include "support/tool_windows.h"

namespace vantrel {
namespace {

// Fills WordListRows from the top in the order given: rowsOf({{"cat", "It purrs"}, {"dog", "It
// barks"}}) sets words[0] to "cat" and clues[1] to "It barks". Every row past the last pair keeps
// what a default WordListRows holds.
WordListRows rowsOf(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    WordListRows list;
    int i = 0;
    for (const auto& [word, clue] : rows) {
        list.words[static_cast<std::size_t>(i)] = word;
        list.clues[static_cast<std::size_t>(i)] = clue;
        ++i;
    }
    return list;
}

TEST_F(CrosswordWindowTest, LeavingForTheMainMenuDropsTheList)
{
    typeInto(wordBox(0), QStringLiteral("cat"));
    typeInto(clueBox(0), QStringLiteral("pet"));
    // The No goes into the queue before the command, because the scripted platform answers the
    // save prompt from it. With No, the typed row is dropped unsaved.
    platform_.messageAnswers.push_back(MessageAnswer::No);
    window_->trigger(ToolWindow::CmdMainMenu);
    EXPECT_TRUE(window_->isHidden());
    // Nothing is parked in the context, which is why the boxes come back empty and Make stays off
    // after the next bring-up.
    EXPECT_FALSE(context_->parkedList());
    bringUp(*window_);
    EXPECT_TRUE(wordBox(0)->text().isEmpty());
    EXPECT_TRUE(clueBox(0)->text().isEmpty());
    EXPECT_FALSE(enabled(ToolWindow::CmdMake));
}

TEST_F(CrosswordWindowTest, GivingUpTheListEmptiesTheWindowAndItsCrossword)
{
    typeInto(wordBox(0), QStringLiteral("castle"));
    typeInto(wordBox(1), QStringLiteral("cat"));
    typeInto(clueBox(1), QStringLiteral("It purrs"));
    // A crossword is made first so the checks below show that the hand-over drops the puzzle as
    // well as the boxes.
    ASSERT_NO_FATAL_FAILURE(makeCrossword());
    // giveUpInput hands the list out and empties this window in one call: the returned rows keep
    // row 1's word and clue, while the box, the puzzle and the document's words are cleared.
    const ToolInput given = window_->giveUpInput(ToolKind::WordScrambler);
    ASSERT_TRUE(given.list);
    EXPECT_EQ(given.list->words[1], "cat");
    EXPECT_EQ(given.list->clues[1], "It purrs");
    EXPECT_TRUE(wordBox(1)->text().isEmpty());
    EXPECT_FALSE(window_->document().puzzleExists());
    EXPECT_EQ(window_->document().puzzle().placedCount, 0);
    EXPECT_FALSE(window_->document().hasWords());
}

TEST_F(CrosswordWindowTest, WordsFromTheWordScramblerKeepTheCluesWaitingInTheBoxes)
{
    // A Wordsearch list parked here earlier left its clues in the clue boxes.
    window_->trigger(ToolWindow::CmdMainMenu);
    // Taken while the window is hidden after the main menu, this parks a list with clues, as a
    // Wordsearch hand-over would.
    window_->takeInput(HandedInput{rowsOf({{"cat", "It purrs"}, {"dog", "It barks"}}), false, std::nullopt});
    WordListRows scrambled = rowsOf({{"ice-cream", ""}, {"abcdefghijklmnopqrstuvwxyz", ""}});
    // The scrambled rows carry no clues, so their words replace the parked ones while the parked
    // clues stay. "ice-cream" loses its hyphen, and the 26-letter alphabet is cut to its first 20
    // letters.
    window_->takeInput(handOver(ToolKind::WordScrambler, ToolKind::Crossword, {scrambled, std::nullopt}));
    bringUp(*window_);
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("icecream"));
    EXPECT_EQ(wordBox(1)->text(), QStringLiteral("abcdefghijklmnopqrst"));
    EXPECT_EQ(clueBox(0)->text(), QStringLiteral("It purrs"));
    EXPECT_EQ(clueBox(1)->text(), QStringLiteral("It barks"));
    // The mode is 2 because the first clue box still holds "It purrs".
    EXPECT_EQ(settings_.clueMode, 2);
    // The document holds the cut word too, not only the box.
    EXPECT_EQ(window_->document().rows()[1].word, "abcdefghijklmnopqrst");
    EXPECT_FALSE(settings_.modified);
}

// The word list editor of another word tool's window.
WordListEditor& editorOf(ToolWindow& window)
{
    // Takes the first WordListEditor child. A window without one raises logic_error, so the test
    // stops with an exception.
    auto* editor = window.findChild<WordListEditor*>();
    if (editor == nullptr)
        throw std::logic_error("a word tool's window without its word list");
    return *editor;
}

// The Crossword window and a Wordsearch window side by side, when the build
// has the Wordsearch window.
class CrosswordWordsearchTest : public CrosswordWindowTest {
protected:
    // The base set-up runs first because the Wordsearch window is made over its context_. A build
    // without that window yields null, and the test is skipped.
    void SetUp() override
    {
        CrosswordWindowTest::SetUp();
        wordsearch_ = makeToolWindow(ToolKind::Wordsearch, *context_);
        if (!wordsearch_)
            GTEST_SKIP() << "no Wordsearch window in this build";
    }
    void TearDown() override
    {
        // The Wordsearch window is dropped before the base tear-down reaches endProgram, in the
        // same order the base fixture uses for its own window.
        wordsearch_.reset();
        CrosswordWindowTest::TearDown();
    }
    ListBox* wsWord(int row) { return editorOf(*wordsearch_).wordBox(row); }
    ListBox* wsClue(int row) { return editorOf(*wordsearch_).clueBox(row); }

    std::unique_ptr<ToolWindow> wordsearch_;
};

TEST_F(CrosswordWordsearchTest, ToolsMenusOfferTheCrosswordMaker)
{
    // Each window offers the other in its Tools menu. front_'s first tool button, which a later
    // test clicks to bring up the Crossword Maker, is on.
    EXPECT_TRUE(wordsearch_->toolsAction(ToolKind::Crossword)->isEnabled());
    EXPECT_TRUE(window_->toolsAction(ToolKind::Wordsearch)->isEnabled());
    EXPECT_TRUE(front_->toolButton(0)->isEnabled());
}

TEST_F(CrosswordWordsearchTest, WordsearchListArrivesWithItsCluesAndLeavesTheWordsearchEmpty)
{
    // The Crossword window goes to the main menu first, so it is hidden and the Wordsearch window
    // can be brought up in its place.
    window_->trigger(ToolWindow::CmdMainMenu);
    bringUp(*wordsearch_);
    typeInto(wsWord(0), QStringLiteral("apple"));
    typeInto(wsClue(0), QStringLiteral("red fruit"));
    typeInto(wsWord(1), QStringLiteral("pear"));
    platform_.messageAnswers.push_back(MessageAnswer::No);
    wordsearch_->toolsAction(ToolKind::Crossword)->trigger();
    // The arriving window finishes its set-up later, so the test waits up to five seconds before
    // checking.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->setupPending(); }, 5000));
    // The queued No answered the Wordsearch window's own save prompt, raised before the hand-over.
    EXPECT_EQ(platform_.messages.back().text, QStringLiteral("Save file?"));
    EXPECT_TRUE(wordsearch_->isHidden());
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("apple"));
    EXPECT_EQ(clueBox(0)->text(), QStringLiteral("red fruit"));
    EXPECT_EQ(wordBox(1)->text(), QStringLiteral("pear"));
    EXPECT_EQ(settings_.clueMode, 2);
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    // The Wordsearch boxes are empty afterwards: the list left that window.
    EXPECT_TRUE(wsWord(0)->text().isEmpty());
    EXPECT_TRUE(wsClue(0)->text().isEmpty());
}

TEST_F(CrosswordWordsearchTest, CrosswordCluesArriveInTheWordsearchCutTo16)
{
    typeInto(wordBox(0), QStringLiteral("castle"));
    typeInto(clueBox(0), QStringLiteral("where a king lives with a queen"));
    platform_.messageAnswers.push_back(MessageAnswer::No);
    window_->toolsAction(ToolKind::Wordsearch)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !wordsearch_->setupPending(); }, 5000));
    EXPECT_TRUE(window_->isHidden());
    EXPECT_EQ(wsWord(0)->text(), QStringLiteral("castle"));
    // The 31-character clue arrives cut to its first 16 characters, "where a king liv", while the
    // word passes whole.
    EXPECT_EQ(wsClue(0)->text(), QStringLiteral("where a king liv"));
    EXPECT_TRUE(wordBox(0)->text().isEmpty());
}

TEST_F(CrosswordWordsearchTest, AWordsearchListLeftForTheMainMenuWaitsInTheCrosswordMaker)
{
    window_->trigger(ToolWindow::CmdMainMenu);
    bringUp(*wordsearch_);
    typeInto(wsWord(0), QStringLiteral("river"));
    typeInto(wsClue(0), QStringLiteral("water runs in it"));
    platform_.messageAnswers.push_back(MessageAnswer::No);
    // Leaving for the main menu with No to the prompt empties the Wordsearch boxes and leaves the
    // list for the Crossword Maker.
    wordsearch_->trigger(ToolWindow::CmdMainMenu);
    EXPECT_TRUE(front_->isVisible());
    EXPECT_TRUE(wsWord(0)->text().isEmpty());

    // The click brings up the Crossword Maker, which takes the waiting list during set-up; the
    // wait covers both showing and set-up.
    QTest::mouseClick(front_->toolButton(0), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->isVisible() && !window_->setupPending(); }, 5000));
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("river"));
    EXPECT_EQ(clueBox(0)->text(), QStringLiteral("water runs in it"));
    EXPECT_EQ(settings_.clueMode, 2);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Crossword Maker - Untitled"));

    // It is the Crossword Maker's list now: making and leaving work on it.
    ASSERT_NO_FATAL_FAILURE(makeCrossword());
    EXPECT_EQ(window_->document().puzzle().placedCount, 1);
}

TEST_F(CrosswordWordsearchTest, CancelInTheSavePromptKeepsTheCrosswordAsItWas)
{
    typeInto(wordBox(0), QStringLiteral("castle"));
    // Cancel stops the hand-over inside the command, so no wait is needed and nothing reaches the
    // Wordsearch window.
    platform_.messageAnswers.push_back(MessageAnswer::Cancel);
    window_->toolsAction(ToolKind::Wordsearch)->trigger();
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(wordsearch_->isVisible());
    EXPECT_EQ(platform_.messages.back().text, QStringLiteral("Save file?"));
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("castle"));
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    EXPECT_TRUE(wsWord(0)->text().isEmpty());
}

TEST_F(CrosswordWindowTest, CrosswordWordsGoToTheWordScramblerWithoutClues)
{
    const std::unique_ptr<ToolWindow> window = makeToolWindow(ToolKind::WordScrambler, *context_);
    if (!window)
        GTEST_SKIP() << "no Word Scrambler window in this build";
    ToolWindow& scrambler = *window;
    typeInto(wordBox(0), QStringLiteral("castle"));
    typeInto(clueBox(0), QStringLiteral("a king lives here"));
    platform_.messageAnswers.push_back(MessageAnswer::No);
    window_->toolsAction(ToolKind::WordScrambler)->trigger();
    // The Word Scrambler takes only the words: "castle" arrives there, and both the crossword's
    // word box and clue box are emptied.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scrambler.setupPending(); }, 5000));
    EXPECT_EQ(editorOf(scrambler).wordBox(0)->text(), QStringLiteral("castle"));
    EXPECT_TRUE(wordBox(0)->text().isEmpty());
    EXPECT_TRUE(clueBox(0)->text().isEmpty());
    // A No is queued for any save prompt the scrambler's main-menu command raises, before the
    // local pointer destroys that window.
    platform_.messageAnswers.push_back(MessageAnswer::No);
    scrambler.trigger(ToolWindow::CmdMainMenu);
}

}  // namespace
}  // namespace vantrel

/*
 * Checks what the Wordsearch window draws and copies once a puzzle is made, and how its options
 * dialog treats fonts and keypad Enter. Each test drives the window through ToolWindow commands
 * over the scripted platform. It queues dialog handlers and font answers beforehand, then reads
 * the drawing, the clipboard, settings or the recorded font presets afterwards.
 */
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "wordsearch/ui/wordsearch_options_dialog.h"

namespace vantrel {
namespace {

// ---- Words Only: every dash in the picture's default colour

TEST_F(WordsearchWindowTest, WordsOnlyDrawsEveryDashBlackAfterTheRedLetters)
{
    typeWords({QStringLiteral("stem"), QStringLiteral("leaf"), QStringLiteral("seed")});
    makePuzzle();
    // Drawn twice, so that a colour carried over from the first drawing
    // would show in the second.
    window_->trigger(ToolWindow::CmdShowInput);
    window_->trigger(ToolWindow::CmdShowPuzzle);
    // Every drawn item must be a DrawText, since std::get throws on any other alternative; dashes
    // are counted as black and all other texts as red letters.
    int dashes = 0;
    int red = 0;
    for (const DrawItem& item : window_->puzzleBox()->drawList().items) {
        const auto& text = std::get<DrawText>(item);
        if (text.text == "-") {
            ++dashes;
            EXPECT_EQ(text.color, kBlack);
        } else {
            ++red;
            EXPECT_EQ(text.color, kRed);
        }
    }
    EXPECT_GT(red, 0);
    // Both kinds together make 400 texts, and at least one red letter shows that the words are
    // still marked.
    EXPECT_EQ(dashes + red, 400);
}

// ---- Copy Puzzle: the answer heading on a line of its own

TEST_F(WordsearchWindowTest, CopyPuzzleStartsTheAnswerHeadingOnItsOwnLine)
{
    typeWords({QStringLiteral("stem"), QStringLiteral("leaf"), QStringLiteral("seed")});
    makePuzzle();
    // Set after making, so Copy Puzzle takes the heading as it stands at the time of copying.
    settings_.answerHeading = "Plants - Answers";
    window_->trigger(ToolWindow::CmdCopyPuzzle);
    const QString text = platform_.clipboard;
    const auto at = text.indexOf(QStringLiteral("Plants - Answers"));
    ASSERT_GT(at, 0);
    EXPECT_EQ(text[at - 1], QLatin1Char('\n'));
    // Each listed word is padded to 18 characters, and the line ends before the heading begins.
    EXPECT_TRUE(text.contains(QStringLiteral("stem              leaf              seed              \n"
                                             "Plants - Answers\n\n")))
        << text.toStdString();
}

// ---- The font dialogs open at the font they change

TEST_F(WordsearchWindowTest, OptionsFontDialogOpensAtThePuzzleFont)
{
    const FontSpec chosen{"DejaVu Serif", 15, false, true};
    settings_.puzzleFont = FontSpec{"Liberation Mono", 17, true, false};
    // The font dialog answers with chosen, while fontPresets records the font it was opened at.
    platform_.fontAnswers.push_back(chosen);
    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& o = static_cast<WordsearchOptionsDialog&>(d);
        o.fontButton()->click();
        o.okButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    ASSERT_EQ(platform_.fontPresets.size(), 1u);
    // The dialog opened at the puzzle font from settings.
    EXPECT_EQ(platform_.fontPresets[0], (FontSpec{"Liberation Mono", 17, true, false}));
    EXPECT_EQ(settings_.puzzleFont, chosen);

    // The next opening starts at the font chosen last; Cancel keeps it.
    platform_.fontAnswers.push_back(std::nullopt);
    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& o = static_cast<WordsearchOptionsDialog&>(d);
        o.fontButton()->click();
        o.okButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    ASSERT_EQ(platform_.fontPresets.size(), 2u);
    EXPECT_EQ(platform_.fontPresets[1], chosen);
    EXPECT_EQ(settings_.puzzleFont, chosen);
}

// ---- Keypad Enter is OK in the options dialog, wherever the focus stands

class OptionsKeypadEnter : public WordsearchWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OptionsKeypadEnter, ActsAsOk)
{
    const std::string control = GetParam();
    // The name is captured by value because the handler runs later, inside the dialog.
    platform_.dialogHandlers.push_back([control](QDialog& d) {
        auto& o = static_cast<WordsearchOptionsDialog&>(d);
        o.allLetters()->setChecked(true);
        // Picks the control that holds the focus when Enter is pressed; any other name falls to
        // the Font button.
        QWidget* target = control == "size"          ? static_cast<QWidget*>(o.sizeList())
                          : control == "direction"   ? static_cast<QWidget*>(o.directionBox(2))
                          : control == "case"        ? static_cast<QWidget*>(o.lowerCase())
                          : control == "distracters" ? static_cast<QWidget*>(o.distracters())
                                                     : static_cast<QWidget*>(o.fontButton());
        // KeypadModifier makes this the keypad's Enter rather than Return.
        QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    EXPECT_TRUE(window_->document().allLetters) << control;
    EXPECT_TRUE(platform_.fontPresets.empty()) << "Enter on the Font button is OK, not Font";
}

INSTANTIATE_TEST_SUITE_P(Controls, OptionsKeypadEnter,
                         ::testing::Values("size", "direction", "case", "distracters", "font"));

}  // namespace
}  // namespace vantrel

// The menus of the six tool windows as the keyboard reaches them. Built only
// when every tool window is.
#ifdef VANTREL_EVERY_TOOL_WINDOW

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QTextCursor>
#include <memory>
#include <string>

#include "codebreaker/ui/codebreaker_window.h"
#include "core/input_rules.h"
#include "core/ui/artwork.h"
#include "core/ui/picture_toolbar.h"
#include "core/ui/qt_text.h"
#include "core/ui/text_editor.h"
#include "crossword/ui/crossword_window.h"
#include "support/program_fixture.h"
#include "support/window_input.h"
#include "textmaze/ui/textmaze_window.h"
#include "textscrambler/ui/textscrambler_window.h"
#include "wordscrambler/ui/wordscrambler_window.h"
#include "wordsearch/ui/wordsearch_window.h"

namespace vantrel {
namespace {

class ToolMenusTest : public ProgramFixture, public testing::WithParamInterface<ToolKind> {
protected:
    void SetUp() override
    {
        startProgram("vantrel-menus-");
        switch (GetParam()) {
        case ToolKind::Wordsearch:
            window_ = std::make_unique<WordsearchWindow>(*context_);
            break;
        case ToolKind::Crossword:
            window_ = std::make_unique<CrosswordWindow>(*context_);
            break;
        case ToolKind::WordScrambler:
            window_ = std::make_unique<WordScramblerWindow>(*context_);
            break;
        case ToolKind::TextMaze:
            window_ = std::make_unique<TextMazeWindow>(*context_);
            break;
        case ToolKind::CodeBreaker:
            window_ = std::make_unique<CodeBreakerWindow>(*context_);
            break;
        case ToolKind::TextScrambler:
            window_ = std::make_unique<TextScramblerWindow>(*context_);
            break;
        }
        bringUp(*window_);
    }

    void TearDown() override
    {
        window_.reset();
        endProgram();
    }

    // The items of a menu that its access key `key` reaches: the menu runs
    // an item by its key only when no other shown item has the same key.
    static int itemsWithKey(QMenu* menu, const QKeySequence& key)
    {
        int count = 0;
        for (QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator() && QKeySequence::mnemonic(a->text()) == key)
                ++count;
        return count;
    }

    std::unique_ptr<ToolWindow> window_;
};

TEST_P(ToolMenusTest, AltEThenOneKeyReachesUndoAndCopyPuzzle)
{
    QMenu* edit = window_->menu(1);
    for (const ToolWindow::Command command : {ToolWindow::CmdUndo, ToolWindow::CmdCopyPuzzle}) {
        const QString text = window_->action(command)->text();
        const QKeySequence key = QKeySequence::mnemonic(text);
        ASSERT_FALSE(key.isEmpty()) << text.toStdString();
        EXPECT_EQ(itemsWithKey(edit, key), 1) << text.toStdString() << " shares " << key.toString().toStdString();
    }
    EXPECT_EQ(window_->action(ToolWindow::CmdUndo)->text(), QStringLiteral("&Undo"));
}

// Export Picture sits after the print commands and Copy Picture after Copy
// Puzzle, each reached by an access key no other item of its menu shares.
TEST_P(ToolMenusTest, PictureCommandsFollowThePrintAndCopyCommandsWithKeysOfTheirOwn)
{
    struct Row {
        const char* name;
        int menu;
        ToolWindow::Command command;
        ToolWindow::Command after;
    };
    const Row rows[] = {{"ExportPicture", 0, ToolWindow::CmdExportPicture, ToolWindow::CmdPrintClassSet},
                        {"CopyPicture", 1, ToolWindow::CmdCopyPicture, ToolWindow::CmdCopyPuzzle}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QMenu* menu = window_->menu(row.menu);
        const QList<QAction*> items = menu->actions();
        const qsizetype at = items.indexOf(window_->action(row.command));
        ASSERT_GT(at, 0);
        EXPECT_EQ(items[at - 1], window_->action(row.after));
        const QKeySequence key = QKeySequence::mnemonic(window_->action(row.command)->text());
        ASSERT_FALSE(key.isEmpty());
        EXPECT_EQ(itemsWithKey(menu, key), 1) << key.toString().toStdString();
    }
}

// Every toolbar button is drawn in the state of its command; the Word
// Scrambler's Show Words and Show Puzzle are never on.
TEST_P(ToolMenusTest, ToolbarButtonsAreDrawnAsTheirCommandsStand)
{
    PictureToolbar* bar = window_->toolbar();
    for (int b = 1; b < PictureToolbar::kCount; ++b) {
        const ToolWindow::Command command = commandOfButton(b);
        if (command != ToolWindow::CmdCount && command != ToolWindow::CmdCharPanel) {
            EXPECT_EQ(bar->isButtonEnabled(b), window_->commandEnabled(command)) << b;
        }
        PictureButton* button = bar->button(b);
        QImage drawn(button->size(), QImage::Format_RGB32);
        QPainter painter(&drawn);
        painter.drawPixmap(drawn.rect(), QPixmap::fromImage(buttonImage(b, bar->buttonState(b))));
        painter.end();
        EXPECT_EQ(button->grab().toImage().convertToFormat(QImage::Format_RGB32), drawn) << b;
    }
    if (GetParam() == ToolKind::WordScrambler) {
        EXPECT_EQ(bar->buttonState(ToolWindow::ButtonShowInput), 4);
        EXPECT_EQ(bar->buttonState(ToolWindow::ButtonShowPuzzle), 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolMenusTest,
                         testing::Values(ToolKind::Wordsearch, ToolKind::Crossword, ToolKind::WordScrambler,
                                         ToolKind::TextMaze, ToolKind::CodeBreaker, ToolKind::TextScrambler),
                         toolRowName);

// The Code Breaker's and the Text Scrambler's boxes share the limit of
// the command line and the readers: a text that arrives longer stays whole,
// a key it leaves no room for beeps, and a paste that does not fit is cut
// with a message.
class TextBoxLimitTest : public ToolMenusTest {};

TEST_P(TextBoxLimitTest, AFullBoxBeepsAtAKeyAndTellsACutPaste)
{
    const std::string full(kTextBoxLimit, 'a');
    window_->takeInput(HandedInput{std::nullopt, false, full});
    auto* box = window_->findChild<TextBox*>();
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    typeChars(box, QStringLiteral("x"));
    EXPECT_EQ(fromQString(box->toPlainText(), true), full);
    EXPECT_EQ(platform_.beeps, 1);
    EXPECT_TRUE(platform_.messages.empty());

    box->moveCursor(QTextCursor::Start, QTextCursor::KeepAnchor);
    box->textCursor().removeSelectedText();
    box->insertPlainText(QString(kTextBoxLimit - 2, QChar('b')));
    platform_.clipboard = QStringLiteral("xyz");
    emit window_->menu(1)->aboutToShow();
    window_->trigger(ToolWindow::CmdPaste);
    EXPECT_EQ(fromQString(box->toPlainText(), true), std::string(kTextBoxLimit - 2, 'b') + "xy");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text,
              QStringLiteral("Cut to what the boxes take: the text to %1 characters.").arg(kTextBoxLimit));
}

INSTANTIATE_TEST_SUITE_P(TextTools, TextBoxLimitTest, testing::Values(ToolKind::CodeBreaker, ToolKind::TextScrambler),
                         toolRowName);

}  // namespace
}  // namespace vantrel

#endif

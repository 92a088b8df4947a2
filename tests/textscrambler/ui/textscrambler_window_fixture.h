#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/ui/front_page.h"
#include "core/ui/heading_dialogs.h"
#include "core/ui/locked_text_box.h"
#include "core/ui/picture_toolbar.h"
#include "core/ui/qt_text.h"
#include "core/ui/scripted_platform.h"
#include "core/ui/text_editor.h"
#include "support/file_lines.h"
#include "support/pdf_text.h"
#include "support/program_fixture.h"
#include "support/window_input.h"
#include "textscrambler/ui/textscrambler_options_dialog.h"
#include "textscrambler/ui/textscrambler_window.h"

namespace vantrel {

// The main menu and a Text Scrambler window over a scripted platform, in a
// temporary program folder. The window is brought up as from the main menu
// and set up before each test.
class TextScramblerWindowTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        startProgram("vantrel-txs-ui-");
        window_ = std::make_unique<TextScramblerWindow>(*context_);
        bringUp(*window_);
    }

    void TearDown() override
    {
        window_.reset();
        endProgram();
    }

    TextBox* textBox() { return window_->editor().box(); }

    // Clicks at the end of the text box and types.
    void typeText(const QString& text)
    {
        textBox()->setFocus();
        QTest::mouseClick(textBox()->viewport(), Qt::LeftButton, {},
                          QPoint(textBox()->viewport()->width() - 4, textBox()->viewport()->height() - 4));
        QApplication::processEvents();
        textBox()->moveCursor(QTextCursor::End);
        typeChars(textBox(), text);
    }

    // Edit > Paste as a teacher reaches it: the Edit menu opens first.
    void paste(const QString& text)
    {
        platform_.clipboard = text;
        textBox()->setFocus();
        emit window_->menu(1)->aboutToShow();
        window_->trigger(ToolWindow::CmdPaste);
    }

    bool enabled(ToolWindow::Command c) { return window_->commandEnabled(c); }

    // View > Options answered by `fill`, which sets the controls; then OK.
    template <class Fill>
    void chooseOptions(Fill fill)
    {
        platform_.dialogHandlers.push_back([fill](QDialog& d) {
            auto& o = static_cast<TextScramblerOptionsDialog&>(d);
            fill(o);
            o.okButton()->click();
            return d.result();
        });
        window_->trigger(ToolWindow::CmdOptions);
    }

    void chooseStyle(ScrambleStyle style)
    {
        chooseOptions([style](TextScramblerOptionsDialog& o) { o.styleOption(style)->setChecked(true); });
    }

    // What the puzzle view shows, in the document's form (CR LF).
    std::string shownPuzzle() { return fromQString(window_->puzzleView()->toPlainText(), true); }

    std::unique_ptr<TextScramblerWindow> window_;
};

}  // namespace vantrel

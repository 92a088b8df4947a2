#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "codebreaker/ui/codebreaker_clues_box.h"
#include "codebreaker/ui/codebreaker_options_dialog.h"
#include "codebreaker/ui/codebreaker_window.h"
#include "core/ui/heading_dialogs.h"
#include "core/ui/locked_text_box.h"
#include "core/ui/qt_text.h"
#include "core/ui/text_editor.h"
#include "support/file_lines.h"
#include "support/pdf_text.h"
#include "support/program_fixture.h"
#include "support/window_input.h"

namespace vantrel {

// The program with a Code Breaker window over a scripted platform; the
// window is brought up as from the main menu and set up before each test.
// Random Mix keys come from a seeded generator.
class CodeBreakerWindowTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        startProgram("vantrel-txc-ui-");
        window_ = std::make_unique<CodeBreakerWindow>(*context_);
        window_->setRandom(random_);
        bringUp(*window_);
    }

    void TearDown() override
    {
        window_.reset();
        endProgram();
    }

    CodeBreakerDocument& doc() { return window_->document(); }
    TextBox* textBox() { return window_->editor().box(); }
    CluesBox* panel() { return window_->cluesBox(); }
    CodeBreakerOptionsDialog& options() { return *window_->optionsDialog(); }
    bool enabled(ToolWindow::Command c) { return window_->commandEnabled(c); }

    // Clicks at the end of the text box and types.
    void typeText(const QString& text)
    {
        textBox()->setFocus();
        QWidget* port = textBox()->viewport();
        QTest::mouseClick(port, Qt::LeftButton, {}, QPoint(port->width() - 4, port->height() - 4));
        QApplication::processEvents();
        textBox()->moveCursor(QTextCursor::End);
        typeChars(textBox(), text);
    }

    void typeAndMake(const QString& text)
    {
        typeText(text);
        window_->trigger(ToolWindow::CmdMake);
        ASSERT_TRUE(window_->puzzleViewShown());
    }

    // A click on a box of the key panel, as the mouse gives it.
    void clickBox(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton); }
    // A double click as the mouse gives it: press, release, double click, release.
    void doubleClickBox(QWidget* box)
    {
        const QPointF at(box->width() / 2.0, box->height() / 2.0);
        const QPointF global = box->mapToGlobal(at);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(box, &event);
        }
    }

    // View > Options answered by `act`, which works the controls and returns
    // the dialog's result (clicking OK or Cancel).
    template <class Act>
    void runOptions(Act act)
    {
        platform_.dialogHandlers.push_back(
            [act](QDialog& d) { return act(static_cast<CodeBreakerOptionsDialog&>(d)); });
        window_->trigger(ToolWindow::CmdOptions);
    }
    template <class Fill>
    void chooseOptions(Fill fill)
    {
        runOptions([fill](CodeBreakerOptionsDialog& o) {
            fill(o);
            o.okButton()->click();
            return o.result();
        });
    }

    static void writeAll(const std::string& file, const std::string& bytes)
    {
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }

    SeededRandom random_{7};
    std::unique_ptr<CodeBreakerWindow> window_;
};

}  // namespace vantrel

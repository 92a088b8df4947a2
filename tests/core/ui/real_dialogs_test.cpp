// The real desktop dialogs of the six tool windows, driven offscreen as a
// teacher drives them: Qt's own file dialog and message boxes, the options
// dialogs with the help pages and messages opened above them, and the keys
// between those stacked windows. The scripted platform of the other window
// tests never shows these, so their faults hide from it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "core/ui/heading_dialogs.h"
#include "core/ui/help_window.h"
#include "core/ui/options_dialog.h"
#include "core/ui/platform.h"
#include "support/file_lines.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"
#include "support/tool_windows.h"
#include "support/window_input.h"

namespace vantrel {
namespace {

std::string toolName(ToolKind kind)
{
    return QString(toolEntry(kind).title).remove(QLatin1Char(' ')).toStdString();
}

// A sibling's extension the tool also opens.
std::string siblingExtension(ToolKind kind)
{
    for (const std::string& ext : toolEntry(kind).acceptedExtensions)
        if (ext != toolEntry(kind).ownExtension)
            return ext;
    return {};
}

std::string upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> filesIn(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The push button of `dialog` whose caption, without its access key, holds `caption`.
QPushButton* buttonOf(QWidget* dialog, const QString& caption)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->window() == dialog && b->text().remove(QLatin1Char('&')).contains(caption))
            return b;
    return nullptr;
}

// A tool window on the real desktop services.
class RealDialogs : public ProgramFixture {
protected:
    void bringUpTool(ToolKind kind)
    {
        startProgram("vantrel-real-dialogs-", &desktop_);
        settings_.currentFolder = dir_ + "/";
        window_ = makeToolWindow(kind, *context_);
        if (!window_)
            GTEST_SKIP() << "no window of this tool in this build";
        bringUp(*window_);
    }

    // Types a word where the window put the focus (the first word box or the
    // text box), so that there is something to save.
    void typeSomething()
    {
        QWidget* box = QApplication::focusWidget();
        ASSERT_NE(box, nullptr);
        typeChars(box, QStringLiteral("apple"));
        ASSERT_TRUE(window_->commandEnabled(ToolWindow::CmdSaveAs));
    }

    void TearDown() override
    {
        EXPECT_TRUE(script_.left().isEmpty()) << "never came: " << script_.left().join(", ").toStdString();
        EXPECT_TRUE(script_.unexpected.isEmpty()) << "unexpected: " << script_.unexpected.join(", ").toStdString();
        window_.reset();
        endProgram();
    }

    QtPlatform desktop_;
    ModalScript script_;
    std::unique_ptr<ToolWindow> window_;
};

// ---- Save As asks about the file it will really write

enum class Typed { Bare, OwnExtension, Capitals, SiblingExtension };
enum class Answer { No, Yes };

class SaveAsOverExisting : public RealDialogs, public testing::WithParamInterface<std::tuple<ToolKind, Typed, Answer>> {
protected:
    void SetUp() override { bringUpTool(std::get<0>(GetParam())); }

    std::string typedName() const
    {
        const std::string own = toolEntry(std::get<0>(GetParam())).ownExtension;
        switch (std::get<1>(GetParam())) {
        case Typed::Bare:
            return "lesson";
        case Typed::OwnExtension:
            return "lesson" + own;
        case Typed::Capitals:
            return "lesson" + upper(own);
        case Typed::SiblingExtension:
            return "lesson" + siblingExtension(std::get<0>(GetParam()));
        }
        return {};
    }
};

std::string saveAsRowName(const testing::TestParamInfo<std::tuple<ToolKind, Typed, Answer>>& info)
{
    static const char* const typed[] = {"Bare", "OwnExtension", "Capitals", "SiblingExtension"};
    return toolName(std::get<0>(info.param)) + "_" + typed[static_cast<int>(std::get<1>(info.param))] + "_" +
           (std::get<2>(info.param) == Answer::Yes ? "Yes" : "No");
}

TEST_P(SaveAsOverExisting, AsksAboutTheWrittenFileAndNoKeepsItWhole)
{
    const std::string own = toolEntry(std::get<0>(GetParam())).ownExtension;
    const bool yes = std::get<2>(GetParam()) == Answer::Yes;
    const std::string existing = path("lesson" + own);
    writeBytes(existing, "an earlier worksheet\r\n");
    ASSERT_NO_FATAL_FAILURE(typeSomething());
    const QString typed = QString::fromStdString(typedName());

    QString question;
    QString typedAgain;
    script_.on<QFileDialog>("Save As", [&](QFileDialog* d) {
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->setText(typed);
        pressKey(d, Qt::Key_Return);
    });
    script_.on<QMessageBox>("the question", [&](QMessageBox* box) {
        question = box->text();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Vantrel"));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    if (!yes) {
        script_.on<QFileDialog>("Save As again", [&](QFileDialog* d) {
            typedAgain = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            pressKey(d, Qt::Key_Escape);
        });
    }
    window_->trigger(ToolWindow::CmdSaveAs);

    EXPECT_EQ(question, QString::fromStdString("lesson" + own + " already exists.\nDo you want to replace it?"));
    EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"lesson" + own}) << "nothing written under another name";
    if (yes) {
        EXPECT_NE(wholeFile(existing), "an earlier worksheet\r\n");
        EXPECT_FALSE(settings_.modified);
        EXPECT_EQ(settings_.documentName, "lesson");
    } else {
        EXPECT_EQ(wholeFile(existing), "an earlier worksheet\r\n");
        EXPECT_EQ(typedAgain, typed) << "the dialog comes back with the name typed";
        EXPECT_TRUE(settings_.saveCancelled);
        EXPECT_EQ(settings_.documentName, "");
        EXPECT_TRUE(window_->windowTitle().endsWith(QStringLiteral(" - Untitled")));
    }
}

INSTANTIATE_TEST_SUITE_P(SixTools, SaveAsOverExisting,
                         testing::Combine(testing::ValuesIn(kBuiltToolWindows),
                                          testing::Values(Typed::Bare, Typed::OwnExtension, Typed::Capitals,
                                                          Typed::SiblingExtension),
                                          testing::Values(Answer::No, Answer::Yes)),
                         saveAsRowName);

class SaveAsBesideSibling : public RealDialogs, public testing::WithParamInterface<ToolKind> {
protected:
    void SetUp() override { bringUpTool(GetParam()); }
};

// The sibling's file of the name typed is not the one written: no question,
// and it stays as it was.
TEST_P(SaveAsBesideSibling, NoQuestionWhenOnlyTheTypedFileExists)
{
    const std::string sibling = path("lesson" + siblingExtension(GetParam()));
    writeBytes(sibling, "a sibling's worksheet\r\n");
    ASSERT_NO_FATAL_FAILURE(typeSomething());
    script_.on<QFileDialog>("Save As", [&](QFileDialog* d) {
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setFocus();
        name->setText(QString::fromStdString("lesson" + siblingExtension(GetParam())));
        pressKey(d, Qt::Key_Return);
    });
    window_->trigger(ToolWindow::CmdSaveAs);
    EXPECT_EQ(wholeFile(sibling), "a sibling's worksheet\r\n");
    EXPECT_TRUE(std::filesystem::exists(path("lesson" + toolEntry(GetParam()).ownExtension)));
    EXPECT_EQ(settings_.documentName, "lesson");
}

INSTANTIATE_TEST_SUITE_P(SixTools, SaveAsBesideSibling, testing::ValuesIn(kBuiltToolWindows),
                         [](const auto& info) { return toolName(info.param); });

// ---- Keys in the options dialogs and the windows above them

class OptionsKeys : public RealDialogs, public testing::WithParamInterface<ToolKind> {
protected:
    void SetUp() override { bringUpTool(GetParam()); }
};

// The help page opened with F1 above the options takes Enter and Escape; the
// options stay open under it and Escape then cancels them.
TEST_P(OptionsKeys, AHelpPageAboveTheOptionsTakesTheKeys)
{
    QPointer<QDialog> options;
    int pageAfterEnter = 0;
    bool helpOpenAfterEnter = false;
    script_.on<OptionsDialog>("Options", [&](OptionsDialog* d) {
        options = d;
        pressKey(d, Qt::Key_F1);
    });
    script_.on<HelpWindow>("the help page", [&](HelpWindow* help) {
        EXPECT_EQ(help->windowTitle(), toolEntry(GetParam()).title);
        pressKey(help, Qt::Key_Return);
        helpOpenAfterEnter = help->isVisible();
        pageAfterEnter = help->pageShown();
        if (help->isVisible())
            pressKey(help, Qt::Key_Escape);
        EXPECT_FALSE(help->isVisible()) << "Escape closes the page";
    });
    script_.on<OptionsDialog>("Options again", [&](OptionsDialog* d) {
        EXPECT_EQ(d, options.data());
        pressKey(d, Qt::Key_Escape);
    });
    window_->trigger(ToolWindow::CmdOptions);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->result(), QDialog::Rejected);
    // Enter pressed Next on a two-page window and Close on a one-page one.
    if (HelpWindow(toolEntry(GetParam()).helpPage).twoPages()) {
        EXPECT_TRUE(helpOpenAfterEnter);
        EXPECT_EQ(pageAfterEnter, 2);
    } else {
        EXPECT_FALSE(helpOpenAfterEnter);
    }
}

INSTANTIATE_TEST_SUITE_P(SixTools, OptionsKeys, testing::ValuesIn(kBuiltToolWindows),
                         [](const auto& info) { return toolName(info.param); });

enum class Button { Ok, Cancel, Help, Font };

class EnterOnAButton : public RealDialogs, public testing::WithParamInterface<std::tuple<ToolKind, Button>> {
protected:
    void SetUp() override { bringUpTool(std::get<0>(GetParam())); }
};

std::string buttonRowName(const testing::TestParamInfo<std::tuple<ToolKind, Button>>& info)
{
    static const char* const names[] = {"Ok", "Cancel", "Help", "Font"};
    return toolName(std::get<0>(info.param)) + "_" + names[static_cast<int>(std::get<1>(info.param))];
}

// The Wordsearch Maker's and the Word Scrambler's options take Enter as OK
// anywhere, on their buttons too.
bool enterOkEverywhere(ToolKind tool)
{
    return tool == ToolKind::Wordsearch || tool == ToolKind::WordScrambler;
}

// Enter on a focused button presses that button, never OK in its place (but
// in the two dialogs where Enter is OK everywhere).
TEST_P(EnterOnAButton, PressesThatButton)
{
    const ToolKind tool = std::get<0>(GetParam());
    const Button focused = std::get<1>(GetParam());
    const Button pressed = enterOkEverywhere(tool) ? Button::Ok : focused;
    QPointer<QDialog> options;
    script_.on<OptionsDialog>("Options", [&](OptionsDialog* d) {
        options = d;
        QPushButton* b = focused == Button::Ok       ? d->okButton()
                         : focused == Button::Cancel ? d->cancelButton()
                         : focused == Button::Help   ? d->helpButton()
                                                     : buttonOf(d, QStringLiteral("Font"));
        ASSERT_NE(b, nullptr);
        b->setFocus();
        pressKey(d, Qt::Key_Return);
    });
    if (pressed == Button::Help)
        script_.on<HelpWindow>("the help page", [](HelpWindow* help) { pressKey(help, Qt::Key_Escape); });
    if (pressed == Button::Font)
        script_.on<QFontDialog>("the font dialog", [](QFontDialog* font) { pressKey(font, Qt::Key_Escape); });
    // A cancelled font dialog closes the Crossword Maker's options as Cancel.
    const bool closedByButton =
        pressed == Button::Ok || pressed == Button::Cancel || (pressed == Button::Font && tool == ToolKind::Crossword);
    if (!closedByButton)
        script_.on<OptionsDialog>("Options again", [](OptionsDialog* d) { pressKey(d, Qt::Key_Escape); });
    window_->trigger(ToolWindow::CmdOptions);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->result(), pressed == Button::Ok ? QDialog::Accepted : QDialog::Rejected);
}

INSTANTIATE_TEST_SUITE_P(SixTools, EnterOnAButton,
                         testing::Combine(testing::ValuesIn(kBuiltToolWindows),
                                          testing::Values(Button::Ok, Button::Cancel, Button::Help, Button::Font)),
                         buttonRowName);

class TextMazeOptionsKeys : public RealDialogs {
protected:
    void SetUp() override { bringUpTool(ToolKind::TextMaze); }
};

// Enter closes "Box too small!" once and leaves the options as they were.
TEST_F(TextMazeOptionsKeys, EnterClosesTheMessageAboveTheOptions)
{
    int messages = 0;
    script_.on<OptionsDialog>("Options", [&](OptionsDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("1"));
        d->findChild<QLineEdit*>(QStringLiteral("Text2"))->setFocus();
        pressKey(d, Qt::Key_Return);
    });
    script_.on<QMessageBox>("Box too small!", [&](QMessageBox* box) {
        ++messages;
        EXPECT_EQ(box->text(), QStringLiteral("Box too small!"));
        pressKey(box, Qt::Key_Return);
        EXPECT_FALSE(box->isVisible());
    });
    script_.on<OptionsDialog>("Options again", [](OptionsDialog* d) {
        EXPECT_TRUE(d->isVisible());
        pressKey(d, Qt::Key_Escape);
    });
    window_->trigger(ToolWindow::CmdOptions);
    EXPECT_EQ(messages, 1);
}

// ---- A paste of what no worksheet can hold

class RefusedPaste : public RealDialogs, public testing::WithParamInterface<ToolKind> {
protected:
    // On the clipboard before the window comes up, as text copied in another program.
    void SetUp() override
    {
        desktop_.setClipboardText(QStringLiteral("ab\u05E9\u05DC\u05D5\u05DDcd"));
        bringUpTool(GetParam());
    }
};

// Hebrew pasted from the desktop's clipboard into the box: the rest of the
// text arrives, and Qt's own message box says why the Hebrew did not; Enter
// closes it once.
TEST_P(RefusedPaste, KeepsTheRestAndTheRealMessageSaysWhy)
{
    int messages = 0;
    script_.on<QMessageBox>("right-to-left", [&](QMessageBox* box) {
        ++messages;
        EXPECT_EQ(box->text(),
                  QStringLiteral("Vantrel cannot hold right-to-left text (Hebrew, Arabic) or joined scripts."));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        pressKey(box, Qt::Key_Return);
        EXPECT_FALSE(box->isVisible());
    });
    window_->trigger(ToolWindow::CmdPaste);
    EXPECT_EQ(messages, 1);
    std::string held = window_->inputText();
    held.erase(held.find_last_not_of(' ') + 1);
    EXPECT_EQ(held, "abcd");
}

INSTANTIATE_TEST_SUITE_P(Tools, RefusedPaste, testing::ValuesIn(kBuiltToolWindows),
                         [](const auto& info) { return toolName(info.param); });

// ---- The window in front gets the keyboard back

class KeyboardBack : public RealDialogs, public testing::WithParamInterface<ToolKind> {
protected:
    void SetUp() override { bringUpTool(GetParam()); }
};

// F1 in a tool window shows its help page; after the options and their font
// dialog close, the tool window is the active window again.
TEST_P(KeyboardBack, F1ShowsTheToolsPageAndTheWindowIsActiveAfterAFontChoice)
{
    QString helpTitle;
    script_.on<HelpWindow>("the help page", [&](HelpWindow* help) {
        helpTitle = help->windowTitle();
        pressKey(help, Qt::Key_Escape);
    });
    pressKey(window_.get(), Qt::Key_F1);
    EXPECT_EQ(helpTitle, toolEntry(GetParam()).title);

    script_.on<OptionsDialog>("Options", [](OptionsDialog* d) { buttonOf(d, QStringLiteral("Font"))->click(); });
    script_.on<QFontDialog>("the font dialog", [](QFontDialog* font) { font->accept(); });
    if (GetParam() != ToolKind::Crossword)
        script_.on<OptionsDialog>("Options again", [](OptionsDialog* d) { d->okButton()->click(); });
    window_->trigger(ToolWindow::CmdOptions);
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window_.get(); }, 2000));
}

INSTANTIATE_TEST_SUITE_P(SixTools, KeyboardBack, testing::ValuesIn(kBuiltToolWindows),
                         [](const auto& info) { return toolName(info.param); });

// ---- Fixed dialogs

// Options, heading and print dialogs: fixed size, a title bar without
// minimise, maximise or system menu.
void expectFixedDialog(const QWidget& d)
{
    SCOPED_TRACE(d.metaObject()->className());
    const Qt::WindowFlags flags = d.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
}

class FixedDialogs : public RealDialogs, public testing::WithParamInterface<ToolKind> {
protected:
    void SetUp() override { bringUpTool(GetParam()); }
};

TEST_P(FixedDialogs, OptionsAndHeadingDialogsHaveNoMinimiseOrMaximise)
{
    QPointer<QDialog> options;
    script_.on<OptionsDialog>("Options", [&](OptionsDialog* d) {
        options = d;
        d->cancelButton()->click();
    });
    window_->trigger(ToolWindow::CmdOptions);
    ASSERT_TRUE(options);
    expectFixedDialog(*options);
    expectFixedDialog(HeadingsDialog(settings_, desktop_, window_.get()));
    expectFixedDialog(GetPrintDialog(settings_, desktop_, window_.get()));
    expectFixedDialog(GetTitleDialog(settings_, desktop_, window_.get()));
}

INSTANTIATE_TEST_SUITE_P(SixTools, FixedDialogs, testing::ValuesIn(kBuiltToolWindows),
                         [](const auto& info) { return toolName(info.param); });

// ---- The heading dialogs after their font dialog

enum class HeadingKind { GetPrint, GetTitle };

class HeadingFontFocus : public testing::TestWithParam<std::tuple<HeadingKind, bool>> {};

// Chosen or cancelled, the font dialog hands the focus back to the heading
// box, where Enter is OK (GetTitle) or a new line (GetPrint's box of several lines).
TEST_P(HeadingFontFocus, TheFocusGoesBackToTheHeadingBox)
{
    const auto [kind, choose] = GetParam();
    AppSettings settings = AppSettings::startUp("/tmp");
    QtPlatform desktop;
    ModalScript script;
    std::unique_ptr<HeadingDialogBase> dialog;
    QWidget* box = nullptr;
    if (kind == HeadingKind::GetPrint) {
        auto d = std::make_unique<GetPrintDialog>(settings, desktop, nullptr);
        d->prepare({});
        box = d->instText();
        dialog = std::move(d);
    } else {
        auto d = std::make_unique<GetTitleDialog>(settings, desktop, nullptr);
        d->prepare({});
        box = d->answerText();
        dialog = std::move(d);
    }
    QWidget* focusAfterFont = nullptr;
    script.on<HeadingDialogBase>("the dialog", [](HeadingDialogBase* d) {
        d->fontButton()->setFocus();
        pressKey(d, Qt::Key_Space);
    });
    script.on<QFontDialog>("the font dialog", [choose](QFontDialog* font) {
        if (choose)
            font->accept();
        else
            pressKey(font, Qt::Key_Escape);
    });
    script.on<HeadingDialogBase>("the dialog again", [&](HeadingDialogBase* d) {
        focusAfterFont = d->focusWidget();
        if (kind == HeadingKind::GetTitle)
            pressKey(d, Qt::Key_Return);
        else
            d->okButton()->click();
    });
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    EXPECT_EQ(focusAfterFont, box);
    EXPECT_TRUE(script.left().isEmpty()) << script.left().join(", ").toStdString();
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, HeadingFontFocus,
                         testing::Combine(testing::Values(HeadingKind::GetPrint, HeadingKind::GetTitle),
                                          testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == HeadingKind::GetPrint ? "GetPrint"
                                                                                                 : "GetTitle") +
                                    (std::get<1>(info.param) ? "_Chosen" : "_Cancelled");
                         });

enum class HeadingDialog { Headings, GetPrint, GetTitle };

class HeadingHelp : public testing::TestWithParam<HeadingDialog> {};

std::string headingDialogName(HeadingDialog d)
{
    static const char* const names[] = {"Headings", "GetPrint", "GetTitle"};
    return names[static_cast<int>(d)];
}

// F1 in a heading dialog shows the printing page above it; Escape closes the
// page, and the dialog is still open under it with what was typed.
TEST_P(HeadingHelp, F1ShowsThePrintingPageAboveTheDialog)
{
    AppSettings settings = AppSettings::startUp("/tmp");
    QtPlatform desktop;
    ModalScript script;
    std::unique_ptr<HeadingDialogBase> dialog;
    // The box typed into: the instructions, or the answer-sheet heading.
    QPlainTextEdit* lines = nullptr;
    QLineEdit* line = nullptr;
    switch (GetParam()) {
    case HeadingDialog::Headings: {
        auto d = std::make_unique<HeadingsDialog>(settings, desktop, nullptr);
        d->prepare();
        lines = d->instText();
        dialog = std::move(d);
        break;
    }
    case HeadingDialog::GetPrint: {
        auto d = std::make_unique<GetPrintDialog>(settings, desktop, nullptr);
        d->prepare({});
        lines = d->instText();
        dialog = std::move(d);
        break;
    }
    case HeadingDialog::GetTitle: {
        auto d = std::make_unique<GetTitleDialog>(settings, desktop, nullptr);
        d->prepare({});
        line = d->answerText();
        dialog = std::move(d);
        break;
    }
    }
    const auto typed = [&] { return lines ? lines->toPlainText() : line->text(); };
    bool helpShown = false;
    script.on<HeadingDialogBase>("the dialog", [&](HeadingDialogBase* d) {
        if (lines)
            lines->setPlainText(QStringLiteral("Spelling test"));
        else
            line->setText(QStringLiteral("Spelling test"));
        pressKey(d, Qt::Key_F1);
    });
    script.on<HelpWindow>("the printing page", [&](HelpWindow* help) {
        helpShown = true;
        EXPECT_EQ(help->windowTitle(), QStringLiteral("Printing"));
        pressKey(help, Qt::Key_Escape);
        EXPECT_FALSE(help->isVisible()) << "Escape closes the page";
    });
    script.on<HeadingDialogBase>("the dialog again", [&](HeadingDialogBase* d) {
        EXPECT_EQ(d, dialog.get());
        EXPECT_EQ(typed(), QStringLiteral("Spelling test"));
        pressKey(d, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    EXPECT_TRUE(helpShown);
    EXPECT_TRUE(script.left().isEmpty()) << script.left().join(", ").toStdString();
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, HeadingHelp,
                         testing::Values(HeadingDialog::Headings, HeadingDialog::GetPrint, HeadingDialog::GetTitle),
                         [](const auto& info) { return headingDialogName(info.param); });

// The Fill the page box of the real dialogs: shown only when the tool asks
// for it; ticked with Space in GetPrint, it is the choice OK stores and the
// answer-sheet dialog shows it ticked in turn.
TEST(FillPageBox, SpaceTicksItAndOkStoresIt)
{
    AppSettings settings = AppSettings::startUp("/tmp");
    QtPlatform desktop;
    ModalScript script;
    PrintChoices asked;
    asked.showFillPage = true;
    GetPrintDialog print(settings, desktop, nullptr);
    print.prepare(asked);
    bool shown = false;
    script.on<GetPrintDialog>("GetPrint", [&](GetPrintDialog* d) {
        shown = d->fillPageBox()->isVisible();
        d->fillPageBox()->setFocus();
        pressKey(d, Qt::Key_Space);
        d->okButton()->click();
    });
    EXPECT_EQ(print.exec(), QDialog::Accepted);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(print.choices().fillPage);
    EXPECT_TRUE(settings.fillPage);

    asked.fillPage = settings.fillPage;
    GetTitleDialog title(settings, desktop, nullptr);
    title.prepare(asked);
    EXPECT_TRUE(title.fillPageBox()->isVisibleTo(&title));
    EXPECT_TRUE(title.fillPageBox()->isChecked());

    GetPrintDialog other(settings, desktop, nullptr);
    other.prepare(PrintChoices{});
    EXPECT_FALSE(other.fillPageBox()->isVisibleTo(&other));
    EXPECT_TRUE(script.left().isEmpty()) << script.left().join(", ").toStdString();
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(", ").toStdString();
}

// ---- The file dialog's columns

TEST(FileDialogColumns, SizeTypeAndDateReadWhole)
{
    const std::string dir = makeTempFolder("vantrel-file-columns-").string();
    // Between 1000 and 1023 bytes the size reads "1,020 bytes", its widest.
    writeBytes(dir + "/plants.vnw", std::string(1020, 'x'));
    FileDialogRequest request;
    request.title = QStringLiteral("Open");
    request.folder = dir;
    request.fileName = "*.vnw";
    request.filter = QStringLiteral("Wordsearch Files (*.vnw)|*.vnw");
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    prepareFileDialog(dialog, request);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) > 0; }, 5000));
    QApplication::processEvents();
    const QModelIndex first = view->model()->index(0, 0, view->rootIndex());
    const QFontMetrics metrics(view->font());
    for (int column = 1; column < view->header()->count(); ++column) {
        if (view->header()->isSectionHidden(column))
            continue;
        const QString text = view->model()->index(first.row(), column, view->rootIndex()).data().toString();
        EXPECT_GE(view->header()->sectionSize(column), metrics.horizontalAdvance(text))
            << "column " << column << ": " << text.toStdString();
        EXPECT_GE(view->header()->sectionSize(column),
                  metrics.horizontalAdvance(view->model()->headerData(column, Qt::Horizontal).toString()));
    }
    EXPECT_GE(view->header()->sectionSize(0), metrics.horizontalAdvance(QStringLiteral("plants.vnw")));
    dialog.reject();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vantrel

// File > Print Class Set... and File > Print Worksheet and Answers in each of
// the six tool windows: a made puzzle printed as labelled versions (or as its
// worksheet and answer sheet) in one job through the tool's own heading and
// print dialogs, the document left as it was. And the class-set dialog
// itself, the real one, driven with keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <memory>
#include <string>

#include "core/random.h"
#include "core/recording_surface.h"
#include "core/ui/class_set_dialog.h"
#include "core/ui/platform.h"
#include "core/ui/text_editor.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"
#include "support/tool_windows.h"
#include "support/window_input.h"

namespace vantrel {
namespace {

HandedInput inputFor(ToolKind kind)
{
    HandedInput input;
    if (toolEntry(kind).textTool) {
        input.text = kind == ToolKind::TextMaze
                         ? "Follow the path to the treasure."
                         : "The quick brown fox jumps over the lazy dog.\nThe owls call across the dark fields.";
        return input;
    }
    WordListRows rows;
    const char* words[] = {"ELEPHANT", "GIRAFFE", "ZEBRA", "LION", "TIGER", "MONKEY", "PANDA", "KOALA"};
    for (std::size_t i = 0; i < std::size(words); ++i) {
        rows.words[i] = words[i];
        rows.clues[i] = std::string("An animal ") + words[i];
    }
    input.list = rows;
    return input;
}

class ClassSetToolsTest : public ProgramFixture, public testing::WithParamInterface<ToolKind> {
protected:
    void SetUp() override
    {
        startProgram("vantrel-class-set-");
        window_ = makeToolWindow(GetParam(), *context_);
        ASSERT_NE(window_, nullptr);
        bringUp(*window_);
    }

    void TearDown() override
    {
        window_.reset();
        endProgram();
    }

    void makePuzzle()
    {
        const HandedInput input = inputFor(GetParam());
        if (input.text) {
            // Typed, as a teacher types it.
            auto* box = window_->findChild<TextBox*>();
            ASSERT_NE(box, nullptr);
            box->setFocus();
            typeChars(box, QString::fromStdString(*input.text));
        } else {
            window_->takeInput(input);
        }
        QApplication::processEvents();
        window_->trigger(ToolWindow::CmdMake);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->making(); }, 30000));
        QApplication::processEvents();
        ASSERT_TRUE(window_->commandEnabled(ToolWindow::CmdPrint));
    }

    // The Copy Puzzle text: the made puzzle as the window holds it.
    QString puzzleText()
    {
        window_->trigger(ToolWindow::CmdCopyPuzzle);
        return platform_.clipboard;
    }

    std::unique_ptr<ToolWindow> window_;
};

TEST_P(ClassSetToolsTest, CommandsComeWithAMadePuzzle)
{
    EXPECT_FALSE(window_->commandEnabled(ToolWindow::CmdPrintClassSet));
    EXPECT_FALSE(window_->commandEnabled(ToolWindow::CmdPrintBoth));
    makePuzzle();
    EXPECT_TRUE(window_->commandEnabled(ToolWindow::CmdPrintClassSet));
    EXPECT_TRUE(window_->commandEnabled(ToolWindow::CmdPrintBoth));
    EXPECT_EQ(window_->action(ToolWindow::CmdPrintClassSet)->text(), QStringLiteral("Print &Class Set..."));
    EXPECT_EQ(window_->action(ToolWindow::CmdPrintBoth)->text(), QStringLiteral("Print &Worksheet and Answers"));
}

// Three versions, worksheets then answer sheets, in the one job the tool's
// Print starts; the count is kept for next time, the document is unchanged.
TEST_P(ClassSetToolsTest, PrintClassSetPrintsEveryVersionInOneJob)
{
    makePuzzle();
    settings_.worksheetHeading = "Our sheet";
    settings_.answerHeading = "Our key";
    const QString before = puzzleText();
    const bool modified = settings_.modified;
    platform_.dialogHandlers.push_back([](QDialog& dialog) {
        auto& d = dynamic_cast<ClassSetDialog&>(dialog);
        EXPECT_EQ(d.countBox()->value(), kDefaultVersions);
        d.countBox()->setValue(3);
        d.sheetsButton(ClassSetSheets::Both)->click();
        d.okButton()->click();
        return d.result();
    });
    platform_.dialogHandlers.push_back([](QDialog& dialog) { return clickOk(dialog); });
    platform_.printAnswers.push_back({});
    window_->trigger(ToolWindow::CmdPrintClassSet);

    ASSERT_EQ(platform_.recordedJobs.size(), 1u);
    const RecordingSurface& job = *platform_.recordedJobs[0];
    EXPECT_TRUE(job.ended());
    const std::string printed = job.printedLines();
    for (const char* label :
         {"Our sheet - Version A", "Our sheet - Version C", "Our key - Version A", "Our key - Version C"})
        EXPECT_NE(printed.find(label), std::string::npos) << label << "\n" << printed;
    EXPECT_EQ(printed.find("Version D"), std::string::npos);
    EXPECT_GE(job.texts().back().page, 5);
    EXPECT_EQ(settings_.classSetVersions, 3);
    EXPECT_EQ(settings_.worksheetHeading, "Our sheet");
    EXPECT_EQ(puzzleText(), before);
    EXPECT_EQ(settings_.modified, modified);
}

// Cancel in the class-set dialog prints nothing and asks nothing more.
TEST_P(ClassSetToolsTest, CancelledClassSetPrintsNothing)
{
    makePuzzle();
    platform_.dialogHandlers.push_back([](QDialog& dialog) {
        dynamic_cast<ClassSetDialog&>(dialog).cancelButton()->click();
        return dialog.result();
    });
    window_->trigger(ToolWindow::CmdPrintClassSet);
    EXPECT_EQ(platform_.printDialogs, 0);
    EXPECT_TRUE(platform_.recordedJobs.empty());
    EXPECT_EQ(settings_.classSetVersions, kDefaultVersions);
}

TEST_P(ClassSetToolsTest, PrintWorksheetAndAnswersIsOneJobOfTwoSheets)
{
    makePuzzle();
    settings_.worksheetHeading = "Our sheet";
    settings_.answerHeading = "Our key";
    platform_.dialogHandlers.push_back([](QDialog& dialog) { return clickOk(dialog); });
    platform_.printAnswers.push_back({});
    window_->trigger(ToolWindow::CmdPrintBoth);

    ASSERT_EQ(platform_.recordedJobs.size(), 1u);
    EXPECT_EQ(platform_.printDialogs, 1);
    const RecordingSurface& job = *platform_.recordedJobs[0];
    const std::string printed = job.printedLines();
    const std::size_t sheet = printed.find("Our sheet");
    const std::size_t key = printed.find("Our key");
    ASSERT_NE(sheet, std::string::npos) << printed;
    ASSERT_NE(key, std::string::npos) << printed;
    EXPECT_LT(sheet, key);
    EXPECT_EQ(printed.find("Version"), std::string::npos);
    int keyPage = -1;
    for (const auto& text : job.texts())
        if (text.text == "Our key")
            keyPage = text.page;
    EXPECT_GE(keyPage, 1);
}

INSTANTIATE_TEST_SUITE_P(AllTools, ClassSetToolsTest,
                         testing::Values(ToolKind::Wordsearch, ToolKind::Crossword, ToolKind::WordScrambler,
                                         ToolKind::TextMaze, ToolKind::CodeBreaker, ToolKind::TextScrambler),
                         toolRowName);

// The real dialog under the teacher's keys: the count typed, Answer sheets
// chosen, the compact key ticked and New Number pressed from the keyboard,
// then Enter on OK.
TEST(ClassSetDialogKeys, TypedCountChosenSheetsAndANewNumber)
{
    SeededRandom random(11);
    ClassSetDialog dialog(random, nullptr);
    ClassSetDialog::Choice start;
    start.count = 6;
    start.setNumber = 123456;
    dialog.prepare(start, true);
    EXPECT_EQ(dialog.setNumberLabel()->text(), QStringLiteral("Class set number: 123456"));
    EXPECT_TRUE(dialog.sheetsButton(ClassSetSheets::Both)->isChecked());

    ModalScript script;
    QString numberShown;
    script.on<ClassSetDialog>("class set", [&](ClassSetDialog* d) {
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        pressKey(d, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->focusWidget(), QStringLiteral("12"));
        // Tab into the sheets, an arrow and Space to the answer sheets, Tab
        // and Space to tick the compact key and to press New Number, Tab to
        // OK.
        pressKey(d, Qt::Key_Tab);
        const bool onWorksheets = d->focusWidget() == d->sheetsButton(ClassSetSheets::Worksheets);
        ASSERT_TRUE(onWorksheets || d->focusWidget() == d->sheetsButton(ClassSetSheets::Both));
        pressKey(d, onWorksheets ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(d->focusWidget(), d->sheetsButton(ClassSetSheets::Answers));
        pressKey(d, Qt::Key_Space);
        pressKey(d, Qt::Key_Tab);
        EXPECT_EQ(d->focusWidget(), d->compactKeyBox());
        pressKey(d, Qt::Key_Space);
        pressKey(d, Qt::Key_Tab);
        EXPECT_EQ(d->focusWidget(), d->newNumberButton());
        pressKey(d, Qt::Key_Space);
        numberShown = d->setNumberLabel()->text();
        pressKey(d, Qt::Key_Tab);
        EXPECT_EQ(d->focusWidget(), d->okButton());
        pressKey(d, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    const ClassSetDialog::Choice chosen = dialog.choice();
    EXPECT_EQ(chosen.count, 12);
    EXPECT_EQ(chosen.sheets, ClassSetSheets::Answers);
    EXPECT_TRUE(chosen.compactKey);
    EXPECT_NE(chosen.setNumber, 123456u);
    EXPECT_GE(chosen.setNumber, kFirstSetNumber);
    EXPECT_LE(chosen.setNumber, kLastSetNumber);
    EXPECT_EQ(numberShown, QStringLiteral("Class set number: %1").arg(chosen.setNumber));
    EXPECT_TRUE(script.left().isEmpty()) << script.left().join(", ").toStdString();
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(", ").toStdString();
}

// The count stays within 2 to 40 whatever is typed, and worksheets alone
// have no answer key to make compact.
TEST(ClassSetDialogKeys, CountLimitsAndNoCompactKeyForWorksheets)
{
    SeededRandom random(3);
    ClassSetDialog dialog(random, nullptr);
    dialog.prepare({}, true);
    dialog.countBox()->setValue(99);
    EXPECT_EQ(dialog.choice().count, kMaxVersions);
    dialog.countBox()->setValue(1);
    EXPECT_EQ(dialog.choice().count, kMinVersions);
    dialog.compactKeyBox()->setChecked(true);
    dialog.sheetsButton(ClassSetSheets::Worksheets)->click();
    EXPECT_FALSE(dialog.compactKeyBox()->isEnabled());
    EXPECT_FALSE(dialog.choice().compactKey);

    ClassSetDialog text(random, nullptr);
    ClassSetDialog::Choice start;
    start.compactKey = true;
    text.prepare(start, false);
    EXPECT_FALSE(text.compactKeyBox()->isVisibleTo(&text));
    EXPECT_FALSE(text.choice().compactKey);
}

}  // namespace
}  // namespace vantrel

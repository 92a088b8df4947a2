#include "codebreaker_window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QElapsedTimer>
#include <QRadioButton>
#include <set>
#include <vector>

#include "codebreaker/codebreaker_output.h"
#include "core/unicode_text.h"
#include "core/ui/picture_toolbar.h"
#include "support/file_lines.h"
#include "support/preview_check.h"

namespace vantrel {
namespace {

// Only columns 1 to kLetterCount are read, so callers compare it with sets of Latin-key columns.
// The result is ordered, so it can be compared directly with a std::set literal.
std::set<int> revealedColumns(const CodeBreakerDocument& doc)
{
    std::set<int> out;
    for (int j = 1; j <= kLetterCount; ++j)
        if (doc.isRevealed(j))
            out.insert(j);
    return out;
}

std::string withoutSpaces(std::string s)
{
    // Removes spaces, form feeds and carriage returns, so a PDF text line such as "A B C\r"
    // compares equal to "ABC".
    std::erase_if(s, [](char c) { return c == ' ' || c == '\f' || c == '\r'; });
    return s;
}

// The solution row printed under a row of code letters ("ABCDEFGHIJKLM" or
// "NOPQRSTUVWXYZ"): the next line that is not empty, without its spaces.
std::string solutionRowUnder(const std::string& pdf, const std::string& codeRow)
{
    const std::vector<std::string> all = textLines(pdf);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Only the first line matching codeRow counts.
        if (withoutSpaces(all[i]) != codeRow)
            continue;
        for (std::size_t k = i + 1; k < all.size(); ++k) {
            const std::string row = withoutSpaces(all[k]);
            if (!row.empty())
                return row == "NOPQRSTUVWXYZ" ? std::string() : row;
        }
        // The code row is the last non-empty line, so there is no solution row under it.
        return {};
    }
    // This marker cannot equal any expected row, so a missing code row fails the comparison and
    // shows up in the message.
    return "(no row " + codeRow + ")";
}

// ---- Set-up and the commands

TEST_F(CodeBreakerWindowTest, SetUpStartsUntitledInTheTextView)
{
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Code Breaker - Untitled"));
    EXPECT_TRUE(textBox()->isVisible());
    EXPECT_TRUE(textBox()->hasFocus());
    EXPECT_EQ(window_->editor().label()->toolTip(), QStringLiteral("Enter the text to be coded"));
    EXPECT_FALSE(window_->puzzleBox()->isVisible());
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FALSE(window_->action(ToolWindow::CmdCopyList)->isVisible());
    // On a fresh window, with no text, every command in this list must be off.
    for (auto c : {ToolWindow::CmdMake, ToolWindow::CmdSave, ToolWindow::CmdSaveAs, ToolWindow::CmdPrint,
                   ToolWindow::CmdPrintAnswers, ToolWindow::CmdCopyPuzzle, ToolWindow::CmdUndo,
                   ToolWindow::CmdShowPuzzle, ToolWindow::CmdShowInput})
        EXPECT_FALSE(enabled(c)) << c;
    EXPECT_FALSE(window_->toolsAction(ToolKind::CodeBreaker)->isEnabled());

    // One typed letter is enough to turn on Make, Save and Undo.
    typeText(QStringLiteral("a"));
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    EXPECT_TRUE(enabled(ToolWindow::CmdSave));
    EXPECT_TRUE(enabled(ToolWindow::CmdUndo));
    // The Backspace is sent as a key event carrying its text, as the keyboard would send it.
    // Emptying the box turns Make and Save off again.
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QApplication::sendEvent(textBox(), &back);
    EXPECT_FALSE(enabled(ToolWindow::CmdMake));
    EXPECT_FALSE(enabled(ToolWindow::CmdSave));
}

TEST_F(CodeBreakerWindowTest, MakePuzzleShowsTheCodedTextAndTheKeyPanel)
{
    // Case mode 1 is set before making. The comparison below gives the shown text in capitals.
    settings_.caseMode = 1;
    typeAndMake(QStringLiteral("Hello, world\nagain"));
    EXPECT_FALSE(textBox()->isVisible());
    EXPECT_TRUE(window_->puzzleBox()->isVisible());
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(window_->codedLettersLabel()->isVisible());
    EXPECT_TRUE(window_->solutionLabel()->isVisible());
    EXPECT_EQ(window_->codedLettersLabel()->toolTip(),
              QStringLiteral("Highlighted letters will be printed on the worksheet"));
    EXPECT_EQ(panel()->realLetter(1)->toolTip(), QStringLiteral("Click letters to highlight them"));
    // The coded text in capitals (case is applied to what is shown only).
    EXPECT_EQ(window_->puzzleBox()->toPlainText(), toQString(applyCaseMode(doc().codedText(), 1), true));
    // This guards the line above: it makes sure case mode 1 really changes this coded text, so the
    // shown text differs from the stored one.
    EXPECT_NE(doc().codedText(), applyCaseMode(doc().codedText(), 1));
    for (int j = 1; j <= kLetterCount; ++j) {
        // Column j's code letter is the j-th capital, for example j = 1 gives 'A' and j = 26 gives
        // 'Z'. Its solution box shows the document's solution letter for that column.
        EXPECT_EQ(panel()->codeLetterBox(j)->text(), QString(QChar('A' + j - 1)));
        EXPECT_EQ(panel()->solutionShown(j), QString(QChar(doc().solutionLetter(j))));
    }
    EXPECT_TRUE(window_->hiddenFocus()->hasFocus());
    // Focus given to the puzzle box must not stay there; the hidden focus widget keeps it.
    window_->puzzleBox()->setFocus();
    EXPECT_TRUE(window_->hiddenFocus()->hasFocus());

    for (auto c : {ToolWindow::CmdPrint, ToolWindow::CmdPrintAnswers, ToolWindow::CmdCopyPuzzle,
                   ToolWindow::CmdShowInput, ToolWindow::CmdSave})
        EXPECT_TRUE(enabled(c)) << c;
    for (auto c : {ToolWindow::CmdShowPuzzle, ToolWindow::CmdUndo, ToolWindow::CmdCut, ToolWindow::CmdCopy,
                   ToolWindow::CmdPaste, ToolWindow::CmdCharPanel})
        EXPECT_FALSE(enabled(c)) << c;
    // Making a puzzle marks the settings as modified.
    EXPECT_TRUE(settings_.modified);
}

TEST_F(CodeBreakerWindowTest, EditingTheTextAfterShowTextDiscardsThePuzzle)
{
    typeAndMake(QStringLiteral("abc"));
    window_->trigger(ToolWindow::CmdShowInput);
    EXPECT_TRUE(textBox()->isVisible());
    EXPECT_TRUE(enabled(ToolWindow::CmdShowPuzzle));
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    // A keystroke in the text view after ShowInput discards the made puzzle and the commands that
    // need it.
    typeText(QStringLiteral("d"));
    for (auto c :
         {ToolWindow::CmdShowPuzzle, ToolWindow::CmdPrint, ToolWindow::CmdPrintAnswers, ToolWindow::CmdCopyPuzzle})
        EXPECT_FALSE(enabled(c)) << c;
    EXPECT_FALSE(doc().puzzleExists());
    EXPECT_EQ(doc().plainText(), "abcd");

    // Undo brings back the text before the run of typing, with its puzzle.
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(textBox()->toPlainText(), QStringLiteral("abc"));
    EXPECT_TRUE(doc().puzzleExists());
    EXPECT_TRUE(enabled(ToolWindow::CmdShowPuzzle));
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    // Only one level of Undo is kept; after the undo the offer is gone.
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
}

// ---- A whole job

TEST_F(CodeBreakerWindowTest, WholeJobPrintsCopiesSavesAndOpensTheSameKeyAndHighlights)
{
    typeAndMake(QStringLiteral("The quick brown fox\njumps over the lazy dog."));
    // Columns 1 and 2 lie in the upper row of the key and 14 is the first column of the lower row,
    // so both printed solution rows are checked.
    const std::set<int> given = {1, 2, 14};
    for (int j : given)
        clickBox(panel()->realLetter(j));
    EXPECT_EQ(revealedColumns(doc()), given);
    for (int j = 1; j <= kLetterCount; ++j)
        EXPECT_EQ(panel()->highlightShown(j), given.count(j) == 1) << j;
    // The expected rows are the solution letters of the highlighted columns, in column order,
    // encoded as UTF-8 to match the PDF's extracted text.
    const std::string top = encodeUtf8(std::u32string{doc().solutionLetter(1), doc().solutionLetter(2)});
    const std::string bottom = encodeUtf8(std::u32string{doc().solutionLetter(14)});

    // The worksheet gives exactly the three highlighted letters.
    const std::string sheet = path("sheet.pdf");
    // clickOk answers the print dialog, and the print answer sends the job to a PDF file at the
    // given path.
    platform_.dialogHandlers.push_back(clickOk);
    platform_.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Pdf, sheet});
    window_->trigger(ToolWindow::CmdPrint);
    const std::string sheetText = pdfText(sheet);
    EXPECT_EQ(solutionRowUnder(sheetText, "ABCDEFGHIJKLM"), top) << sheetText;
    EXPECT_EQ(solutionRowUnder(sheetText, "NOPQRSTUVWXYZ"), bottom) << sheetText;
    // The worksheet carries only the coded text, so a word of the plain text must not appear in
    // it.
    EXPECT_EQ(sheetText.find("quick"), std::string::npos);

    // The answer sheet gives the text and every letter.
    const std::string answers = path("answers.pdf");
    platform_.dialogHandlers.push_back(clickOk);
    platform_.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Pdf, answers});
    window_->trigger(ToolWindow::CmdPrintAnswers);
    const std::string answerText = pdfText(answers);
    EXPECT_NE(answerText.find("The quick brown fox"), std::string::npos) << answerText;
    EXPECT_NE(answerText.find("Answer sheet"), std::string::npos);
    // The answer sheet fills all 13 solution letters in each row, whatever is highlighted.
    EXPECT_EQ(solutionRowUnder(answerText, "ABCDEFGHIJKLM").size(), 13u) << answerText;
    EXPECT_EQ(solutionRowUnder(answerText, "NOPQRSTUVWXYZ").size(), 13u);

    window_->trigger(ToolWindow::CmdCopyPuzzle);
    // The clipboard gets exactly what copyPuzzleText builds from the document, and the clip icon
    // appears once something has been copied.
    EXPECT_EQ(platform_.clipboard, toQString(copyPuzzleText(doc())));
    EXPECT_TRUE(window_->clipIcon()->isVisible());

    platform_.fileAnswers.push_back(path("job.txc"));
    window_->trigger(ToolWindow::CmdSaveAs);
    // The title takes the saved file's name without its ".txc" extension, and the save clears the
    // modified flag.
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Code Breaker - job"));
    EXPECT_FALSE(settings_.modified);
    const CodeKey key = doc().key();
    const std::string coded = doc().codedText();

    window_->trigger(ToolWindow::CmdNew);
    // Nothing has changed since the save, so New asks nothing before clearing the window.
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_TRUE(textBox()->isVisible());
    EXPECT_TRUE(textBox()->toPlainText().isEmpty());
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Code Breaker - Untitled"));
    for (auto c : {ToolWindow::CmdMake, ToolWindow::CmdSave, ToolWindow::CmdPrint, ToolWindow::CmdShowPuzzle,
                   ToolWindow::CmdShowInput, ToolWindow::CmdUndo})
        EXPECT_FALSE(enabled(c)) << c;

    platform_.fileAnswers.push_back(path("job.txc"));
    window_->trigger(ToolWindow::CmdOpen);
    ASSERT_TRUE(window_->puzzleViewShown());
    EXPECT_EQ(doc().key(), key);
    EXPECT_EQ(doc().codedText(), coded);
    // Opening the saved file brings back the key, the coded text, the highlighted columns, the
    // plain text and the name. It leaves Undo off and the settings unmodified.
    EXPECT_EQ(revealedColumns(doc()), given);
    for (int j = 1; j <= kLetterCount; ++j)
        EXPECT_EQ(panel()->highlightShown(j), given.count(j) == 1) << j;
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Code Breaker - job"));
    EXPECT_EQ(textBox()->toPlainText(), QStringLiteral("The quick brown fox\njumps over the lazy dog."));
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
    EXPECT_FALSE(settings_.modified);
}

TEST_F(CodeBreakerWindowTest, HighlightingAfterASaveCountsAsAChange)
{
    typeAndMake(QStringLiteral("abc"));
    platform_.fileAnswers.push_back(path("saved.txc"));
    window_->trigger(ToolWindow::CmdSaveAs);
    // A highlight click after the save makes the document differ from the file. New must therefore
    // ask to save, using the file's name.
    clickBox(panel()->codeLetterBox(3));
    platform_.messageAnswers.push_back(MessageAnswer::Cancel);
    window_->trigger(ToolWindow::CmdNew);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, QStringLiteral("Save changes to saved?"));
    // Cancel at the prompt stops New, so the puzzle view and the highlight stay.
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_TRUE(doc().isRevealed(3));
}

TEST_F(CodeBreakerWindowTest, CancelledOpenKeepsTheViewAndTheName)
{
    typeAndMake(QStringLiteral("abc"));
    platform_.fileAnswers.push_back(path("kept.txc"));
    window_->trigger(ToolWindow::CmdSaveAs);
    const CodeKey key = doc().key();
    // A null file answer stands for the Open dialog being cancelled.
    platform_.fileAnswers.push_back(std::nullopt);
    window_->trigger(ToolWindow::CmdOpen);
    // The first request was Save As and the second is the Open. Its title, default name and filter
    // are checked.
    ASSERT_EQ(platform_.fileRequests.size(), 2u);
    EXPECT_EQ(platform_.fileRequests[1].title, QStringLiteral("Open"));
    EXPECT_EQ(platform_.fileRequests[1].fileName, "*.txc");
    EXPECT_EQ(platform_.fileRequests[1].filter, toolEntry(ToolKind::CodeBreaker).openFilter);
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_EQ(doc().key(), key);
    EXPECT_EQ(settings_.documentName, "kept");
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Code Breaker - kept"));
}

TEST_F(CodeBreakerWindowTest, OpeningATextScramblerFileTakesItsTextWithoutStars)
{
    settings_.caseMode = 2;
    typeAndMake(QStringLiteral("abc"));
    // The settings are marked unmodified and the document as saved, so Open below raises no save
    // prompt. The empty message list checks this.
    settings_.modified = false;
    doc().recordSaved();
    const std::string file = path("story.txs");
    writeAll(file, wholeFile(std::string(VANTREL_TEST_DATA) + "/codebreaker/story.txs"));
    platform_.fileAnswers.push_back(file);
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_FALSE(window_->puzzleViewShown());
    EXPECT_TRUE(textBox()->isVisible());
    // The text arrives in the text view with no puzzle made. Case mode falls back to 0 and the
    // window stays Untitled.
    EXPECT_EQ(textBox()->toPlainText(), QStringLiteral("Mix these words\nnow"));
    EXPECT_EQ(settings_.caseMode, 0);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Code Breaker - Untitled"));
    EXPECT_FALSE(enabled(ToolWindow::CmdShowPuzzle));
    EXPECT_FALSE(enabled(ToolWindow::CmdPrint));
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    EXPECT_TRUE(enabled(ToolWindow::CmdSave));
}

// ---- The key panel

TEST_F(CodeBreakerWindowTest, ClickingAnUncodedLetterShowsItAndASecondClickHidesIt)
{
    // With vowels only coded, B is left uncoded. Column 2 therefore shows "-" and a grey code
    // letter.
    chooseOptions([](CodeBreakerOptionsDialog& o) { o.codeWhatOption(CodeWhat::VowelsOnly)->click(); });
    typeAndMake(QStringLiteral("banana"));
    ASSERT_EQ(panel()->solutionShown(2), QStringLiteral("-"));
    EXPECT_TRUE(panel()->codeLetterGrey(2));
    // A click on an uncoded column's solution box shows the real letter, clears the grey and
    // highlights the column.
    clickBox(panel()->realLetter(2));
    EXPECT_EQ(panel()->solutionShown(2), QStringLiteral("B"));
    EXPECT_FALSE(panel()->codeLetterGrey(2));
    EXPECT_TRUE(panel()->highlightShown(2));
    // The second click is on the code-letter box, not the solution box. It still toggles the same
    // column back.
    clickBox(panel()->codeLetterBox(2));
    EXPECT_EQ(panel()->solutionShown(2), QStringLiteral("-"));
    EXPECT_TRUE(panel()->codeLetterGrey(2));
    EXPECT_FALSE(panel()->highlightShown(2));
}

struct DoubleClickRow {
    const char* name;
    CodeWhat codeWhat;
    // Single clicks given to solution boxes before the double click, to build a mixed starting
    // state.
    std::vector<int> clicksFirst;  // single clicks on solution boxes
    bool onSolution;               // the double click: solution box or code-letter box
    int column;
    // The revealed columns expected after the double click.
    std::set<int> expected;
};

// Inclusive at both ends; range(3, 26) holds 24 columns.
std::set<int> range(int from, int to)
{
    std::set<int> out;
    for (int j = from; j <= to; ++j)
        out.insert(j);
    return out;
}

class KeyPanelDoubleClick : public CodeBreakerWindowTest, public testing::WithParamInterface<DoubleClickRow> {};

TEST_P(KeyPanelDoubleClick, FlipsTheColumnsThePanelSays)
{
    const DoubleClickRow& row = GetParam();
    const CodeWhat what = row.codeWhat;
    chooseOptions([what](CodeBreakerOptionsDialog& o) { o.codeWhatOption(what)->click(); });
    typeAndMake(QStringLiteral("Sphinx of black quartz, judge my vow"));
    // These single clicks run before the double click, so a row can start with some columns
    // already highlighted.
    for (int j : row.clicksFirst)
        clickBox(panel()->realLetter(j));
    if (row.onSolution)
        doubleClickBox(panel()->realLetter(row.column));
    else
        doubleClickBox(panel()->codeLetterBox(row.column));
    EXPECT_EQ(revealedColumns(doc()), row.expected);
    for (int j = 1; j <= kLetterCount; ++j)
        EXPECT_EQ(panel()->highlightShown(j), row.expected.count(j) == 1) << j;
}

// In the mixed row, columns 1 and 2 are highlighted first and the double click on 2 leaves 3 to
// 26, the reverse of the state the clicks left. In the vowels row, the columns 1, 5, 9, 15, 21 and
// 25 are A, E, I, O, U and Y, with Y counted as a vowel.
INSTANTIATE_TEST_SUITE_P(
    Rows, KeyPanelDoubleClick,
    testing::Values(
        DoubleClickRow{"NothingHighlightedHighlightsAll", CodeWhat::AllLetters, {}, true, 5, range(1, 26)},
        DoubleClickRow{"MixedFlipsAllButTheOneClicked", CodeWhat::AllLetters, {1, 2}, true, 2, range(3, 26)},
        DoubleClickRow{"CodeLetterCountsOnce", CodeWhat::AllLetters, {}, false, 4, {4}},
        DoubleClickRow{"VowelsOnlyLeavesTheDashes", CodeWhat::VowelsOnly, {}, true, 1, {1, 5, 9, 15, 21, 25}}),
    [](const testing::TestParamInfo<DoubleClickRow>& info) { return std::string(info.param.name); });

TEST_F(CodeBreakerWindowTest, SecondDoubleClickOnAFullPanelClearsIt)
{
    typeAndMake(QStringLiteral("abc"));
    // On an empty panel the double click highlights every column.
    doubleClickBox(panel()->realLetter(3));
    EXPECT_EQ(revealedColumns(doc()), range(1, 26));
    // On a full panel the next double click clears every column.
    doubleClickBox(panel()->realLetter(7));
    EXPECT_TRUE(revealedColumns(doc()).empty());
}

// ---- The options dialog

TEST_F(CodeBreakerWindowTest, OptionsOnAFreshWindowShowRandomMixOfAllLettersAsTyped)
{
    runOptions([](CodeBreakerOptionsDialog& o) {
        EXPECT_TRUE(o.randomMixOption()->isChecked());
        EXPECT_FALSE(o.moveLetterText()->isEnabled());
        EXPECT_TRUE(o.codeWhatOption(CodeWhat::AllLetters)->isChecked());
        EXPECT_TRUE(o.codeWhatOption(CodeWhat::VowelsOnly)->isEnabled());
        EXPECT_TRUE(o.yIsVowelBox()->isChecked());
        EXPECT_EQ(o.exampleLabel()->text(), QStringLiteral("drpqlud"));
        EXPECT_TRUE(o.caseOption(CaseMode::AsTyped)->isChecked());
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Options"));
        o.cancelButton()->click();
        return o.result();
    });
    // Cancel leaves the dialog with no change to apply.
    EXPECT_FALSE(options().change().has_value());
}

TEST_F(CodeBreakerWindowTest, ChoicesInTheDialogMoveTheExample)
{
    runOptions([](CodeBreakerOptionsDialog& o) {
        o.codeWhatOption(CodeWhat::VowelsOnly)->click();
        EXPECT_EQ(o.exampleLabel()->text(), QStringLiteral("oxumplo"));
        o.codeWhatOption(CodeWhat::ConsonantsOnly)->click();
        EXPECT_EQ(o.exampleLabel()->text(), QStringLiteral("eraqlwe"));
        o.moveLettersOption()->click();
        // Move Letters forces All Letters and turns the other code-what choices off. It also turns
        // on the number box, and while the box is empty the example is shown unchanged.
        EXPECT_TRUE(o.codeWhatOption(CodeWhat::AllLetters)->isChecked());
        EXPECT_FALSE(o.codeWhatOption(CodeWhat::VowelsOnly)->isEnabled());
        EXPECT_TRUE(o.moveLetterText()->isEnabled());
        EXPECT_EQ(o.exampleLabel()->text(), QStringLiteral("example"));
        o.cancelButton()->click();
        return o.result();
    });
    // Cancel keeps every choice made in the dialog out of the document.
    EXPECT_EQ(doc().settings(), CodeSettings{});
}

struct NumberBoxRow {
    const char* name;
    QString keys;  // "\b" is Backspace
    QString text;
    QString example;
    // How many beeps the typed keys must cause in all.
    int beeps;
};

class NumberBox : public CodeBreakerWindowTest, public testing::WithParamInterface<NumberBoxRow> {};

TEST_P(NumberBox, TakesDigitsAndBackspaceAndRefusesAbove25)
{
    const NumberBoxRow row = GetParam();
    runOptions([this, row](CodeBreakerOptionsDialog& o) {
        o.moveLettersOption()->click();
        QLineEdit* box = o.moveLetterText();
        for (QChar c : row.keys) {
            // Backspace and Return get their key codes. Any other character is sent with key code
            // 0 and its text, as a typed character.
            const int key = c == u'\b' ? Qt::Key_Backspace : (c == u'\r' ? Qt::Key_Return : 0);
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
        EXPECT_EQ(box->text(), row.text);
        EXPECT_EQ(o.exampleLabel()->text(), row.example);
        EXPECT_EQ(platform_.beeps, row.beeps);
        // Typing in the box never applies a change while the dialog is open.
        EXPECT_FALSE(o.change().has_value());
        o.cancelButton()->click();
        return o.result();
    });
}

// "26" beeps and reads "0", and the example then shows the word unmoved. A letter beeps and is
// dropped. A third digit is refused without a beep, and Return beeps and leaves the dialog open.
INSTANTIATE_TEST_SUITE_P(Rows, NumberBox,
                         testing::Values(NumberBoxRow{"Three", "3", "3", "hadpsoh", 0},
                                         NumberBoxRow{"TwentyFiveMovesBackByOne", "25", "25", "dwzlokd", 0},
                                         NumberBoxRow{"TwentySixBeepsAndReadsZero", "26", "0", "example", 1},
                                         NumberBoxRow{"LetterBeepsAndIsDropped", "1x", "1", "fybnqmf", 1},
                                         NumberBoxRow{"BackspaceTakesTheLastDigit", "12\b", "1", "fybnqmf", 0},
                                         NumberBoxRow{"EnterBeepsAndStaysOpen", "4\r", "4", "ibeqtpi", 1},
                                         NumberBoxRow{"ThirdDigitGoesNowhere", "123", "12", "qjmybxq", 0}),
                         [](const testing::TestParamInfo<NumberBoxRow>& info) { return std::string(info.param.name); });

struct EnterRow {
    const char* name;
    std::function<QWidget*(CodeBreakerOptionsDialog&)> control;
    bool actsAsOk;
};

class EnterKey : public CodeBreakerWindowTest, public testing::WithParamInterface<EnterRow> {};

TEST_P(EnterKey, ActsAsOkOnlyInTheCodeWhatOptionsAndTheCheckBox)
{
    const EnterRow row = GetParam();
    bool accepted = false;
    // Vowels Only is chosen first, so an Enter that acts as OK shows up as a change to the
    // document's settings.
    runOptions([&](CodeBreakerOptionsDialog& o) {
        o.codeWhatOption(CodeWhat::VowelsOnly)->click();
        // Both the main Return key and the keypad Enter are tried on the same control.
        for (Qt::KeyboardModifiers mods :
             {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
            QKeyEvent enter(QEvent::KeyPress, mods == Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return, mods,
                            QStringLiteral("\r"));
            QApplication::sendEvent(row.control(o), &enter);
            // accepted stays true once either key has acted as OK.
            accepted = accepted || o.change().has_value();
        }
        // If neither key accepted the dialog, Cancel closes it so the handler can return a result.
        if (!o.change())
            o.cancelButton()->click();
        return o.result();
    });
    EXPECT_EQ(accepted, row.actsAsOk);
    // The chosen Vowels Only reaches the document only when Enter acted as OK. On the Cancel
    // button, Enter presses Cancel.
    EXPECT_EQ(doc().settings().codeWhat == CodeWhat::VowelsOnly, row.actsAsOk);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EnterKey,
    testing::Values(
        EnterRow{"VowelsOption",
                 [](CodeBreakerOptionsDialog& o) -> QWidget* { return o.codeWhatOption(CodeWhat::VowelsOnly); }, true},
        EnterRow{"AllLettersOption",
                 [](CodeBreakerOptionsDialog& o) -> QWidget* { return o.codeWhatOption(CodeWhat::AllLetters); }, true},
        EnterRow{"CheckBox", [](CodeBreakerOptionsDialog& o) -> QWidget* { return o.yIsVowelBox(); }, true},
        EnterRow{"CaseOption",
                 [](CodeBreakerOptionsDialog& o) -> QWidget* { return o.caseOption(CaseMode::UpperCase); }, false},
        EnterRow{"RandomMixOption", [](CodeBreakerOptionsDialog& o) -> QWidget* { return o.randomMixOption(); }, false},
        EnterRow{"CancelButtonPressesCancel", [](CodeBreakerOptionsDialog& o) -> QWidget* { return o.cancelButton(); },
                 false}),
    [](const testing::TestParamInfo<EnterRow>& info) { return std::string(info.param.name); });

TEST_F(CodeBreakerWindowTest, MoveLettersWithNoPlacesReopensAsRandomMix)
{
    chooseOptions([](CodeBreakerOptionsDialog& o) {
        o.moveLettersOption()->click();
        o.moveLetterText()->setText(QStringLiteral("0"));
    });
    // Zero places is stored as moveBy 0. The dialog then reopens on Random Mix rather than Move
    // Letters.
    EXPECT_EQ(doc().settings().moveBy, 0);
    runOptions([](CodeBreakerOptionsDialog& o) {
        EXPECT_TRUE(o.randomMixOption()->isChecked());
        EXPECT_FALSE(o.moveLetterText()->isEnabled());
        o.cancelButton()->click();
        return o.result();
    });
    // With places, the dialog opens on them.
    chooseOptions([](CodeBreakerOptionsDialog& o) {
        o.moveLettersOption()->click();
        o.moveLetterText()->setText(QStringLiteral("7"));
    });
    runOptions([](CodeBreakerOptionsDialog& o) {
        EXPECT_TRUE(o.moveLettersOption()->isChecked());
        EXPECT_EQ(o.moveLetterText()->text(), QStringLiteral("7"));
        // The example for 7 places must match what movedExample builds for 7.
        EXPECT_EQ(o.exampleLabel()->text(), QString::fromStdString(movedExample(7)));
        o.cancelButton()->click();
        return o.result();
    });
}

TEST_F(CodeBreakerWindowTest, FontButtonPresetsThePuzzleFontAndOkStoresTheChoice)
{
    // The stored puzzle font is what the font dialog must be preset with. The queued font answer
    // is what the user picks there.
    settings_.puzzleFont = {"Arial", 14, true, false};
    platform_.fontAnswers.push_back(FontSpec{"Courier New", 20, false, true});
    chooseOptions([](CodeBreakerOptionsDialog& o) { o.fontButton()->click(); });
    ASSERT_EQ(platform_.fontPresets.size(), 1u);
    EXPECT_EQ(platform_.fontPresets[0], (FontSpec{"Arial", 14, true, false}));
    // OK stores the picked font in the settings.
    EXPECT_EQ(settings_.puzzleFont, (FontSpec{"Courier New", 20, false, true}));
}

TEST_F(CodeBreakerWindowTest, MovingLettersInThePuzzleViewMakesItAgainAndUndoTakesItBack)
{
    typeAndMake(QStringLiteral("abc xyz"));
    clickBox(panel()->realLetter(2));
    const std::string before = doc().codedText();
    chooseOptions([](CodeBreakerOptionsDialog& o) {
        o.moveLettersOption()->click();
        o.moveLetterText()->setText(QStringLiteral("3"));
    });
    EXPECT_TRUE(window_->puzzleViewShown());
    // Moving by 3 remakes the puzzle at once: a goes to d, and x wraps round to a, so "abc xyz"
    // shows as "def abc".
    EXPECT_EQ(window_->puzzleBox()->toPlainText(), QStringLiteral("def abc"));
    // A remade puzzle starts with no highlights, so column 2's highlight is cleared.
    EXPECT_TRUE(revealedColumns(doc()).empty());
    EXPECT_FALSE(panel()->highlightShown(2));
    ASSERT_TRUE(enabled(ToolWindow::CmdUndo));

    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_TRUE(window_->puzzleViewShown());
    // Undo brings back the previous coded text, moveBy 0 and the highlight on column 2, all in one
    // step.
    EXPECT_EQ(doc().codedText(), before);
    EXPECT_EQ(window_->puzzleBox()->toPlainText(), QString::fromStdString(before));
    EXPECT_EQ(doc().settings().moveBy, 0);
    EXPECT_TRUE(panel()->highlightShown(2));
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
}

TEST_F(CodeBreakerWindowTest, MovingLettersInTheTextViewDiscardsThePuzzle)
{
    typeAndMake(QStringLiteral("abc"));
    window_->trigger(ToolWindow::CmdShowInput);
    chooseOptions([](CodeBreakerOptionsDialog& o) {
        o.moveLettersOption()->click();
        o.moveLetterText()->setText(QStringLiteral("3"));
    });
    // In the text view, options that change the coding discard the made puzzle rather than
    // remaking it. Undo is then offered to get it back.
    EXPECT_FALSE(doc().puzzleExists());
    for (auto c :
         {ToolWindow::CmdShowPuzzle, ToolWindow::CmdPrint, ToolWindow::CmdPrintAnswers, ToolWindow::CmdCopyPuzzle})
        EXPECT_FALSE(enabled(c)) << c;
    EXPECT_TRUE(enabled(ToolWindow::CmdUndo));
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_TRUE(doc().puzzleExists());
    EXPECT_TRUE(enabled(ToolWindow::CmdShowPuzzle));
}

TEST_F(CodeBreakerWindowTest, UpperCaseAloneRedrawsWithTheSameKeyAndHighlights)
{
    typeAndMake(QStringLiteral("abc"));
    clickBox(panel()->realLetter(1));
    const CodeKey key = doc().key();
    chooseOptions([](CodeBreakerOptionsDialog& o) { o.caseOption(CaseMode::UpperCase)->click(); });
    // Upper case only changes how the text is shown. The key and the highlights stay, yet Undo is
    // still offered.
    EXPECT_EQ(doc().key(), key);
    EXPECT_EQ(window_->puzzleBox()->toPlainText(), QString::fromStdString(doc().codedText()).toUpper());
    EXPECT_TRUE(panel()->highlightShown(1));
    EXPECT_TRUE(enabled(ToolWindow::CmdUndo));
}

// Printing ends the undo step in both views: Undo goes off, and the next
// edit is taken back to the document as printed, never to what came before.
class PrintDropsUndo : public CodeBreakerWindowTest, public testing::WithParamInterface<ToolWindow::Command> {};

TEST_P(PrintDropsUndo, TheNextEditUndoesToThePrintedDocument)
{
    typeAndMake(QStringLiteral("abc"));
    window_->trigger(ToolWindow::CmdShowInput);
    // A Delete at the end of the text changes nothing, but the run of edits
    // has begun: the next keys take no new snapshot of their own.
    QTest::keyClick(textBox(), Qt::Key_Delete);
    ASSERT_TRUE(doc().puzzleExists());
    // Case mode changes to upper case, so Undo is offered before printing.
    chooseOptions([](CodeBreakerOptionsDialog& o) { o.caseOption(CaseMode::UpperCase)->click(); });
    ASSERT_TRUE(enabled(ToolWindow::CmdUndo));

    // GetPrint cancelled: the job ends there, but Undo is gone all the same.
    platform_.dialogHandlers.push_back([](QDialog& d) {
        d.reject();
        return d.result();
    });
    window_->trigger(GetParam());
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
    EXPECT_EQ(window_->toolbar()->buttonState(ToolWindow::ButtonUndo), 4);

    // A key with the focus still in the box.
    typeChars(textBox(), QStringLiteral("d"));
    ASSERT_EQ(doc().plainText(), "abcd");
    ASSERT_TRUE(enabled(ToolWindow::CmdUndo));
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(textBox()->toPlainText(), QStringLiteral("abc"));
    // The undo returns to the document as printed. It keeps the case chosen before the print, and
    // the puzzle made earlier.
    EXPECT_EQ(settings_.caseMode, 1);  // the case chosen before printing stays
    EXPECT_TRUE(doc().puzzleExists());
}

INSTANTIATE_TEST_SUITE_P(Jobs, PrintDropsUndo, testing::Values(ToolWindow::CmdPrint, ToolWindow::CmdPrintAnswers),
                         [](const testing::TestParamInfo<ToolWindow::Command>& info) {
                             // Names the two rows Print and PrintAnswers.
                             return info.param == ToolWindow::CmdPrint ? "Print" : "PrintAnswers";
                         });

TEST_F(CodeBreakerWindowTest, YAloneUnderAllLettersKeepsThePuzzle)
{
    typeAndMake(QStringLiteral("abc"));
    const CodeKey key = doc().key();
    // Under All Letters the y-is-vowel box does not change the coding. The key stays, the puzzle
    // view stays, and Undo is not offered.
    chooseOptions([](CodeBreakerOptionsDialog& o) { o.yIsVowelBox()->click(); });
    EXPECT_FALSE(doc().settings().yIsVowel);
    EXPECT_EQ(doc().key(), key);
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
}

// ---- Hand-over between the text tools

// A stand-in for a sibling tool window: it records what it is handed and
// gives up the text it is told to.
class StandInTextTool : public ToolWindow {
public:
    StandInTextTool(AppContext& context, ToolKind kind) : ToolWindow(context, kind)
    {
        // Registers the window for its kind, so switchTool can find it as the target.
        context.addToolWindow(kind, this);
    }
    std::optional<std::string> handed;
    std::string text;

    // std::exchange hands over the text and leaves the member empty, so a second call gives an
    // empty text.
    ToolInput giveUpInput(std::optional<ToolKind>) override { return {std::nullopt, std::exchange(text, {})}; }
    // Records only the text handed over; an empty optional means nothing was handed.
    void takeInput(const HandedInput& input) override { handed = input.text; }

protected:
    void setUpWindow() override { applySharedSetUp(); }
    void compareWithSaved() override {}
    void runToolCommand(Command) override {}
    InputEditor* inputEditor() override { return nullptr; }
    CommandState commandState() const override { return {}; }
    FileResult writeFile(const std::string&) override { return {}; }
    FileResult readFile(const std::string&) override { return {}; }
};

struct HandOverRow {
    const char* name;
    ToolKind other;
    bool fromCodeBreaker;
    std::string given;
    std::string arrives;
};

class HandOver : public CodeBreakerWindowTest, public testing::WithParamInterface<HandOverRow> {};

TEST_P(HandOver, TextTravelsBetweenTheTextTools)
{
    const HandOverRow& row = GetParam();
    StandInTextTool other(*context_, row.other);
    if (row.fromCodeBreaker) {
        window_->document().setPlainText(row.given);
        window_->editor().putText(row.given);
        // Leaving the Code Breaker raises a prompt, which is answered No.
        platform_.messageAnswers.push_back(MessageAnswer::No);
        context_->switchTool(*window_, row.other);
        // The target's set-up finishes after switchTool returns, so the test waits up to 5 seconds
        // for setupPending() to clear.
        ASSERT_TRUE(QTest::qWaitFor([&other] { return !other.setupPending(); }, 5000));
        ASSERT_TRUE(other.handed.has_value());
        EXPECT_EQ(*other.handed, row.arrives);
        // Once the text is handed over, the Code Breaker keeps none of it, in either the editor or
        // the document.
        EXPECT_TRUE(window_->editor().text().empty());
        EXPECT_TRUE(window_->document().plainText().empty());
    } else {
        other.text = row.given;
        context_->switchTool(other, ToolKind::CodeBreaker);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->setupPending(); }, 5000));
        EXPECT_EQ(window_->editor().text(), row.arrives);
        EXPECT_EQ(doc().plainText(), row.arrives);
        EXPECT_TRUE(textBox()->isVisible());
        // The cursor ends at the end of the text that arrived.
        EXPECT_EQ(textBox()->textCursor().position(), textBox()->toPlainText().size());
        EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Code Breaker - Untitled"));
        EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    }
}

// The Text Maze gets only the first 400 of 450 characters. Text from the Text Scrambler arrives
// with its '*' characters removed, so "a*b* c**" becomes "ab c"; text going to the Text Scrambler
// keeps its stars.
INSTANTIATE_TEST_SUITE_P(Rows, HandOver,
                         testing::Values(HandOverRow{"ToTextMazeCutTo400", ToolKind::TextMaze, true,
                                                     std::string(450, 'q'), std::string(400, 'q')},
                                         HandOverRow{"ToTextScramblerWhole", ToolKind::TextScrambler, true,
                                                     "Two *stars*\r\nand more", "Two *stars*\r\nand more"},
                                         HandOverRow{"FromTextMaze", ToolKind::TextMaze, false, "maze text\r\nline two",
                                                     "maze text\r\nline two"},
                                         HandOverRow{"FromTextScramblerWithoutStars", ToolKind::TextScrambler, false,
                                                     "a*b* c**", "ab c"}),
                         [](const testing::TestParamInfo<HandOverRow>& info) { return std::string(info.param.name); });

TEST_F(CodeBreakerWindowTest, LeavingForTheMainMenuDropsTheText)
{
    typeAndMake(QStringLiteral("secret"));
    // No answers the prompt raised on leaving for the main menu.
    platform_.messageAnswers.push_back(MessageAnswer::No);
    window_->trigger(ToolWindow::CmdMainMenu);
    EXPECT_TRUE(window_->isHidden());
    // Bringing the window up again shows an empty text view, with no puzzle to show.
    bringUp(*window_);
    EXPECT_TRUE(textBox()->toPlainText().isEmpty());
    EXPECT_FALSE(window_->puzzleViewShown());
    EXPECT_FALSE(enabled(ToolWindow::CmdShowPuzzle));
}

TEST_F(CodeBreakerWindowTest, LeavingForAWordToolDropsTheText)
{
    StandInTextTool wordTool(*context_, ToolKind::WordScrambler);
    typeText(QStringLiteral("secret"));
    platform_.messageAnswers.push_back(MessageAnswer::No);
    context_->switchTool(*window_, ToolKind::WordScrambler);
    ASSERT_TRUE(QTest::qWaitFor([&wordTool] { return !wordTool.setupPending(); }, 5000));
    // A word tool is handed no text at all, and the typed text is dropped.
    EXPECT_FALSE(wordTool.handed.has_value());
    EXPECT_TRUE(window_->editor().text().empty());
}

TEST_F(CodeBreakerWindowTest, CaseModeIsKeptFromThePreviousToolAtSetUp)
{
    // Case mode 2 is set before leaving and coming back. Set-up keeps it rather than resetting it.
    settings_.caseMode = 2;
    window_->trigger(ToolWindow::CmdMainMenu);
    bringUp(*window_);
    typeAndMake(QStringLiteral("ABC"));
    EXPECT_EQ(settings_.caseMode, 2);
    // Under case mode 2 the shown text is the coded text in lower case.
    EXPECT_EQ(window_->puzzleBox()->toPlainText(), QString::fromStdString(doc().codedText()).toLower());
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// A passage of 20 000 characters: Make Puzzle until the coded text is painted,
// and a click on the key panel until the panel is painted again. The times
// are printed for the record; the test checks what is shown.
TEST_F(CodeBreakerWindowTest, LongPassageIsCodedAndHighlightedOnScreen)
{
    std::string passage;
    // The line is appended until the passage reaches at least 20 000 bytes, and resize then cuts
    // it to exactly 20 000.
    while (passage.size() < 20000)
        passage += "Les \xE9l\xE8ves lisent: the quick brown fox jumps over the lazy dog, na\xEFve Stra\xDF"
                   "e!\r\n";
    passage.resize(20000);
    // The text goes into the document and the editor directly, so no typing time is counted.
    doc().setPlainText(passage);
    window_->editor().putText(passage);
    // The window must be on screen for the repaints below to paint.
    window_->show();
    QApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    window_->trigger(ToolWindow::CmdMake);
    // repaint() paints at once rather than queueing, so the measured time includes drawing the
    // coded text and the panel.
    window_->puzzleBox()->viewport()->repaint();
    panel()->repaint();
    // nsecsElapsed() / 1e6 turns nanoseconds into milliseconds.
    const double makeMs = clock.nsecsElapsed() / 1e6;
    ASSERT_TRUE(window_->puzzleViewShown());
    EXPECT_EQ(window_->puzzleBox()->toPlainText(), toQString(doc().codedText(), true));

    clock.restart();
    clickBox(panel()->realLetter(12));
    panel()->repaint();
    const double clickMs = clock.nsecsElapsed() / 1e6;
    EXPECT_TRUE(panel()->highlightShown(12));

    std::printf(
        "20000 characters: Make Puzzle to coded text on screen %.1f ms; key-panel click to panel on screen %.2f ms\n",
        makeMs, clickMs);
    // The times are recorded as properties in gtest's result output; no limit is checked.
    RecordProperty("make_ms", std::to_string(makeMs));
    RecordProperty("click_ms", std::to_string(clickMs));
}

// The preview draws the sheets with the printer's own code: the coded text
// with its key grid, and the answer sheet.
TEST_F(CodeBreakerWindowTest, PreviewShowsWhatThePrinterGets)
{
    typeAndMake(QStringLiteral("The quick brown fox\njumps over the lazy dog."));
    // Each call compares the preview with the sheet printed for that command.
    ASSERT_NO_FATAL_FAILURE(expectPreviewShowsThePrintedSheet(*window_, platform_, ToolWindow::CmdPrint));
    ASSERT_NO_FATAL_FAILURE(expectPreviewShowsThePrintedSheet(*window_, platform_, ToolWindow::CmdPrintAnswers));
    // The last recorded job is the answer sheet, which carries the plain text.
    EXPECT_NE(platform_.recordedJobs.back()->printedLines().find("quick"), std::string::npos);
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// The key panel shows the alphabet the text is coded in, its first half in
// the upper row and the rest below: a Greek text's 24 letters in two rows of
// 12, a Russian text's 33 in rows of 17 and 16, English in two rows of 13.
TEST_F(CodeBreakerWindowTest, KeyPanelShowsTheTextsAlphabetInTwoRows)
{
    struct Row {
        const char* name;
        std::string text;
        AlphabetId alphabet;
        // The number of columns in the upper row of the key panel.
        int perRow;
    };
    const Row rows[] = {
        {"Greek", "Καλημέρα σας, φίλοι μου.", AlphabetId::Greek, 12},
        {"Russian", "Съешь же ещё этих мягких булок.", AlphabetId::Russian, 17},
        {"English", "The quick brown fox.", AlphabetId::BasicLatin, 13},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        doc().setPlainText(row.text);
        // setPlainText bypasses the editor, so the command states are refreshed before Make is
        // triggered.
        window_->updateCommands();
        window_->trigger(ToolWindow::CmdMake);
        ASSERT_TRUE(window_->puzzleViewShown());
        const Alphabet& alphabet = alphabetOf(row.alphabet);
        const int letters = static_cast<int>(alphabet.size());
        ASSERT_EQ(panel()->columnCount(), letters);
        // Each column has two boxes, a code letter and its solution.
        EXPECT_EQ(panel()->findChildren<KeyLetterBox*>().size(), static_cast<qsizetype>(2 * letters));
        for (int j = 1; j <= letters; ++j) {
            // Column j's code letter is the alphabet's j-th capital.
            const char32_t capital = alphabet.upper[static_cast<std::size_t>(j - 1)];
            EXPECT_EQ(panel()->codeLetterBox(j)->text(), QString::fromUcs4(&capital, 1)) << j;
            const char32_t solution = doc().solutionLetter(j);
            EXPECT_EQ(panel()->solutionShown(j), QString::fromUcs4(&solution, 1)) << j;
        }
        // The second half starts a row of its own, below the first, at the
        // left; each box lies inside the panel, and so does the panel in
        // the window's content, clear of the coded text.
        const QRect first = panel()->codeLetterBox(1)->geometry();
        // Column perRow + 1 is the first of the lower row. For the Russian row, 17 + 1 = 18 starts
        // the row of 16.
        const QRect second = panel()->codeLetterBox(row.perRow + 1)->geometry();
        EXPECT_EQ(second.left(), first.left());
        EXPECT_GT(second.top(), panel()->realLetter(1)->geometry().bottom());
        // The last box of the upper row lies above the lower row.
        EXPECT_LT(panel()->codeLetterBox(row.perRow)->geometry().top(), second.top());
        for (int j = 1; j <= letters; ++j)
            EXPECT_TRUE(panel()->rect().contains(panel()->realLetter(j)->geometry())) << j;
        // The panel starts below the coded text's box.
        EXPECT_GE(panel()->geometry().top(), window_->puzzleBox()->geometry().bottom());
        EXPECT_TRUE(panel()->parentWidget()->rect().contains(panel()->geometry()));

        // A click on a Greek or Cyrillic column highlights it.
        clickBox(panel()->realLetter(2));
        EXPECT_TRUE(doc().isRevealed(2));
        EXPECT_TRUE(panel()->highlightShown(2));
        // The view goes back to the text so that the next row can set its text and make again.
        window_->trigger(ToolWindow::CmdShowInput);
    }
}

// A text mixing scripts shows each alphabet's key in turn, each in its two
// rows, the panel growing upwards within the window and the coded text's box
// ending above it.
TEST_F(CodeBreakerWindowTest, KeyPanelShowsEachScriptsKeyInTurn)
{
    doc().setPlainText("Hello, κόσμε! Привет, мир.");
    window_->updateCommands();
    window_->trigger(ToolWindow::CmdMake);
    ASSERT_TRUE(window_->puzzleViewShown());
    // Latin 26, Greek 24 and Cyrillic 33 columns give 83 in all. Box 27 is the first Greek column,
    // box 51 the first Cyrillic one, and box 83 the last.
    ASSERT_EQ(panel()->columnCount(), 26 + 24 + 33);
    EXPECT_EQ(panel()->codeLetterBox(1)->text(), QStringLiteral("A"));
    EXPECT_EQ(panel()->codeLetterBox(27)->text(), QStringLiteral("Α"));
    EXPECT_EQ(panel()->codeLetterBox(51)->text(), QStringLiteral("А"));
    EXPECT_EQ(panel()->codeLetterBox(83)->text(), QStringLiteral("Я"));
    // Latin rows, then Greek, then Cyrillic, from the top down.
    EXPECT_LT(panel()->codeLetterBox(14)->geometry().top(), panel()->codeLetterBox(27)->geometry().top());
    EXPECT_LT(panel()->codeLetterBox(39)->geometry().top(), panel()->codeLetterBox(51)->geometry().top());
    for (int j = 1; j <= panel()->columnCount(); ++j)
        EXPECT_TRUE(panel()->rect().contains(panel()->realLetter(j)->geometry())) << j;
    EXPECT_GE(panel()->geometry().top(), window_->puzzleBox()->geometry().bottom());
    EXPECT_TRUE(panel()->parentWidget()->rect().contains(panel()->geometry()));

    // Back to one script: the panel is one key's again.
    window_->trigger(ToolWindow::CmdShowInput);
    doc().setPlainText("Plain English.");
    window_->updateCommands();
    window_->trigger(ToolWindow::CmdMake);
    ASSERT_TRUE(window_->puzzleViewShown());
    EXPECT_EQ(panel()->columnCount(), 26);
    // One Latin key gives 26 columns of two boxes each, 52 in all. None of the boxes from the
    // mixed text remain.
    EXPECT_EQ(panel()->findChildren<KeyLetterBox*>().size(), 52);
}

}  // namespace
}  // namespace vantrel

#pragma once

#include <optional>
#include <string>

#include "codebreaker/codebreaker_document.h"
#include "core/ui/heading_dialogs.h"
#include "core/ui/text_editor.h"
#include "core/ui/tool_window.h"

class QLabel;

namespace vantrel {

class CluesBox;
class CodeBreakerOptionsDialog;
class LockedTextBox;

// The Code Breaker's window `Code`: a thin view over a CodeBreakerDocument.
//
// The text view holds the text editor; the puzzle view holds the coded text
// (read-only, in the puzzle font at its screen size and in the letter case
// chosen) above the key panel, whose clicks give letters away on the
// worksheet. Making a puzzle is immediate. The document keeps the text, the
// key, the highlights, the undo snapshot with whether Undo is offered, and
// the saved state; the window forwards each command to it and then shows the
// views and sets the commands from what the document holds.
class CodeBreakerWindow : public ToolWindow, public TextEditorOwner {
    Q_OBJECT
public:
    explicit CodeBreakerWindow(AppContext& context);
    ~CodeBreakerWindow() override;

    CodeBreakerDocument& document() { return doc_; }
    TextEditor& editor() { return *editor_; }
    LockedTextBox* puzzleBox() const { return puzzleBox_; }
    CluesBox* cluesBox() const { return cluesBox_; }
    QLabel* codedLettersLabel() const { return codedLettersLabel_; }
    QLabel* solutionLabel() const { return solutionLabel_; }
    CodeBreakerOptionsDialog* optionsDialog() const { return options_; }

    void makePuzzle();
    void showPuzzleView();
    void showTextView();
    void startMaking() override { makePuzzle(); }
    void showInput() override { showTextView(); }
    void showPuzzle() override { showPuzzleView(); }
    void newDocument() override;
    void printWorksheet() override;
    void printAnswers() override;
    std::unique_ptr<VersionSource> classSetVersions() override;
    PictureSheets pictureSheets() override;
    void showOptions() override;
    // The key panel.
    void clickColumn(int column);
    void doubleClickSolution(int column);

    // TextEditorOwner
    void storeText(const std::string& text, bool discardPuzzle) override;
    void recordUndoPoint() override;
    void undoTextEdit() override;

    // Hand-over: the text as typed goes; a handed text is put into the box.
    ToolInput giveUpInput(std::optional<ToolKind> to) override;
    void takeInput(const HandedInput& input) override;

protected:
    std::optional<std::string> copiedPuzzleText() override;
    void setUpWindow() override;
    void compareWithSaved() override;
    InputEditor* inputEditor() override;
    CommandState commandState() const override;
    FileResult writeFile(const std::string& path) override;
    FileResult readFile(const std::string& path) override;
    std::function<void()> keepForFailedRead() override;

private:
    void enterTextView();
    void setPuzzleWidgetsShown(bool shown);
    // Puts the key panel's foot where the window's content ends, with the
    // puzzle box and the two captions above it, whatever its height.
    void placeKeyPanel();
    void drawCodedText();
    // Shows the puzzle the document holds in its puzzle view.
    void showCodedText();
    PrintChoices printChoices() const;
    void keepPrintChoices(const PrintChoices& confirmed);
    // Print and Print Answers: Undo goes off before the job starts.
    void dropUndoForPrinting();

    CodeBreakerDocument doc_;
    TextEditor* editor_ = nullptr;
    LockedTextBox* puzzleBox_ = nullptr;
    QLabel* codedLettersLabel_ = nullptr;
    QLabel* solutionLabel_ = nullptr;
    CluesBox* cluesBox_ = nullptr;
    CodeBreakerOptionsDialog* options_ = nullptr;
};

}  // namespace vantrel

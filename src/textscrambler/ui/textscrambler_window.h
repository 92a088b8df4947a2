#pragma once

#include <optional>
#include <string>

#include "core/ui/print/print_job.h"
#include "core/ui/text_editor.h"
#include "core/ui/tool_window.h"
#include "textscrambler/textscrambler_document.h"

namespace vantrel {

class LockedTextBox;
class TextScramblerOptionsDialog;

// The Text Scrambler's window: the text editor (the text view) and the
// scrambled text (the puzzle view) over a TextScramblerDocument.
//
// The document holds the text, the style, the scramble, the undo point and
// whether Undo is offered; the window shows one of the two views, tells the
// document when the view changes or a sheet is printed (which take the offer
// back) and keeps the commands in step. A scramble runs to its end inside the
// command (no timer), with the hourglass showing.
class TextScramblerWindow : public ToolWindow, public TextEditorOwner {
    Q_OBJECT
public:
    explicit TextScramblerWindow(AppContext& context);
    ~TextScramblerWindow() override;

    TextScramblerDocument& document() { return doc_; }
    TextEditor& editor() { return *editor_; }
    LockedTextBox* puzzleView() const { return view_; }
    TextScramblerOptionsDialog* optionsDialog() const { return options_; }

    // Make Puzzle.
    void scrambleText();
    void showText();

    void newDocument() override;
    void printWorksheet() override;
    void printAnswers() override;
    std::unique_ptr<VersionSource> classSetVersions() override;
    void startMaking() override { scrambleText(); }
    PictureSheets pictureSheets() override;
    void showInput() override { showText(); }
    void showPuzzle() override;
    void showOptions() override;

    ToolInput giveUpInput(std::optional<ToolKind> to) override;
    void takeInput(const HandedInput& input) override;

    // TextEditorOwner
    void storeText(const std::string& text, bool discardPuzzle) override;
    void recordUndoPoint() override;
    void undoTextEdit() override;

protected:
    std::optional<std::string> copiedPuzzleText() override;
    void setUpWindow() override;
    void compareWithSaved() override;
    InputEditor* inputEditor() override;
    CommandState commandState() const override;
    FileResult writeFile(const std::string& path) override;
    void openCancelled() override;
    FileResult readFile(const std::string& path) override;
    std::function<void()> keepForFailedRead() override;

private:
    // The puzzle view, filled from the document.
    void displayPuzzle();
    // The text view with the caret at the end of the text.
    void enterTextView();
    // A made scramble, or the refusal with the text view back.
    void scrambleFinished(const ScrambleResult& result);
    static PrintChoices printChoicesOf(const TextScramblerPrintOffer& offer);
    PrintConfirmed takePrintChoices();

    TextScramblerDocument doc_;
    TextEditor* editor_ = nullptr;
    LockedTextBox* view_ = nullptr;
    TextScramblerOptionsDialog* options_ = nullptr;
};

}  // namespace vantrel

#pragma once

#include <optional>

#include "core/ui/qt_text_measure.h"
#include "core/ui/text_editor.h"
#include "core/ui/tool_window.h"
#include "textmaze/textmaze_document.h"

namespace vantrel {

class TextMazeOptionsDialog;
class PuzzleBox;

// The Text Maze's window `Maze`: the text view (the label "Text:" and the
// 400-character text box) and the puzzle view (the maze drawn in the
// `PuzzleBox`, centred in the content area), over a TextMazeDocument.
//
// Make Puzzle runs the document's maker through the frame's runner, one
// attempt per step, with "Attempts: " n in the CancelBox. A failed or
// cancelled run leaves the document as its snapshot had it: the old maze is
// drawn again, or the text view comes back. While a making runs the window
// counts as being in the puzzle view.
class TextMazeWindow : public ToolWindow, public TextEditorOwner {
    Q_OBJECT
public:
    explicit TextMazeWindow(AppContext& context);
    ~TextMazeWindow() override;

    TextMazeDocument& document() { return doc_; }
    TextEditor& editor() { return *editor_; }
    PuzzleBox* puzzleBox() const { return box_; }
    TextMazeOptionsDialog* optionsDialog() const { return options_; }

    void startMaking() override;
    void drawMaze();
    void showText();
    void showInput() override { showText(); }
    void showPuzzle() override;
    void newDocument() override;
    void printWorksheet() override;
    void printAnswers() override;
    std::unique_ptr<VersionSource> classSetVersions() override;
    PictureSheets pictureSheets() override;
    void showOptions() override;

    // TextEditorOwner
    void storeText(const std::string& text, bool discardPuzzle) override;
    void recordUndoPoint() override;
    void undoTextEdit() override;

    ToolInput giveUpInput(std::optional<ToolKind> to) override;
    void takeInput(const HandedInput& input) override;

protected:
    std::optional<std::string> copiedPuzzleText() override;
    void setUpWindow() override;
    void compareWithSaved() override;
    InputEditor* inputEditor() override { return editor_; }
    CommandState commandState() const override;
    FileResult writeFile(const std::string& path) override;
    void openCancelled() override;
    FileResult readFile(const std::string& path) override;
    std::function<void()> keepForFailedRead() override;
    void makingEnded(StepStatus status) override;

private:
    // The text view with the caret at the end of the text.
    void enterTextView();
    void clearPuzzleView();

    TextMazeDocument doc_;
    QtTextMeasure measure_;
    TextEditor* editor_ = nullptr;
    PuzzleBox* box_ = nullptr;
    TextMazeOptionsDialog* options_ = nullptr;
    // The last attempt's report, for the end of the run.
    MakeProgress progress_;
    // A remake asked for by the options dialog: a refusal brings the old maze back.
    bool remaking_ = false;
};

}  // namespace vantrel

#pragma once

#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/ui/qt_text_measure.h"
#include "core/ui/tool_window.h"
#include "core/ui/word_list_editor.h"
#include "crossword/crossword_document.h"
#include "crossword/crossword_sheets.h"
#include "crossword/crossword_maker.h"

namespace vantrel {

class CrosswordOptionsDialog;
class PrintJob;
class PuzzleBox;

// The Crossword Maker's window `Crossword`: the word list editor (word boxes
// of 20 characters, clue boxes of 80 under "Clues:"), the picture `Box` that
// shows the solved crossword, over a CrosswordDocument that holds the rows,
// the crossword, the saved state and the undo record.
//
// Make Puzzle runs the engine's stepper in the frame's making runner; a run
// cancelled by the CancelBox, a menu or a command leaves the document as it
// was before it and returns to the view it started from. The worksheet is
// printed on the tick of `TimerPrint`, 20 ms after the print dialog closed.
class CrosswordWindow : public ToolWindow, public WordListOwner {
    Q_OBJECT
public:
    explicit CrosswordWindow(AppContext& context);
    ~CrosswordWindow() override;

    CrosswordDocument& document() { return doc_; }
    WordListEditor& editor() { return *editor_; }
    PuzzleBox* puzzleBox() const { return box_; }
    CrosswordOptionsDialog* optionsDialog() const { return options_; }
    bool printing() const { return printJob_ != nullptr; }

    // WordListOwner
    void storeWord(int row, const std::string& text) override;
    void storeClue(int row, const std::string& text) override;
    const std::string& storedWord(int row) const override { return doc_.rows()[row].word; }
    const std::string& storedClue(int row) const override { return doc_.rows()[row].clue; }
    void takeEditSnapshot(int undoBox) override;
    void setUndoBox(int undoBox) override { undoBox_ = undoBox; }
    int undoEdit() override;

    // Hand-over between tools.
    ToolInput giveUpInput(std::optional<ToolKind> to) override;
    void takeInput(const HandedInput& input) override;

    void startMaking() override;
    void showPuzzle() override;
    void showWords();
    void showInput() override { showWords(); }
    void newDocument() override;
    void printWorksheet() override;
    void printAnswers() override;
    std::unique_ptr<VersionSource> classSetVersions() override;
    PictureSheets pictureSheets() override;
    void copyList() override;
    void showOptions() override;

protected:
    std::optional<std::string> copiedPuzzleText() override;
    void puzzleCopied() override;
    void setUpWindow() override;
    void compareWithSaved() override;
    InputEditor* inputEditor() override;
    CommandState commandState() const override;
    FileResult writeFile(const std::string& path) override;
    void beforeOpenDialog() override;
    void openCancelled() override;
    FileResult readFile(const std::string& path) override;
    std::function<void()> keepForFailedRead() override;
    void makingEnded(StepStatus status) override;

private:
    void drawCrossword();
    void finishMaking();
    void printWorksheetTick();
    // The printed sheets and the copied text of the current puzzle.
    CrosswordSheets sheets();
    // Fills the boxes from the rows without counting as the user's change.
    void refillBoxes();
    std::array<std::string, 25> words() const;
    std::array<std::string, 25> clues() const;

    CrosswordDocument doc_;
    QtTextMeasure measure_;
    WordListEditor* editor_ = nullptr;
    PuzzleBox* box_ = nullptr;
    CrosswordOptionsDialog* options_ = nullptr;
    std::unique_ptr<CrosswordMaker> run_;
    QTimer printTimer_;
    std::unique_ptr<PrintJob> printJob_;
    int undoBox_ = 0;
};

}  // namespace vantrel

/*
 * Declares the Wordsearch Maker's window in two roles. It is a ToolWindow, which the frame drives
 * through file, print, making and view hooks, and a WordListOwner, which the word list editor
 * reads rows from and stores rows into. Both roles lead into the single WordsearchDocument member.
 */
#pragma once

#include <memory>
#include <optional>

#include "core/ui/puzzle_box.h"
#include "core/ui/making_runner.h"
#include "core/ui/qt_text_measure.h"
#include "core/ui/tool_window.h"
#include "core/ui/word_list_editor.h"
#include "wordsearch/wordsearch_document.h"
#include "wordsearch/wordsearch_generator.h"
#include "wordsearch/wordsearch_options.h"

class QFrame;
class QLabel;
class QPushButton;

namespace vantrel {

class WordsearchOptionsDialog;

// The Wordsearch Maker's window: the word list editor and the puzzle picture
// over a WordsearchDocument, with the options dialog. The frame runs the
// making (its runner drives the document's WordsearchGenerator); this window
// says what a finished or cancelled run shows.
class WordsearchWindow : public ToolWindow, public WordListOwner {
    Q_OBJECT
public:
    explicit WordsearchWindow(AppContext& context);
    ~WordsearchWindow() override;

    WordsearchDocument& document() { return doc_; }
    WordListEditor& editor() { return *editor_; }
    PuzzleBox* puzzleBox() const { return puzzleBox_; }
    // The cancel box, the progress label and the cancel button belong to the making runner. These
    // three accessors only pass them on.
    QFrame* cancelBox() const { return runner().cancelBox(); }
    QLabel* fittedLabel() const { return runner().progressLabel(); }
    QPushButton* cancelButton() const { return runner().cancelButton(); }
    WordsearchOptionsDialog* optionsDialog() const { return options_; }

    // The longest event-loop turn of the last making, in milliseconds.
    double longestMakingTurnMs() const { return runner().longestTurnMs(); }

    // WordListOwner
    void storeWord(int row, const std::string& text) override;
    void storeClue(int row, const std::string& text) override;
    // Returns a reference into the document. A row outside 0 to 24 gets a shared empty string.
    const std::string& storedWord(int row) const override { return doc_.word(row); }
    const std::string& storedClue(int row) const override { return doc_.clue(row); }
    // The document keeps one edit snapshot; each call replaces the last one.
    void takeEditSnapshot(int undoBox) override { doc_.recordUndo(undoBox); }
    void setUndoBox(int undoBox) override { doc_.setUndoBox(undoBox); }
    // Returns the undo box index stored with the snapshot, so the editor can put focus back there.
    int undoEdit() override { return doc_.undo(); }

    void startMaking() override;
    void showPuzzle() override;
    void showWords();
    // The frame's showInput is the word list view.
    void showInput() override { showWords(); }
    void newDocument() override;
    void printWorksheet() override;
    void printAnswers() override;
    std::unique_ptr<VersionSource> classSetVersions() override;
    PictureSheets pictureSheets() override;
    void copyList() override;
    void showOptions() override;

    ToolInput giveUpInput(std::optional<ToolKind> to) override;
    void takeInput(const HandedInput& input) override;

protected:
    std::optional<std::string> copiedPuzzleText() override;
    void setUpWindow() override;
    void compareWithSaved() override;
    InputEditor* inputEditor() override { return editor_; }
    CommandState commandState() const override;
    FileResult writeFile(const std::string& path) override;
    void beforeOpenDialog() override;
    void openCancelled() override;
    FileResult readFile(const std::string& path) override;
    std::function<void()> keepForFailedRead() override;
    void makingEnded(StepStatus status) override;

private:
    void drawPuzzle();
    void sizeBox();
    void hidePuzzle();
    // These return copies of all 25 rows, not references.
    std::array<std::string, 25> words() const;
    std::array<std::string, 25> clues() const;

    WordsearchDocument doc_;
    // The same text measurer is used for drawing the puzzle, for printing and for the class-set
    // versions.
    QtTextMeasure measure_;
    WordListEditor* editor_ = nullptr;
    PuzzleBox* puzzleBox_ = nullptr;
    WordsearchOptionsDialog* options_ = nullptr;
    // Non-null only from a successful startMaking until makingEnded. makingEnded ignores calls
    // while it is null.
    std::unique_ptr<WordsearchGenerator> run_;
};

}  // namespace vantrel

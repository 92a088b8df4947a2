#pragma once

#include <QLabel>
#include <array>
#include <optional>

#include "core/ui/heading_dialogs.h"
#include "core/ui/input_editor.h"
#include "core/ui/tool_window.h"
#include "core/ui/word_list_editor.h"
#include "wordscrambler/wordscrambler_document.h"

class QAction;

namespace vantrel {

class WordScramblerOptionsDialog;

// The Word Scrambler's window: one column of 25 word boxes under "Words:"
// and, beside them under "Scrambled words:", a label per row with its
// scrambled form. There is no separate puzzle view: the labels are the
// puzzle.
//
// The WordScramblerDocument holds the rows, the case choice, the print choices,
// the undo snapshot and the saved state; the window shows the rows, forwards
// the commands and keeps the menus in step. A label always shows the row's
// stored scrambled form in the document's case, in the puzzle font less a
// fifth of its size.
class WordScramblerWindow : public ToolWindow, public WordListOwner {
    Q_OBJECT
public:
    explicit WordScramblerWindow(AppContext& context);
    ~WordScramblerWindow() override;

    WordScramblerDocument& document() { return doc_; }
    WordListEditor& editor() { return *editor_; }
    QLabel* scrambledLabel(int row) const { return scrambledLabels_[row]; }
    QLabel* scrambledHeading() const { return scrambledHeading_; }
    QAction* scrambleCurrentAction() const { return scrambleCurrent_; }
    WordScramblerOptionsDialog* optionsDialog() const { return options_; }

    // WordListOwner
    void storeWord(int row, const std::string& text) override;
    void storeClue(int, const std::string&) override {}
    const std::string& storedWord(int row) const override { return doc_.row(row).word; }
    const std::string& storedClue(int) const override { return noClue_; }
    void takeEditSnapshot(int) override { doc_.recordUndo(); }
    void setUndoBox(int) override {}
    int undoEdit() override;

    ToolInput giveUpInput(std::optional<ToolKind> to) override;
    void takeInput(const HandedInput& input) override;

    void scrambleCurrentWord();
    void scrambleAllWords();
    // The frame's commands: Scramble All Words is the toolbar's Make Puzzle.
    void startMaking() override { scrambleAllWords(); }
    void newDocument() override;
    void printWorksheet() override;
    void printAnswers() override;
    std::unique_ptr<VersionSource> classSetVersions() override;
    PictureSheets pictureSheets() override;
    void copyList() override;
    void showOptions() override;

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adaptMenus();
    void showRow(int row);
    void showAllRows();
    void fillBoxesFromDocument();
    // After a scramble: the labels, the commands, and a new edit burst.
    void scrambled();
    std::array<std::string, kScramblerRowCount> words() const;
    // Both print dialogs show the numbering box and the spacing choice.
    PrintChoices printChoices() const;

    WordScramblerDocument doc_;
    WordListEditor* editor_ = nullptr;
    QLabel* scrambledHeading_ = nullptr;
    std::array<QLabel*, kScramblerRowCount> scrambledLabels_{};
    QAction* scrambleCurrent_ = nullptr;
    WordScramblerOptionsDialog* options_ = nullptr;
    const std::string noClue_;
};

}  // namespace vantrel

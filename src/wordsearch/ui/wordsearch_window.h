#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QTimer>
#include <memory>
#include <optional>

#include "core/draw_list.h"
#include "core/random.h"
#include "core/ui/qt_text_measure.h"
#include "core/ui/tool_window.h"
#include "core/ui/word_list_editor.h"
#include "wordsearch/wordsearch_document.h"
#include "wordsearch/wordsearch_generator.h"
#include "wordsearch/wordsearch_options.h"

class QLabel;
class QPushButton;

namespace vantrel {

class WordsqOptions;

// The puzzle picture: paints the draw list the engine built, in twips from
// its top-left corner, and keeps it so that a covered window repaints. An
// item without a colour takes the colour last set, which carries over from
// one drawing to the next as on a real picture.
class PuzzleBox : public QWidget {
    Q_OBJECT
public:
    explicit PuzzleBox(QWidget* parent);
    void setDrawList(DrawList list);
    void clear();
    const DrawList& drawList() const { return list_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DrawList list_;
    Rgb carried_ = kBlack;
};

// The Wordsearch Maker's window: the word list editor, the puzzle picture
// and the progress panel of a making, over a WordsearchDocument.
//
// A making runs the engine's stepper from a one-shot timer. Each timer turn
// runs steps until about 8 ms have passed, so the window repaints and reacts
// between turns; any command, a menu opened or the panel's Cancel button
// cancels the run before anything else happens, and the document comes back
// exactly as it was before the run.
class WordsearchWindow : public ToolWindow, public WordListOwner {
    Q_OBJECT
public:
    explicit WordsearchWindow(AppContext& context);
    ~WordsearchWindow() override;

    WordsearchDocument& document() { return doc_; }
    WordListEditor& editor() { return *editor_; }
    PuzzleBox* puzzleBox() const { return box_; }
    QFrame* cancelBox() const { return cancelBox_; }
    QLabel* fittedLabel() const { return label4_; }
    QPushButton* cancelButton() const { return command1_; }
    WordsqOptions* optionsDialog() const { return options_; }
    bool making() const { return run_ != nullptr; }
    bool puzzleViewShown() const { return puzzleShowing_; }

    // Replaces the clock-seeded generator (tests).
    void setRandom(Random& random) { random_ = &random; }

    // The longest event-loop turn of the last making, in milliseconds.
    double longestMakingTurnMs() const { return longestTurnMs_; }

    // WordListOwner
    void storeWord(int row, const std::string& text) override;
    void storeClue(int row, const std::string& text) override;
    bool puzzleExists() const override { return doc_.puzzle().puzzleExists; }
    void setPuzzleExists(bool exists) override { doc_.puzzle().puzzleExists = exists; }
    bool listMatchesSaved(const std::array<std::string, 25>& words,
                          const std::array<std::string, 25>& clues) const override;

    void startMaking();
    void showPuzzle();
    void showWords();
    void newDocument();
    void printWorksheet();
    void printAnswers();
    void copyPuzzle();
    void copyList();
    void showOptions();

protected:
    void setUpWindow() override;
    void compareWithSaved() override;
    void runToolCommand(Command command) override;
    void insertCharacter(unsigned char code) override;
    std::optional<QString> writeFile(const std::string& path) override;
    void beforeOpenDialog() override;
    void openCancelled() override;
    std::optional<QString> readFile(const std::string& path) override;
    void leaving(std::optional<ToolKind> to) override;
    bool isMaking() const override { return making(); }
    void requestCancel() override;
    bool puzzleShowing() const override { return puzzleShowing_; }

private:
    void drawPuzzle();
    void sizeBox();
    void makingTurn();
    void finishMaking();
    void makingCancelled();
    std::array<std::string, 25> words() const;
    std::array<std::string, 25> clues() const;

    WordsearchDocument doc_;
    ClockRandom clockRandom_;
    Random* random_ = &clockRandom_;
    QtTextMeasure measure_;
    WordListEditor* editor_ = nullptr;
    PuzzleBox* box_ = nullptr;
    QWidget* hidden_ = nullptr;
    QFrame* cancelBox_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QPushButton* command1_ = nullptr;
    WordsqOptions* options_ = nullptr;
    std::unique_ptr<WordsearchGenerator> run_;
    QTimer timer1_;
    QTimer makeTimer_;
    QTimer timer2_;
    bool puzzleShowing_ = false;
    double longestTurnMs_ = 0;
};

}  // namespace vantrel

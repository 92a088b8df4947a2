// A failed Open in each of the six tool windows: a document typed, made into
// a puzzle and saved, then opened again and shown in its puzzle view or
// edited in its input view; a damaged file of the tool's own type or of a
// sibling type is chosen; the window must show what it showed before, with
// the same document behind it. Built only when every tool window is.
#ifdef VANTREL_EVERY_TOOL_WINDOW

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "codebreaker/ui/codebreaker_options_dialog.h"
#include "codebreaker/ui/codebreaker_window.h"
#include "core/random.h"
#include "core/recording_surface.h"
#include "core/ui/heading_dialogs.h"
#include "core/ui/puzzle_box.h"
#include "core/ui/locked_text_box.h"
#include "core/ui/text_editor.h"
#include "core/ui/word_list_editor.h"
#include "crossword/ui/crossword_window.h"
#include "support/file_lines.h"
#include "support/program_fixture.h"
#include "support/window_input.h"
#include "textmaze/ui/textmaze_options_dialog.h"
#include "textmaze/ui/textmaze_window.h"
#include "textscrambler/ui/textscrambler_options_dialog.h"
#include "textscrambler/ui/textscrambler_window.h"
#include "wordscrambler/ui/wordscrambler_window.h"
#include "wordsearch/ui/wordsearch_window.h"

namespace vantrel {
namespace {

// A tool, two documents for it ("word|clue" lines for a word tool, the text
// for a text tool) and a file of a sibling type from the test data.
struct ToolRow {
    const char* name;
    ToolKind kind;
    std::string kept;   // the document on show when Open fails
    std::string other;  // the document the damaged own file is cut from
    // Options set for `other` only, so that a file cut from it carries
    // settings the kept document does not have; may be empty.
    std::function<void(ScriptedPlatform&, ToolWindow&)> otherOptions;
    std::string siblingFile;  // under the test data folder
    // Its first bytes make the damaged sibling. A text tool reads only the
    // text of a sibling, which fails only when there is none: 0.
    std::size_t siblingKept;
};

// The view the window is in when Open is chosen.
enum class ViewCase { Puzzle, EditedInput };

// The damaged file chosen.
enum class DamageCase { OwnCutShort, OwnEmpty, SiblingCutShort };

// What the window shows, and the document behind it.
struct Shown {
    std::string bytes;
    std::vector<QString> input;
    std::vector<DrawItem> picture;
    QString puzzleText;
    bool puzzleView = false;
    QString caption;
    bool modified = false;
    bool undo = false;
    bool print = false;
    std::string name;
};

class FailedOpenToolsTest : public ProgramFixture,
                            public testing::WithParamInterface<std::tuple<ToolRow, ViewCase, DamageCase>> {
protected:
    void SetUp() override
    {
        startProgram("vantrel-failed-open-");
        settings_.currentFolder = dir_ + "/";
        switch (row().kind) {
        case ToolKind::Wordsearch: {
            auto& w = make<WordsearchWindow>();
            list_ = &w.editor();
            bytes_ = [&w] { return w.document().fileBytes(); };
            puzzleView_ = [&w] { return w.puzzleViewShown(); };
            picture_ = [&w] { return w.puzzleBox(); };
            break;
        }
        case ToolKind::Crossword: {
            auto& w = make<CrosswordWindow>();
            list_ = &w.editor();
            bytes_ = [&w] { return w.document().fileBytes(); };
            puzzleView_ = [&w] { return w.puzzleViewShown(); };
            picture_ = [&w] { return w.puzzleBox(); };
            break;
        }
        case ToolKind::WordScrambler: {
            auto& w = make<WordScramblerWindow>();
            list_ = &w.editor();
            bytes_ = [&w] { return w.document().fileBytes(); };
            puzzleView_ = [] { return false; };
            puzzleText_ = [&w] {
                QStringList labels;
                for (int i = 0; i < kScramblerRowCount; ++i)
                    labels << w.scrambledLabel(i)->text();
                return labels.join('\n');
            };
            break;
        }
        case ToolKind::TextMaze: {
            auto& w = make<TextMazeWindow>();
            text_ = &w.editor();
            bytes_ = [&w] { return w.document().fileBytes(); };
            puzzleView_ = [&w] { return w.puzzleViewShown(); };
            picture_ = [&w] { return w.puzzleBox(); };
            break;
        }
        case ToolKind::CodeBreaker: {
            auto& w = make<CodeBreakerWindow>();
            text_ = &w.editor();
            bytes_ = [&w] { return w.document().fileBytes(); };
            puzzleView_ = [&w] { return w.puzzleViewShown(); };
            puzzleText_ = [&w] { return w.puzzleBox()->toPlainText(); };
            break;
        }
        case ToolKind::TextScrambler: {
            auto& w = make<TextScramblerWindow>();
            text_ = &w.editor();
            bytes_ = [&w] { return w.document().fileBytes(); };
            puzzleView_ = [&w] { return w.puzzleViewShown(); };
            puzzleText_ = [&w] { return w.puzzleView()->toPlainText(); };
            break;
        }
        }
        bringUp(*window_);
    }

    void TearDown() override
    {
        window_.reset();
        endProgram();
    }

    template <class W>
    W& make()
    {
        auto w = std::make_unique<W>(*context_);
        W& made = *w;
        made.setRandom(random_);
        window_ = std::move(w);
        return made;
    }

    const ToolRow& row() const { return std::get<0>(GetParam()); }
    std::string own() const { return toolEntry(row().kind).ownExtension; }

    static void clickAndType(QWidget* clicked, QPoint at, QWidget* box, const std::string& text)
    {
        QTest::mouseClick(clicked, Qt::LeftButton, {}, at);
        QApplication::processEvents();
        typeChars(box, QString::fromStdString(text));
    }

    // Types a document into empty boxes, or `extra` after what is there.
    void type(const std::string& input)
    {
        if (list_) {
            const QStringList lines = QString::fromStdString(input).split('\n');
            for (int i = 0; i < lines.size(); ++i) {
                const QStringList parts = lines[i].split('|');
                QLineEdit* word = list_->wordBox(firstEmptyRow());
                clickAndType(word, QPoint(word->width() - 2, word->height() / 2), word, parts[0].toStdString());
                if (parts.size() > 1) {
                    const int at = firstEmptyRow() - 1;
                    QLineEdit* clue = list_->clueBox(at);
                    clickAndType(clue, QPoint(clue->width() - 2, clue->height() / 2), clue, parts[1].toStdString());
                }
            }
            return;
        }
        QWidget* viewport = text_->box()->viewport();
        clickAndType(viewport, QPoint(viewport->width() - 4, viewport->height() - 4), text_->box(), input);
    }

    int firstEmptyRow() const
    {
        int row = 0;
        while (!list_->wordText(row).empty())
            ++row;
        return row;
    }

    void makePuzzle()
    {
        window_->trigger(ToolWindow::CmdMake);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->making(); }, 30000));
        QApplication::processEvents();
        ASSERT_TRUE(window_->commandEnabled(ToolWindow::CmdPrint));
    }

    void saveAs(const std::string& name)
    {
        platform_.fileAnswers.push_back(path(name));
        window_->trigger(ToolWindow::CmdSaveAs);
        ASSERT_FALSE(settings_.modified);
    }

    Shown shown()
    {
        Shown s;
        s.bytes = bytes_();
        for (int i = 0; i < 25; ++i) {
            if (list_) {
                s.input.push_back(list_->wordBox(i)->text());
                if (list_->clueBox(i))
                    s.input.push_back(list_->clueBox(i)->text());
            }
        }
        if (text_)
            s.input.push_back(text_->box()->toPlainText());
        s.puzzleView = puzzleView_();
        if (picture_ && s.puzzleView)
            s.picture = picture_()->drawList().items;
        // The Word Scrambler's scrambled forms are always on show.
        if (puzzleText_ && (s.puzzleView || !toolEntry(row().kind).hasPuzzleView))
            s.puzzleText = puzzleText_();
        s.caption = window_->windowTitle();
        s.modified = settings_.modified;
        s.undo = window_->commandEnabled(ToolWindow::CmdUndo);
        s.print = window_->commandEnabled(ToolWindow::CmdPrint);
        s.name = settings_.documentName;
        return s;
    }

    std::string writeDamaged(DamageCase damage)
    {
        switch (damage) {
        case DamageCase::OwnCutShort: {
            const std::string other = wholeFile(path("other" + own()));
            std::ofstream(path("damaged" + own()), std::ios::binary) << other.substr(0, other.size() * 2 / 3);
            return path("damaged" + own());
        }
        case DamageCase::OwnEmpty:
            std::ofstream(path("damaged" + own()), std::ios::binary) << "";
            return path("damaged" + own());
        case DamageCase::SiblingCutShort: {
            const std::string file = row().siblingFile;
            const std::string name = "damaged" + file.substr(file.rfind('.'));
            const std::string bytes = wholeFile(std::string(VANTREL_TEST_DATA) + "/" + file);
            std::ofstream(path(name), std::ios::binary) << bytes.substr(0, row().siblingKept);
            return path(name);
        }
        }
        return {};
    }

    SeededRandom random_{4242};
    std::unique_ptr<ToolWindow> window_;
    WordListEditor* list_ = nullptr;
    TextEditor* text_ = nullptr;
    std::function<std::string()> bytes_;
    std::function<bool()> puzzleView_;
    std::function<PuzzleBox*()> picture_;
    std::function<QString()> puzzleText_;
};

TEST_P(FailedOpenToolsTest, TheWindowShowsWhatItShowedBefore)
{
    const auto& [tool, view, damage] = GetParam();
    const bool hasPuzzleView = toolEntry(tool.kind).hasPuzzleView;

    // The kept document is saved first, then the other one (with its own
    // options), and the kept one opened again: the window shows it as read.
    type(tool.kept);
    ASSERT_NO_FATAL_FAILURE(makePuzzle());
    ASSERT_NO_FATAL_FAILURE(saveAs("kept" + own()));
    window_->trigger(ToolWindow::CmdNew);
    if (tool.otherOptions)
        tool.otherOptions(platform_, *window_);
    type(tool.other);
    ASSERT_NO_FATAL_FAILURE(makePuzzle());
    ASSERT_NO_FATAL_FAILURE(saveAs("other" + own()));
    platform_.fileAnswers.push_back(path("kept" + own()));
    window_->trigger(ToolWindow::CmdOpen);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages[0].text.toStdString();
    ASSERT_EQ(puzzleView_(), hasPuzzleView);

    std::size_t prompts = 0;
    if (view == ViewCase::EditedInput) {
        if (hasPuzzleView)
            window_->trigger(ToolWindow::CmdShowInput);
        type(list_ ? "extra" : " extra");
        platform_.messageAnswers.push_back(MessageAnswer::No);  // Save changes to kept?
        prompts = 1;
    }
    const std::string damaged = writeDamaged(damage);
    const std::string damagedBytes = wholeFile(damaged);
    const Shown before = shown();
    ASSERT_FALSE(before.puzzleView && view == ViewCase::EditedInput);
    const int beeps = platform_.beeps;

    platform_.fileAnswers.push_back(damaged);
    window_->trigger(ToolWindow::CmdOpen);

    ASSERT_EQ(platform_.messages.size(), prompts + 1);
    EXPECT_TRUE(platform_.messages.back().text.endsWith(QStringLiteral("\n") + QString::fromStdString(damaged)))
        << platform_.messages.back().text.toStdString();
    EXPECT_EQ(platform_.messages.back().icon, MessageIcon::Exclamation) << "a file error is a warning";
    EXPECT_EQ(platform_.beeps, beeps + 1);
    const Shown after = shown();
    EXPECT_EQ(after.bytes, before.bytes);
    EXPECT_EQ(after.input, before.input);
    EXPECT_EQ(after.puzzleView, before.puzzleView);
    EXPECT_TRUE(after.picture == before.picture);
    EXPECT_EQ(after.puzzleText, before.puzzleText);
    EXPECT_EQ(after.caption, before.caption);
    EXPECT_EQ(after.caption, QStringLiteral("Vantrel - ") + toolEntry(tool.kind).title + QStringLiteral(" - kept"));
    // Still modified when it was edited (the prompt of this Open found it so).
    EXPECT_EQ(after.modified, view == ViewCase::EditedInput);
    EXPECT_EQ(after.undo, before.undo);
    EXPECT_EQ(after.print, before.print);
    EXPECT_EQ(after.name, "kept");

    // Save still writes the kept document to its own file.
    window_->trigger(ToolWindow::CmdSave);
    EXPECT_EQ(wholeFile(damaged), damagedBytes);
    EXPECT_EQ(wholeFile(path("kept" + own())), before.bytes);
}

void spacedMaze(ScriptedPlatform& platform, ToolWindow& window)
{
    platform.dialogHandlers.push_back([](QDialog& d) {
        auto& dialog = static_cast<TextMazeOptionsDialog&>(d);
        dialog.spaced()->setChecked(true);
        dialog.okButton()->click();
        return dialog.result();
    });
    window.trigger(ToolWindow::CmdOptions);
}

void vowelsOnly(ScriptedPlatform& platform, ToolWindow& window)
{
    platform.dialogHandlers.push_back([](QDialog& d) {
        auto& dialog = static_cast<CodeBreakerOptionsDialog&>(d);
        dialog.codeWhatOption(CodeWhat::VowelsOnly)->click();
        dialog.okButton()->click();
        return dialog.result();
    });
    window.trigger(ToolWindow::CmdOptions);
}

void scrambleLetters(ScriptedPlatform& platform, ToolWindow& window)
{
    platform.dialogHandlers.push_back([](QDialog& d) {
        auto& dialog = static_cast<TextScramblerOptionsDialog&>(d);
        dialog.styleOption(ScrambleStyle::ScrambleLetters)->setChecked(true);
        dialog.okButton()->click();
        return dialog.result();
    });
    window.trigger(ToolWindow::CmdOptions);
}

std::vector<ToolRow> toolRows()
{
    return {
        {"Wordsearch",
         ToolKind::Wordsearch,
         "stone|hard\ntent\nnest",
         "apple\npear|green\nplum",
         {},
         "wordsearch/sibling.vns",
         177},
        {"Crossword",
         ToolKind::Crossword,
         "stone|hard rock\nnotes|music\nten|a number",
         "apple|fruit\npeal|bells",
         {},
         "crossword/treats.vns",
         190},
        {"WordScrambler",
         ToolKind::WordScrambler,
         "stone\ntent\nnest",
         "apple\npear\nplum",
         {},
         "wordscrambler/sky.vnx",
         405},
        {"TextMaze", ToolKind::TextMaze, "Stones in a tent", "Apples and pears", spacedMaze, "textmaze/coded.txc", 0},
        {"CodeBreaker", ToolKind::CodeBreaker, "Meet me by the stone tent", "Apples and pears grow here", vowelsOnly,
         "codebreaker/story.txm", 0},
        {"TextScrambler", ToolKind::TextScrambler, "Seven stones stand in the tent",
         "Apples and pears grow in the garden", scrambleLetters, "textscrambler/story.txc", 0},
    };
}

std::string caseName(const std::tuple<ToolRow, ViewCase, DamageCase>& param)
{
    static const char* const views[] = {"PuzzleShown", "InputEdited"};
    static const char* const damages[] = {"OwnCutShort", "OwnEmpty", "SiblingCutShort"};
    return std::string(std::get<0>(param).name) + views[static_cast<int>(std::get<1>(param))] +
           damages[static_cast<int>(std::get<2>(param))];
}

// ---- Undo of an options change, offered in the puzzle view, stays offered

class UndoAfterOptionsTest : public FailedOpenToolsTest {};

TEST_P(UndoAfterOptionsTest, TheOptionsChangeCanStillBeTakenBack)
{
    const ToolRow& tool = row();
    type(tool.kept);
    ASSERT_NO_FATAL_FAILURE(makePuzzle());
    ASSERT_NO_FATAL_FAILURE(saveAs("kept" + own()));
    tool.otherOptions(platform_, *window_);
    ASSERT_TRUE(puzzleView_());
    ASSERT_TRUE(window_->commandEnabled(ToolWindow::CmdUndo));
    const std::string damaged = writeDamaged(DamageCase::OwnEmpty);
    const Shown before = shown();
    ASSERT_NE(before.bytes, wholeFile(path("kept" + own())));

    platform_.messageAnswers.push_back(MessageAnswer::No);  // Save changes to kept?
    platform_.fileAnswers.push_back(damaged);
    window_->trigger(ToolWindow::CmdOpen);
    ASSERT_EQ(platform_.messages.size(), 2u);
    const Shown after = shown();
    EXPECT_TRUE(after.puzzleView);
    EXPECT_EQ(after.puzzleText, before.puzzleText);
    EXPECT_EQ(after.bytes, before.bytes);
    EXPECT_TRUE(after.undo);

    // Undo takes the options change back to the saved document.
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(bytes_(), wholeFile(path("kept" + own())));
}

// ---- Fill the page: offered by the grid tools' print dialogs only, kept
// between prints, and the grid then printed larger

class FillPageToolsTest : public FailedOpenToolsTest {
protected:
    struct Printed {
        bool boxShown = false;
        bool boxTicked = false;                   // as the dialog opened
        std::shared_ptr<RecordingSurface> sheet;  // null when nothing was printed
    };

    // Prints the worksheet or the answer sheet: the dialog's Fill the page
    // box is ticked as `tick` says (when shown), then OK; the print dialog
    // prints to a recording, or cancels when `cancelPrint`.
    Printed print(bool answers, bool tick, bool cancelPrint = false)
    {
        Printed printed;
        platform_.dialogHandlers.push_back([&printed, answers, tick](QDialog& d) {
            QCheckBox* box =
                answers ? static_cast<GetTitleDialog&>(d).fillPageBox() : static_cast<GetPrintDialog&>(d).fillPageBox();
            printed.boxShown = !box->isHidden();
            printed.boxTicked = box->isChecked();
            if (printed.boxShown)
                box->setChecked(tick);
            return clickOk(d);
        });
        platform_.printAnswers.push_back(
            {cancelPrint ? ScriptedPlatform::PrintAnswer::Cancel : ScriptedPlatform::PrintAnswer::Recording, {}});
        const std::size_t jobs = platform_.recordedJobs.size();
        window_->trigger(answers ? ToolWindow::CmdPrintAnswers : ToolWindow::CmdPrint);
        if (cancelPrint)
            return printed;
        // The crossword prints its worksheet on the next tick.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return platform_.recordedJobs.size() > jobs && platform_.recordedJobs.back()->ended(); }, 5000));
        if (platform_.recordedJobs.size() > jobs)
            printed.sheet = platform_.recordedJobs.back();
        return printed;
    }

    // The width of the widest box a sheet drew: the grid's box or a cell's.
    static double widestBox(const RecordingSurface& sheet)
    {
        double widest = 0;
        for (const std::string& call : sheet.calls()) {
            std::istringstream in(call);
            std::string word;
            double x = 0, y = 0, w = 0;
            if (in >> word && word == "box" && in >> x >> y >> w)
                widest = std::max(widest, w);
        }
        return widest;
    }
};

TEST_P(FillPageToolsTest, OfferedByTheGridToolsKeptAndPrintedLarger)
{
    const ToolRow& tool = row();
    const bool grid =
        tool.kind == ToolKind::Wordsearch || tool.kind == ToolKind::Crossword || tool.kind == ToolKind::TextMaze;
    if (tool.kind == ToolKind::TextMaze) {
        // Boxed letters, so that the maze's cells show as boxes.
        platform_.dialogHandlers.push_back([](QDialog& d) {
            auto& dialog = static_cast<TextMazeOptionsDialog&>(d);
            dialog.spaced()->setChecked(true);
            dialog.boxedLetters()->setChecked(true);
            dialog.okButton()->click();
            return dialog.result();
        });
        window_->trigger(ToolWindow::CmdOptions);
    }
    type(tool.kept);
    ASSERT_NO_FATAL_FAILURE(makePuzzle());

    if (!grid) {
        // Neither dialog shows the box, and neither touches the choice.
        settings_.fillPage = true;
        EXPECT_FALSE(print(false, false, true).boxShown);
        EXPECT_FALSE(print(true, false, true).boxShown);
        EXPECT_TRUE(settings_.fillPage);
        return;
    }
    const Printed ordinary = print(false, false);
    EXPECT_TRUE(ordinary.boxShown);
    EXPECT_FALSE(ordinary.boxTicked) << "off by default";
    const Printed filled = print(false, true);
    EXPECT_TRUE(settings_.fillPage);
    // The answer sheet's dialog finds the choice the worksheet's made.
    const Printed filledAnswers = print(true, true);
    EXPECT_TRUE(filledAnswers.boxShown);
    EXPECT_TRUE(filledAnswers.boxTicked);
    const Printed ordinaryAnswers = print(true, false);
    EXPECT_FALSE(settings_.fillPage);
    ASSERT_TRUE(ordinary.sheet && filled.sheet && filledAnswers.sheet && ordinaryAnswers.sheet);
    EXPECT_GT(widestBox(*filled.sheet), widestBox(*ordinary.sheet) * 1.1);
    EXPECT_GT(widestBox(*filledAnswers.sheet), widestBox(*ordinaryAnswers.sheet) * 1.1);
    // The ordinary sheets are the same whether or not a filled one came first.
    EXPECT_EQ(print(false, false).sheet->calls(), ordinary.sheet->calls());
}

INSTANTIATE_TEST_SUITE_P(EveryTool, FillPageToolsTest,
                         testing::Combine(testing::ValuesIn(toolRows()), testing::Values(ViewCase::Puzzle),
                                          testing::Values(DamageCase::OwnEmpty)),
                         [](const auto& info) { return std::string(std::get<0>(info.param).name); });

INSTANTIATE_TEST_SUITE_P(TextTools, UndoAfterOptionsTest,
                         testing::Combine(testing::Values(toolRows()[4], toolRows()[5]),
                                          testing::Values(ViewCase::Puzzle), testing::Values(DamageCase::OwnEmpty)),
                         [](const auto& info) { return std::string(std::get<0>(info.param).name); });

INSTANTIATE_TEST_SUITE_P(
    EveryTool, FailedOpenToolsTest,
    testing::Combine(testing::ValuesIn(toolRows()), testing::Values(ViewCase::Puzzle, ViewCase::EditedInput),
                     testing::Values(DamageCase::OwnCutShort, DamageCase::OwnEmpty, DamageCase::SiblingCutShort)),
    [](const auto& info) { return caseName(info.param); });

}  // namespace
}  // namespace vantrel

#endif

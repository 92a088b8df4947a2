#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "core/document_file.h"
#include "core/file_io.h"
#include "core/ui/input_editor.h"
#include "core/ui/making_runner.h"
#include "core/ui/qt_text.h"
#include "core/ui/tool_window.h"
#include "support/program_fixture.h"

namespace vantrel {

// A stepper for the runner: `length` steps, each taking `stepTime`, ending
// with `end`; a cancel request ends the next step. It counts the steps run
// since the progress text was last read, so a test sees each turn's share.
struct CountingStepper {
    int length = 3;
    StepStatus end = StepStatus::Finished;
    std::chrono::microseconds stepTime{0};
    int done = 0;
    int sinceProgress = 0;
    int mostInOneTurn = 0;
    int turns = 0;
    bool cancelRequested = false;

    StepStatus step()
    {
        if (cancelRequested)
            return StepStatus::Cancelled;
        if (stepTime.count() > 0)
            std::this_thread::sleep_for(stepTime);
        ++done;
        ++sinceProgress;
        return done >= length ? end : StepStatus::Running;
    }
    void requestCancel() { cancelRequested = true; }
    std::string progressText()
    {
        mostInOneTurn = std::max(mostInOneTurn, sinceProgress);
        sinceProgress = 0;
        ++turns;
        return "Steps: " + std::to_string(done);
    }
};

// The least a tool window needs, for the frame's own tests: one line box as
// its input editor, whose text is the document; a copy of the text as last
// saved or opened; a one-level undo of the text; a "puzzle" that a
// CountingStepper makes; and a file that holds the text as it is. Word kinds
// hand their text over as the first word of a list, text kinds as a text.
class TestToolWindow : public ToolWindow, public InputEditor {
public:
    TestToolWindow(AppContext& context, ToolKind kind) : ToolWindow(context, kind)
    {
        box_ = new QLineEdit(content());
        box_->setObjectName(QStringLiteral("Input"));
        box_->setGeometry(10, 10, 200, 20);
        QObject::connect(box_, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (!filling_ && !undoAvailable_) {
                undoText_ = text_;
                undoAvailable_ = true;
            }
            text_ = fromQString(t);
            if (!filling_)
                puzzleExists_ = false;
            updateCommands();
        });
        context.addToolWindow(kind, this);
    }

    void newDocument() override
    {
        if (!askSaveChanges())
            return;
        fill({});
        savedText_.clear();
        settings().documentName.clear();
        settings().modified = false;
        setCaptionFromName();
    }
    void startMaking() override
    {
        runner().start(stepsOf(stepper), MakingPlan{QStringLiteral("Making up Puzzle"), QStringLiteral("Steps: 0"),
                                                    QPointF(1800, 1800), 20, 20});
    }

    QLineEdit* box() const { return box_; }
    const std::string& text() const { return text_; }
    void setPuzzle(bool exists, bool shown)
    {
        puzzleExists_ = exists;
        puzzleShown_ = shown;
        updateCommands();
    }
    void setListToCopy(bool on)
    {
        listToCopy_ = on;
        updateCommands();
    }
    // The state's undoInPuzzleView, as a tool whose options change can be
    // taken back in the puzzle view gives it.
    void setUndoInPuzzleView(bool on)
    {
        undoInPuzzleView_ = on;
        updateCommands();
    }

    // Make Puzzle runs `stepper` (kept by the test) through the runner.
    CountingStepper stepper;
    std::vector<StepStatus> endings;

    // InputEditor
    void cutText() override
    {
        platform().setClipboardText(box_->selectedText());
        box_->del();
        setClipboardState(true);
    }
    void copyText() override
    {
        platform().setClipboardText(box_->selectedText());
        setClipboardState(true);
    }
    void pasteText(const QString& clipboard) override { box_->insert(clipboard); }
    void insertChar(char32_t code) override { box_->insert(characterString(code)); }
    void undoEdit() override
    {
        fill(undoText_);
        undoAvailable_ = false;
        updateCommands();
    }
    bool hasSelection() const override { return box_->hasSelectedText(); }
    bool inputShown() const override { return !puzzleShown_; }
    bool hasInput() const override { return !text_.empty(); }

    ToolInput giveUpInput(std::optional<ToolKind>) override
    {
        ToolInput input;
        if (traits().textTool) {
            input.text = text_;
        } else {
            WordListRows list;
            list.words[0] = text_;
            input.list = list;
        }
        box_->clear();
        puzzleExists_ = puzzleShown_ = false;
        return input;
    }
    void takeInput(const HandedInput& input) override
    {
        if (input.list)
            box_->setText(toQString(input.list->words[0]));
        if (input.text)
            box_->setText(toQString(*input.text));
    }

protected:
    void setUpWindow() override
    {
        savedText_ = text_;
        undoAvailable_ = false;
        puzzleExists_ = puzzleShown_ = false;
        settings().documentName.clear();
        settings().documentPath.clear();
        settings().modified = false;
        setCaptionFromName();
        box_->setFocus();
        applySharedSetUp();
    }
    void compareWithSaved() override
    {
        if (text_ != savedText_)
            settings().modified = true;
    }
    InputEditor* inputEditor() override { return this; }
    CommandState commandState() const override
    {
        CommandState state;
        state.hasInput = !text_.empty();
        state.canSave = state.hasInput;
        state.puzzleExists = puzzleExists_;
        state.puzzleShown = puzzleShown_;
        state.undoAvailable = undoAvailable_;
        state.listToCopy = listToCopy_;
        state.undoInPuzzleView = undoInPuzzleView_;
        return state;
    }
    FileResult writeFile(const std::string& path) override
    {
        const FileResult result = writeDocumentFile(settings(), path, text_);
        if (result.ok())
            savedText_ = text_;
        return result;
    }
    // A file that starts with "!" is damaged: the rest of it is read into
    // the box before the read fails; an empty file fails after the box was
    // emptied. Like a document, the read gives the double its place.
    FileResult readFile(const std::string& path) override
    {
        const FileBytes file = readWholeFile(path);
        if (!file.ok()) {
            takeOpenedPlace(settings(), path, false);
            return FileResult::failure(file.error, readErrorMessage(file.error).value_or("Cannot read file."));
        }
        const bool damaged = file.bytes.empty() || file.bytes[0] == '!';
        fill(damaged && !file.bytes.empty() ? file.bytes.substr(1) : file.bytes);
        savedText_ = text_;
        undoAvailable_ = false;
        puzzleExists_ = puzzleShown_ = false;
        takeOpenedPlace(settings(), path, !damaged && path.ends_with(traits().ownExtension));
        updateCommands();
        if (damaged)
            return FileResult::failure(FileErrorKind::InputPastEnd, "Cannot read file.");
        return {};
    }
    std::function<void()> keepForFailedRead() override
    {
        if (!keepsForFailedRead)
            return {};
        return [this, text = text_, saved = savedText_, undo = undoText_, undoAvailable = undoAvailable_,
                exists = puzzleExists_, shown = puzzleShown_] {
            fill(text);
            savedText_ = saved;
            undoText_ = undo;
            undoAvailable_ = undoAvailable;
            puzzleExists_ = exists;
            puzzleShown_ = shown;
        };
    }

public:
    // False: the window keeps what a failed read took in.
    bool keepsForFailedRead = true;

protected:
    void makingEnded(StepStatus status) override
    {
        endings.push_back(status);
        if (status == StepStatus::Finished)
            setPuzzle(true, true);
    }

private:
    void fill(const std::string& text)
    {
        filling_ = true;
        box_->setText(toQString(text));
        filling_ = false;
    }

    QLineEdit* box_ = nullptr;
    std::string text_;
    std::string savedText_;
    std::string undoText_;
    bool undoAvailable_ = false;
    bool puzzleExists_ = false;
    bool puzzleShown_ = false;
    bool listToCopy_ = false;
    bool undoInPuzzleView_ = false;
    bool filling_ = false;
};

// The main menu and a test tool window (in the Wordsearch Maker's place, so
// it has that tool's captions, filters and help page) over a scripted
// platform, in a temporary program folder. The window is brought up as from
// the main menu and set up before each test.
class FrameTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        startProgram("vantrel-frame-");
        window_ = std::make_unique<TestToolWindow>(*context_, ToolKind::Wordsearch);
        bringUp(*window_);
    }

    void TearDown() override
    {
        others_.clear();
        window_.reset();
        endProgram();
    }

    void type(const QString& text)
    {
        window_->box()->setFocus();
        QTest::keyClicks(window_->box(), text);
    }

    TestToolWindow& addTool(ToolKind kind)
    {
        others_.push_back(std::make_unique<TestToolWindow>(*context_, kind));
        return *others_.back();
    }

    bool enabled(ToolWindow::Command c) { return window_->commandEnabled(c); }

    std::unique_ptr<TestToolWindow> window_;
    std::vector<std::unique_ptr<TestToolWindow>> others_;
};

}  // namespace vantrel

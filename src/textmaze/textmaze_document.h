#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/app_settings.h"
#include "core/draw_list.h"
#include "core/file_result.h"
#include "core/print_surface.h"
#include "core/random.h"
#include "textmaze/textmaze_grid.h"
#include "textmaze/textmaze_maker.h"
#include "textmaze/textmaze_options.h"
#include "textmaze/textmaze_output.h"
#include "textmaze/textmaze_settings.h"

namespace vantrel {

// The restore point of the maze: the puzzle font, the settings, whether a maze
// existed and its cells, as they were when the maze was last drawn, opened or
// saved. It also keeps the text the maze was made from, so that a maze never
// comes back beside a text it does not spell.
struct MazeSnapshot {
    FontSpec puzzleFont;
    MazeSettings settings;
    bool puzzleExists = false;
    MazeGrid grid;
    std::string text;
};

// What the saved-state record compares before a save prompt.
struct MazeSavedState {
    std::string worksheetHeading;
    std::string answerHeading;
    FontSpec puzzleFont;
    FontSpec headingFont;
    bool puzzleExists = false;
    std::string text;
    MazeSettings settings;

    bool operator==(const MazeSavedState&) const = default;
};

// Edit > Undo's record: the document's name and its text before the edit.
struct MazeUndoPoint {
    std::string documentName;
    std::string text;
};

enum class MakeStartStatus { Started, NeedsOptions, Refused };

struct MakeStart {
    MakeStartStatus status = MakeStartStatus::Refused;
    std::string message;  // the refusal, lines joined by LF
};

struct MakeProgress {
    StepStatus state = StepStatus::Running;
    int attemptCount = 0;
    std::string message;        // the failure message, lines joined by LF
    bool mazeRestored = false;  // a failed or cancelled run brought an old maze back
};

// The Text Maze's document: the text as typed, the maze settings, the grid and
// whether it holds a made maze, the answer sheet's spacing, the snapshot, the
// saved state and the undo point. The fonts, headings, case mode and document
// state live in the process-wide AppSettings, which the document reads and
// writes; the case mode of `settings()` is AppSettings::caseMode.
//
// The window drives it: Make Puzzle calls startMaking and then makeAttempt at
// each timer tick until the run ends; every time it shows the maze it calls
// drawMaze, which records the snapshot that a failed or cancelled run and Undo
// go back to. Nothing here shows a message: operations return them.
class TextMazeDocument {
public:
    explicit TextMazeDocument(AppSettings& app) : app_(app) {}
    // A copy shares the AppSettings; restore() puts a copy's own data (text,
    // settings, maze, spacing, snapshot, saved state, undo point and the
    // options dialog's change flags) back, as a failed Open does. A run is
    // never copied: Open ends any run first.
    TextMazeDocument(const TextMazeDocument& copy);
    void restore(const TextMazeDocument& copy);

    // Input
    const std::string& text() const { return text_; }
    bool hasText() const { return !text_.empty(); }
    // The text box changed: the made maze no longer belongs to the text.
    void editText(std::string text);
    void recordUndo();
    bool undoAvailable() const { return undoAvailable_; }
    // The last open took a sibling's text longer than the maze's 400 and cut it.
    bool textCutOnOpen() const { return textCutOnOpen_; }
    // Printing and the text view coming back disable Undo until the next edit.
    void dropUndo() { undoAvailable_ = false; }
    // Takes back the last edit; true when a maze comes back with it.
    bool undo();

    // Window lifecycle
    void setUp(std::string_view handedText);
    void newDocument();
    // Leaving the tool: hands over the text as typed and empties the document.
    std::string leave();

    // Settings
    MazeSettings settings() const;
    void setSettings(const MazeSettings& settings);
    bool puzzleExists() const { return puzzleExists_; }
    const MazeGrid& grid() const { return grid_; }
    bool doubleSpace() const { return doubleSpace_; }
    void setDoubleSpace(bool on) { doubleSpace_ = on; }

    // Options dialog
    MazeOptionsInput optionsInput();
    MazeOptionsOutcome applyOptions(const MazeOptionsInput& input);
    // After the dialog has closed: what the window does; a discarded maze is
    // already discarded when this returns.
    OptionsAction afterOptions(bool puzzleViewShown);
    bool layoutChanged() const { return layoutChanged_; }
    bool appearanceChanged() const { return appearanceChanged_; }

    // Making
    MakeStart startMaking(Random& random);
    MakeProgress makeAttempt();
    void requestCancel();
    bool making() const { return maker_.has_value(); }
    MakeProgress makeToEnd();

    // Snapshot
    void takeSnapshot();
    bool restoreSnapshot();
    const std::optional<MazeSnapshot>& snapshot() const { return snapshot_; }

    // Files
    std::string fileBytes() const;
    // Writes the file; on failure the message, the document unchanged.
    FileResult saveTo(const std::string& path);
    // Reads a .txm file, or the text of a .txc or .txs file; the maze is shown
    // afterwards when puzzleExists().
    FileResult open(const std::string& path);
    FileResult openBytes(const std::string& path, std::string_view bytes);
    void recordSaved();
    // Sets `modified` when the document differs from the saved state.
    bool compareWithSaved();

    // Outputs
    MazePicture drawMaze(const TextMeasure& measure);
    std::string suggestedWorksheetHeading() const;
    std::string suggestedAnswerHeading() const;
    void printWorksheet(PrintSurface& surface) const;
    void printAnswers(PrintSurface& surface) const;
    std::string copyPuzzleText() const;

private:
    void clearDocument();
    MazeSavedState currentState() const;

    AppSettings& app_;
    std::string text_;
    MazeSettings settings_;
    MazeGrid grid_;
    bool puzzleExists_ = false;
    bool doubleSpace_ = false;

    std::optional<MazeSnapshot> snapshot_;
    MazeSavedState saved_;
    MazeUndoPoint undoPoint_;
    bool undoAvailable_ = false;
    bool textCutOnOpen_ = false;

    std::optional<MazeMaker> maker_;
    bool mazeExistedBeforeRun_ = false;
    bool runSpaced_ = false;
    bool layoutChanged_ = false;
    bool appearanceChanged_ = false;
};

}  // namespace vantrel

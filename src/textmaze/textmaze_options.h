#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/font_spec.h"
#include "textmaze/textmaze_settings.h"

namespace vantrel {

// The contents of the options dialog: the three boxes as typed (UTF-8) and
// the choices.
struct MazeOptionsInput {
    std::string acrossText;
    std::string downText;
    std::string fillText;  // empty for no fill
    CaseMode caseMode = CaseMode::AsTyped;
    bool spaced = false;
    bool boxed = false;
    FontSpec puzzleFont;
};

// The fill code the "Fill with:" box stands for: kNoFill when it is empty,
// else the cell code (mazeCellCode) of its first character when that is
// printable (isShownInCell: a Greek or Cyrillic letter as well); nullopt
// for a control character, which would break the grid's rows on screen and
// paper. The dialog reads such a box as no fill; the command line refuses it.
std::optional<std::int32_t> fillCodeOf(std::string_view fillText);

// The number a size box holds: its leading numeric part (leading spaces, an
// optional sign, digits and a fraction), rounded to a whole number; a box that
// starts with anything else reads as 0.
int readSizeBox(std::string_view text);

enum class OptionsField { None, Across, Down };

// What OK in the options dialog comes to. When refused the dialog stays open:
// `message` is the warning to show, or empty with `focus` naming the empty box
// that gets the focus after a beep. When accepted, `settings` and `puzzleFont`
// are the values to store, with the two change flags.
struct MazeOptionsOutcome {
    bool accepted = false;
    std::string message;
    OptionsField focus = OptionsField::None;
    MazeSettings settings;
    FontSpec puzzleFont;
    bool layoutChanged = false;
    bool appearanceChanged = false;
};

MazeOptionsOutcome checkMazeOptions(const MazeOptionsInput& input, const MazeSettings& current,
                                    const FontSpec& currentFont);

// The dialog's boxes and choices as they open on `settings`.
MazeOptionsInput mazeOptionsInput(const MazeSettings& settings, const FontSpec& puzzleFont);

// What the window does once the dialog has closed.
enum class OptionsAction { Nothing, DiscardMaze, MakeAgain, Redraw };

OptionsAction actionAfterOptions(bool puzzleExists, bool puzzleViewShown, bool layoutChanged, bool appearanceChanged);

}  // namespace vantrel

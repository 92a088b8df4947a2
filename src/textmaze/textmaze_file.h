#pragma once

#include <string>
#include <string_view>

#include "core/file_error.h"
#include "core/font_spec.h"
#include "core/input_rules.h"
#include "textmaze/textmaze_grid.h"
#include "textmaze/textmaze_settings.h"

namespace vantrel {

// Everything a ".txm" worksheet file stores.
struct MazeFileData {
    std::string text;
    FontSpec puzzleFont;
    FontSpec headingFont;
    bool puzzleExists = false;
    std::string answerHeading;
    std::string worksheetHeading;
    MazeSettings settings;
    MazeGrid grid;
    bool doubleSpace = false;
};

// The ".txm" file, one record per line: the text (quoted); the puzzle font's
// face, size, bold and italic; the heading font's likewise; puzzleExists; the
// answer heading and the worksheet heading (quoted); across and down, fill
// code and case, spaced and boxed, two numbers to a line with the second at
// column 15; then, only when a maze exists, cells 1 to across x down one code
// per line and last doubleSpace. A file without a maze has 15 lines.
std::string writeMazeFile(const MazeFileData& data);

// Reads a ".txm" file into `data` field by field, so that on failure the
// fields read before it keep their new values (the caller decides what a
// failed read leaves). A size, case or character code that no maze can have
// fails the read with FileErrorKind::BadContent before it is stored; nothing
// outside the grid's 400 cells is touched. A file without a maze may end
// after its 15th line or give doubleSpace on a 16th; when it ends, doubleSpace
// keeps the value `data` held. Returns FileErrorKind::None on success.
FileErrorKind readMazeFile(std::string_view bytes, MazeFileData& data);

// The text of a sibling text tool's file (".txc" or ".txs"), as
// readSiblingFileText reads it without asterisks, cut to the kMazeTextLimit
// characters the maze's text box holds; `cut`, when given, tells whether
// anything was cut off. A text too long for any box fails with BadContent and
// is left in `text` as read; a file with no text leaves `text` as it was.
FileErrorKind readSiblingText(std::string_view bytes, std::string& text, bool* cut = nullptr);

}  // namespace vantrel

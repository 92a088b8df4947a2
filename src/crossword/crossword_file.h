#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/app_settings.h"
#include "core/file_error.h"
#include "crossword/crossword_puzzle.h"

namespace vantrel {

// The .vnx worksheet file, and the two sibling files whose words the
// Crossword Maker takes in.
//
// .vnx: a number line with placedCount and clueMode; 25 groups of seven lines
// (row word, row clue, entryOfRow, entry clue, startCell, direction, placed);
// then, only when placedCount is not 0, the 400 cells (0 = empty), five empty
// lines where older files kept their heading lines, the answer heading, the
// two fonts, the two font sizes and the worksheet heading. Files of older
// releases end before the sizes and the worksheet heading; those values are
// then left as they were, and the worksheet heading is built from the five
// heading lines.
//
// A row word is written as a plain line unless it holds a comma or starts
// with a space (possible with extra characters): such a word is written as a
// quoted line, which every reader takes back whole.
//
// Values that cannot belong to a crossword (more than 25 placed words, a cell
// or start outside the grid, a direction other than across or down, an entry
// index out of range, a placed word running off the grid, a cell code above
// 255) fail the read like a file that ends early.
class CrosswordFile {
public:
    static constexpr const char* kReadErrorMessage = "Error opening file!";

    static std::string write(const CrosswordRows& rows, const CrosswordPuzzle& puzzle, const AppSettings& settings);

    // Reads by the last three characters of `path`: "vns" a Word Scrambler
    // file (words only, letters kept), "vnw" a Wordsearch file (words and
    // clues), anything else a crossword. The rows and puzzle are expected
    // empty; on failure what was read before it stays and the kind is
    // returned.
    static std::optional<FileErrorKind> read(std::string_view path, std::string_view bytes, CrosswordRows& rows,
                                             CrosswordPuzzle& puzzle, AppSettings& settings);
};

}  // namespace vantrel

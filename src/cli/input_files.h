#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_tool.h"

namespace vantrel::cli {

inline constexpr std::size_t kMaxWordRows = 25;

// A words or text file after parsing: on failure `error` says why, naming the
// line where there is one.
struct WordsFile {
    std::vector<WordRow> rows;
    std::string error;
};

struct TextFile {
    std::string text;
    std::string error;
};

// A words file: UTF-8, LF, CR LF or CR line ends, one row per line in row
// order, "word<TAB>clue" with the clue optional; an empty line is an empty
// row; a last line without a line end counts, a final line end adds no row.
// Lines after the 25th are ignored while they hold nothing but spaces and
// tabs; a 26th row with a word or a clue, malformed UTF-8, or a character
// Windows-1252 cannot hold is refused. A byte-order mark at the start is
// skipped.
WordsFile parseWordsFile(std::string_view utf8);

// A text file: UTF-8 with LF, CR LF or CR line ends, converted to
// Windows-1252 with CR LF line breaks; a byte-order mark at the start is
// skipped.
TextFile parseTextFile(std::string_view utf8);

// A heading given on the command line: UTF-8, a LF is a line break (CR LF in
// the text); nullopt-like failure through `error`.
TextFile parseHeadingText(std::string_view utf8);

}  // namespace vantrel::cli

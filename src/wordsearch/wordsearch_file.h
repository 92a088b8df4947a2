#pragma once

#include <string>
#include <string_view>

#include "core/file_error.h"
#include "wordsearch/wordsearch_document.h"

namespace vantrel {

// The .vnw worksheet file, and the words of the sibling .vns and .vnx files.
//
// A .vnw file is one number line (directions, letter case, size, word count,
// clue mode), 25 blocks of six lines (word, clue, sorted word, sorted clue,
// sort position, fitted) and, when a puzzle was saved (word count above 0),
// size x size cell lines (code and mark), five empty lines, the answer
// heading, the two fonts' names and styles, their sizes and the worksheet
// heading. The older layout has 20 five-line blocks without the sort position,
// the five lines hold the heading, and it ends after the fonts' styles.

inline constexpr const char* kCannotReadFile = "Cannot read file.";

// The document's members fileBytes, open, openBytes and saveTo
// (wordsearch_document.h) are written in wordsearch_file.cpp.

}  // namespace vantrel

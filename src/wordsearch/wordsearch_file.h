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

// The bytes of the file for the document as it stands. Without a made puzzle
// the word count is set to 0 first, so the puzzle part is left out.
std::string wordsearchFileBytes(WordsearchDocument& document);


struct WordsearchReadResult {
    FileErrorKind error = FileErrorKind::None;
    std::string message;  // the message to show; empty on success
    bool olderLayout = false;

    bool ok() const { return error == FileErrorKind::None; }
};

// Reads `bytes` as the file at `path` (its last three characters choose the
// layout) into the cleared document. On failure what was read stays, but
// the document holds no puzzle.
WordsearchReadResult readWordsearchBytes(WordsearchDocument& document, std::string_view bytes,
                                         std::string_view path);

// File > Open once the path is chosen: clears the document data, reads the
// file, sets `puzzleExists` when a puzzle was read, then the document name
// (own type only), `currentFolder`, `documentPath`, clears `modified` and
// records the saved state.
WordsearchReadResult openWordsearchFile(WordsearchDocument& document, const std::string& path);

struct WordsearchWriteResult {
    FileErrorKind error = FileErrorKind::None;
    std::string message;  // the writing message on failure

    bool ok() const { return error == FileErrorKind::None; }
};

// Save to `path` (already folder + name + ".vnw"): writes safely; on success
// sets `documentPath`, `documentName`, clears `modified` and records the saved
// state; on failure sets `saveCancelled` and leaves the rest as it was.
WordsearchWriteResult saveWordsearchFile(WordsearchDocument& document, const std::string& path);

}  // namespace vantrel

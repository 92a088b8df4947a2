#pragma once

#include <string>
#include <string_view>

#include "core/file_error.h"

namespace vantrel {

// The one reader of a text tool's file as a sibling tool opens it: of the
// .txm, .txc and .txs layouts a sibling takes only the first value, the text
// (a quoted string), and leaves the rest of the file unread. Each tool then
// applies its own policy to the text it gets: the Text Maze cuts it to its
// box, the Code Breaker takes it as it comes, the Text Scrambler keeps its
// own letter case and style out of it.

struct SiblingText {
    FileErrorKind error = FileErrorKind::None;
    // False when the file has no first value to read (the error says why);
    // `text` is then empty.
    bool read = false;
    // The text as a text box takes it (textFromFile). When it is longer than
    // kTextBoxLimit the read fails with BadContent and `text` holds the value
    // as stored, asterisks removed where asked.
    std::string text;
};

// With `withoutAsterisks` every "*" is removed before the text is taken, as
// the Text Maze and the Code Breaker take a text, so that the limit counts
// the text without them.
SiblingText readSiblingFileText(std::string_view bytes, bool withoutAsterisks);

}  // namespace vantrel

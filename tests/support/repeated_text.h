#pragma once

#include <cstddef>
#include <string>

#include "core/unicode_text.h"

namespace vantrel::testing_support {

// `piece` (UTF-8) over and over, cut to exactly `length` characters (code
// points): the longest word, clue or text a box takes, made from its widest
// letters.
inline std::string repeated(const std::string& piece, std::size_t length)
{
    const std::u32string cells = decodeUtf8(piece);
    std::u32string out;
    while (!cells.empty() && out.size() < length)
        out += cells;
    out.resize(length);
    return encodeUtf8(out);
}

}  // namespace vantrel::testing_support

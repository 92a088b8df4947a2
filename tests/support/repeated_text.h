#pragma once

#include <cstddef>
#include <string>

namespace vantrel::testing_support {

// `piece` over and over, cut to exactly `length` characters: the longest
// word, clue or text a box takes, made from its widest letters.
inline std::string repeated(const std::string& piece, std::size_t length)
{
    std::string out;
    while (out.size() < length)
        out += piece;
    out.resize(length);
    return out;
}

}  // namespace vantrel::testing_support

#pragma once

#include <array>
#include <cstdint>

#include "textmaze/textmaze_settings.h"

namespace vantrel {

// The maze: a fixed array of 400 cells numbered 1 to 400 in reading order.
// A grid of W columns uses cells 1 to W x H; cell n lies in row (n - 1) / W and
// column (n - 1) mod W. A cell holds the character (one code point) the path
// puts there, or 0 when the path does not pass through it.
class MazeGrid {
public:
    char32_t cell(int n) const { return cells_[static_cast<std::size_t>(n - 1)]; }
    void setCell(int n, char32_t code) { cells_[static_cast<std::size_t>(n - 1)] = code; }
    bool isEmpty(int n) const { return cell(n) == 0; }
    void clear() { cells_.fill(0); }

    bool operator==(const MazeGrid&) const = default;

private:
    std::array<char32_t, kMazeMaxCells> cells_{};
};

}  // namespace vantrel

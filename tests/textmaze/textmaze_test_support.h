#pragma once

#include <string>
#include <vector>

#include "textmaze/textmaze_grid.h"

namespace vantrel::testing_support {

// A grid drawn as rows of characters, '.' for an empty cell.
inline MazeGrid gridFromRows(const std::vector<std::string>& rows)
{
    MazeGrid grid;
    const int across = static_cast<int>(rows.front().size());
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < across; ++c) {
            const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (ch != '.')
                grid.setCell(r * across + c + 1, static_cast<std::uint8_t>(ch));
        }
    }
    return grid;
}

inline std::vector<std::string> rowsOf(const MazeGrid& grid, int across, int down)
{
    std::vector<std::string> rows;
    for (int r = 0; r < down; ++r) {
        std::string row;
        for (int c = 0; c < across; ++c) {
            const int n = r * across + c + 1;
            row += grid.isEmpty(n) ? '.' : static_cast<char>(grid.cell(n));
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace vantrel::testing_support

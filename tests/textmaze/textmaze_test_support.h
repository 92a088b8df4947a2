/*
 * Converts between a MazeGrid and rows of UTF-8 text, so tests can write a grid as a picture.
 * gridFromRows sets each non-'.' character into its cell, and rowsOf reads cells back the same
 * way, writing '.' for empty ones.
 */
#pragma once

#include <string>
#include <vector>

#include "core/unicode_text.h"
#include "textmaze/textmaze_grid.h"

namespace vantrel::testing_support {

// A grid drawn as rows of characters (UTF-8), '.' for an empty cell.
inline MazeGrid gridFromRows(const std::vector<std::string>& rows)
{
    MazeGrid grid;
    // The first row sets the width, so rows must not be empty and each row needs at least that
    // many decoded characters.
    const int across = static_cast<int>(decodeUtf8(rows.front()).size());
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const std::u32string row = decodeUtf8(rows[static_cast<std::size_t>(r)]);
        for (int c = 0; c < across; ++c) {
            const char32_t ch = row[static_cast<std::size_t>(c)];
            // Cells are numbered from 1, row by row: in a 20-wide grid, row 1 column 2 is cell
            // 1*20 + 2 + 1 = 23.
            if (ch != U'.')
                grid.setCell(r * across + c + 1, ch);
        }
    }
    return grid;
}

inline std::vector<std::string> rowsOf(const MazeGrid& grid, int across, int down)
{
    std::vector<std::string> rows;
    for (int r = 0; r < down; ++r) {
        std::u32string row;
        for (int c = 0; c < across; ++c) {
            // This is the same numbering as gridFromRows, so rowsOf(gridFromRows(rows), across,
            // down) gives back rows of that width.
            const int n = r * across + c + 1;
            row += grid.isEmpty(n) ? U'.' : grid.cell(n);
        }
        rows.push_back(encodeUtf8(row));
    }
    return rows;
}

}  // namespace vantrel::testing_support

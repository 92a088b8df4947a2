#pragma once

#include <cstdint>

#include "core/case_rules.h"

namespace vantrel {

inline constexpr int kMazeMaxSide = 20;
inline constexpr int kMazeMinSide = 2;
inline constexpr int kMazeMinCells = 16;
inline constexpr int kMazeMaxCells = 400;
inline constexpr std::int32_t kNoFill = 32;

// The Text Maze's choices: the grid is `across` columns by `down` rows (each
// 2 to 20, with 16 to 400 cells); empty cells show the character whose cell
// code (cellCode: its Windows-1252 code where it has one) is `fillCode` (32,
// a space, means no fill). `caseMode` mirrors the process-wide case
// setting; the document keeps the two in step. `boxed` only applies to the
// Spaced layout.
struct MazeSettings {
    std::int16_t across = 20;
    std::int16_t down = 20;
    std::int32_t fillCode = kNoFill;
    CaseMode caseMode = CaseMode::AsTyped;  // shown, printed and copied; the text is never changed
    bool spaced = false;
    bool boxed = false;

    int cellCount() const { return across * down; }
    bool operator==(const MazeSettings&) const = default;
};

// True when a grid of `across` x `down` is one a maze can have.
inline bool mazeSizeValid(int across, int down)
{
    return across >= kMazeMinSide && down >= kMazeMinSide && across <= kMazeMaxSide && down <= kMazeMaxSide &&
           across * down >= kMazeMinCells && across * down <= kMazeMaxCells;
}

}  // namespace vantrel

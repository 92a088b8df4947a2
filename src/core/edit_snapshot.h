#pragma once

#include <array>
#include <string>

namespace vantrel {

// The one-level undo record of a word tool's list: the 25 words and 25 clues
// as they were before the edit burst began, whether a puzzle existed then,
// and `undoBox`, the box (0 to 24 a word box, 25 to 49 a clue box) that
// takes the focus after Undo.
struct EditSnapshot {
    std::array<std::string, 25> words;
    std::array<std::string, 25> clues;
    bool puzzleExists = false;
    int undoBox = 0;
};

}  // namespace vantrel

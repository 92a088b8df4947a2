#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/random.h"
#include "core/step_status.h"
#include "textmaze/textmaze_grid.h"
#include "textmaze/textmaze_settings.h"

namespace vantrel {

// The letters a maze is made of, one code point a cell: the text's letters
// (Latin, Greek and Cyrillic) in order and case as typed; with extra
// characters allowed every printable character of the text, spaces and
// punctuation included, with each line break (CR LF, or a lone CR or LF) and
// each tab as one space and no control character: the cells hold only what
// shows as itself. `text` is UTF-8.
std::u32string prepareLetters(std::string_view text, bool extraCharsAllowed);

// Why `letterCount` letters cannot go into a grid of the given size, in the
// words of the refusal ("Text too short!", ...); nullopt when they may.
std::optional<std::string> lettersRefusal(int letterCount, int across, int down);

// The four directions of a step of the path, in the order the search cycles
// through them.
enum class MazeDirection { Right = 1, Left = 2, Down = 3, Up = 4 };

// Whether the path may go from cell `from` one step in `direction` in a grid
// of `across` x `down`: the target must be inside the grid and empty; in the
// Spaced layout its other three neighbours inside the grid must be empty too,
// so that the path never runs alongside itself. Diagonals are not looked at.
bool canMove(const MazeGrid& grid, int across, int down, bool spaced, int from, MazeDirection direction);

// One attempt at laying `letters` as a path from cell 1 into `grid`: each next
// letter takes a random starting direction and then the first direction of the
// cycle right, left, down, up that `canMove` allows. The attempt gives up as
// soon as a letter has no way on; nothing is retried within it. Clears all 400
// cells first. Returns true when every letter is placed.
bool makeMazeAttempt(MazeGrid& grid, std::u32string_view letters, int across, int down, bool spaced, Random& random);

// The making of one maze as a stepper: each step() is one tick of the window's
// timer and runs one attempt on the grid it was given. The run fails on the
// 1001st step (after 1000 failed attempts) and ends at the first step after a
// cancel request. On success the grid holds the path: the letters' codes in
// the cells along it and 0 everywhere else. On failure or cancel the grid holds
// whatever the last attempt left, for the caller to replace.
class MazeMaker {
public:
    static constexpr int kAttemptLimit = 1000;

    MazeMaker(MazeGrid& grid, std::u32string letters, int across, int down, bool spaced, Random& random)
        : grid_(grid), letters_(std::move(letters)), across_(across), down_(down), spaced_(spaced), random_(random)
    {
    }

    StepStatus step();
    void requestCancel() { cancelRequested_ = true; }

    StepStatus status() const { return status_; }
    int attemptCount() const { return attemptCount_; }

private:
    MazeGrid& grid_;
    std::u32string letters_;
    int across_;
    int down_;
    bool spaced_;
    Random& random_;
    int attemptCount_ = 0;
    bool cancelRequested_ = false;
    StepStatus status_ = StepStatus::Running;
};

}  // namespace vantrel

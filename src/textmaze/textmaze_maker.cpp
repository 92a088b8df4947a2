/*
 * Turns UTF-8 text into the letters of a maze, checks whether they fit the chosen grid, and lays
 * them on the grid as a random path that starts at cell 1. prepareLetters produces the letters,
 * lettersRefusal judges their count, and a MazeMaker holds them. Each call to MazeMaker::step runs
 * makeMazeAttempt once on the caller's grid. That attempt asks canMove about each step, then
 * writes the letter into the grid and draws from the shared Random.
 */
#include "textmaze/textmaze_maker.h"

#include "core/input_rules.h"
#include "core/unicode_text.h"

namespace vantrel {

std::u32string prepareLetters(std::string_view utf8, bool extraCharsAllowed)
{
    const std::u32string text = decodeUtf8(utf8);
    std::u32string letters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (isTextLetter(c)) {
            letters += c;
            continue;
        }
        if (!extraCharsAllowed)
            continue;
        // A line break or a tab would break the grid's rows wherever the maze
        // is shown, copied or printed: on the path it is a space, as between
        // two words. A cell holding 0 is empty, so no control character (a
        // NUL among them) ever stands on the path.
        if (c == U'\r' || c == U'\n') {
            // CR LF counts as one break, so skipping the LF keeps it from adding a second space:
            // "a\r\nb" gives "a b", while "a\n\nb" gives two spaces.
            if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
                ++i;
            letters += U' ';
        } else if (c == U'\t') {
            letters += U' ';
        } else if (isPrintableCharacter(c)) {
            letters += c;
        }
    }
    return letters;
}

std::optional<std::string> lettersRefusal(int letterCount, int across, int down)
{
    if (letterCount <= 5)
        return "Text too short!";
    if (letterCount > kMazeMaxCells)
        return "Text too long!";
    // This runs only after the count limits have passed. A 10 x 10 box with 120 letters is told to
    // try a larger box, because 100 is below kMazeMaxCells; a full-size box can only be told to
    // shorten the text.
    if (across * down < letterCount) {
        std::string message = "There is not enough space for your text.\n";
        message +=
            across * down == kMazeMaxCells ? "Try shortening the text." : "Try a larger box or shorten the text.";
        return message;
    }
    return std::nullopt;
}

bool canMove(const MazeGrid& grid, int across, int down, bool spaced, int from, MazeDirection direction)
{
    const int w = across;
    const int cells = across * down;
    // The edge tests work on 1-based cell numbers. With w = 5, cell 10 is rightmost (10 % 5 == 0)
    // and cell 6 is leftmost (6 % 5 == 1). When w == 1, n % 1 is always 0, so only the w == 1 term
    // makes a cell leftmost.
    auto rightmost = [w](int n) { return n % w == 0; };
    auto leftmost = [w](int n) { return n % w == 1 || w == 1; };
    auto topRow = [w](int n) { return n <= w; };
    auto bottomRow = [w, cells](int n) { return n > cells - w; };
    auto empty = [&grid](int n) { return grid.isEmpty(n); };

    int target = 0;
    switch (direction) {
    case MazeDirection::Right:
        if (rightmost(from))
            return false;
        target = from + 1;
        break;
    case MazeDirection::Left:
        if (leftmost(from))
            return false;
        target = from - 1;
        break;
    case MazeDirection::Down:
        if (bottomRow(from))
            return false;
        target = from + w;
        break;
    case MazeDirection::Up:
        if (topRow(from))
            return false;
        target = from - w;
        break;
    }
    // A filled target is already on the path, so the path can never cross or reuse a cell.
    if (!empty(target))
        return false;
    if (!spaced)
        return true;

    // The neighbours of the target other than the cell the path comes from.
    const bool rightFree = rightmost(target) || empty(target + 1);
    const bool leftFree = leftmost(target) || empty(target - 1);
    const bool belowFree = bottomRow(target) || empty(target + w);
    const bool aboveFree = topRow(target) || empty(target - w);
    // Each case leaves out the neighbour on the side the step came from, which is the filled from
    // cell. For Right, target - 1 == from, so leftFree is not tested.
    switch (direction) {
    case MazeDirection::Right:
        return rightFree && belowFree && aboveFree;
    case MazeDirection::Left:
        return leftFree && belowFree && aboveFree;
    case MazeDirection::Down:
        return belowFree && rightFree && leftFree;
    case MazeDirection::Up:
        return rightFree && leftFree && aboveFree;
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

bool makeMazeAttempt(MazeGrid& grid, std::u32string_view letters, int across, int down, bool spaced, Random& random)
{
    // Cells left by an earlier failed attempt are wiped, so each attempt starts on an empty grid.
    grid.clear();
    if (letters.empty())
        return false;
    grid.setCell(1, letters[0]);
    int current = 1;
    // Indexed by the enum's values 1 to 4, with index 0 unused: Right +1, Left -1, Down +across,
    // Up -across.
    const int step[5] = {0, 1, -1, across, -across};
    for (std::size_t i = 1; i < letters.size(); ++i) {
        // Adding 1 shifts the draw onto the enum's values, which start at 1.
        int direction = 1 + random.below(4);
        bool moved = false;
        // Four tries visit each direction once. direction % 4 + 1 wraps 4 to 1, so a start at Down
        // (3) tries 3, 4, 1, 2.
        for (int tries = 0; tries < 4 && !moved; ++tries) {
            if (canMove(grid, across, down, spaced, current, static_cast<MazeDirection>(direction))) {
                current += step[direction];
                grid.setCell(current, letters[i]);
                moved = true;
            } else {
                direction = direction % 4 + 1;
            }
        }
        // There is no backtracking: one stranded letter fails the whole attempt.
        if (!moved)
            return false;
    }
    return true;
}

StepStatus MazeMaker::step()
{
    // Once Finished, Failed or Cancelled, further calls run no attempt and return the same status.
    if (status_ != StepStatus::Running)
        return status_;
    // The counter rises before the checks, so the 1001st call fails without an attempt. A cancel
    // is seen only after the limit check and before the attempt.
    ++attemptCount_;
    if (attemptCount_ > kAttemptLimit)
        status_ = StepStatus::Failed;
    else if (cancelRequested_)
        status_ = StepStatus::Cancelled;
    else if (makeMazeAttempt(grid_, letters_, across_, down_, spaced_, random_))
        status_ = StepStatus::Finished;
    return status_;
}

}  // namespace vantrel

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/random.h"
#include "crossword/crossword_puzzle.h"

namespace vantrel {

// The search that goes on when the maker's attempts end short of laying every
// word. It starts from the best attempt and improves it by a large
// neighbourhood search, in slices the window's timer can interleave:
//
//   - a layout is the grid plus, for every entry, where it lies (start cell
//     and direction) or that it does not lie; the grid is always rebuilt from
//     the placements, so taking a word out is exact;
//   - a word is laid only where the maker's own tests would lay it: through
//     at least one occupied cell of the same letter, with empty cells before
//     and after it, and every new letter without a letter beside it across
//     the word's direction; the best such position scores the most crossings,
//     then the least growth of the bounding box, with a random tie-break;
//   - one move takes one or two laid words out (never one whose removal
//     splits the crossword or leaves two letters touching without a word),
//     lays the missing words where they now fit, and lays the removed words
//     again where they fit; a move is kept when it lays at least as many words
//     as before, so the search walks across plateaus;
//   - after many moves without a better layout it starts again from a fresh
//     greedy layout (words ordered longest first with a shuffle among equals).
//
// The best layout seen is kept: more words, then more crossings, then the
// smaller bounding box. The work is counted in moves and positions weighed,
// not in time, so a seeded run gives the same crossword on any machine.
class CrosswordSearch {
public:
    // Moves made per step(), and the budget of the whole search: a number of
    // moves, and a number of positions weighed (about 30,000 per millisecond
    // on a desktop of 2024), which stops lists of long words, whose moves
    // cost more, in a fraction of a second.
    static constexpr int kMovesPerStep = 25;
    static constexpr int kMaxMoves = 8000;
    static constexpr long kMaxWork = 6'000'000;

    // `start` is the best attempt; `rows` gives the words of its entries.
    CrosswordSearch(const CrosswordPuzzle& start, const CrosswordRows& rows);

    // One slice of moves. Returns true when the search is over: every word
    // that can cross another is laid, or the budget is spent.
    bool step(Random& random);

    // Nothing more to gain (every word that can cross another lies) or the
    // budget is spent.
    bool over() const { return best_.placed >= reachable_ || moves_ >= kMaxMoves || work_ >= kMaxWork; }

    // The best layout so far as a crossword, in the start's entry order.
    CrosswordPuzzle best() const;
    int bestPlaced() const { return best_.placed; }
    int movesMade() const { return moves_; }
    // Positions weighed so far: the measure of work that bounds the search.
    long workDone() const { return work_; }
    // Entries that share no letter with any other entry: no layout of two or
    // more words can hold them.
    const std::vector<bool>& isolated() const { return isolated_; }

    struct Placement {
        bool placed = false;
        int start = 0;
        int direction = kCrosswordAcross;
    };
    struct Layout {
        CrosswordGrid grid{};
        std::vector<Placement> at;
        int placed = 0;
    };

    // Crossings (cells shared by an across and a down word) and the bounding
    // box of a layout, for the comparisons.
    static int crossingsOf(const CrosswordGrid& grid, const std::vector<CrosswordCodes>& words,
                           const std::vector<Placement>& at);

private:
    bool better(const Layout& a, const Layout& b) const;
    void rebuild(Layout& layout) const;
    bool consistent(const Layout& layout) const;
    bool layBest(Layout& layout, int entry, Random& random) const;
    void fill(Layout& layout, std::vector<int> order, Random& random) const;
    void greedy(Layout& layout, Random& random) const;
    // The words that stand in the way of `entry` at one of its crossing
    // positions with the fewest of them (up to 3), drawn among equals.
    std::vector<int> blockers(const Layout& layout, int entry, Random& random) const;
    void move(Random& random);

    CrosswordPuzzle start_;
    std::vector<std::string> gridWords_;  // grid case, by entry
    std::vector<CrosswordCodes> words_;   // their letters' codes
    std::vector<bool> isolated_;
    int reachable_ = 0;  // the most words a layout can hold
    Layout current_;
    Layout best_;
    int moves_ = 0;
    mutable long work_ = 0;
    int sinceBetter_ = 0;
};

}  // namespace vantrel

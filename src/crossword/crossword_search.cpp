/*
 * Improves a crossword layout by repeated remove-and-refill moves, and counts its work so a run
 * can stop on a fixed budget. The constructor reads each entry's word in grid case, marks the
 * entries that share no letter with any other, and rebuilds current_ and best_ from the start
 * puzzle's placements. step() runs move() in slices. Each move either restarts from greedy() or
 * takes words out (those blocking a missing word, or random ones), rebuilds the grid, checks it
 * with consistent(), and lays words back through fill() and layBest(). better() ranks layouts, and
 * best() turns best_ back into a puzzle.
 */
#include "crossword/crossword_search.h"

#include <algorithm>
#include <bitset>

#include "crossword/crossword_maker.h"

namespace vantrel {

namespace {

// Cells are numbered row by row, so cell c lies in row c / kSide and column c % kSide.
constexpr int kSide = kCrosswordSide;
// Moves without a better layout before the search starts again from a fresh
// greedy layout.
constexpr int kRestartAfter = 400;

// The index distance between consecutive letters of a word: the next column for across, the next
// row for down.
int stepOf(int direction)
{
    return direction == kCrosswordAcross ? 1 : kSide;
}

// Whether `word` may lie from `start` in `direction` by the maker's rules, and
// how many of its cells it would share with the letters already there: -1 when
// it may not. A word must share at least one cell unless the grid is empty.
int fitAt(const CrosswordGrid& grid, const CrosswordCodes& word, int start, int direction)
{
    const int length = static_cast<int>(word.size());
    if (length == 0 || start < 0 || start >= kCrosswordCells)
        return -1;
    const int row = start / kSide;
    const int col = start % kSide;
    const bool across = direction == kCrosswordAcross;
    const int along = across ? col : row;
    // The word must end inside its line: a word of length 5 starting at column kSide - 4 would
    // need column kSide, so it is refused.
    if (along + length > kSide)
        return -1;
    const int step = stepOf(direction);
    const int side = across ? kSide : 1;  // the neighbours beside each letter
    // The word's row (across) or column (down), used to tell whether a neighbour beside a letter
    // would lie off the grid.
    const int across0 = across ? row : col;
    // The cells just before the start and just after the end must be empty, or the word would run
    // on into letters already there and make a longer run.
    if (along > 0 && grid[static_cast<std::size_t>(start - step)] != 0)
        return -1;
    if (along + length < kSide && grid[static_cast<std::size_t>(start + length * step)] != 0)
        return -1;
    int shared = 0;
    for (int k = 0; k < length; ++k) {
        const int t = start + k * step;
        const std::int32_t have = grid[static_cast<std::size_t>(t)];
        const std::int32_t ch = word[static_cast<std::size_t>(k)];
        // A cell already holding the same letter is a crossing. Its side neighbours are not
        // tested, because the crossing word's own letters sit there.
        if (have == ch) {
            ++shared;
            continue;
        }
        // A different letter in the cell makes the position impossible.
        if (have != 0)
            return -1;
        // A new letter needs empty cells on both sides across the word's direction, or two letters
        // would touch without a word between them.
        if (across0 > 0 && grid[static_cast<std::size_t>(t - side)] != 0)
            return -1;
        if (across0 < kSide - 1 && grid[static_cast<std::size_t>(t + side)] != 0)
            return -1;
    }
    // Zero means the word fits but crosses nothing; layBest refuses that, so the rule of sharing a
    // cell is kept by the caller.
    return shared;
}

// Writes the codes along the direction without testing the cells, so the caller must choose a
// valid position first; on a crossing cell it rewrites the same letter.
void write(CrosswordGrid& grid, const CrosswordCodes& word, int start, int direction)
{
    const int step = stepOf(direction);
    for (std::size_t k = 0; k < word.size(); ++k)
        grid[static_cast<std::size_t>(start + static_cast<int>(k) * step)] = word[k];
}

// The distinct letters of a word: the codes of Windows-1252 in a bitset, the
// rest (Greek, Cyrillic, Latin beyond Windows-1252) in a short list.
class LetterSet {
public:
    // Codes below 256 set a bit. Any other code is appended once, since has() finds one already
    // listed.
    explicit LetterSet(const CrosswordCodes& word)
    {
        for (const std::int32_t code : word) {
            if (code >= 0 && code < 256)
                low_.set(static_cast<std::size_t>(code));
            else if (!has(code))
                high_.push_back(code);
        }
    }
    bool has(std::int32_t code) const
    {
        if (code >= 0 && code < 256)
            return low_.test(static_cast<std::size_t>(code));
        return std::find(high_.begin(), high_.end(), code) != high_.end();
    }
    // Whether the two words have a letter in common: a bitset intersection for the low codes, then
    // a scan of this word's other codes through other.has().
    bool meets(const LetterSet& other) const
    {
        return (low_ & other.low_).any() ||
               std::any_of(high_.begin(), high_.end(), [&](std::int32_t code) { return other.has(code); });
    }

private:
    // One bit for each code below 256 present in the word.
    std::bitset<256> low_;
    // The word's codes outside 0..255, without duplicates, in order of first appearance.
    std::vector<std::int32_t> high_;
};

// The bounding box of a set of cells. It starts inverted, with top at kSide and bottom at -1, so
// the first add() sets all four sides.
struct Box {
    int top = kSide;
    int left = kSide;
    int bottom = -1;
    int right = -1;

    void add(int cell)
    {
        top = std::min(top, cell / kSide);
        bottom = std::max(bottom, cell / kSide);
        left = std::min(left, cell % kSide);
        right = std::max(right, cell % kSide);
    }
    // Zero for an empty box; rows 2..4 and columns 5..9 give 3 * 5 = 15 cells.
    int area() const { return bottom < 0 ? 0 : (bottom - top + 1) * (right - left + 1); }
};

// Scans every cell, so the box covers all letters whichever words they came from.
Box boxOf(const CrosswordGrid& grid)
{
    Box box;
    for (int c = 0; c < kCrosswordCells; ++c) {
        if (grid[static_cast<std::size_t>(c)] != 0)
            box.add(c);
    }
    return box;
}

}  // namespace

CrosswordSearch::CrosswordSearch(const CrosswordPuzzle& start, const CrosswordRows& rows) : start_(start)
{
    const int count = start.wordCount;
    // Every entry starts with an empty word. An entry whose row supplies no word stays empty; an
    // empty word is never laid and shares no letter.
    words_.assign(static_cast<std::size_t>(count), CrosswordCodes());
    gridWords_.assign(static_cast<std::size_t>(count), std::string());
    // One case language serves the whole list, so every word is converted to grid case the same
    // way.
    const CaseLanguage language = CrosswordMaker::caseLanguageOf(rows);
    for (int row = 0; row < kCrosswordRows; ++row) {
        if (!crosswordTakesWord(rows[static_cast<std::size_t>(row)].word))
            continue;
        // entryOfRow links a row to its entry; a row without a valid entry index is passed over.
        const int e = start.entryOfRow[static_cast<std::size_t>(row)];
        if (e >= 0 && e < count) {
            gridWords_[static_cast<std::size_t>(e)] =
                CrosswordMaker::toGridCase(rows[static_cast<std::size_t>(row)].word, language);
            words_[static_cast<std::size_t>(e)] = crosswordCodes(gridWords_[static_cast<std::size_t>(e)]);
        }
    }
    std::vector<LetterSet> letters;
    for (int e = 0; e < count; ++e)
        letters.emplace_back(words_[static_cast<std::size_t>(e)]);
    // An entry stays isolated until some other entry shares a letter with it; the inner loop stops
    // as soon as one is found.
    isolated_.assign(static_cast<std::size_t>(count), true);
    for (int a = 0; a < count; ++a) {
        for (int b = 0; b < count && isolated_[static_cast<std::size_t>(a)]; ++b) {
            if (a != b && letters[static_cast<std::size_t>(a)].meets(letters[static_cast<std::size_t>(b)]))
                isolated_[static_cast<std::size_t>(a)] = false;
        }
    }
    // The most words a layout can hold: every entry that shares a letter, or 1 when none do, since
    // a single word can lie alone; it is 0 only with no entries. Five entries of which 3 share
    // letters give 3; five entries sharing none give 1.
    reachable_ = std::max(1, static_cast<int>(std::count(isolated_.begin(), isolated_.end(), false)));
    if (count == 0)
        reachable_ = 0;

    // Placements are copied from the start puzzle's laid entries; the other entries stay unplaced.
    current_.at.assign(static_cast<std::size_t>(count), Placement{});
    for (int e = 0; e < count; ++e) {
        const CrosswordEntry& entry = start.entries[static_cast<std::size_t>(e)];
        if (entry.placed)
            current_.at[static_cast<std::size_t>(e)] = Placement{true, entry.startCell, entry.direction};
    }
    // The grid is rebuilt from these placements rather than copied, so grid and placements agree
    // from the first move.
    rebuild(current_);
    best_ = current_;
}

int CrosswordSearch::crossingsOf(const CrosswordGrid& grid, const std::vector<CrosswordCodes>& words,
                                 const std::vector<Placement>& at)
{
    std::array<std::uint8_t, kCrosswordCells> by{};  // bit 0 across, bit 1 down
    // Marks each cell with the directions of the words lying through it; the loop stops at the
    // shorter of the two vectors.
    for (std::size_t e = 0; e < at.size() && e < words.size(); ++e) {
        if (!at[e].placed)
            continue;
        const int step = stepOf(at[e].direction);
        for (std::size_t k = 0; k < words[e].size(); ++k)
            by[static_cast<std::size_t>(at[e].start + static_cast<int>(k) * step)] |=
                at[e].direction == kCrosswordAcross ? 1 : 2;
    }
    int crossings = 0;
    // A crossing is a lettered cell marked both across and down. An across word and a down word
    // sharing one cell give by == 3 there and count 1.
    for (int c = 0; c < kCrosswordCells; ++c)
        crossings += (grid[static_cast<std::size_t>(c)] != 0 && by[static_cast<std::size_t>(c)] == 3) ? 1 : 0;
    return crossings;
}

// Ranks by more laid words, then more crossings, then the smaller bounding box. Equal layouts give
// false, so a tie never replaces best_.
bool CrosswordSearch::better(const Layout& a, const Layout& b) const
{
    if (a.placed != b.placed)
        return a.placed > b.placed;
    const int ca = crossingsOf(a.grid, words_, a.at);
    const int cb = crossingsOf(b.grid, words_, b.at);
    if (ca != cb)
        return ca > cb;
    return boxOf(a.grid).area() < boxOf(b.grid).area();
}

void CrosswordSearch::rebuild(Layout& layout) const
{
    // Clears the grid and writes every placed word again in entry order, recounting placed; words_
    // and at share the entry index.
    layout.grid.fill(0);
    layout.placed = 0;
    for (std::size_t e = 0; e < layout.at.size(); ++e) {
        if (!layout.at[e].placed)
            continue;
        write(layout.grid, words_[e], layout.at[e].start, layout.at[e].direction);
        ++layout.placed;
    }
}

// Every run of two or more letters along a row (column) is exactly one laid
// across (down) word, and the laid words hang together through shared cells.
bool CrosswordSearch::consistent(const Layout& layout) const
{
    std::array<std::int16_t, kCrosswordCells> acrossEnd{};  // start cell -> longest length + 1
    std::array<std::int16_t, kCrosswordCells> downEnd{};
    std::array<std::int16_t, kCrosswordCells> owner{};  // a word through the cell, + 1
    // Union-find over entries: words that share a cell end up in one set.
    std::vector<int> parent(layout.at.size());
    for (std::size_t e = 0; e < parent.size(); ++e)
        parent[e] = static_cast<int>(e);
    const auto find = [&](int x) {
        while (parent[static_cast<std::size_t>(x)] != x) {
            int& up = parent[static_cast<std::size_t>(x)];
            up = parent[static_cast<std::size_t>(up)];  // halve the path
            x = up;
        }
        return x;
    };
    for (std::size_t e = 0; e < layout.at.size(); ++e) {
        const Placement& p = layout.at[e];
        if (!p.placed)
            continue;
        const int length = static_cast<int>(words_[e].size());
        auto& ends = p.direction == kCrosswordAcross ? acrossEnd : downEnd;
        auto& end = ends[static_cast<std::size_t>(p.start)];
        // Keeps the longest word starting at a cell in each direction, stored as length + 1 so
        // that 0 means none.
        end = static_cast<std::int16_t>(std::max<int>(end, length + 1));
        const int step = stepOf(p.direction);
        for (int k = 0; k < length; ++k) {
            auto& o = owner[static_cast<std::size_t>(p.start + k * step)];
            // The first word through a cell records itself. A later word joins its set with the
            // recorded word's set, since the two share this cell.
            if (o == 0)
                o = static_cast<std::int16_t>(e + 1);
            else
                parent[static_cast<std::size_t>(find(static_cast<int>(e)))] = find(o - 1);
        }
    }
    // Each row and column is cut into maximal runs of letters. A run of 4 starting at cell c
    // passes only when the longest word of that direction starting at c has length 4, stored as 5.
    for (int line = 0; line < kSide; ++line) {
        for (const bool across : {true, false}) {
            int k = 0;
            while (k < kSide) {
                const auto cellAt = [&](int i) { return across ? line * kSide + i : i * kSide + line; };
                if (layout.grid[static_cast<std::size_t>(cellAt(k))] == 0) {
                    ++k;
                    continue;
                }
                int end = k;
                while (end < kSide && layout.grid[static_cast<std::size_t>(cellAt(end))] != 0)
                    ++end;
                // A single letter belongs to a word in the other direction and needs no word of
                // its own here.
                if (end - k >= 2) {
                    const auto& ends = across ? acrossEnd : downEnd;
                    if (ends[static_cast<std::size_t>(cellAt(k))] != end - k + 1)
                        return false;
                }
                k = end;
            }
        }
    }
    // All placed words must lie in one set; an empty layout or a single word passes.
    int root = -1;
    for (std::size_t e = 0; e < layout.at.size(); ++e) {
        if (!layout.at[e].placed)
            continue;
        const int r = find(static_cast<int>(e));
        if (root < 0)
            root = r;
        else if (r != root)
            return false;
    }
    return true;
}

bool CrosswordSearch::layBest(Layout& layout, int entry, Random& random) const
{
    const CrosswordCodes& word = words_[static_cast<std::size_t>(entry)];
    const int length = static_cast<int>(word.size());
    // An empty word is never laid.
    if (length == 0)
        return false;
    // On an empty grid no crossing is possible, so the word is written without fitAt: across, in a
    // row of 8 plus random.below(4), centred by (kSide - length) / 2.
    if (layout.placed == 0) {
        // The first word lies across the middle, as the maker lays it.
        const int start = (8 + random.below(4)) * kSide + (kSide - length) / 2;
        write(layout.grid, word, start, kCrosswordAcross);
        layout.at[static_cast<std::size_t>(entry)] = Placement{true, start, kCrosswordAcross};
        layout.placed = 1;
        return true;
    }
    const LetterSet letters(word);
    const Box box = boxOf(layout.grid);
    const int area = box.area();
    double bestScore = -1e9;
    int bestStart = -1;
    int bestDirection = kCrosswordAcross;
    // Every occupied cell whose letter the word contains is an anchor. Every position q of that
    // letter in the word gives a start in each direction.
    for (int c = 0; c < kCrosswordCells; ++c) {
        const std::int32_t have = layout.grid[static_cast<std::size_t>(c)];
        if (have <= 0 || !letters.has(have))
            continue;
        for (int q = 0; q < length; ++q) {
            if (word[static_cast<std::size_t>(q)] != have)
                continue;
            for (const int direction : {static_cast<int>(kCrosswordAcross), static_cast<int>(kCrosswordDown)}) {
                const bool across = direction == kCrosswordAcross;
                const int along = across ? c % kSide : c / kSide;
                // The start would fall before the beginning of the line.
                if (along - q < 0)
                    continue;
                // The start that puts word[q] on cell c; fitAt tests the rest, including the far
                // end.
                const int start = c - q * stepOf(direction);
                // Each position weighed adds to work_, which is mutable so this const method can
                // count toward the budget.
                ++work_;
                const int shared = fitAt(layout.grid, word, start, direction);
                // Refused positions (-1) and positions that cross nothing (0) are skipped.
                if (shared < 1)
                    continue;
                Box grown = box;
                grown.add(start);
                grown.add(start + (length - 1) * stepOf(direction));
                // Ten points per shared cell, less 0.05 per cell of bounding-box growth, plus
                // random.next() times 3 as a tie-break. One more crossing outweighs up to 200
                // cells of growth; two crossings that grow the box by 6 cells score 20 - 0.3 =
                // 19.7 before the random part.
                const double score = shared * 10.0 - (grown.area() - area) * 0.05 + random.next() * 3.0;
                if (score > bestScore) {
                    bestScore = score;
                    bestStart = start;
                    bestDirection = direction;
                }
            }
        }
    }
    // With no crossing position the layout is left unchanged, and fill() may try the word again
    // once other words are laid.
    if (bestStart < 0)
        return false;
    write(layout.grid, word, bestStart, bestDirection);
    layout.at[static_cast<std::size_t>(entry)] = Placement{true, bestStart, bestDirection};
    ++layout.placed;
    return true;
}

// Passes over order until a whole pass lays nothing, since a word laid late can give an earlier
// skipped word a letter to cross. Each pass either lays a word or ends the loop, so the loop ends.
void CrosswordSearch::fill(Layout& layout, std::vector<int> order, Random& random) const
{
    bool progress = true;
    while (progress) {
        progress = false;
        for (const int e : order) {
            if (layout.at[static_cast<std::size_t>(e)].placed)
                continue;
            // Isolated entries are skipped while other words can be laid, as they can never cross.
            // When reachable_ is 1 or less, they still get the chance to be the single word on an
            // empty grid.
            if (reachable_ > 1 && isolated_[static_cast<std::size_t>(e)])
                continue;
            if (layBest(layout, e, random))
                progress = true;
        }
    }
}

// Builds a layout from nothing: the entries in index order, lightly shuffled, handed to fill().
void CrosswordSearch::greedy(Layout& layout, Random& random) const
{
    const int count = static_cast<int>(words_.size());
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int e = 0; e < count; ++e)
        order[static_cast<std::size_t>(e)] = e;
    // Longest first; a shuffle among neighbours of similar length.
    for (int i = count - 1; i > 0; --i) {
        // Walking from the back, each position swaps with itself or with one a little earlier, so
        // entries move only a few places from index order; a j below 0 is skipped.
        const int j = i - random.below(3);
        if (j >= 0)
            std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    }
    // Clears every placement and the grid, so fill() starts on an empty grid and lays its first
    // word across the middle.
    layout.at.assign(static_cast<std::size_t>(count), Placement{});
    layout.grid.fill(0);
    layout.placed = 0;
    fill(layout, order, random);
}

std::vector<int> CrosswordSearch::blockers(const Layout& layout, int entry, Random& random) const
{
    // Which words own each cell.
    std::array<std::array<std::int8_t, 2>, kCrosswordCells> owners;
    // Each cell keeps up to two owning entries, with -1 for none; a word fills the first free
    // slot.
    for (auto& o : owners)
        o = {-1, -1};
    for (std::size_t e = 0; e < layout.at.size(); ++e) {
        const Placement& p = layout.at[e];
        if (!p.placed)
            continue;
        const int step = stepOf(p.direction);
        for (std::size_t k = 0; k < words_[e].size(); ++k) {
            auto& o = owners[static_cast<std::size_t>(p.start + static_cast<int>(k) * step)];
            (o[0] < 0 ? o[0] : o[1]) = static_cast<std::int8_t>(e);
        }
    }
    const CrosswordCodes& word = words_[static_cast<std::size_t>(entry)];
    const int length = static_cast<int>(word.size());
    std::vector<int> chosen;
    // With fewest starting at 4, a position counts only with at most fewest blockers, and each
    // position with fewer lowers the bar to its count.
    int fewest = 4;
    int ties = 0;
    for (int c = 0; c < kCrosswordCells; ++c) {
        const std::int32_t have = layout.grid[static_cast<std::size_t>(c)];
        if (have == 0)
            continue;
        for (int q = 0; q < length; ++q) {
            if (word[static_cast<std::size_t>(q)] != have)
                continue;
            for (const int direction : {static_cast<int>(kCrosswordAcross), static_cast<int>(kCrosswordDown)}) {
                const bool across = direction == kCrosswordAcross;
                const int along = across ? c % kSide : c / kSide;
                // Unlike layBest, both ends are tested here, because fitAt is not called.
                if (along - q < 0 || along - q + length > kSide)
                    continue;
                const int step = stepOf(direction);
                const int side = across ? kSide : 1;
                const int line = across ? c / kSide : c % kSide;
                const int start = c - q * step;
                ++work_;
                // Up to `fewest` + 1 blockers are worth knowing.
                std::array<int, 5> found{};
                int n = 0;
                // Records the owners of a cell that must be cleared. It skips empty slots, entry
                // itself, owners already listed, and everything once more than fewest are known.
                const auto block = [&](int cell) {
                    for (const std::int8_t o : owners[static_cast<std::size_t>(cell)]) {
                        const auto known = found.begin() + n;
                        if (o < 0 || o == entry || n > fewest || std::find(found.begin(), known, o) != known)
                            continue;
                        found[static_cast<std::size_t>(n++)] = o;
                    }
                };
                // Letters just before the start or just after the end would extend the word's run,
                // so their owners are blockers.
                if (along - q > 0 && layout.grid[static_cast<std::size_t>(start - step)] != 0)
                    block(start - step);
                if (along - q + length < kSide && layout.grid[static_cast<std::size_t>(start + length * step)] != 0)
                    block(start + length * step);
                // Stops once the position has more blockers than the best so far.
                for (int k = 0; k < length && n <= fewest; ++k) {
                    const int t = start + k * step;
                    const std::int32_t g = layout.grid[static_cast<std::size_t>(t)];
                    const std::int32_t ch = word[static_cast<std::size_t>(k)];
                    // Matching letters are crossings and cost nothing.
                    if (g == ch)
                        continue;
                    // The owners of a clashing letter must go.
                    if (g != 0) {
                        block(t);
                        continue;
                    }
                    // On an empty cell, letters beside it across the word's direction block it, as
                    // in fitAt.
                    if (line > 0 && layout.grid[static_cast<std::size_t>(t - side)] != 0)
                        block(t - side);
                    if (line < kSide - 1 && layout.grid[static_cast<std::size_t>(t + side)] != 0)
                        block(t + side);
                }
                // Positions that need no removal, or more removals than the best count, are passed
                // over.
                if (n == 0 || n > fewest)
                    continue;
                // A new lowest count restarts the tally of ties.
                if (n < fewest) {
                    fewest = n;
                    ties = 0;
                }
                // A fair pick among the positions with the fewest blockers.
                ++ties;
                // The k-th tied position replaces the choice when random.below(k) returns 0, as in
                // reservoir sampling.
                if (random.below(ties) == 0)
                    chosen.assign(found.begin(), found.begin() + n);
            }
        }
    }
    return chosen;
}

void CrosswordSearch::move(Random& random)
{
    ++moves_;
    // After kRestartAfter moves without a new best, current_ is replaced by a fresh greedy layout,
    // even a worse one, and only that layout is compared with best_.
    if (sinceBetter_ >= kRestartAfter) {
        sinceBetter_ = 0;
        greedy(current_, random);
        if (better(current_, best_))
            best_ = current_;
        return;
    }
    Layout next = current_;
    std::vector<int> laid;
    std::vector<int> missing;
    // Sorts entries into laid and missing; isolated entries count as missing only when reachable_
    // is 1 or less.
    for (std::size_t e = 0; e < next.at.size(); ++e) {
        if (next.at[e].placed)
            laid.push_back(static_cast<int>(e));
        else if (reachable_ <= 1 || !isolated_[e])
            missing.push_back(static_cast<int>(e));
    }
    std::vector<int> removed;
    if (!missing.empty() && random.next() < 0.7) {
        // Take out the words that stand where a missing word could cross.
        const int target = missing[static_cast<std::size_t>(random.below(static_cast<int>(missing.size())))];
        removed = blockers(next, target, random);
        // Removing as many words as are laid would empty the grid, so that case falls back to the
        // random removal below.
        if (static_cast<int>(removed.size()) >= next.placed)
            removed.clear();
        for (const int e : removed)
            next.at[static_cast<std::size_t>(e)].placed = false;
        // The target moves to the front of missing, so fill() tries it first in the freed room.
        std::erase(missing, target);
        missing.insert(missing.begin(), target);
    }
    if (removed.empty()) {
        // One or two random laid words come out, never the last one: with 1 laid word take is 0,
        // and with none it is negative and the loop does nothing.
        const int take = std::min(static_cast<int>(laid.size()) - 1, 1 + random.below(2));
        for (int n = 0; n < take; ++n) {
            const int i = random.below(static_cast<int>(laid.size()));
            removed.push_back(laid[static_cast<std::size_t>(i)]);
            next.at[static_cast<std::size_t>(laid[static_cast<std::size_t>(i)])].placed = false;
            laid.erase(laid.begin() + i);
        }
        // Shuffles the missing entries from the back, so no fixed order is favoured from move to
        // move.
        for (std::size_t i = missing.size(); i > 1; --i)
            std::swap(missing[i - 1], missing[static_cast<std::size_t>(random.below(static_cast<int>(i)))]);
    }
    rebuild(next);
    // A removal that splits the crossword or leaves a run with no word is dropped, and the move
    // counts as one without improvement.
    if (!consistent(next)) {
        ++sinceBetter_;
        return;
    }
    // Removed words go after the missing ones, so the missing words get the first chance at the
    // room the removed ones left.
    missing.insert(missing.end(), removed.begin(), removed.end());
    fill(next, missing, random);
    // A refilled layout with at least as many words replaces current_, which lets the search cross
    // plateaus of equal count.
    if (next.placed >= current_.placed)
        current_ = next;
    // Only a strictly better layout resets the restart counter.
    if (better(next, best_)) {
        best_ = next;
        sinceBetter_ = 0;
    } else {
        ++sinceBetter_;
    }
}

// Runs at most kMovesPerStep moves, stops as soon as over() holds, and reports over().
bool CrosswordSearch::step(Random& random)
{
    for (int n = 0; n < kMovesPerStep && !over(); ++n)
        move(random);
    return over();
}

CrosswordPuzzle CrosswordSearch::best() const
{
    // Starts from a copy of start_, so fields other than the grid, the placed count and the
    // entries keep the start's values.
    CrosswordPuzzle puzzle = start_;
    puzzle.grid = best_.grid;
    puzzle.placedCount = best_.placed;
    for (std::size_t e = 0; e < best_.at.size(); ++e) {
        CrosswordEntry& entry = puzzle.entries[e];
        const Placement& p = best_.at[e];
        // An unplaced entry gets start cell 0 and keeps the start puzzle's direction.
        entry.placed = p.placed;
        entry.startCell = static_cast<std::int16_t>(p.placed ? p.start : 0);
        if (p.placed)
            entry.direction = static_cast<std::int16_t>(p.direction);
        // An entry's word holds its grid-case text only when the entry is not laid; laid entries
        // get an empty string.
        entry.word = p.placed ? std::string() : gridWords_[e];
    }
    return puzzle;
}

}  // namespace vantrel

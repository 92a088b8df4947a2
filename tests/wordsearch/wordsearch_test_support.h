/*
 * Helpers shared by the word-search tests: a way to steer Random, a fixture that builds a
 * document, and a search over the finished grid. ConstantRandom returns one fixed draw, which
 * drawFor picks so that Random::below lands on a chosen value, and it counts the draws.
 * WordsearchFixture enters words, calls setUp, then sets size and directions. make runs the
 * generator to its end, and findHidden confirms that a word was placed by finding its letter codes
 * on marked cells.
 */
#pragma once

#include <string>
#include <vector>

#include "core/app_settings.h"
#include "core/random.h"
#include "core/unicode_text.h"
#include "wordsearch/wordsearch_document.h"
#include "wordsearch/wordsearch_generator.h"

namespace vantrel::test {

// The draw that makes Random::below(n) give k.
inline double drawFor(int k, int n)
{
    // This is the midpoint of the k-th of n equal slices of [0, 1): drawFor(2, 4) = 2.5 / 4 =
    // 0.625, which lies inside [0.5, 0.75).
    return (k + 0.5) / n;
}

// Always the same draw, counting how many were asked for.
class ConstantRandom : public Random {
public:
    explicit ConstantRandom(double value = 0.0) : value_(value) {}
    double next() override
    {
        // Counted on every call, so tests can check how many draws a run used.
        ++calls;
        return value_;
    }
    long calls = 0;

private:
    double value_;
};

// A document with the given words in rows 0, 1, 2 ...
struct WordsearchFixture {
    AppSettings app;
    WordsearchDocument doc{app};

    explicit WordsearchFixture(const std::vector<std::string>& words = {}, std::int16_t size = 20,
                               std::int32_t directions = 1111)
    {
        for (std::size_t i = 0; i < words.size(); ++i)
            doc.setWord(static_cast<int>(i), words[i]);
        doc.setUp();
        doc.settings().size = size;
        doc.settings().directions = directions;
    }

    StepStatus make(Random& random)
    {
        auto run = doc.startMaking(random);
        // startMaking may give no run; that case is reported as Cancelled and nothing runs.
        return run ? run->runToEnd() : StepStatus::Cancelled;
    }

    int cells() const { return doc.settings().size * doc.settings().size; }
    int code(int row, int col) const
    {
        // Cells are row-major, at index row × size + col.
        return doc.puzzle().grid[static_cast<std::size_t>(row * doc.settings().size + col)];
    }
    int mark(int row, int col) const
    {
        return doc.puzzle().marks[static_cast<std::size_t>(row * doc.settings().size + col)];
    }

    // The first cell from which `codes` lie on hidden-word cells along any of
    // the eight directions; -1 when nowhere.
    int findHidden(const std::vector<std::int32_t>& codes) const
    {
        // The eight directions as row and column steps: right, left, down, up, then the four
        // diagonals.
        static constexpr int kRowStep[8] = {0, 0, 1, -1, 1, 1, -1, -1};
        static constexpr int kColStep[8] = {1, -1, 0, 0, 1, -1, 1, -1};
        const int n = doc.settings().size;
        const int length = static_cast<int>(codes.size());
        // Directions form the outer loop, so a match in an earlier direction wins over a match at
        // an earlier cell in a later direction.
        for (int d = 0; d < 8; ++d) {
            for (int row = 0; row < n; ++row) {
                for (int col = 0; col < n; ++col) {
                    int p = 0;
                    for (; p < length; ++p) {
                        const int r = row + p * kRowStep[d];
                        const int c = col + p * kColStep[d];
                        // A letter counts only if it lies inside the grid, has the wanted code and
                        // has a positive mark, so filler letters that happen to spell the word are
                        // not found.
                        if (r < 0 || r >= n || c < 0 || c >= n || code(r, c) != codes[static_cast<std::size_t>(p)] ||
                            mark(r, c) <= 0)
                            break;
                    }
                    if (p == length)
                        return row * n + col;
                }
            }
        }
        return -1;
    }
    // The same for a text (UTF-8) as the grid shows it.
    int findHidden(const std::string& shown) const
    {
        std::vector<std::int32_t> codes;
        // Decoding to code points and mapping each one through cellCode compares letters as the
        // grid stores them, one per cell.
        for (const char32_t letter : decodeUtf8(shown))
            codes.push_back(cellCode(letter));
        return findHidden(codes);
    }
};

}  // namespace vantrel::test

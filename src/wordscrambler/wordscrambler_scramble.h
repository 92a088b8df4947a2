#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/random.h"

namespace vantrel {

// Scrambling one word. A word (UTF-8) is a row of letters, one code point
// each, and it is cut into pieces: every space, hyphen and full stop is a
// piece of its own and never moves, and so is a last single letter; every
// other piece is a run of letters between them. Each run is shuffled by
// uniform random permutations of its code points until the result differs
// from the run, so a Greek or Russian letter moves whole. A run whose letters
// are all the same ("aa", the "X" of "X-ray") can never differ and is kept as
// it is at once, without drawing.

struct WordPiece {
    std::u32string_view text;
    bool shuffled;  // false for separators and other pieces kept as they are
};

bool isScrambleSeparator(char32_t c);

// The pieces of `word`'s letters, in order; joined they give the word again.
std::vector<WordPiece> wordPieces(std::u32string_view word);

// True when no order of the run's letters differs from the run.
bool isUnchangeableRun(std::u32string_view run);

// One uniform random permutation: as many times as the run is long, one of the
// letters not yet taken (kept in their original order) is chosen with
// random.below(count) and appended.
std::u32string randomPermutation(std::u32string_view run, Random& random);

// Draws permutations until one differs from the run. The draw limit is a
// safety net for a source of randomness that keeps repeating itself (the last
// draw is then kept); with a uniform source the chance of reaching it is nil.
inline constexpr int kMaxShuffleDraws = 10000;
std::u32string shuffleRun(std::u32string_view run, Random& random);

// The scrambled form of a whole word (UTF-8 in, UTF-8 out). An empty word
// gives an empty form, a word of one letter itself.
std::string scrambleWord(std::string_view word, Random& random);

}  // namespace vantrel

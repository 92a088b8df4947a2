/*
 * scrambleWord decodes the word to code points, splits it with wordPieces and sends only the
 * pieces marked shuffled to shuffleRun. shuffleRun returns a run of one repeated letter as it is;
 * otherwise it redraws randomPermutation until the order changes. The pieces are views into the
 * decoded letters, so they must not outlive that string.
 */
#include "wordscrambler/wordscrambler_scramble.h"

#include <algorithm>

#include "core/unicode_text.h"

namespace vantrel {

bool isScrambleSeparator(char32_t c)
{
    return c == ' ' || c == '-' || c == '.';
}

std::vector<WordPiece> wordPieces(std::u32string_view word)
{
    std::vector<WordPiece> pieces;
    std::size_t pos = 0;
    while (pos < word.size()) {
        const std::size_t left = word.size() - pos;
        // Only a final character that starts a piece is marked unshuffled here. A lone letter
        // elsewhere, such as the "a" of "a-bc", becomes a one-letter run that shuffleRun returns
        // unchanged.
        if (left == 1 || isScrambleSeparator(word[pos])) {
            pieces.push_back({word.substr(pos, 1), false});
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < word.size() && !isScrambleSeparator(word[end]))
            ++end;
        pieces.push_back({word.substr(pos, end - pos), true});
        pos = end;
    }
    return pieces;
}

bool isUnchangeableRun(std::u32string_view run)
{
    return std::all_of(run.begin(), run.end(), [&](char32_t c) { return c == run.front(); });
}

std::u32string randomPermutation(std::u32string_view run, Random& random)
{
    std::u32string left(run);
    std::u32string result;
    result.reserve(run.size());
    while (!left.empty()) {
        const int count = static_cast<int>(left.size());
        // A source that returns exactly 1.0 or a negative value must not
        // reach outside the characters left.
        const int pick = std::clamp(random.below(count), 0, count - 1);
        result += left[static_cast<std::size_t>(pick)];
        // Erasing keeps the remaining letters in their order, so the next pick indexes them
        // directly.
        left.erase(static_cast<std::size_t>(pick), 1);
    }
    return result;
}

std::u32string shuffleRun(std::u32string_view run, Random& random)
{
    if (isUnchangeableRun(run))
        return std::u32string(run);
    std::u32string result;
    for (int draw = 0; draw < kMaxShuffleDraws; ++draw) {
        result = randomPermutation(run, random);
        if (result != run)
            break;
    }
    return result;
}

std::string scrambleWord(std::string_view word, Random& random)
{
    const std::u32string letters = decodeUtf8(word);
    if (letters.size() <= 1)
        return std::string(word);
    std::u32string result;
    result.reserve(letters.size());
    // "X-ray" gives the kept run "X", then "-", then the run "ray", which comes out in another
    // order such as "yar".
    for (const WordPiece& piece : wordPieces(letters))
        result += piece.shuffled ? shuffleRun(piece.text, random) : std::u32string(piece.text);
    return encodeUtf8(result);
}

}  // namespace vantrel

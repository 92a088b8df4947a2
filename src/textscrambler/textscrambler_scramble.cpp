/*
 * Turns text into a puzzle in one of three styles: sentences shuffled one per line, words shuffled
 * within each section, or letters shuffled within each word. A section ends at a closing mark or a
 * line break. In the word styles, that mark is written back after the section's words, with the
 * spacing the mark calls for. Both item shuffling and letter shuffling draw again until the order
 * differs from the input, using the Random the scrambler holds.
 */
#include "textscrambler/textscrambler_scramble.h"

#include <algorithm>

#include "core/unicode_text.h"

namespace vantrel {

namespace {

bool isClosingMark(char c)
{
    switch (c) {
    case '.':
    case '?':
    case '!':
    case ',':
    case ';':
    case ':':
    case '*':
        return true;
    default:
        return false;
    }
}

bool isSectionEnd(char c)
{
    return isClosingMark(c) || c == '\r' || c == '\n';
}

bool isWordEnd(char c)
{
    return c == ' ' || isSectionEnd(c);
}

void trimTrailingSpaces(std::string& s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
}

std::size_t skipSpaces(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    return pos;
}

// A whole number in 0 .. n - 1, whatever the source gives.
int drawBelow(Random& random, int n)
{
    const int k = random.below(n);
    return k < 0 ? 0 : (k >= n ? n - 1 : k);
}

bool allAlike(std::u32string_view run)
{
    for (char32_t c : run) {
        if (c != run.front())
            return false;
    }
    return true;
}

}  // namespace

bool isScrambleStyle(std::int32_t value)
{
    return value >= 1 && value <= 3;
}

// Trailing spaces and line breaks are dropped, and a full stop is added when the text does not end
// with a closing mark. "Hi there " followed by CR LF becomes "Hi there.", while "Stop!" stays as
// it is.
std::string prepareScrambleText(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\r' || text[end - 1] == '\n'))
        --end;
    std::string prepared(text.substr(0, end));
    if (!prepared.empty() && !isClosingMark(prepared.back()))
        prepared += '.';
    return prepared;
}

ScrambleResult TextScrambler::scrambleText(std::string_view text, ScrambleStyle style)
{
    const std::string prepared = prepareScrambleText(text);
    const std::string_view t = prepared;
    ScrambleResult result;
    // Text that is empty after preparation returns the default result, with nothing scrambled.
    if (t.empty())
        return result;

    auto refuse = [&](const char* message) {
        ScrambleResult refused;
        refused.ok = false;
        refused.message = message;
        return refused;
    };

    std::vector<std::string> slots;
    slots.reserve(kMaxScrambleItems);
    std::size_t pos = 0;

    if (style == ScrambleStyle::ScrambleSentences) {
        char last = 0;
        while (pos < t.size()) {
            pos = skipSpaces(t, pos);
            if (pos >= t.size())
                break;
            // A new slot opens unless the last character read was a line feed. After CR LF, the
            // slot opened at the CR stays empty until it collects the line after the LF, so each
            // line becomes one slot.
            if (last != '\n') {
                if (slots.size() == kMaxScrambleItems)
                    return refuse(kTooManySentencesMessage);
                slots.emplace_back();
            }
            while (pos < t.size()) {
                const char c = t[pos++];
                last = c;
                if (c == '\r' || c == '\n')
                    break;
                if (c != '*')
                    slots.back() += c;
            }
        }
        // Sentences are joined with CR LF, and the trailing spaces of each are removed before the
        // break.
        shuffleItems(slots, result.scrambledText, "\r\n", true);
        trimTrailingSpaces(result.scrambledText);
        result.hasLineBreaks = true;
        return result;
    }

    while (pos < t.size()) {
        slots.clear();
        char last = 0;
        // Words are gathered until a closing mark or line break ends the section, and that
        // character is left in last.
        while (!isSectionEnd(last)) {
            pos = skipSpaces(t, pos);
            if (slots.size() == kMaxScrambleItems)
                return refuse(kSentenceTooLongMessage);
            std::string word;
            // The prepared text ends with a closing mark, so a word end is
            // always found before the text runs out.
            while (pos < t.size()) {
                const char c = t[pos++];
                last = c;
                if (c == '\r' || c == '\n')
                    result.hasLineBreaks = true;
                if (isWordEnd(c))
                    break;
                word += c;
            }
            if (!word.empty())
                slots.push_back(std::move(word));
            pos = skipSpaces(t, pos);
            if (pos >= t.size() && !isSectionEnd(last))
                last = '.';  // cannot happen with a prepared text; ends the loop safely
        }

        if (style == ScrambleStyle::ScrambleLetters) {
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (i > 0)
                    result.scrambledText += ' ';
                result.scrambledText += scrambleWord(slots[i]);
            }
        } else {
            shuffleItems(slots, result.scrambledText, " ");
        }

        // An asterisk ends a section but is not written. For "A b." followed by CR LF, the CR ends
        // the first section and is written after its words. The LF then forms a section with no
        // words and is written alone, so CR LF comes through intact.
        if (last != '*')
            result.scrambledText += last;
        if (pos < t.size() && last != '\r' && last != '\n') {
            // After a sentence-ending mark, two spaces follow unless a CR comes next; other marks
            // get one space.
            if (last == '.' || last == '!' || last == '?') {
                if (t[pos] != '\r')
                    result.scrambledText += "  ";
            } else {
                result.scrambledText += ' ';
            }
        }
    }
    return result;
}

void TextScrambler::shuffleItems(const std::vector<std::string>& items, std::string& out, std::string_view separator,
                                 bool trimBeforeSeparator)
{
    const int n = static_cast<int>(items.size());
    if (n == 0)
        return;
    if (n == 1) {
        out += items.front();
        return;
    }
    const std::size_t mark = out.size();
    // taken is indexed from 1 to n, so it needs n + 1 entries.
    std::vector<bool> taken(static_cast<std::size_t>(n) + 1);
    for (;;) {
        out.resize(mark);
        std::fill(taken.begin(), taken.end(), false);
        bool restart = false;
        for (int i = 1; i <= n; ++i) {
            int r = 0;
            do {
                r = drawBelow(random_, n) + 1;
            } while (taken[static_cast<std::size_t>(r)] || (i < n && r == i));
            if (i == n && r == n) {
                restart = true;
                break;
            }
            out += items[static_cast<std::size_t>(r - 1)];
            taken[static_cast<std::size_t>(r)] = true;
            if (i < n) {
                if (trimBeforeSeparator)
                    trimTrailingSpaces(out);
                out += separator;
            }
        }
        if (!restart)
            return;
    }
}

std::string TextScrambler::scrambleWord(std::string_view utf8)
{
    const std::u32string word = decodeUtf8(utf8);
    if (word.size() <= 1)
        return std::string(utf8);
    auto isPieceOfItsOwn = [](char32_t c) { return c == U'-' || c == U'.' || c == U' '; };
    std::u32string out;
    out.reserve(word.size());
    std::size_t pos = 0;
    while (pos < word.size()) {
        // Hyphens, dots and spaces keep their place, as does a final character. In "well-known",
        // only "well" and "known" are shuffled.
        if (isPieceOfItsOwn(word[pos]) || pos + 1 == word.size()) {
            out += word[pos++];
            continue;
        }
        std::size_t end = pos;
        while (end < word.size() && !isPieceOfItsOwn(word[end]))
            ++end;
        out += shuffleRun(std::u32string_view(word).substr(pos, end - pos));
        pos = end;
    }
    return encodeUtf8(out);
}

std::u32string TextScrambler::shuffleRun(std::u32string_view run)
{
    // A run of one character, or of one character repeated, has no other
    // order: waiting for a different one would never end.
    if (allAlike(run))
        return std::u32string(run);
    std::u32string pool;
    std::u32string permutation;
    for (;;) {
        pool.assign(run);
        permutation.clear();
        while (!pool.empty()) {
            // Characters are drawn without replacement, giving a random permutation; a permutation
            // equal to the input is drawn again.
            const auto k = static_cast<std::size_t>(drawBelow(random_, static_cast<int>(pool.size())));
            permutation += pool[k];
            pool.erase(k, 1);
        }
        if (permutation != run)
            return permutation;
    }
}

}  // namespace vantrel

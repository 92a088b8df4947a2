#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/random.h"

namespace vantrel {

enum class ScrambleStyle : std::int16_t {
    ScrambleLetters = 1,    // "Scramble letters within each word"
    ScrambleWords = 2,      // "Scramble order of words"
    ScrambleSentences = 3,  // "Scramble sentences"
};

bool isScrambleStyle(std::int32_t value);

// The result of one scramble. On a refusal `ok` is false, `scrambledText` is
// empty and `message` holds the two lines of the refusal joined by LF CR.
struct ScrambleResult {
    bool ok = true;
    std::string scrambledText;
    bool hasLineBreaks = false;
    std::string message;
};

// The refusals, their two lines joined by a line feed and a carriage return.
inline constexpr const char* kTooManySentencesMessage = "Too many sentences!\n\r(More than 50)";
inline constexpr const char* kSentenceTooLongMessage = "Sentence too long!\n\r(More than 50 words)";

// An item list holds at most this many words of one section, or lines.
inline constexpr std::size_t kMaxScrambleItems = 50;

// Scrambles a passage of text (UTF-8, CR LF line breaks) in one of three
// styles. All random choices come from the Random given at construction.
//
// The text is first prepared: trailing spaces, CRs and LFs are cut and a full
// stop is added unless it ends with one of . ? ! , ; : *. A text with nothing
// left after the cut (only spaces and line breaks) scrambles to the empty text.
//
// Sentence style: every line of the text is one item (an empty line is an
// empty item, asterisks are dropped); the items are dealt out in an order
// where none keeps its place, joined by CR LF. More than 50 lines refuse.
//
// Letter and word styles: the text is cut into sections at * , . ? ! : ; CR
// and LF, and each section into words at spaces. Each section gives its words
// (scrambled letter by letter, or dealt out in a new order), then its closing
// mark (never an asterisk), then two spaces after . ! ? (none when a line
// break follows) or one space after the other marks. More than 50 word slots
// in one section refuse.
//
// Letter scrambling splits a word at hyphens (and full stops and spaces) into
// runs; each run is reshuffled until it differs from itself, except a run
// whose characters are all alike, which can never change and is kept at once.
// A letter is one code point (ł, α and ж are one letter each).
class TextScrambler {
public:
    explicit TextScrambler(Random& random) : random_(random) {}

    ScrambleResult scrambleText(std::string_view text, ScrambleStyle style);

    std::string scrambleWord(std::string_view word);

    // Appends items[0..n) to `out` in an order where no item keeps its own
    // position (for two or more items), `separator` between them. With
    // `trimBeforeSeparator` the trailing spaces of `out` are cut before each
    // separator.
    void shuffleItems(const std::vector<std::string>& items, std::string& out, std::string_view separator,
                      bool trimBeforeSeparator = false);

private:
    std::u32string shuffleRun(std::u32string_view run);

    Random& random_;
};

// The text as the scramble works on it: trailing spaces and line breaks cut,
// and a full stop added unless it ends with one of the seven closing marks.
// Empty when nothing but spaces and line breaks was given.
std::string prepareScrambleText(std::string_view text);

}  // namespace vantrel

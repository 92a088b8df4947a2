/*
 * Decides which characters the Word Scrambler's boxes take and trims typed or pasted text to them.
 * scramblerBoxAccepts joins the fixed set with the optional extra set, and keptCharacters applies
 * either that test or the narrower paste test together with the 30-character limit.
 */
#include "wordscrambler/wordscrambler_input.h"

#include "core/input_rules.h"
#include "core/unicode_text.h"

namespace vantrel {

namespace {

bool alwaysAccepted(char32_t c)
{
    return isTextLetter(c) || c == U' ' || c == U'\'' || c == U'-' || c == U'.' || c == U'¡' || c == U'¿' ||
           c == U'×' || c == U'÷';
}

bool extraAccepted(char32_t c)
{
    return c == U'!' || (c >= 35 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126) || c == U'£';
}

// The first `limit` characters of `text` that `keep` keeps; `counted` (when
// given) counts all it keeps.
template <typename Keep>
std::string keptCharacters(std::string_view text, std::size_t limit, std::size_t* counted, Keep keep)
{
    std::u32string kept;
    std::size_t all = 0;
    for (const char32_t c : decodeUtf8(text)) {
        // Refused characters are skipped before counting, so they neither use up the limit nor
        // show in `counted`.
        if (!keep(c))
            continue;
        ++all;
        // Past the limit the scan stops early unless a count was asked for. For example, "abcd"
        // with limit 2 gives "ab" and, with `counted`, a count of 4.
        if (kept.size() < limit)
            kept += c;
        else if (counted == nullptr)
            break;
    }
    if (counted != nullptr)
        *counted = all;
    return encodeUtf8(kept);
}

}  // namespace

bool scramblerBoxAccepts(char32_t c, bool extraCharsAllowed)
{
    return alwaysAccepted(c) || (extraCharsAllowed && extraAccepted(c));
}

bool scramblerBoxControlKey(int code)
{
    return code == 3 || code == 8 || code == 22 || code == 24;
}

std::string typeIntoScramblerBox(std::string_view text, bool extraCharsAllowed, std::size_t* taken)
{
    return keptCharacters(text, kScramblerWordLimit, taken,
                          [&](char32_t c) { return scramblerBoxAccepts(c, extraCharsAllowed); });
}

bool scramblerPasteKeeps(char32_t c)
{
    return isTextLetter(c) || c == U' ' || c == U'\'' || c == U'-' || c == U'.';
}

std::string scramblerPasteLine(std::string_view line)
{
    return keptCharacters(line, kScramblerWordLimit, nullptr, scramblerPasteKeeps);
}

}  // namespace vantrel

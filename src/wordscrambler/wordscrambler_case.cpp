#include "wordscrambler/wordscrambler_case.h"

#include "core/input_rules.h"

namespace vantrel {

std::string shownInCase(std::string text, WordCase wordCase, CaseLanguage language)
{
    if (wordCase != WordCase::LowerCase && wordCase != WordCase::UpperCase)
        return text;
    const std::u32string cells = decodeUtf8(text);
    std::u32string shown = wordCase == WordCase::LowerCase ? lowerCells(cells, language) : upperCells(cells, language);
    // A character that is no letter of the engine's alphabets keeps its form
    // (the micro sign is no Greek mu).
    for (std::size_t i = 0; i < shown.size() && i < cells.size(); ++i) {
        if (!isTextLetter(cells[i]))
            shown[i] = cells[i];
    }
    return encodeUtf8(shown);
}

}  // namespace vantrel

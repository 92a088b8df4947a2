#include "wordscrambler/wordscrambler_case.h"

namespace vantrel {

std::string shownInCase(std::string text, WordCase wordCase, CaseLanguage language)
{
    if (wordCase == WordCase::LowerCase)
        return encodeUtf8(lowerCells(decodeUtf8(text), language));
    if (wordCase == WordCase::UpperCase)
        return encodeUtf8(upperCells(decodeUtf8(text), language));
    return text;
}

}  // namespace vantrel

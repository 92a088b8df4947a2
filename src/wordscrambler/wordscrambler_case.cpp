#include "wordscrambler/wordscrambler_case.h"

#include "core/case_rules.h"

namespace vantrel {

std::string shownInCase(std::string text, WordCase wordCase)
{
    if (wordCase == WordCase::LowerCase)
        toLowerAnsi(text);
    else if (wordCase == WordCase::UpperCase)
        toUpperAnsi(text);
    return text;
}

}  // namespace vantrel

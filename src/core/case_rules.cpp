/*
 * Applies the case modes to the engine's texts and cells. The language that selects Turkish or
 * Greek rules comes from the cells and the program's locale. upperCells and lowerCells do the
 * mapping, and keepSigns then restores any sign outside every script. The UTF-8 forms decode, map
 * and encode again.
 */
#include "core/case_rules.h"

#include "core/unicode_text.h"

namespace vantrel {

namespace {

CaseLanguage languageOf(std::u32string_view cells)
{
    return caseLanguageOf(cells, programLocale());
}

// Signs that belong to no alphabet keep their form: the micro sign is a
// letter to Unicode, whose capital is the Greek capital mu.
std::u32string keepSigns(std::u32string_view cells, std::u32string mapped)
{
    // cells and mapped are compared index for index, relying on the one-in, one-out mapping;
    // bounding by both sizes keeps a shorter result from being read past its end.
    for (std::size_t i = 0; i < cells.size() && i < mapped.size(); ++i) {
        // Only non-ASCII cells of no script are put back, so every letter keeps its mapped form.
        if (cells[i] >= 0x80 && scriptOf(cells[i]) == Script::None)
            mapped[i] = cells[i];
    }
    return mapped;
}

}  // namespace

bool isCaseMode(std::int32_t value)
{
    // Accepts exactly the three CaseMode values 0, 1 and 2.
    return value >= 0 && value <= 2;
}

std::u32string upperCase(std::u32string_view cells)
{
    return keepSigns(cells, upperCells(cells, languageOf(cells)));
}

std::u32string lowerCase(std::u32string_view cells)
{
    return keepSigns(cells, lowerCells(cells, languageOf(cells)));
}

std::string upperCase(std::string_view text)
{
    return encodeUtf8(upperCase(decodeUtf8(text)));
}

std::string lowerCase(std::string_view text)
{
    return encodeUtf8(lowerCase(decodeUtf8(text)));
}

std::u32string applyCaseMode(std::u32string_view cells, std::int16_t caseMode)
{
    if (caseMode == static_cast<std::int16_t>(CaseMode::UpperCase))
        return upperCase(cells);
    if (caseMode == static_cast<std::int16_t>(CaseMode::LowerCase))
        return lowerCase(cells);
    return std::u32string(cells);
}

std::string applyCaseMode(std::string_view text, std::int16_t caseMode)
{
    // AsTyped and unknown modes return the text without a UTF-8 round trip.
    if (caseMode != static_cast<std::int16_t>(CaseMode::UpperCase) &&
        caseMode != static_cast<std::int16_t>(CaseMode::LowerCase))
        return std::string(text);
    return encodeUtf8(applyCaseMode(decodeUtf8(text), caseMode));
}

}  // namespace vantrel

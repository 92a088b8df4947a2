#include "core/list_fields.h"

#include <algorithm>

#include "core/field_reader.h"
#include "core/input_rules.h"

namespace vantrel {

std::string listWord(std::string value)
{
    if (std::any_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
        throw FieldReadError(FileErrorKind::BadContent);
    return value;
}

std::string readListWord(FieldReader& reader)
{
    return listWord(reader.readString());
}

std::string readListClue(FieldReader& reader)
{
    std::string clue = reader.readString();
    if (clue.find_first_of("\r\n") != std::string::npos)
        throw FieldReadError(FileErrorKind::BadContent);
    return clue;
}

void readScramblerPairs(FieldReader& reader, int rows,
                        const std::function<void(int row, PairValue which, std::string value)>& take)
{
    for (int row = 0; row < rows; ++row) {
        take(row, PairValue::Word, reader.readString());
        take(row, PairValue::Scrambled, reader.readString());
    }
}

std::string lettersOf(std::string_view word)
{
    std::string letters;
    for (char c : word) {
        if (isAnsiLetter(static_cast<unsigned char>(c)))
            letters += c;
    }
    return letters;
}

}  // namespace vantrel

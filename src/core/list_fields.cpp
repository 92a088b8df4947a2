#include "core/list_fields.h"

#include <algorithm>

#include "core/field_reader.h"

namespace vantrel {

std::string readListWord(FieldReader& reader)
{
    std::string word = reader.readString();
    if (std::any_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
        throw FieldReadError(FileErrorKind::BadContent);
    return word;
}

std::string readListClue(FieldReader& reader)
{
    std::string clue = reader.readString();
    if (clue.find_first_of("\r\n") != std::string::npos)
        throw FieldReadError(FileErrorKind::BadContent);
    return clue;
}

}  // namespace vantrel

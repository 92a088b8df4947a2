/*
 * Checks and reads the word-list fields of the word tools' files. listWord and listClue refuse a
 * value by throwing FieldReadError(BadContent), and the read functions apply them to a string
 * taken from a FieldReader. readLayout walks a table of first-line fields, then a table of row
 * fields once per row, and hands each value to the callback as soon as it is read, so values
 * handed on before a throw stay with the tool. The constant tables fix the order of the fields in
 * each file, and ListNumber keeps a number's text until a tool asks for it.
 */
#include "core/list_fields.h"

#include <algorithm>
#include <span>

#include "core/field_reader.h"
#include "core/input_rules.h"
#include "core/unicode_text.h"

namespace vantrel {

std::string listWord(std::string value)
{
    // The cast matters where char is signed. Without it, the bytes of multi-byte UTF-8 sequences
    // would be negative and so below 32. As unsigned bytes they are 128 or more, and only the
    // single-byte codes 0..31 match.
    if (std::any_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
        throw FieldReadError(FileErrorKind::BadContent);
    return value;
}

std::string readListWord(FieldReader& reader)
{
    return listWord(reader.readString());
}

std::string listClue(std::string value)
{
    // Only CR and LF are refused here, so a tab or another control character in a clue passes.
    if (value.find_first_of("\r\n") != std::string::npos)
        throw FieldReadError(FileErrorKind::BadContent);
    return value;
}

std::string readListClue(FieldReader& reader)
{
    return listClue(reader.readString());
}

std::int16_t ListNumber::int16() const
{
    return static_cast<std::int16_t>(numberFieldValue(text_, INT16_MIN, INT16_MAX));
}

std::int16_t ListNumber::int16In(int minimum, int maximum) const
{
    // The text is first parsed at the full int16 range, then int16FieldIn holds it to
    // minimum..maximum.
    return int16FieldIn(int16(), minimum, maximum);
}

std::int32_t ListNumber::int32() const
{
    return static_cast<std::int32_t>(numberFieldValue(text_, INT32_MIN, INT32_MAX));
}

namespace {

enum class Kind { Text, Number };

template <class Field>
struct LayoutField {
    Field field;
    Kind kind;
};

// Reads the first line's fields, then `rows` rows of `row` fields; a number
// field of a row is read as text when `rowNumbers` says so.
template <class Field>
void readLayout(FieldReader& reader, std::span<const LayoutField<Field>> head, std::span<const LayoutField<Field>> row,
                int rows, Kind rowNumbers, const std::function<void(Field, int, ListValue)>& take)
{
    // The kind is a parameter rather than f.kind so that a row's number fields can be read as
    // text.
    auto readField = [&reader, &take](const LayoutField<Field>& f, int r, Kind kind) {
        ListValue value;
        value.isNumber = kind == Kind::Number;
        if (value.isNumber)
            value.number = ListNumber(reader.readNumberText());
        else
            value.text = reader.readString();
        // If take throws, reading stops there, and every value handed on earlier is already taken.
        take(f.field, r, std::move(value));
    };
    for (const LayoutField<Field>& f : head)
        readField(f, -1, f.kind);
    for (int r = 0; r < rows; ++r) {
        for (const LayoutField<Field>& f : row)
            readField(f, r, f.kind == Kind::Number ? rowNumbers : Kind::Text);
    }
}

using W = VnwField;
constexpr LayoutField<W> kVnwHead[] = {{W::Directions, Kind::Number},
                                       {W::LetterCase, Kind::Number},
                                       {W::Size, Kind::Number},
                                       {W::WordCount, Kind::Number},
                                       {W::ClueMode, Kind::Number}};
// With six reads per row, a current .vnw list reads 5 + 25 × 6 = 155 fields.
constexpr LayoutField<W> kVnwRow[] = {{W::Word, Kind::Text},           {W::Clue, Kind::Text},
                                      {W::SortedWord, Kind::Text},     {W::SortedClue, Kind::Text},
                                      {W::SortPosition, Kind::Number}, {W::Fitted, Kind::Number}};
// This table is used only with kOlderListRows, so the list reads 5 + 20 × 5 = 105 fields.
constexpr LayoutField<W> kOlderVnwRow[] = {{W::Word, Kind::Text},
                                           {W::Clue, Kind::Text},
                                           {W::SortedWord, Kind::Text},
                                           {W::SortedClue, Kind::Text},
                                           {W::Fitted, Kind::Number}};

using X = VnxField;
constexpr LayoutField<X> kVnxHead[] = {{X::PlacedCount, Kind::Number}, {X::ClueMode, Kind::Number}};
constexpr LayoutField<X> kVnxRow[] = {{X::Word, Kind::Text},         {X::Clue, Kind::Text},
                                      {X::EntryIndex, Kind::Number}, {X::EntryClue, Kind::Text},
                                      {X::StartCell, Kind::Number},  {X::Direction, Kind::Number},
                                      {X::Placed, Kind::Number}};

}  // namespace

void readWordsearchList(FieldReader& reader, VnwRows layout,
                        const std::function<void(VnwField field, int row, ListValue value)>& take)
{
    // The layout chooses both the row table and the row count; the first line is the same for
    // both.
    if (layout == VnwRows::Older)
        readLayout<W>(reader, kVnwHead, kOlderVnwRow, kOlderListRows, Kind::Number, take);
    else
        readLayout<W>(reader, kVnwHead, kVnwRow, kListRows, Kind::Number, take);
}

void readCrosswordList(FieldReader& reader, VnxEntries entries,
                       const std::function<void(VnxField field, int row, ListValue value)>& take)
{
    // The first line's two numbers stay numbers either way.
    readLayout<X>(reader, kVnxHead, kVnxRow, kListRows, entries == VnxEntries::Text ? Kind::Text : Kind::Number, take);
}

void readScramblerPairs(FieldReader& reader, int rows,
                        const std::function<void(int row, PairValue which, std::string value)>& take)
{
    // Each row reads the word, then its scrambled form; a row count of zero or less reads nothing.
    for (int row = 0; row < rows; ++row) {
        take(row, PairValue::Word, reader.readString());
        take(row, PairValue::Scrambled, reader.readString());
    }
}

std::string lettersOf(std::string_view word)
{
    std::string letters;
    // Each code point is tested on its own, so "can't 2" gives "cant".
    for (char32_t c : decodeUtf8(word)) {
        if (isTextLetter(c))
            appendUtf8(letters, c);
    }
    return letters;
}

}  // namespace vantrel

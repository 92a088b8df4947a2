/*
 * Reads comma- and line-separated fields from a worksheet file. The constructor decodes the whole
 * file once into text_, data_ views that string, and every read moves pos_ forward through it. A
 * failed decode is only recorded, so the first read throws BadContent. Number fields pass through
 * readNumberText and then numberFieldValue for their range, and text fields outside ASCII go
 * through checkText.
 */
#include "core/field_reader.h"

#include "core/unicode_text.h"

namespace vantrel {

namespace {

bool isAscii(std::string_view text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

}  // namespace

FieldReadError::FieldReadError(FileErrorKind kind)
    : std::runtime_error("worksheet field could not be read"), kind_(kind)
{
}

FieldReader::FieldReader(std::string_view bytes)
{
    DecodedFile decoded = decodeWorksheetFile(bytes);
    damaged_ = !decoded.ok;
    encoding_ = decoded.encoding;
    text_ = std::move(decoded.text);
    // data_ refers to text_, so text_ must stay unchanged for the reader's whole life.
    data_ = text_;
}

void FieldReader::skipSpaces()
{
    while (pos_ < data_.size() && data_[pos_] == ' ')
        ++pos_;
}

void FieldReader::requireData() const
{
    // Damage is checked before the end of data, so a damaged file reports BadContent even when
    // nothing is left to read.
    if (damaged_)
        throw FieldReadError(FileErrorKind::BadContent);
    if (pos_ >= data_.size())
        throw FieldReadError(FileErrorKind::InputPastEnd);
}

void FieldReader::finishField()
{
    if (pos_ >= data_.size())
        return;
    // Consumes at most one delimiter: a comma, a CR LF pair, a lone CR or an LF.
    const char c = data_[pos_];
    if (c == ',') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n')
            ++pos_;
    } else if (c == '\n') {
        ++pos_;
    }
}

std::string FieldReader::readString()
{
    skipSpaces();
    requireData();
    std::string field;
    if (data_[pos_] == '"') {
        ++pos_;
        // There is no escaping: the field ends at the next double quote, and without one it takes
        // the rest of the file.
        const auto close = data_.find('"', pos_);
        const std::size_t end = close == std::string_view::npos ? data_.size() : close;
        field.assign(data_.substr(pos_, end - pos_));
        pos_ = close == std::string_view::npos ? data_.size() : close + 1;
        // Anything after the closing quote up to the delimiter is not part of
        // the field.
        while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\r' && data_[pos_] != '\n')
            ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\r' && data_[pos_] != '\n')
            ++pos_;
        field.assign(data_.substr(start, pos_ - start));
    }
    finishField();
    // Pure ASCII needs no check; any other text must pass checkText, or the read throws
    // BadContent.
    if (isAscii(field))
        return field;
    CheckedText checked = checkText(field);
    if (!checked.ok())
        throw FieldReadError(FileErrorKind::BadContent);
    return std::move(checked.text);
}

std::string_view FieldReader::readNumberText()
{
    skipSpaces();
    requireData();
    const std::size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ' ' && data_[pos_] != ',' && data_[pos_] != '\r' &&
           data_[pos_] != '\n')
        ++pos_;
    const std::string_view token = data_.substr(start, pos_ - start);
    // Spaces after the number are skipped before the delimiter, so "3 , 4" gives "3" and then
    // consumes the comma.
    skipSpaces();
    finishField();
    return token;
}

std::int64_t numberFieldValue(std::string_view token, std::int64_t minimum, std::int64_t maximum)
{
    if (token.empty())
        return 0;

    std::size_t i = 0;
    bool negative = false;
    if (token[0] == '-' || token[0] == '+') {
        negative = token[0] == '-';
        i = 1;
    }
    if (i == token.size())
        throw FieldReadError(FileErrorKind::TypeMismatch);
    std::int64_t value = 0;
    for (; i < token.size(); ++i) {
        const char c = token[i];
        if (c < '0' || c > '9')
            throw FieldReadError(FileErrorKind::TypeMismatch);
        value = value * 10 + (c - '0');
        // Stopping once the magnitude passes maximum + 1 keeps the 64-bit value from overflowing.
        // The one extra lets "-32768" reach 32768 before its sign is applied in the 16-bit range,
        // while "32768" passes here and fails the range check below.
        if (value > maximum + 1)
            throw FieldReadError(FileErrorKind::Overflow);
    }
    if (negative)
        value = -value;
    if (value < minimum || value > maximum)
        throw FieldReadError(FileErrorKind::Overflow);
    return value;
}

std::int16_t int16FieldIn(std::int16_t value, int minimum, int maximum)
{
    // A value outside these bounds counts as damage (BadContent), not Overflow, since it already
    // fit its 16-bit type.
    if (value < minimum || value > maximum)
        throw FieldReadError(FileErrorKind::BadContent);
    return value;
}

std::int16_t FieldReader::readInt16()
{
    return static_cast<std::int16_t>(numberFieldValue(readNumberText(), INT16_MIN, INT16_MAX));
}

std::int16_t FieldReader::readInt16In(int minimum, int maximum)
{
    return int16FieldIn(readInt16(), minimum, maximum);
}

std::int32_t FieldReader::readInt32()
{
    return static_cast<std::int32_t>(numberFieldValue(readNumberText(), INT32_MIN, INT32_MAX));
}

}  // namespace vantrel

/*
 * Builds worksheet records in a UTF-8 buffer and encodes that buffer only when the bytes are asked
 * for. text() chooses a plain or quoted line through plainLineKeeps. numbers() pads each later
 * field out to a multiple of the print-zone width. bytes() hands the buffer to the worksheet
 * encoder, and take() then empties it for the next file.
 */
#include "core/record_writer.h"

#include "core/text_codec.h"
#include "core/unicode_text.h"

namespace vantrel {

namespace {
constexpr std::size_t kPrintZone = 14;
constexpr const char* kLineEnd = "\r\n";
}  // namespace

std::string numberField(std::int32_t value)
{
    std::string text = value < 0 ? "-" : " ";
    // The value is widened to 64 bits before it is negated, so -2147483648 gives the digits
    // 2147483648 instead of overflowing an int32.
    const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    text += std::to_string(magnitude);
    text += ' ';
    return text;
}

void RecordWriter::plain(std::string_view text)
{
    out_.append(text);
    out_ += kLineEnd;
}

bool RecordWriter::plainLineKeeps(std::string_view text)
{
    if (text.empty())
        return true;
    if (text.front() == ' ' || text.front() == '"')
        return false;
    return text.find_first_of(",\r\n") == std::string_view::npos;
}

void RecordWriter::text(std::string_view text)
{
    if (plainLineKeeps(text))
        plain(text);
    else
        quoted(text);
}

void RecordWriter::quoted(std::string_view text)
{
    out_ += '"';
    bool opening = true;
    for (char ch : text) {
        if (ch == '"') {
            // Quotes inside the text alternate between opening and closing. For example, a "b" c
            // becomes "a “b” c", so no straight quote inside can end the line early.
            out_ += opening ? "\u201C" : "\u201D";
            opening = !opening;
        } else {
            out_ += ch;
        }
    }
    out_ += '"';
    out_ += kLineEnd;
}

std::string RecordWriter::bytes() const
{
    EncodedFile file = encodeWorksheetFile(out_);
    if (file.ok)
        return std::move(file.bytes);
    // Contents that are not UTF-8 never come from the engine's checked
    // texts; written as marked UTF-8 with the bad bytes replaced, the file
    // still reads back as a file.
    return encodeWorksheetFile(encodeUtf8(decodeUtf8(out_))).bytes;
}

std::string RecordWriter::take()
{
    std::string file = bytes();
    out_.clear();
    return file;
}

void RecordWriter::numbers(std::initializer_list<std::int32_t> values)
{
    std::string line;
    bool first = true;
    for (std::int32_t v : values) {
        if (!first) {
            // For example, after " 12 " (4 characters) the line is padded to 14, so the next field
            // starts at column 15. After two fields it is padded to 28.
            while (line.size() % kPrintZone != 0)
                line += ' ';
        }
        line += numberField(v);
        first = false;
    }
    out_ += line;
    out_ += kLineEnd;
}

}  // namespace vantrel

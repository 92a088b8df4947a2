/*
 * Chooses between Windows-1252 and marked UTF-8 bytes for a worksheet, and undoes that choice when
 * a file is read. encodingFor applies the same test as encodeWorksheetFile, so it predicts what
 * the encoder writes.
 */
#include "core/text_codec.h"

#include "core/cp1252.h"
#include "core/unicode_text.h"

namespace vantrel {

namespace {

bool startsWithMark(std::string_view bytes)
{
    // substr clamps to the length of the input, so input shorter than three bytes never matches.
    return bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark;
}

}  // namespace

FileEncoding encodingFor(std::string_view utf8)
{
    const Cp1252Conversion cp1252 = utf8ToCp1252(utf8);
    return cp1252.ok && !startsWithMark(cp1252.text) ? FileEncoding::Windows1252 : FileEncoding::Utf8;
}

EncodedFile encodeWorksheetFile(std::string_view utf8)
{
    EncodedFile file;
    // Windows-1252 is tried first. The file becomes UTF-8 only when that encoding cannot hold the
    // text or its bytes would begin with the mark.
    if (Cp1252Conversion cp1252 = utf8ToCp1252(utf8); cp1252.ok && !startsWithMark(cp1252.text)) {
        file.bytes = std::move(cp1252.text);
        return file;
    }
    file.encoding = FileEncoding::Utf8;
    // Invalid input is not written behind a mark that would call it UTF-8; `bytes` stays empty.
    if (!isValidUtf8(utf8)) {
        file.ok = false;
        return file;
    }
    file.bytes.reserve(kUtf8Mark.size() + utf8.size());
    file.bytes += kUtf8Mark;
    file.bytes += utf8;
    return file;
}

DecodedFile decodeWorksheetFile(std::string_view bytes)
{
    DecodedFile file;
    if (!startsWithMark(bytes)) {
        // Without the mark every byte maps to a character, so this path cannot fail.
        file.text = cp1252ToUtf8(bytes);
        return file;
    }
    file.encoding = FileEncoding::Utf8;
    const std::string_view body = bytes.substr(kUtf8Mark.size());
    if (const std::size_t bad = firstBadUtf8(body); bad != std::string_view::npos) {
        file.ok = false;
        file.error = FileErrorKind::BadContent;
        // The offset counts from the start of the file: a bad first byte after the mark is
        // reported at 3.
        file.badOffset = kUtf8Mark.size() + bad;
        return file;
    }
    file.text = std::string(body);
    return file;
}

}  // namespace vantrel

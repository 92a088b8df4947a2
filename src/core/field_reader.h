#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/file_error.h"
#include "core/text_codec.h"

namespace vantrel {

// Thrown by FieldReader when the file cannot give the field asked for. Tool
// readers catch it at their entry point and turn it into their error result.
class FieldReadError : public std::runtime_error {
public:
    explicit FieldReadError(FileErrorKind kind);
    FileErrorKind kind() const { return kind_; }

private:
    FileErrorKind kind_;
};

// The value of a number field's text as the read functions below take it:
// empty text is 0; text that is no whole number throws TypeMismatch, a value
// outside [minimum, maximum] Overflow.
std::int64_t numberFieldValue(std::string_view text, std::int64_t minimum, std::int64_t maximum);

// A 16-bit value that must lie in [minimum, maximum]; any other value is
// damage (BadContent).
std::int16_t int16FieldIn(std::int16_t value, int minimum, int maximum);

// The one tolerant reader of worksheet files, over the bytes of a whole file.
// The bytes are decoded first (core/text_codec.h): Windows-1252, or UTF-8
// when the file starts with the UTF-8 byte-order mark; the fields are read
// from the decoded text, and every text field comes out as the engine holds
// its texts (UTF-8, NFC, checked by checkText). A marked file whose bytes are
// not UTF-8, and a text field the engine cannot hold (right-to-left or joined
// script, a letter of another script, an accent with no one-letter form),
// make the first read throw BadContent, as any other damage does.
// Each call reads one field:
//   - leading spaces are skipped;
//   - a field that starts with a double quote runs to the closing quote (line
//     breaks included); the rest of its line up to a comma or line end is
//     skipped;
//   - any other text field runs to the next comma or line end;
//   - a number field also ends at a space, so several numbers on one line and
//     one number per line read alike;
//   - an empty line gives "" or 0.
// Asking for a field at the end of the file, text where a number belongs, or a
// number outside the field's range throws FieldReadError.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes);

    std::string readString();
    std::int16_t readInt16();
    // A 16-bit number that must lie in [minimum, maximum]; any other value is
    // damage (BadContent).
    std::int16_t readInt16In(int minimum, int maximum);
    std::int32_t readInt32();
    bool readBool() { return readInt16() != 0; }

    // The text of a number field, read as the number fields above are but
    // with its value left to the caller (numberFieldValue).
    std::string_view readNumberText();

    // True when the whole file has been consumed: a field read now would throw.
    bool atEnd() const { return pos_ >= data_.size(); }
    // The offset of the next field in text(), the decoded file.
    std::size_t position() const { return pos_; }
    std::string_view text() const { return data_; }
    FileEncoding encoding() const { return encoding_; }

private:
    void skipSpaces();
    void finishField();  // consumes a following comma or line end
    void requireData() const;

    std::string text_;  // the decoded file
    std::string_view data_;
    std::size_t pos_ = 0;
    FileEncoding encoding_ = FileEncoding::Windows1252;
    bool damaged_ = false;
};

}  // namespace vantrel

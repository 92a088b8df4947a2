#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/file_error.h"

namespace vantrel {

// The byte encoding of a worksheet file. A worksheet whose texts Windows-1252
// can hold is written in Windows-1252, byte for byte as the program has always
// written it, so that older copies of the program read it unchanged. One
// that needs more (a Polish, Greek or Russian word) is written as UTF-8 and
// marked by the UTF-8 byte-order mark (EF BB BF) as its first three bytes.
//
// Storage: the engine builds a file's contents as UTF-8 text (the records of
// RecordWriter: numbers, quotes and line ends are ASCII and read alike in
// both encodings); encodeWorksheetFile() turns that into the file's bytes and
// decodeWorksheetFile() turns a file's bytes back into UTF-8 text for the
// field reader.
//
// Call protocol: decoding looks at the first three bytes only. A file that
// starts with the mark is UTF-8, and bytes after it that are not UTF-8 are
// damage, never taken for Windows-1252; a file without the mark is
// Windows-1252, where every byte is a character. Encoding chooses the mark
// whenever Windows-1252 cannot hold every character, and also when the
// Windows-1252 bytes would themselves begin with the three bytes of the mark
// (the text "ï»¿"), so that every file decodes to the text it was made from.
// Decoding does not normalise: a reader puts each text it takes through
// checkText() as it does a typed one.

enum class FileEncoding { Windows1252, Utf8 };

// The byte-order mark of a UTF-8 file.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

inline constexpr const char* kDamagedUtf8Message = "The file is marked as UTF-8 but holds bytes that are not UTF-8.";

// The encoding encodeWorksheetFile() writes these contents (UTF-8) in:
// Windows-1252 when it holds every character and the bytes do not begin with
// the mark, else UTF-8. Contents that are not valid UTF-8 give UTF-8, and
// encoding them then fails. encodingForAll() asks the same of each text of a
// worksheet (a text that merely starts like the mark gives UTF-8, which reads
// back the same).
FileEncoding encodingFor(std::string_view utf8);

template <typename Texts>
FileEncoding encodingForAll(const Texts& texts)
{
    for (const auto& text : texts) {
        if (encodingFor(text) == FileEncoding::Utf8)
            return FileEncoding::Utf8;
    }
    return FileEncoding::Windows1252;
}

// A file's bytes from its contents (UTF-8). `ok` is false only when the
// contents are not valid UTF-8, a fault of the caller: `bytes` is then empty.
struct EncodedFile {
    bool ok = true;
    FileEncoding encoding = FileEncoding::Windows1252;
    std::string bytes;
};

EncodedFile encodeWorksheetFile(std::string_view utf8);

// A file's contents (UTF-8) from its bytes. On damage `ok` is false, `text`
// is empty, `error` is BadContent and `badOffset` is the offset in the file
// of the first byte that is not UTF-8.
struct DecodedFile {
    bool ok = true;
    FileEncoding encoding = FileEncoding::Windows1252;
    std::string text;
    FileErrorKind error = FileErrorKind::None;
    std::size_t badOffset = 0;
};

DecodedFile decodeWorksheetFile(std::string_view bytes);

}  // namespace vantrel

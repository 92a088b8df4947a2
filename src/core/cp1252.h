#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// Windows-1252, the byte encoding of the worksheet files whose texts it
// holds (core/text_codec.h), and the codes of the cells such files keep
// (cellCode in core/unicode_text.h). The five codes that Windows-1252 leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control characters of the same value,
// so that every byte has a Unicode partner and back.

char32_t cp1252ToUnicode(unsigned char byte);
std::optional<unsigned char> unicodeToCp1252(char32_t codePoint);

std::string cp1252ToUtf8(std::string_view bytes);

// Result of converting UTF-8 into Windows-1252. On failure `text` is empty and
// `badLine` / `badColumn` (1-based, in characters) name the first character
// that cannot be held, or the first malformed UTF-8 sequence.
struct Cp1252Conversion {
    bool ok = true;
    std::string text;
    std::size_t badLine = 0;
    std::size_t badColumn = 0;
    char32_t badCharacter = 0;  // 0xFFFD for malformed UTF-8
    bool malformed = false;     // the text is not valid UTF-8 (else: a valid character Windows-1252 lacks)
};

Cp1252Conversion utf8ToCp1252(std::string_view utf8);

}  // namespace vantrel

// The worksheet file codec on arbitrary bytes: decoding either gives UTF-8
// text or names damage inside a marked file; what it gives is written back
// to a file that reads as the same text (byte for byte the same file when it
// was Windows-1252); and the text checker takes or refuses that text without
// losing a cell.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/text_codec.h"
#include "core/unicode_text.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantrel;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DecodedFile decoded = decodeWorksheetFile(bytes);
    const bool marked = bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark;
    FUZZ_REQUIRE((decoded.encoding == FileEncoding::Utf8) == marked);
    if (!decoded.ok) {
        FUZZ_REQUIRE(marked && decoded.text.empty() && decoded.error == FileErrorKind::BadContent);
        FUZZ_REQUIRE(decoded.badOffset >= kUtf8Mark.size() && decoded.badOffset < size);
        FUZZ_REQUIRE(isValidUtf8(bytes.substr(kUtf8Mark.size(), decoded.badOffset - kUtf8Mark.size())));
        return 0;
    }
    FUZZ_REQUIRE(isValidUtf8(decoded.text));

    const EncodedFile encoded = encodeWorksheetFile(decoded.text);
    FUZZ_REQUIRE(encoded.ok);
    if (!marked)
        FUZZ_REQUIRE(encoded.encoding == FileEncoding::Windows1252 && encoded.bytes == bytes);
    const DecodedFile again = decodeWorksheetFile(encoded.bytes);
    FUZZ_REQUIRE(again.ok && again.text == decoded.text);

    const CheckedText checked = checkText(decoded.text);
    if (checked.ok()) {
        FUZZ_REQUIRE(checked.codePoints == decodeUtf8(checked.text));
        FUZZ_REQUIRE(toNfc(checked.text) == checked.text);
        FUZZ_REQUIRE(upperCells(checked.codePoints, CaseLanguage::Turkish).size() == checked.codePoints.size());
        FUZZ_REQUIRE(lowerCells(checked.codePoints, CaseLanguage::General).size() == checked.codePoints.size());
    } else {
        FUZZ_REQUIRE(checked.text.empty() && checked.badLine >= 1 && checked.badColumn >= 1);
    }
    return 0;
}

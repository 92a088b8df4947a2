/*
 * Reads the first value of a text tool's file and puts it through the text-box rules. It reports a
 * read failure or an overlong text through SiblingText.
 */
#include "core/sibling_text.h"

#include <optional>

#include "core/field_reader.h"
#include "core/input_rules.h"

namespace vantrel {

SiblingText readSiblingFileText(std::string_view bytes, bool withoutAsterisks)
{
    SiblingText result;
    try {
        FieldReader reader(bytes);
        result.text = reader.readString();
    } catch (const FieldReadError& error) {
        // The function returns before `read` is set, so `read` stays false and `text` stays empty.
        result.error = error.kind();
        return result;
    }
    // From here on the value was read, so `read` stays true even when the limit check below fails.
    result.read = true;
    if (withoutAsterisks)
        std::erase(result.text, '*');
    std::optional<std::string> taken = textFromFile(result.text, kTextBoxLimit);
    if (!taken) {
        result.error = FileErrorKind::BadContent;
        return result;
    }
    result.text = std::move(*taken);
    return result;
}

}  // namespace vantrel

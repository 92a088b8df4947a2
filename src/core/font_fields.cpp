/*
 * Writes and reads a font as four fields: name, size, bold and italic. Reading must take them in
 * the same order as writing.
 */
#include "core/font_fields.h"

#include <cstdint>
#include <utility>

#include "core/field_reader.h"
#include "core/record_writer.h"

namespace vantrel {

void writeFontFields(RecordWriter& writer, const FontSpec& font)
{
    writer.text(font.name);
    writer.number(font.size);
    writer.boolean(font.bold);
    writer.boolean(font.italic);
}

void readFontFields(FieldReader& reader, FontSpec& font)
{
    takeFontName(font, reader.readString());
    // A size outside 1 to INT16_MAX is left to the reader to refuse.
    font.size = reader.readInt16In(1, INT16_MAX);
    font.bold = reader.readBool();
    font.italic = reader.readBool();
}

void takeFontName(FontSpec& font, std::string name)
{
    if (!name.empty())
        font.name = std::move(name);
}

}  // namespace vantrel

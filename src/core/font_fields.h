#pragma once

#include "core/font_spec.h"

namespace vantrel {

class FieldReader;
class RecordWriter;

// The four lines of a font in the text tools' files: face (plain), size,
// bold, italic. Reading stores each field the moment it is read. A size below
// one point is damage: the fonts are shared by every tool, and a size the
// other tools' files refuse would make their next save unreadable.
void writeFontFields(RecordWriter& writer, const FontSpec& font);
void readFontFields(FieldReader& reader, FontSpec& font);

}  // namespace vantrel

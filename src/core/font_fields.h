#pragma once

#include <string>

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

// A font name read from any worksheet file. An empty one is taken as not
// given and leaves the font's name as it was: the fonts are shared by every
// tool, and the Word Scrambler's file takes an empty name as not given, so a
// shared font without a name would not read back from its next save.
void takeFontName(FontSpec& font, std::string name);

}  // namespace vantrel

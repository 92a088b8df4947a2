#pragma once

#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "core/font_spec.h"

namespace vantrel {

// The one place where Qt text meets the engine's Windows-1252 text.

// Windows-1252 to QString; CR LF (and a lone CR) become "\n" when `lineBreaks`
// is set, as a Qt text box shows them.
QString toQString(std::string_view cp1252, bool lineBreaks = false);

// QString to Windows-1252: characters Windows-1252 cannot hold are dropped
// (`dropped` counts them); "\n" becomes CR LF when `lineBreaks` is set.
std::string fromQString(const QString& text, bool lineBreaks = false, int* dropped = nullptr);

// True when every character of the text can be held in Windows-1252.
bool fitsCp1252(const QString& text);

// The Windows-1252 code of one typed character, or -1 when it has none.
int cp1252CodeOf(QChar c);

// One Windows-1252 character as a QString.
QString cp1252Char(unsigned char code);

// A QFont for a FontSpec, its size in points.
QFont toQFont(const FontSpec& spec);

}  // namespace vantrel

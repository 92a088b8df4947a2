#pragma once

#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "core/font_spec.h"
#include "core/unicode_text.h"

namespace vantrel {

// The one place where Qt text meets the engine's text (UTF-8, NFC).

// Engine text to QString; CR LF (and a lone CR) become "\n" when
// `lineBreaks` is set, as a Qt text box shows them.
QString toQString(std::string_view utf8, bool lineBreaks = false);

// QString to engine text: normalised to NFC, characters the engine cannot
// hold (right-to-left and joined scripts, letters of other scripts, an accent
// with no one-letter form) dropped, `dropped` counting them; "\n" becomes
// CR LF when `lineBreaks` is set.
std::string fromQString(const QString& text, bool lineBreaks = false, int* dropped = nullptr);

// Why the engine cannot hold some character of `text` (the first such one,
// after NFC), or None when it holds them all: what a paste that drops them
// tells the teacher (refusalMessage).
TextRefusal firstRefusal(const QString& text);

// The code point of one typed character, or -1 when the engine cannot hold
// it (see fromQString) or it is half of a surrogate pair.
int typedCodeOf(QChar c);

// One character (a code point) as a QString.
QString characterString(char32_t c);

// A QFont for a FontSpec, its size in points.
QFont toQFont(const FontSpec& spec);

}  // namespace vantrel

/*
 * Converts text between QString and the engine's UTF-8, using engineHolds to decide which code
 * points pass, and builds QFonts from FontSpecs.
 */
#include "core/ui/qt_text.h"

#include "core/input_rules.h"
#include "core/unicode_text.h"

namespace vantrel {

QString toQString(std::string_view utf8, bool lineBreaks)
{
    QString out = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (lineBreaks) {
        // CR LF is replaced first so that it becomes one line feed, not two.
        out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        out.replace(QChar('\r'), QChar('\n'));
    }
    return out;
}

std::string fromQString(const QString& text, bool lineBreaks, int* dropped)
{
    std::string out;
    int lost = 0;
    // NFC first, so that a letter and a combining accent can merge into one code point the engine
    // may hold.
    const std::u32string ucs = text.normalized(QString::NormalizationForm_C).toStdU32String();
    for (char32_t cp : ucs) {
        if (lineBreaks && cp == U'\n') {
            out += "\r\n";
            continue;
        }
        if (engineHolds(cp))
            appendUtf8(out, cp);
        else
            ++lost;
    }
    if (dropped)
        *dropped = lost;
    return out;
}

TextRefusal firstRefusal(const QString& text)
{
    for (char32_t cp : text.normalized(QString::NormalizationForm_C).toStdU32String()) {
        if (engineHolds(cp))
            continue;
        std::string one;
        appendUtf8(one, cp);
        // The reason comes from checkText on that one character alone.
        return checkText(one).refusal;
    }
    return TextRefusal::None;
}

int typedCodeOf(QChar c)
{
    // A surrogate half is refused, since one QChar cannot give its code point.
    if (c.isSurrogate())
        return -1;
    const char32_t cp = c.unicode();
    return engineHolds(cp) ? static_cast<int>(cp) : -1;
}

QString characterString(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

QFont toQFont(const FontSpec& spec)
{
    QFont font(QString::fromStdString(spec.name));
    // A size of zero or less becomes 1 point.
    font.setPointSizeF(spec.size > 0 ? spec.size : 1);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

}  // namespace vantrel

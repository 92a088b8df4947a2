#include "core/ui/qt_text.h"

#include "core/cp1252.h"

namespace vantrel {

QString toQString(std::string_view cp1252, bool lineBreaks)
{
    QString out;
    out.reserve(static_cast<qsizetype>(cp1252.size()));
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        const auto byte = static_cast<unsigned char>(cp1252[i]);
        if (lineBreaks && byte == '\r') {
            if (i + 1 < cp1252.size() && cp1252[i + 1] == '\n')
                ++i;
            out += QChar('\n');
            continue;
        }
        out += QChar(static_cast<char16_t>(cp1252ToUnicode(byte)));
    }
    return out;
}

std::string fromQString(const QString& text, bool lineBreaks, int* dropped)
{
    std::string out;
    int lost = 0;
    const std::u32string ucs = text.toStdU32String();
    for (char32_t cp : ucs) {
        if (lineBreaks && cp == U'\n') {
            out += "\r\n";
            continue;
        }
        if (auto byte = unicodeToCp1252(cp))
            out += static_cast<char>(*byte);
        else
            ++lost;
    }
    if (dropped)
        *dropped = lost;
    return out;
}

bool fitsCp1252(const QString& text)
{
    for (char32_t cp : text.toStdU32String()) {
        if (!unicodeToCp1252(cp))
            return false;
    }
    return true;
}

int cp1252CodeOf(QChar c)
{
    const auto code = unicodeToCp1252(c.unicode());
    return code ? *code : -1;
}

QString cp1252Char(unsigned char code)
{
    return QString(QChar(static_cast<char16_t>(cp1252ToUnicode(code))));
}

QFont toQFont(const FontSpec& spec)
{
    QFont font(QString::fromStdString(spec.name));
    font.setPointSizeF(spec.size > 0 ? spec.size : 1);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

}  // namespace vantrel

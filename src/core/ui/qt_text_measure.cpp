/*
 * Measures text width in twips: Qt's advance in pixels times 1440 over the primary screen's
 * logical dpi, or 96 without a screen. For example, 48 pixels at 96 dpi gives 720 twips.
 */
#include "core/ui/qt_text_measure.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

#include "core/ui/qt_text.h"

namespace vantrel {

double QtTextMeasure::width(std::string_view text, const FontSpec& font) const
{
    QFontMetricsF metrics(toQFont(font));
    double dpi = 96.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dpi = screen->logicalDotsPerInch();
    return metrics.horizontalAdvance(toQString(text)) * 1440.0 / dpi;
}

}  // namespace vantrel

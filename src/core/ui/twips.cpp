/*
 * Converts twips to pixels and back at the primary screen's logical DPI, or at 96 when there is no
 * screen.
 */
#include "core/ui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace vantrel {

namespace {
double screenDpi()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInch();
    return 96.0;
}
}  // namespace

int twipsToPixels(double twips)
{
    // At 96 DPI, 720 twips give 48 pixels.
    return static_cast<int>(std::lround(twips * screenDpi() / 1440.0));
}

double pixelsToTwips(double pixels)
{
    return pixels * 1440.0 / screenDpi();
}

}  // namespace vantrel

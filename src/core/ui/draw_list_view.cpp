/*
 * Splits a 0xRRGGBB engine colour into its red, green and blue bytes.
 */
#include "core/ui/draw_list_view.h"

namespace vantrel {

QColor colourOf(Rgb rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace vantrel

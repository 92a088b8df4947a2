#pragma once

#include <QColor>

#include "core/draw_list.h"

namespace vantrel {

// The Qt colour of an engine colour (0xRRGGBB).
QColor colourOf(Rgb rgb);

}  // namespace vantrel

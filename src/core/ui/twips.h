#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vantrel {

// Positions and sizes of the windows are given in twips (1440 to the inch);
// these turn them into pixels at the screen's logical resolution.
int twipsToPixels(double twips);
double pixelsToTwips(double pixels);

inline QSize twipsSize(double w, double h)
{
    return {twipsToPixels(w), twipsToPixels(h)};
}
inline QPoint twipsPoint(double x, double y)
{
    return {twipsToPixels(x), twipsToPixels(y)};
}
inline QRect twipsRect(double x, double y, double w, double h)
{
    return {twipsPoint(x, y), twipsSize(w, h)};
}

}  // namespace vantrel

#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

namespace vantrel {

// The program's own pictures, drawn in code so that the build can write them
// as files and a window can fall back on them when a file is missing.
//
// Toolbar button n (0 to 16) in state s (1 normal, 2 highlighted, 3 pressed,
// 4 disabled) is 24 x 22 pixels (360 x 330 twips at 96 dots per inch): a face
// in the button colour with a symbol, a raised edge in states 1 and 2 (2 adds
// a dark blue frame), a sunken edge and the symbol moved one pixel in state 3,
// and the symbol embossed in grey in state 4.
inline constexpr int kToolbarButtons = 17;
inline constexpr int kButtonWidth = 24;
inline constexpr int kButtonHeight = 22;

QImage buttonImage(int button, int state);

// The file name of a button picture: "button" + n + "_" + s + ".bmp".
QString buttonFileName(int button, int state);

// The picture above main menu button k (0 to 5), 112 x 81 pixels.
QImage toolPicture(int tool);
// The same picture painted on a 112 x 81 unit area of any painter (the
// desktop's icons draw it scaled, as pixels or as vectors).
void paintToolPicture(QPainter& painter, int tool);

// The splash picture (89 x 73 pixels) and the program icon (64 x 64).
QImage splashPicture();
QImage programIcon();
// The program icon painted on a 64 x 64 unit area of any painter.
void paintProgramIcon(QPainter& painter);

// Writes the button pictures into folder/Buttons and the icon as
// folder/vantrel.png: false when a file could not be written.
bool writeArtwork(const QString& folder);

}  // namespace vantrel

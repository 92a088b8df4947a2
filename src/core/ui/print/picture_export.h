#pragma once

#include <QDialog>
#include <functional>

#include "core/app_settings.h"
#include "core/print_surface.h"
#include "core/tool_kind.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vantrel {

class Platform;

// The pictures of a tool window's puzzle: File > Export Picture... writes one
// to a PNG or SVG file, Edit > Copy Picture puts one on the clipboard. One
// implementation serves the six windows; a window only hands over its sheets
// as the print job draws them (heading and body), and the pictures are made
// from that drawing by drawPuzzlePicture, cropped to what is drawn.
//
// The last choices live in the AppSettings beside the print choices
// (pictureAnswers, pictureHeading, pictureSvg): the sheet and the heading are
// stored by OK in the choices dialog, the file type once the save dialog has
// named a file. Copy Picture always copies the worksheet, with its heading as
// the last Export Picture chose it (with it until then).

// A tool's two sheets, each drawn whole as its print job draws it. An empty
// answer sheet means the tool prints none, and the choice of it is left out.
struct PictureSheets {
    std::function<void(PrintSurface&)> worksheet;
    std::function<void(PrintSurface&)> answers;
};

// What the choices dialog asks.
struct PictureChoices {
    bool answers = false;
    bool heading = true;
};

// The dialog "Export Picture": the sheet ("Worksheet" or "Answer sheet") and
// "Include the heading", with OK and Cancel. It keeps its choices to itself:
// prepare() shows them, choices() reads them back after OK. Platform::runDialog
// runs it, so tests can fill and click it.
class ExportPictureDialog : public QDialog {
    Q_OBJECT
public:
    ExportPictureDialog(bool hasAnswers, QWidget* parent);

    void prepare(const PictureChoices& choices);
    PictureChoices choices() const;

    QRadioButton* worksheetButton() const { return worksheet_; }
    QRadioButton* answersButton() const { return answers_; }
    QCheckBox* headingBox() const { return heading_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    bool hasAnswers_;
    QGroupBox* sheet_ = nullptr;
    QRadioButton* worksheet_ = nullptr;
    QRadioButton* answers_ = nullptr;
    QCheckBox* heading_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The file types of the save dialog, in its order.
inline constexpr const char* kPictureFilter = "PNG image (*.png)|*.png|SVG picture (*.svg)|*.svg";

// File > Export Picture...: the choices dialog, the save dialog titled
// "Export Picture" (in the document's folder, named after the document or
// the tool; the dialog asks before it replaces a file), then the picture
// written as a save writes, beside the target and renamed over it only when
// whole. The name's ending picks the type (".svg" SVG, ".png" PNG, in any
// letter case); a name with neither gets the type chosen in the dialog.
// Cancel in either dialog writes nothing. A sheet that draws nothing, or a
// write that fails, beeps and says why (the file's path below the reason),
// leaving any old file whole. True when the file was written.
bool exportPicture(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool,
                   const PictureSheets& sheets);

// Edit > Copy Picture: the worksheet's picture as image/png and
// image/svg+xml, nothing else. A sheet that draws nothing leaves the
// clipboard alone and beeps. True when the picture went.
bool copyPicture(const AppSettings& settings, Platform& platform, const PictureSheets& sheets);

}  // namespace vantrel

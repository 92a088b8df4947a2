/*
 * Builds the Export Picture choices dialog and runs the two picture commands. exportPicture asks
 * for the sheet and heading through ExportPictureDialog, stores them in AppSettings, asks for a
 * file through Platform::fileDialog, then draws the chosen sheet with drawPuzzlePicture and writes
 * its PNG or SVG bytes with saveFileReplacing. copyPicture draws the worksheet with the stored
 * heading choice and hands both encodings to the clipboard. Every desktop service (running the
 * dialog, the hourglass, the beep, the message box) goes through Platform, and both commands turn
 * the hourglass on only around drawing and writing.
 */
#include "core/ui/print/picture_export.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/file_error.h"
#include "core/file_io.h"
#include "core/ui/platform.h"
#include "core/ui/print/puzzle_picture.h"
#include "core/ui/qt_text.h"
#include "core/ui/tool_catalogue.h"

namespace vantrel {

// The flags ask for a custom frame with only a title bar, so the window shows no minimize,
// maximize or help buttons.
ExportPictureDialog::ExportPictureDialog(bool hasAnswers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), hasAnswers_(hasAnswers)
{
    setWindowTitle(QStringLiteral("Export Picture"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    sheet_ = new QGroupBox(QStringLiteral("Sheet"), this);
    auto* sheetLayout = new QVBoxLayout(sheet_);
    worksheet_ = new QRadioButton(QStringLiteral("&Worksheet"), sheet_);
    answers_ = new QRadioButton(QStringLiteral("&Answer sheet"), sheet_);
    sheetLayout->addWidget(worksheet_);
    sheetLayout->addWidget(answers_);
    layout->addWidget(sheet_);
    // A tool without an answer sheet has nothing to choose between.
    sheet_->setVisible(hasAnswers_);

    heading_ = new QCheckBox(QStringLiteral("Include the &heading"), this);
    layout->addWidget(heading_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    ok_->setDefault(true);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The size is fixed so the dialog cannot be resized, and it is at least 40 average characters
    // wide: with an average width of 7 pixels, never narrower than 280, at the height of sizeHint.
    setFixedSize(sizeHint().expandedTo(QSize(fontMetrics().averageCharWidth() * 40, 0)));
}

void ExportPictureDialog::prepare(const PictureChoices& choices)
{
    // A stored answers choice counts only when the tool has an answer sheet; otherwise the hidden
    // Worksheet button is checked.
    const bool answers = hasAnswers_ && choices.answers;
    (answers ? answers_ : worksheet_)->setChecked(true);
    heading_->setChecked(choices.heading);
    (hasAnswers_ ? static_cast<QWidget*>(answers ? answers_ : worksheet_) : heading_)->setFocus(Qt::OtherFocusReason);
}

PictureChoices ExportPictureDialog::choices() const
{
    // Without an answer sheet, answers reads false whatever the hidden buttons hold.
    return PictureChoices{hasAnswers_ && answers_->isChecked(), heading_->isChecked()};
}

namespace {

// Beeps and tells what went wrong, with the file below it.
void reportFailure(QWidget* parent, Platform& platform, const std::string& reason, const std::string& path)
{
    platform.beep();
    platform.message(parent, toQString(reason) + QLatin1Char('\n') + QString::fromStdString(path), MessageButtons::Ok,
                     MessageIcon::Exclamation);
}

bool endsWithSvg(const std::string& path)
{
    // The letter case is ignored, so "Maze.SVG" is written as SVG.
    return QString::fromStdString(path).endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

}  // namespace

bool exportPicture(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool,
                   const PictureSheets& sheets)
{
    // With no worksheet to draw, neither dialog is shown.
    if (!sheets.worksheet)
        return false;
    const bool hasAnswers = static_cast<bool>(sheets.answers);
    ExportPictureDialog dialog(hasAnswers, parent);
    dialog.prepare(PictureChoices{settings.pictureAnswers, settings.pictureHeading});
    if (platform.runDialog(dialog) != QDialog::Accepted)
        return false;
    const PictureChoices choices = dialog.choices();
    // The sheet choice is stored only when it was offered, so a tool without answers leaves the
    // stored choice as it was.
    if (hasAnswers)
        settings.pictureAnswers = choices.answers;
    settings.pictureHeading = choices.heading;

    FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("Export Picture");
    request.folder = settings.currentFolder;
    // An untitled document takes the tool's title, and an answer sheet adds " answers" to it:
    // "Maze" becomes "Maze answers".
    request.fileName = settings.documentName.empty() ? toolEntry(tool).title.toStdString() : settings.documentName;
    if (choices.answers)
        request.fileName += " answers";
    request.filter = QString::fromLatin1(kPictureFilter);
    // Filter 2 is the SVG entry of kPictureFilter and filter 1 is PNG, so the dialog opens on the
    // type used last.
    request.filterIndex = settings.pictureSvg ? 2 : 1;
    request.typeExtensions = {".png", ".svg"};
    const std::optional<std::string> chosen = platform.fileDialog(parent, request);
    if (!chosen)
        return false;
    // A name ending in neither ".png" nor ".svg" gets the extension of filter request.filterIndex:
    // "Maze" with pictureSvg set becomes "Maze.svg".
    const std::string path = withTypeExtension(request, *chosen, request.filterIndex);
    const bool svg = endsWithSvg(path);
    // The type is taken from the final name, so the next export opens on that filter.
    settings.pictureSvg = svg;

    platform.setBusy(true);
    const PuzzlePicture picture =
        drawPuzzlePicture(choices.answers ? sheets.answers : sheets.worksheet, choices.heading);
    std::string failure;
    if (picture.isEmpty()) {
        failure = "There is nothing on the sheet to make a picture of.";
    } else {
        const QByteArray bytes = svg ? picture.svg() : picture.png();
        // An empty encoding is reported as a device error, and the file is not touched.
        const FileErrorKind error =
            bytes.isEmpty() ? FileErrorKind::DeviceIO : saveFileReplacing(path, bytes.toStdString());
        if (error != FileErrorKind::None)
            failure = writeErrorMessage(error);
    }
    // The hourglass goes on every path, before any message box opens.
    platform.setBusy(false);
    if (!failure.empty()) {
        reportFailure(parent, platform, failure, path);
        return false;
    }
    return true;
}

bool copyPicture(const AppSettings& settings, Platform& platform, const PictureSheets& sheets)
{
    if (!sheets.worksheet)
        return false;
    platform.setBusy(true);
    // Copy always uses the worksheet, with the heading as last stored by Export Picture.
    const PuzzlePicture picture = drawPuzzlePicture(sheets.worksheet, settings.pictureHeading);
    const QByteArray png = picture.png();
    const QByteArray svg = picture.svg();
    platform.setBusy(false);
    // Both encodings are needed; if either is empty the clipboard keeps what it had.
    if (png.isEmpty() || svg.isEmpty()) {
        platform.beep();
        return false;
    }
    platform.setClipboardPicture(png, svg);
    return true;
}

}  // namespace vantrel

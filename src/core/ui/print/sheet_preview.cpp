/*
 * A modal print preview dialog. A QPrintPreviewWidget shows the dialog's own printer_ and asks for
 * the pages again whenever it needs them. Each time, paintSheet draws the whole sheet through a
 * QtPrintSurface on the printer the widget passes in. The zoom buttons act on the widget. Print
 * accepts the dialog and Back rejects it, so the caller learns the choice from the dialog's
 * result. The page count label follows each preview change.
 */
#include "core/ui/print/sheet_preview.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/ui/print/qt_print_surface.h"

namespace vantrel {

SheetPreview::SheetPreview(std::function<void(PrintSurface&)> draw, QWidget* parent)
    : QDialog(parent), draw_(std::move(draw))
{
    setWindowTitle(QStringLiteral("Print Preview"));
    setModal(true);

    // The dialog is the widget's parent, so it deletes the widget; the widget shows the member
    // printer_.
    pages_ = new QPrintPreviewWidget(&printer_, this);
    pages_->setViewMode(QPrintPreviewWidget::SinglePageView);
    pages_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    connect(pages_, &QPrintPreviewWidget::paintRequested, this, &SheetPreview::paintSheet);
    connect(pages_, &QPrintPreviewWidget::previewChanged, this, &SheetPreview::showPageCount);

    auto* zoomIn = new QPushButton(QStringLiteral("Zoom &In"), this);
    auto* zoomOut = new QPushButton(QStringLiteral("Zoom &Out"), this);
    auto* wholePage = new QPushButton(QStringLiteral("&Whole Page"), this);
    connect(zoomIn, &QPushButton::clicked, pages_, [this] { pages_->zoomIn(); });
    connect(zoomOut, &QPushButton::clicked, pages_, [this] { pages_->zoomOut(); });
    connect(wholePage, &QPushButton::clicked, pages_, &QPrintPreviewWidget::fitInView);
    pageCountLabel_ = new QLabel(this);
    printButton_ = new QPushButton(QStringLiteral("&Print..."), this);
    backButton_ = new QPushButton(QStringLiteral("&Back"), this);
    printButton_->setDefault(true);
    connect(printButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(backButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* bar = new QHBoxLayout;
    bar->addWidget(zoomIn);
    bar->addWidget(zoomOut);
    bar->addWidget(wholePage);
    bar->addSpacing(16);
    bar->addWidget(pageCountLabel_);
    bar->addStretch(1);
    bar->addWidget(printButton_);
    bar->addWidget(backButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(pages_, 1);

    // Most of the screen: a sheet is read at about its printed size.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // On a 1920 by 1040 work area, the dialog is 1152 by 936, centred on that area.
        resize(area.width() * 3 / 5, area.height() * 9 / 10);
        move(area.center() - rect().center());
    }
    // Draw now, so the page count is right before the window shows.
    pages_->updatePreview();
}

int SheetPreview::pageCount() const
{
    return pages_->pageCount();
}

void SheetPreview::paintSheet(QPrinter* printer)
{
    // The sheet is drawn whole each time the preview asks; a surface that
    // could not start on the preview's printer leaves the pages blank.
    QtPrintSurface surface(*printer);
    // A surface that could not start records nothing, so the preview shows blank pages.
    if (!surface.isActive())
        return;
    try {
        draw_(surface);
    } catch (const std::exception&) {
        // On an error the surface's job is aborted.
        surface.abortDocument();
    }
}

void SheetPreview::showPageCount()
{
    const int pages = pages_->pageCount();
    // Zero pages reads "0 pages".
    pageCountLabel_->setText(pages == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(pages));
}

}  // namespace vantrel

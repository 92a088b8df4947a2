#pragma once

#include <QDialog>
#include <QPrinter>
#include <functional>

#include "core/print_surface.h"

class QLabel;
class QPrintPreviewWidget;
class QPushButton;

namespace vantrel {

// The pages of one sheet as the default printer will get them, before the
// print dialog. The sheet is drawn by the same code that prints it, on a
// QtPrintSurface over the preview's printer, so every page, font and line is
// the printer's. Print accepts the dialog (the job goes on to the print
// dialog); Back, Escape and closing the window reject it.
class SheetPreview : public QDialog {
    Q_OBJECT
public:
    SheetPreview(std::function<void(PrintSurface&)> draw, QWidget* parent);

    QPushButton* printButton() const { return printButton_; }
    QPushButton* backButton() const { return backButton_; }
    int pageCount() const;

private:
    void paintSheet(QPrinter* printer);
    void showPageCount();

    std::function<void(PrintSurface&)> draw_;
    QPrinter printer_{QPrinter::HighResolution};
    QPrintPreviewWidget* pages_ = nullptr;
    QLabel* pageCountLabel_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
};

}  // namespace vantrel

#include "core/ui/platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTreeView>
#include <algorithm>
#include <cups/cups.h>

#include "core/doc_paths.h"
#include "core/forwarding_surface.h"
#include "core/ui/print/qt_print_surface.h"
#include "core/ui/print/sheet_preview.h"
#include "core/ui/qt_text.h"

namespace vantrel {

namespace {

// The printer chosen in the dialog and the surface painting on it. The
// printer is held in a base so that it exists before the surface starts.
struct PrinterHolder {
    explicit PrinterHolder(std::unique_ptr<QPrinter> p) : printer(std::move(p)) {}
    std::unique_ptr<QPrinter> printer;
};

// The surface of a job on a printer, passing every call on to the surface
// that paints on it, and, for a print queue, the scheduler's answer to the
// job. Qt's print engine hands the finished document to the print scheduler
// through libcups as the painter ends and keeps the answer to itself; libcups
// keeps the status of the thread's last request, so the job looks the queue
// up just before the document ends (a request that succeeds when the queue is
// there) and reads that status right after it.
class QueueCheckedSurface : public ForwardingSurface {
public:
    QueueCheckedSurface(QPrinter& printer, QtPrintSurface& target)
        : ForwardingSurface(target), printer_(printer), t_(target)
    {
    }

    void endDocument() override
    {
        // A PDF file ("print to file") is written by the surface itself.
        const bool queue = printer_.outputFormat() == QPrinter::NativeFormat && t_.isActive() && !ended_;
        ended_ = true;
        if (!queue) {
            t_.endDocument();
            return;
        }
        const QString name = printer_.printerName();
        const QByteArray queueName = name.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
        cups_dest_t* dest =
            name.isEmpty() ? nullptr : cupsGetNamedDest(CUPS_HTTP_DEFAULT, queueName.constData(), nullptr);
        const QString lookupWords = dest ? QString() : schedulerWords();
        if (dest)
            cupsFreeDests(1, dest);
        t_.endDocument();
        if (!t_.failure().empty())
            return;
        QString words;
        if (name.isEmpty())
            words = QStringLiteral("no printer is chosen");
        else if (cupsLastError() > IPP_STATUS_OK_CONFLICTING)
            words = schedulerWords();
        else if (!lookupWords.isEmpty())
            words = lookupWords;
        if (!words.isEmpty())
            refusal_ = fromQString(QStringLiteral("Cannot print to %1: %2").arg(name, words));
    }

    std::string failure() const override { return refusal_.empty() ? ForwardingSurface::failure() : refusal_; }

private:
    static QString schedulerWords()
    {
        const char* words = cupsLastErrorString();
        return QString::fromUtf8(words && *words ? words : ippErrorString(cupsLastError()));
    }

    QPrinter& printer_;
    QtPrintSurface& t_;
    bool ended_ = false;
    std::string refusal_;
};

class DialogPrintJob : private PrinterHolder, public PrintJob {
public:
    explicit DialogPrintJob(std::unique_ptr<QPrinter> printer)
        : PrinterHolder(std::move(printer)), surface_(*this->printer), checked_(*this->printer, surface_)
    {
    }
    PrintSurface& surface() override { return checked_; }
    bool started() const override { return surface_.isActive(); }
    bool succeeded() const override { return surface_.succeeded() && checked_.failure().empty(); }

private:
    QtPrintSurface surface_;
    QueueCheckedSurface checked_;
};

}  // namespace

std::string firstFileFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return QDir::toNativeSeparators(documents).toStdString();
    return QDir::toNativeSeparators(QDir::homePath()).toStdString();
}

void suggestPrintFile(QPrinter& printer, QPrintDialog& dialog, const std::string& path)
{
    const QString file = QString::fromStdString(path);
    printer.setDocName(QFileInfo(file).completeBaseName());
    // Setting the printer's output file would make printing to a file the
    // dialog's first choice; the name box of the desktop's dialog takes the
    // suggestion instead. A dialog without that box keeps its own.
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
        name->setText(file);
}

QStringList qtNameFilters(const QString& filter)
{
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        if (description.isEmpty())
            continue;
        if (description.contains(QLatin1Char('(')))
            out << description;
        else
            out << description + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return out;
}

FontSpec fontSpecOf(const QFont& font)
{
    FontSpec spec;
    spec.name = font.family().toStdString();
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 12;
    spec.size = static_cast<std::int16_t>(points + 0.5);
    spec.bold = font.weight() >= QFont::DemiBold;
    spec.italic = font.italic();
    return spec;
}

MessageAnswer QtPlatform::message(QWidget* parent, const QString& text, MessageButtons buttons, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QStringLiteral("Vantrel"), text, QMessageBox::NoButton, parent);
    if (buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MessageAnswer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Cancel;
    }
}

void prepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request)
{
    dialog.setWindowTitle(request.title);
    dialog.setDirectory(QString::fromStdString(request.folder));
    dialog.setNameFilters(qtNameFilters(request.filter));
    const QStringList filters = dialog.nameFilters();
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    if (request.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The dialog would ask about the name as typed, before the program
        // gives it its extension: the question is asked about the file that
        // is really written (QtPlatform::fileDialog).
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // The name box starts with the document's name, or with the pattern of
    // the tool's files ("*.vnw").
    if (!request.fileName.empty())
        dialog.selectFile(QString::fromStdString(request.fileName));
    fitFileColumns(dialog);
}

void fitFileColumns(QFileDialog& dialog)
{
    // Qt's own dialog opens so narrow that its Size and Type columns show
    // "1,0...tes": the name column takes what is left, the others their text.
    const QFontMetrics metrics(dialog.font());
    dialog.resize(dialog.size().expandedTo(QSize(metrics.averageCharWidth() * 110, metrics.height() * 30)));
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

std::string fileWrittenFor(const FileDialogRequest& request, const std::string& chosen)
{
    if (!request.save || request.savedExtension.empty())
        return chosen;
    return saveAsTarget(chosen, request.savedExtension).path;
}

std::string withTypeExtension(const FileDialogRequest& request, const std::string& chosen, int filterIndex)
{
    if (request.typeExtensions.empty())
        return chosen;
    const QString name = QString::fromStdString(chosen);
    for (const std::string& ext : request.typeExtensions)
        if (name.endsWith(QString::fromStdString(ext), Qt::CaseInsensitive))
            return chosen;
    const int index = std::clamp(filterIndex, 1, static_cast<int>(request.typeExtensions.size()));
    return chosen + request.typeExtensions[index - 1];
}

QString replaceQuestion(const std::string& writtenPath)
{
    return QStringLiteral("%1 already exists.\nDo you want to replace it?")
        .arg(QString::fromStdString(fileNameOf(writtenPath)));
}

bool isFilePattern(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

std::optional<std::string> QtPlatform::fileDialog(QWidget* parent, const FileDialogRequest& request)
{
    QFileDialog dialog(parent);
    prepareFileDialog(dialog, request);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString chosen = dialog.selectedFiles().first();
        if (!isFilePattern(chosen)) {
            const int filterIndex = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
            const std::string path =
                withTypeExtension(request, QDir::toNativeSeparators(chosen).toStdString(), filterIndex);
            if (!request.save || !QFileInfo::exists(QString::fromStdString(fileWrittenFor(request, path))))
                return path;
            QMessageBox question(QMessageBox::Warning, QStringLiteral("Vantrel"),
                                 replaceQuestion(fileWrittenFor(request, path)), QMessageBox::Yes | QMessageBox::No,
                                 &dialog);
            question.setDefaultButton(QMessageBox::No);
            question.setEscapeButton(QMessageBox::No);
            if (question.exec() == QMessageBox::Yes)
                return path;
            // No: back to the dialog, with the name as it was typed.
            dialog.setDirectory(QFileInfo(chosen).absolutePath());
            dialog.selectFile(QFileInfo(chosen).fileName());
            continue;
        }
        // A pattern left in the name box (the "*.vnw" it started with) names
        // no file: it lists the files it matches, and the dialog stays.
        const QString pattern = QFileInfo(chosen).fileName();
        dialog.setDirectory(QFileInfo(chosen).absolutePath());
        QStringList filters = dialog.nameFilters();
        QString match;
        for (const QString& filter : filters)
            if (filter.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')')))
                match = filter;
        if (match.isEmpty()) {
            filters << pattern;
            dialog.setNameFilters(filters);
            match = pattern;
        }
        dialog.selectNameFilter(match);
        dialog.selectFile(pattern);
    }
}

QFont fontDialogStart(const FontSpec& font)
{
    QFont start = toQFont(font);
    // The dialog lists the desktop's own families; a face it has under
    // another name (fontconfig draws Times New Roman as Liberation Serif)
    // would leave it on its default face. It starts on the face that is drawn.
    const QString drawn = QFontInfo(start).family();
    if (!drawn.isEmpty())
        start.setFamily(drawn);
    return start;
}

FontSpec fontDialogChoice(const FontSpec& preset, const QFont& chosen)
{
    FontSpec spec = fontSpecOf(chosen);
    // The face the dialog started on keeps the name it had.
    if (chosen.family() == fontDialogStart(preset).family())
        spec.name = preset.name;
    return spec;
}

std::optional<FontSpec> QtPlatform::fontDialog(QWidget* parent, const FontSpec& preset)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, fontDialogStart(preset), parent, QStringLiteral("Font"));
    if (!ok)
        return std::nullopt;
    return fontDialogChoice(preset, font);
}

std::unique_ptr<PrintJob> QtPlatform::printDialog(QWidget* parent, const std::string& fileSuggestion)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(QStringLiteral("Print"));
    suggestPrintFile(*printer, dialog, fileSuggestion);
    // No page range and no selection. Printing to a PDF file stays offered:
    // on a machine without a printer it is the way to paper.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        if (printer->outputFormat() != QPrinter::PdfFormat || printer->outputFileName().isEmpty())
            break;
        // A name without an extension gets ".pdf". The dialog asked about
        // replacing the name as typed; the name with ".pdf" is asked here.
        const QString typed = printer->outputFileName();
        const QString path = QString::fromStdString(pdfPathFor(typed.toStdString()));
        if (path == typed)
            break;
        printer->setOutputFileName(path);
        if (!QFileInfo::exists(path) ||
            QMessageBox::question(parent, QStringLiteral("Print"),
                                  QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(path),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
            break;
    }
    return std::make_unique<DialogPrintJob>(std::move(printer));
}

std::unique_ptr<PrintJob> printerJob(const QString& printerName, const QString& title)
{
    // A printer name the desktop does not know would leave the printer on
    // the default queue.
    if (printerName.isEmpty() || QPrinterInfo::printerInfo(printerName).isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrinterName(printerName);
    printer->setDocName(title);
    return std::make_unique<DialogPrintJob>(std::move(printer));
}

bool QtPlatform::previewSheet(QWidget* parent, const std::function<void(PrintSurface&)>& draw)
{
    SheetPreview preview(draw, parent);
    return preview.exec() == QDialog::Accepted;
}

int QtPlatform::runDialog(QDialog& dialog)
{
    return dialog.exec();
}

bool QtPlatform::clipboardHasText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

QString QtPlatform::clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void QtPlatform::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(text);
}

void QtPlatform::setClipboardPicture(const QByteArray& png, const QByteArray& svg)
{
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png);
    data->setData(QStringLiteral("image/svg+xml"), svg);
    QGuiApplication::clipboard()->setMimeData(data);
}

void QtPlatform::beep()
{
    QApplication::beep();
}

void QtPlatform::setBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

}  // namespace vantrel

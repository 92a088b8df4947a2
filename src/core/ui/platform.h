#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/font_spec.h"
#include "core/print_surface.h"

class QDialog;
class QFileDialog;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace vantrel {

enum class MessageButtons { Ok, YesNoCancel };
enum class MessageIcon { None, Exclamation };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// One request for the common open or save dialog. The filter is a list of
// description and pattern pairs joined by "|"; paths are native (UTF-8).
struct FileDialogRequest {
    bool save = false;
    QString title;
    std::string folder;
    std::string fileName;
    QString filter;
    int filterIndex = 1;
    // A save writes the chosen name with this extension in place of any the
    // user typed (see saveAsTarget); the dialog asks before replacing the
    // file that will really be written, not the one typed.
    std::string savedExtension;
    // A save that writes files of several types: the extension of each
    // filter, in order (".png"). A chosen name that ends in none of them
    // (in any letter case) gets the extension of the filter on show when the
    // dialog closed; the dialog asks before replacing that file.
    std::vector<std::string> typeExtensions = {};
};

// A print job started by the print dialog: the surface the job draws on.
// succeeded() turns false when the job could not be handed on (for example a
// PDF file that could not be put in place).
class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual PrintSurface& surface() = 0;
    virtual bool started() const = 0;
    virtual bool succeeded() const = 0;
};

// Every service the windows take from the desktop, behind one interface so
// that tests can answer the message boxes and dialogs and send print jobs to
// a PDF file or a recording surface. The windows never call a Qt dialog, the
// clipboard, the bell or the override cursor directly.
class Platform {
public:
    virtual ~Platform() = default;

    // A message box titled "Vantrel".
    virtual MessageAnswer message(QWidget* parent, const QString& text, MessageButtons buttons, MessageIcon icon) = 0;

    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> fileDialog(QWidget* parent, const FileDialogRequest& request) = 0;

    // The system font dialog preset with `preset`; nothing on Cancel.
    virtual std::optional<FontSpec> fontDialog(QWidget* parent, const FontSpec& preset) = 0;

    // The system print dialog titled "Print"; null when the user cancelled.
    // Printing to a file suggests `fileSuggestion` (a full path).
    virtual std::unique_ptr<PrintJob> printDialog(QWidget* parent, const std::string& fileSuggestion) = 0;

    // Shows a sheet's pages before it prints: `draw` draws the whole sheet on
    // the preview's surface and ends the document, as it will on the printer.
    // True when the user chose Print, false when she went back.
    virtual bool previewSheet(QWidget* parent, const std::function<void(PrintSurface&)>& draw) = 0;

    // Runs one of the program's own modal dialogs; returns QDialog's result.
    virtual int runDialog(QDialog& dialog) = 0;

    virtual bool clipboardHasText() = 0;
    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    // Puts a picture on the clipboard as image/png and image/svg+xml (a
    // PuzzlePicture's png() and svg()), and nothing else: no text.
    virtual void setClipboardPicture(const QByteArray& png, const QByteArray& svg) = 0;

    virtual void beep() = 0;

    // The hourglass pointer; calls nest.
    virtual void setBusy(bool busy) = 0;
};

// The real desktop.
class QtPlatform : public Platform {
public:
    MessageAnswer message(QWidget* parent, const QString& text, MessageButtons buttons, MessageIcon icon) override;
    std::optional<std::string> fileDialog(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<FontSpec> fontDialog(QWidget* parent, const FontSpec& preset) override;
    std::unique_ptr<PrintJob> printDialog(QWidget* parent, const std::string& fileSuggestion) override;
    bool previewSheet(QWidget* parent, const std::function<void(PrintSurface&)>& draw) override;
    int runDialog(QDialog& dialog) override;
    bool clipboardHasText() override;
    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    void setClipboardPicture(const QByteArray& png, const QByteArray& svg) override;
    void beep() override;
    void setBusy(bool busy) override;
};

// The folder the file dialogs open in until a file has been opened or saved:
// the user's documents folder (XDG_DOCUMENTS_DIR) when it exists, else the
// home folder.
std::string firstFileFolder();

// A print job for the print queue `printerName`, on a printer set up as the
// print dialog sets up the one chosen there, titled `title` at the print
// scheduler; null when the scheduler has no such queue. As with the dialog's
// printer, a job the scheduler refuses fails with its words.
std::unique_ptr<PrintJob> printerJob(const QString& printerName, const QString& title);

// Puts `path` into the file name box of a print dialog made for `printer`
// (its "print to file" target), and the path's base name into the printer's
// document name, without choosing printing to a file.
void suggestPrintFile(QPrinter& printer, QPrintDialog& dialog, const std::string& path);

// Sets up the common file dialog for `request`: title, folder, filters, the
// open or save form, and the name box.
void prepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

// Gives Qt's own file dialog a size at which its columns read whole.
void fitFileColumns(QFileDialog& dialog);

// The file a save request writes for the chosen path: the chosen path
// itself, or its folder and name with the request's saved extension.
std::string fileWrittenFor(const FileDialogRequest& request, const std::string& chosen);

// The chosen path with the extension of filter `filterIndex` (counted from
// 1) of a request with typeExtensions, unless it already ends in one of them;
// the path itself for another request.
std::string withTypeExtension(const FileDialogRequest& request, const std::string& chosen, int filterIndex);

// The question asked before a save replaces an existing file.
QString replaceQuestion(const std::string& writtenPath);

// True when the file name part of `path` is a pattern (holds * or ?).
bool isFilePattern(const QString& path);

// Turns "Description (*.x)|*.x|..." into Qt's name filters.
QStringList qtNameFilters(const QString& filter);

// A FontSpec from a QFont and back, the size in whole points.
FontSpec fontSpecOf(const QFont& font);

// The font the font dialog opens at for `font`: its face as the desktop
// draws it, its size, bold and italic.
QFont fontDialogStart(const FontSpec& font);
// What the dialog's choice stores: the chosen font, the face keeping the name
// of `preset` when it is the face the dialog started on.
FontSpec fontDialogChoice(const FontSpec& preset, const QFont& chosen);

}  // namespace vantrel

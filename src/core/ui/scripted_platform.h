#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/recording_surface.h"
#include "core/ui/platform.h"

namespace vantrel {

// A Platform for tests: message boxes, file, font and print dialogs and the
// program's own dialogs are answered from queues the test fills beforehand,
// and everything shown is recorded. A request with no scripted answer is
// recorded in `unexpected` and answered as Cancel (or OK for a message with
// only an OK button), so that a test never hangs on a dialog.
class ScriptedPlatform : public Platform {
public:
    struct Message {
        QString text;
        MessageButtons buttons;
        MessageIcon icon;
    };
    // How the print dialog answers: a recording surface, a PDF file, Cancel,
    // or the print queue `printerName` (the job titled as the dialog titles
    // it: the base name of the file it suggests).
    struct PrintAnswer {
        enum Kind { Recording, Pdf, Cancel, Printer } kind = Recording;
        std::string pdfPath;
        std::string printerName = {};
    };

    std::deque<MessageAnswer> messageAnswers;
    std::deque<std::optional<std::string>> fileAnswers;
    std::deque<std::optional<FontSpec>> fontAnswers;
    std::deque<PrintAnswer> printAnswers;
    // How the preview answers: true for Print, false for Back.
    std::deque<bool> previewAnswers;
    // Each handler gets the dialog, may fill and click it, and returns its result.
    std::deque<std::function<int(QDialog&)>> dialogHandlers;

    std::vector<Message> messages;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<FontSpec> fontPresets;
    std::vector<QString> dialogTitles;
    std::vector<std::string> unexpected;
    // The recording surfaces of the jobs printed, in order.
    std::vector<std::shared_ptr<RecordingSurface>> recordedJobs;
    // The recording surfaces the previews were drawn on, in order.
    std::vector<std::shared_ptr<RecordingSurface>> previewedSheets;
    int printDialogs = 0;
    // The print-to-file suggestion of each print dialog, in order.
    std::vector<std::string> printFileSuggestions;
    int beeps = 0;
    int busyDepth = 0;
    int maxBusyDepth = 0;
    QString clipboard;
    bool clipboardSet = false;
    // The picture put on the clipboard last, which took the place of its text.
    QByteArray clipboardPng;
    QByteArray clipboardSvg;

    MessageAnswer message(QWidget* parent, const QString& text, MessageButtons buttons, MessageIcon icon) override;
    std::optional<std::string> fileDialog(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<FontSpec> fontDialog(QWidget* parent, const FontSpec& preset) override;
    std::unique_ptr<PrintJob> printDialog(QWidget* parent, const std::string& fileSuggestion) override;
    bool previewSheet(QWidget* parent, const std::function<void(PrintSurface&)>& draw) override;
    int runDialog(QDialog& dialog) override;
    bool clipboardHasText() override { return !clipboard.isEmpty(); }
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString& text) override
    {
        clipboard = text;
        clipboardSet = true;
        clipboardPng.clear();
        clipboardSvg.clear();
    }
    void setClipboardPicture(const QByteArray& png, const QByteArray& svg) override
    {
        clipboard.clear();
        clipboardPng = png;
        clipboardSvg = svg;
    }
    void beep() override { ++beeps; }
    void setBusy(bool busy) override;
};

}  // namespace vantrel

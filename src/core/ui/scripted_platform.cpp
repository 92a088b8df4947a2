/*
 * Answers the platform's dialogs from queues filled beforehand, records each request, and notes in
 * unexpected any call that finds its queue empty. The print dialog hands back a recording job, a
 * PDF job over QtPrintSurface::forPdf, or a printer job, by the next PrintAnswer. setBusy tracks
 * nesting depth.
 */
#include "core/ui/scripted_platform.h"

#include <QDialog>
#include <QFileInfo>

#include "core/ui/print/qt_print_surface.h"

namespace vantrel {

namespace {

class RecordingJob : public PrintJob {
public:
    explicit RecordingJob(std::shared_ptr<RecordingSurface> s) : surface_(std::move(s)) {}
    PrintSurface& surface() override { return *surface_; }
    bool started() const override { return true; }
    bool succeeded() const override { return surface_->ended() && !surface_->aborted() && surface_->failure().empty(); }

private:
    // Shared with recordedJobs, so the drawing can still be read after the job is gone.
    std::shared_ptr<RecordingSurface> surface_;
};

class PdfJob : public PrintJob {
public:
    explicit PdfJob(std::unique_ptr<QtPrintSurface> s) : surface_(std::move(s)) {}
    PrintSurface& surface() override { return *surface_; }
    // A PDF whose painter did not begin counts as not started, and printOn then aborts it.
    bool started() const override { return surface_->isActive(); }
    bool succeeded() const override { return surface_->succeeded(); }

private:
    std::unique_ptr<QtPrintSurface> surface_;
};

}  // namespace

MessageAnswer ScriptedPlatform::message(QWidget*, const QString& text, MessageButtons buttons, MessageIcon icon)
{
    messages.push_back({text, buttons, icon});
    // An Ok-only box needs no scripted answer: it returns Ok and uses up a queued Ok only when
    // that Ok is next. A queue led by another answer is left alone.
    if (buttons == MessageButtons::Ok) {
        if (!messageAnswers.empty() && messageAnswers.front() == MessageAnswer::Ok)
            messageAnswers.pop_front();
        return MessageAnswer::Ok;
    }
    // Without an answer, a box with choices is noted as unexpected and answered Cancel.
    if (messageAnswers.empty()) {
        unexpected.push_back("message: " + text.toStdString());
        return MessageAnswer::Cancel;
    }
    const MessageAnswer answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPlatform::fileDialog(QWidget*, const FileDialogRequest& request)
{
    fileRequests.push_back(request);
    if (fileAnswers.empty()) {
        unexpected.push_back("file dialog: " + request.title.toStdString());
        return std::nullopt;
    }
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    // The typed name as the dialog gives it back: with the extension of the
    // file type it opened on when the request names types.
    if (answer)
        answer = withTypeExtension(request, *answer, request.filterIndex);
    return answer;
}

std::optional<FontSpec> ScriptedPlatform::fontDialog(QWidget*, const FontSpec& preset)
{
    fontPresets.push_back(preset);
    if (fontAnswers.empty()) {
        unexpected.push_back("font dialog");
        return std::nullopt;
    }
    auto answer = fontAnswers.front();
    fontAnswers.pop_front();
    return answer;
}

std::unique_ptr<PrintJob> ScriptedPlatform::printDialog(QWidget*, const std::string& fileSuggestion)
{
    ++printDialogs;
    printFileSuggestions.push_back(fileSuggestion);
    // Every call is counted and its suggestion recorded, even when no answer is queued.
    if (printAnswers.empty()) {
        unexpected.push_back("print dialog");
        return nullptr;
    }
    const PrintAnswer answer = printAnswers.front();
    printAnswers.pop_front();
    switch (answer.kind) {
    case PrintAnswer::Recording: {
        auto surface = std::make_shared<RecordingSurface>();
        recordedJobs.push_back(surface);
        return std::make_unique<RecordingJob>(surface);
    }
    case PrintAnswer::Pdf:
        if (auto surface = QtPrintSurface::forPdf(answer.pdfPath))
            return std::make_unique<PdfJob>(std::move(surface));
        unexpected.push_back("pdf could not be started: " + answer.pdfPath);
        return nullptr;
    case PrintAnswer::Printer:
        // The job takes the suggestion's name without folder or last extension: "docs/Maze.pdf"
        // gives "Maze".
        if (auto job = printerJob(QString::fromStdString(answer.printerName),
                                  QFileInfo(QString::fromStdString(fileSuggestion)).completeBaseName()))
            return job;
        unexpected.push_back("no such printer: " + answer.printerName);
        return nullptr;
    case PrintAnswer::Cancel:
        break;
    }
    return nullptr;
}

bool ScriptedPlatform::previewSheet(QWidget*, const std::function<void(PrintSurface&)>& draw)
{
    // The sheet is drawn and kept in previewedSheets before the answer is looked at, so even an
    // unexpected preview is recorded.
    auto surface = std::make_shared<RecordingSurface>();
    previewedSheets.push_back(surface);
    draw(*surface);
    if (previewAnswers.empty()) {
        unexpected.push_back("print preview");
        return false;
    }
    const bool print = previewAnswers.front();
    previewAnswers.pop_front();
    return print;
}

int ScriptedPlatform::runDialog(QDialog& dialog)
{
    dialogTitles.push_back(dialog.windowTitle());
    if (dialogHandlers.empty()) {
        unexpected.push_back("dialog: " + dialog.windowTitle().toStdString());
        // Without a handler the dialog is rejected, so its own result matches the Rejected
        // returned.
        dialog.reject();
        return QDialog::Rejected;
    }
    auto handler = std::move(dialogHandlers.front());
    dialogHandlers.pop_front();
    return handler(dialog);
}

void ScriptedPlatform::setBusy(bool busy)
{
    // Each true raises the depth and each false lowers it. maxBusyDepth shows whether busy calls
    // were nested, and a depth left above zero shows an unmatched true.
    busyDepth += busy ? 1 : -1;
    if (busyDepth > maxBusyDepth)
        maxBusyDepth = busyDepth;
}

}  // namespace vantrel

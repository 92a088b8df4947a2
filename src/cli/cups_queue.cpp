/*
 * Sends printed sheets to a CUPS print queue by drawing them as a PDF in a temporary folder and
 * submitting that file as one job once the document ends. openQueueSurface first checks that the
 * queue exists, then wraps a PDF surface in a QueueSurface that forwards every drawing call
 * unchanged. QueueSurface::endDocument finishes the PDF, reads it back and passes it to sendPdf,
 * which looks the queue up again, creates the job, streams the bytes in chunks and cancels the job
 * if anything fails. Every error becomes one message naming the queue, mostly with the scheduler's
 * own words, and is kept as the surface's failure.
 */
#include "cli/cups_queue.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cups/cups.h>

#include "core/file_io.h"
#include "core/ui/print/qt_print_surface.h"
#include "core/ui/qt_text.h"

namespace vantrel::cli {

namespace {

// An empty queue name stands for the default printer, so messages name it that way.
std::string queueLabel(const std::string& queue)
{
    return queue.empty() ? "the default printer" : queue;
}

// What the scheduler (or libcups on its behalf) said about the last request.
std::string schedulerWords()
{
    // Prefers libcups' text for the last error; when that text is null or empty, it falls back to
    // the generic text for the last status code.
    const char* words = cupsLastErrorString();
    if (words && *words)
        return words;
    return ippErrorString(cupsLastError());
}

bool refused(ipp_status_t status)
{
    // OK, OK_IGNORED_OR_SUBSTITUTED and OK_CONFLICTING count as taken; any status numerically
    // above OK_CONFLICTING, including every client and server error, counts as refused.
    return status > IPP_STATUS_OK_CONFLICTING;
}

// The queue's entry at the scheduler; null with `error` set when it has none.
cups_dest_t* findQueue(const std::string& queue, std::string& error)
{
    // A null name asks libcups for the default destination; a non-null result is the caller's to
    // free with cupsFreeDests(1, dest).
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.empty() ? nullptr : queue.c_str(), nullptr);
    if (dest)
        return dest;
    // With no name given and no refusal status, a null answer means that no default printer is
    // configured; every other case passes on the scheduler's words.
    if (queue.empty() && !refused(cupsLastError()))
        error = "Cannot print to the default printer: no default printer is set.";
    else
        error = "Cannot print to " + queueLabel(queue) + ": " + schedulerWords();
    return nullptr;
}

// Hands the PDF to the queue as one job; empty when the scheduler took it
// whole, else why not (UTF-8). A job cut short is cancelled.
std::string sendPdf(const std::string& queue, const std::string& title, const std::string& pdf)
{
    std::string error;
    cups_dest_t* dest = findQueue(queue, error);
    if (!dest)
        return error;
    // The name is copied before the entry is freed, because dest->name lives in the memory that
    // cupsFreeDests releases.
    const std::string name = dest->name;
    cupsFreeDests(1, dest);

    // cupsCreateJob returns job id 0 when the scheduler does not create the job, and then there is
    // nothing to cancel.
    const int jobId = cupsCreateJob(CUPS_HTTP_DEFAULT, name.c_str(), title.c_str(), 0, nullptr);
    if (jobId == 0)
        return "Cannot print to " + name + ": " + schedulerWords();
    // The final argument 1 marks this as the job's last document; the scheduler answers CONTINUE
    // when it is ready to receive the data.
    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, name.c_str(), jobId, title.c_str(), CUPS_FORMAT_PDF, 1) ==
                HTTP_STATUS_CONTINUE;
    constexpr std::size_t kChunk = 64 * 1024;
    // Writes 64 KiB at a time and stops at the first write not answered with CONTINUE; a 150 KiB
    // file goes as 64, 64 and 22 KiB, and an empty one sends no chunk.
    for (std::size_t at = 0; sent && at < pdf.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, pdf.size() - at);
        sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data() + at, n) == HTTP_STATUS_CONTINUE;
    }
    // Finishing reads the scheduler's answer, also after a failed write.
    const ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, name.c_str());
    if (sent && !refused(status))
        return {};
    error = "Cannot print to " + name + ": " + schedulerWords();
    // The job already exists, so it is cancelled so that a partial or refused job does not stay in
    // the queue.
    cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), jobId, 0);
    return error;
}

// The PDF surface of the job, drawing into a file in a private folder, and
// the hand-over to the queue when the document ends.
class QueueSurface : public PrintSurface {
public:
    // Takes ownership of the temporary folder and the PDF surface; holding the folder keeps the
    // file at pdfPath on disk until this surface is destroyed.
    QueueSurface(std::unique_ptr<QTemporaryDir> folder, std::unique_ptr<QtPrintSurface> pdf, std::string pdfPath,
                 std::string queue, std::string title)
        : folder_(std::move(folder)), pdf_(std::move(pdf)), pdfPath_(std::move(pdfPath)), queue_(std::move(queue)),
          title_(std::move(title))
    {
    }

    // These drawing and measuring calls forward straight to the PDF surface, so the layout matches
    // that of a PDF file exactly.
    void setFont(const FontSpec& font) override { pdf_->setFont(font); }
    const FontSpec& font() const override { return pdf_->font(); }
    void setX(double x) override { pdf_->setX(x); }
    void setY(double y) override { pdf_->setY(y); }
    double x() const override { return pdf_->x(); }
    double y() const override { return pdf_->y(); }
    void printText(std::string_view text) override { pdf_->printText(text); }
    void newLine() override { pdf_->newLine(); }
    void tabToColumn(int column) override { pdf_->tabToColumn(column); }
    void setLineWidth(int width) override { pdf_->setLineWidth(width); }
    void drawBox(double x, double y, double w, double h) override { pdf_->drawBox(x, y, w, h); }
    void drawLine(double x1, double y1, double x2, double y2) override { pdf_->drawLine(x1, y1, x2, y2); }
    double textWidth(std::string_view text) const override { return pdf_->textWidth(text); }
    double lineHeight() const override { return pdf_->lineHeight(); }
    void keepTogether(double top, double height) override { pdf_->keepTogether(top, height); }
    PageSpan pageSpan(double y) const override { return pdf_->pageSpan(y); }

    void endDocument() override
    {
        // done_ makes ending happen only once: a second endDocument, or an abort after it, does
        // nothing, so the job is never sent twice.
        if (done_)
            return;
        done_ = true;
        pdf_->endDocument();
        // If the PDF writer reports a failure, that failure is kept and nothing is sent to the
        // queue.
        if (failure_ = pdf_->failure(); !failure_.empty())
            return;
        // The whole file is read back into memory; if it cannot be read, the message combines the
        // queue label with the read error's text.
        const FileBytes pdf = readWholeFile(pdfPath_);
        const std::string error =
            pdf.ok() ? sendPdf(queue_, title_, pdf.bytes)
                     : "Cannot print to " + queueLabel(queue_) + ": " + readErrorMessage(pdf.error).value_or("");
        // The send result, which is empty when the scheduler took the whole job, becomes the
        // surface's failure.
        failure_ = fromQString(QString::fromStdString(error));
    }

    void abortDocument() override
    {
        if (done_)
            return;
        done_ = true;
        // Aborting ends the PDF surface without sending anything to the queue.
        pdf_->abortDocument();
    }

    std::string failure() const override { return failure_; }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<QtPrintSurface> pdf_;
    std::string pdfPath_;
    std::string queue_;
    std::string title_;
    // Empty until endDocument records why the sheets were not printed.
    std::string failure_;
    bool done_ = false;
};

}  // namespace

std::unique_ptr<PrintSurface> openQueueSurface(const std::string& queue, const std::string& title, std::string& error)
{
    // The queue is looked up first, so that a wrong name is reported before
    // anything is drawn.
    cups_dest_t* dest = findQueue(queue, error);
    if (!dest)
        return nullptr;
    // Only the queue's existence is checked here; sendPdf looks the queue up again by name when
    // the document ends.
    cupsFreeDests(1, dest);

    // isValid is false when the temporary folder could not be created; errorString then says why.
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid()) {
        error = "Cannot print to " + queueLabel(queue) + ": no temporary folder for the job (" +
                folder->errorString().toStdString() + ")";
        return nullptr;
    }
    // The PDF is written under a fixed name inside the private folder, so it cannot collide with
    // other files.
    const std::string pdfPath = folder->filePath(QStringLiteral("sheet.pdf")).toStdString();
    std::unique_ptr<QtPrintSurface> pdf = QtPrintSurface::forPdf(pdfPath);
    if (!pdf) {
        error = "Cannot print to " + queueLabel(queue) + ": the job could not be started";
        return nullptr;
    }
    // The surface now owns the folder and the PDF writer; the queue and title are kept for the
    // hand-over in endDocument.
    return std::make_unique<QueueSurface>(std::move(folder), std::move(pdf), pdfPath, queue, title);
}

}  // namespace vantrel::cli

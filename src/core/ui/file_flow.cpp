#include "core/ui/file_flow.h"

#include "core/doc_paths.h"
#include "core/document_file.h"
#include "core/ui/platform.h"
#include "core/ui/qt_text.h"

namespace vantrel {

FileFlow::FileFlow(FileFlowHost& host, const ToolWindowTraits& traits, AppSettings& settings, Platform& platform)
    : host_(host), traits_(traits), settings_(settings), platform_(platform)
{
}

bool FileFlow::askSaveChanges()
{
    AppSettings& s = settings_;
    const bool remembered = s.modified;
    host_.checkModified();
    if (!s.modified || !host_.saveOffered())
        return true;
    const QString text = s.documentName.empty() ? QStringLiteral("Save file?")
                                                : QStringLiteral("Save changes to ") +
                                                      QString::fromStdString(s.documentName) + QLatin1Char('?');
    switch (platform_.message(host_.dialogParent(), text, MessageButtons::YesNoCancel, MessageIcon::None)) {
    case MessageAnswer::Yes:
        save();
        if (s.saveCancelled) {
            s.modified = remembered;
            return false;
        }
        return true;
    case MessageAnswer::No:
        return true;
    default:
        s.modified = remembered;
        return false;
    }
}

bool FileFlow::writeAndReport(const std::string& path)
{
    platform_.setBusy(true);
    host_.savingStarted();
    const FileResult result = host_.writeDocument(path);
    host_.savingEnded(result.ok());
    if (result.ok()) {
        host_.nameChanged();
    } else {
        platform_.beep();
        platform_.message(host_.dialogParent(),
                          result.message.empty() ? QStringLiteral("Error writing file!") : toQString(result.message),
                          MessageButtons::Ok, MessageIcon::Exclamation);
    }
    platform_.setBusy(false);
    return result.ok();
}

bool FileFlow::save()
{
    settings_.saveCancelled = false;
    const std::optional<std::string> path = savePath(settings_, traits_.ownExtension);
    if (!path)
        return saveAs();
    return writeAndReport(*path);
}

bool FileFlow::saveAs()
{
    AppSettings& s = settings_;
    s.saveCancelled = false;
    FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("Save As");
    request.folder = s.currentFolder;
    request.fileName = s.documentName.empty() ? "*" + traits_.ownExtension : s.documentName;
    request.filter = traits_.saveFilter;
    request.filterIndex = 1;
    request.savedExtension = traits_.ownExtension;
    const std::optional<std::string> chosen = platform_.fileDialog(host_.dialogParent(), request);
    if (!chosen) {
        s.saveCancelled = true;
        return false;
    }
    return writeAndReport(takeSaveAsTarget(s, *chosen, traits_.ownExtension));
}

bool FileFlow::accepted(const std::string& path) const
{
    // The ending must be exactly one of the accepted ones, letter case
    // included.
    for (const std::string& ext : traits_.acceptedExtensions)
        if (path.ends_with(ext))
            return true;
    return false;
}

void FileFlow::open()
{
    if (!askSaveChanges())
        return;
    AppSettings& s = settings_;
    const BeforeOpen before = keepBeforeOpen();
    const std::string rememberedName = s.documentName;
    s.documentName.clear();
    host_.openStarting();

    FileDialogRequest request;
    request.title = QStringLiteral("Open");
    request.folder = s.currentFolder;
    request.fileName = "*" + traits_.ownExtension;
    request.filter = traits_.openFilter;
    request.filterIndex = 1;
    for (;;) {
        const std::optional<std::string> answer = platform_.fileDialog(host_.dialogParent(), request);
        if (!answer) {
            s.documentName = rememberedName;
            host_.nameChanged();
            host_.openAbandoned();
            return;
        }
        // Any other ending shows the dialog again.
        if (accepted(*answer)) {
            readChosen(*answer, before);
            return;
        }
    }
}

bool FileFlow::openPath(const std::string& path)
{
    if (!accepted(path))
        return false;
    // The set-up due after the window was brought up runs now, so that it
    // does not empty the document afterwards.
    host_.finishPendingSetUp();
    const BeforeOpen before = keepBeforeOpen();
    settings_.documentName.clear();
    host_.openStarting();
    readChosen(path, before);
    return true;
}

FileFlow::BeforeOpen FileFlow::keepBeforeOpen()
{
    return {settings_, host_.keepForFailedOpen()};
}

void FileFlow::readChosen(const std::string& chosen, const BeforeOpen& before)
{
    const FileResult result = host_.readDocument(chosen);
    if (result.ok()) {
        host_.nameChanged();
        return;
    }
    const QString error = toQString(result.message);
    if (before.restoreWindow) {
        // Nothing half-read is shown or saved: the window goes back to
        // the document it had, as after a cancelled Open. The folder follows
        // the choice, so that the next dialog opens beside the damaged file.
        settings_ = before.settings;
        settings_.currentFolder = folderOf(chosen);
        before.restoreWindow();
        reportReadFailure(chosen, error);
        return;
    }
    // A half-read document stays untitled (its open saw to that), so that
    // Save asks for a name and never writes what it holds over the damaged
    // file.
    reportReadFailure(chosen, error);
    host_.nameChanged();
}

void FileFlow::reportReadFailure(const std::string& path, const QString& error)
{
    platform_.beep();
    platform_.message(host_.dialogParent(), error + QLatin1Char('\n') + QString::fromStdString(path),
                      MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace vantrel

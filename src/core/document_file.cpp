/*
 * Keeps a document's folder, path, name and modified flag in AppSettings in step with its saves
 * and opens; the bytes come from callers and are written through saveFileReplacing.
 */
#include "core/document_file.h"

#include "core/doc_paths.h"
#include "core/file_error.h"
#include "core/file_io.h"

namespace vantrel {

std::optional<std::string> savePath(const AppSettings& app, std::string_view ownExtension)
{
    // An empty name marks an untitled document, which has no Save path.
    if (app.documentName.empty())
        return std::nullopt;
    return app.currentFolder + app.documentName + std::string(ownExtension);
}

std::string takeSaveAsTarget(AppSettings& app, std::string_view chosenPath, std::string_view ownExtension)
{
    SaveTarget target = saveAsTarget(chosenPath, ownExtension);
    // Only the folder moves here; the name and path change in writeDocumentFile, and only once the
    // write succeeds.
    app.currentFolder = std::move(target.folder);
    return std::move(target.path);
}

FileResult writeDocumentFile(AppSettings& app, const std::string& path, const std::string& bytes)
{
    const FileErrorKind error = saveFileReplacing(path, bytes);
    if (error != FileErrorKind::None) {
        // A failed write leaves the path, name, folder and modified flag as they were.
        app.saveCancelled = true;
        return FileResult::failure(error, writeErrorMessage(error));
    }
    app.documentPath = path;
    app.documentName = documentNameOf(path);
    app.currentFolder = folderOf(path);
    app.modified = false;
    return {};
}

void takeOpenedPlace(AppSettings& app, const std::string& path, bool titled)
{
    app.currentFolder = folderOf(path);
    if (titled) {
        app.documentPath = path;
        app.documentName = documentNameOf(path);
    } else {
        app.documentPath.clear();
        app.documentName.clear();
    }
    app.modified = false;
}

}  // namespace vantrel

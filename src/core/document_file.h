#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/app_settings.h"
#include "core/file_result.h"

namespace vantrel {

// Where a document lives, in one place for all six tools: the name, path and
// folder it has in the AppSettings, and whether it is modified. The documents
// call these functions from their open and save; the windows' Save and Save
// As ask them for the path to write to. Nothing here reads a document: a
// document hands over its bytes and its own verdict on what it read.
//
// Save        savePath() names the file, or nothing for an untitled document
//             (Save then asks for a name as Save As does);
// Save As     takeSaveAsTarget() moves the folder to the chosen one and
//             returns the path with the tool's own extension;
// either      writeDocumentFile() writes the bytes and, on success, gives the
//             document the written file's name and folder, unmodified;
// Open        takeOpenedPlace() after the read.

// The path Save writes to: the current folder, the document's name and the
// tool's own extension; nothing while the document is untitled.
std::optional<std::string> savePath(const AppSettings& app, std::string_view ownExtension);

// Save As with `chosenPath` from the dialog: the folder becomes the chosen
// file's folder; returns where to write (the name cut at its first dot, with
// the tool's own extension in place of any typed one).
std::string takeSaveAsTarget(AppSettings& app, std::string_view chosenPath, std::string_view ownExtension);

// Writes a document's bytes over `path` (saveFileReplacing). On success the
// document takes the file's path, name and folder and is unmodified; on
// failure nothing of its place changes, `saveCancelled` is set and the
// result carries the write error's message.
FileResult writeDocumentFile(AppSettings& app, const std::string& path, const std::string& bytes);

// After an open of `path`: the folder follows the file, whatever the read
// did, and the document is unmodified. A `titled` document (read whole from
// the tool's own file) takes the file's path and name; anything else (a
// sibling tool's file, a damaged or unreadable one) stays untitled with no
// path, so that Save asks for a name and never writes over the file opened.
void takeOpenedPlace(AppSettings& app, const std::string& path, bool titled);

}  // namespace vantrel

#pragma once

#include <string>

#include "core/file_error.h"

namespace vantrel {

// Whole-file reads and safe saves. Worksheet files are small, so a file is
// read into memory at once and parsed from there; a save is built in memory
// and written in one go.

struct FileBytes {
    FileErrorKind error = FileErrorKind::None;
    std::string bytes;

    bool ok() const { return error == FileErrorKind::None; }
};

// Files larger than this are refused as unreadable: no worksheet comes near it.
inline constexpr std::size_t kMaxWorksheetFileSize = 16 * 1024 * 1024;

FileBytes readWholeFile(const std::string& path);

// Writes `bytes` to a temporary file in the target's folder and renames it over
// `path`, so that a failed save leaves the old file whole. Returns the error
// kind, FileErrorKind::None on success.
FileErrorKind saveFileReplacing(const std::string& path, const std::string& bytes);

}  // namespace vantrel

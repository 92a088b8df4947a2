#pragma once

#include <array>
#include <csignal>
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

// Reads a regular file. Anything else (a folder, a FIFO, a device) is refused
// without waiting on it: BadFileMode, PathFileAccess for a folder.
FileBytes readWholeFile(const std::string& path);

// Whether a save may go to `path`: None when the path names a regular file, a
// symbolic link to one, or nothing yet in an existing folder. A folder is
// PathFileAccess, any other kind of file (a device, a FIFO, a socket, a link
// to one of them or to nothing) BadFileMode, a missing folder PathNotFound,
// and a file the user may not write (a write-protected file, or one on a
// read-only file system) PathFileAccess.
FileErrorKind checkSaveTarget(const std::string& path);

// Writes `bytes` to a temporary file in the target's folder and renames it over
// `path`, so that a failed save leaves the old file whole. Only a regular file
// is ever replaced (checkSaveTarget); through a symbolic link the file it
// names is replaced and the link kept. A new file gets the mode the umask
// gives, a replaced one keeps its own. Returns the error kind,
// FileErrorKind::None on success.
FileErrorKind saveFileReplacing(const std::string& path, const std::string& bytes);

// True when both paths name the same existing file.
bool sameFile(const std::string& a, const std::string& b);

// The signals that end the program by default and may come during a save:
// each removes the temporary file of a save in progress first.
inline constexpr std::array<int, 8> kSaveCleanupSignals = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,
                                                           SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2};

// Makes the kSaveCleanupSignals remove the temporary file of a save in
// progress before they end the program as they would have; a signal the
// program ignores stays ignored. Ignores SIGXFSZ, so that a write over the
// file size limit (ulimit -f) fails with EFBIG and is reported as a failed
// write instead of killing the program with its temporary file left behind.
void prepareSavesForSignals();

}  // namespace vantrel

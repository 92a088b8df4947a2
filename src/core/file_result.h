#pragma once

#include <string>
#include <utility>

#include "core/file_error.h"

namespace vantrel {

// Which layout an open read: the tool's own file, the layout older releases
// of the tool wrote, or a sibling tool's file of which only the words or the
// text were taken.
enum class FileLayout { Own, OlderOwn, Sibling };

// The outcome of every tool's open and save. `error` is None on success;
// otherwise `message` holds the tool's words for the failure, as the window
// shows them. An open also reports the layout it read, whether or not it
// succeeded; a save leaves it Own.
struct FileResult {
    FileErrorKind error = FileErrorKind::None;
    std::string message;
    FileLayout layout = FileLayout::Own;

    bool ok() const { return error == FileErrorKind::None; }

    static FileResult failure(FileErrorKind error, std::string message) { return {error, std::move(message)}; }
};

}  // namespace vantrel

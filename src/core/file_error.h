#pragma once

#include <optional>
#include <string>

namespace vantrel {

// The error kinds a worksheet file operation can end in. The numbers are the
// kinds' traditional codes; the message tables below are keyed on them.
enum class FileErrorKind : int {
    None = 0,
    Overflow = 6,       // a number too large for its field
    TypeMismatch = 13,  // text where a number belongs
    BadFileNameOrNumber = 52,
    FileNotFound = 53,
    BadFileMode = 54,
    FileAlreadyOpen = 55,
    DeviceIO = 57,
    DiskFull = 61,
    InputPastEnd = 62,  // the file ends early
    BadFileName = 64,
    TooManyFiles = 67,
    DeviceUnavailable = 68,
    PermissionDenied = 70,
    DiskNotReady = 71,
    PathFileAccess = 75,
    PathNotFound = 76,
    BadContent = 1000,  // values that cannot belong to the file's type
};

enum class FileDirection { Reading, Writing };

// Maps an errno value of a failed open, read, write or rename onto a kind.
FileErrorKind fileErrorFromErrno(int error, FileDirection direction);

// The message of a failed write; every kind has one.
std::string writeErrorMessage(FileErrorKind kind);

// The message of a failed read for the three kinds the table names; empty for
// "any other", whose handling belongs to the tool that reads the file.
std::optional<std::string> readErrorMessage(FileErrorKind kind);

}  // namespace vantrel

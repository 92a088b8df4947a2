/*
 * Turns a failed system call's errno into one of the program's file error kinds, and turns a kind
 * into the message shown for a failed write or read. The two message tables group several kinds
 * under one message and cover different sets of kinds. For example, ENOENT while reading becomes
 * FileNotFound and reads as "File not found!", while ENOENT while writing becomes PathNotFound and
 * writes as "Path not found!".
 */
#include "core/file_error.h"

#include <cerrno>

namespace vantrel {

FileErrorKind fileErrorFromErrno(int error, FileDirection direction)
{
    switch (error) {
    case 0:
        return FileErrorKind::None;
    case ENOENT:
        // A save creates a missing file, so a missing name while writing points at the folder
        // rather than the file.
        return direction == FileDirection::Reading ? FileErrorKind::FileNotFound : FileErrorKind::PathNotFound;
    case ENOTDIR:
    case ELOOP:
        return FileErrorKind::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return FileErrorKind::PathFileAccess;
    case ENAMETOOLONG:
    case EINVAL:
        return FileErrorKind::BadFileName;
    case EBUSY:
    case ETXTBSY:
        return FileErrorKind::FileAlreadyOpen;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return FileErrorKind::DiskFull;
    case EMFILE:
    case ENFILE:
        return FileErrorKind::TooManyFiles;
    case EIO:
        return FileErrorKind::DeviceIO;
    case ENXIO:
    case ENODEV:
        return FileErrorKind::DeviceUnavailable;
    // Any errno not listed is reported as DeviceIO, so only zero ever yields None.
    default:
        return FileErrorKind::DeviceIO;
    }
}

// Every kind gets a message; None, Overflow, FileNotFound and the others not listed fall to the
// general write message.
std::string writeErrorMessage(FileErrorKind kind)
{
    switch (kind) {
    case FileErrorKind::BadFileNameOrNumber:
    case FileErrorKind::BadFileMode:
    case FileErrorKind::BadFileName:
        return "Bad file name!";
    case FileErrorKind::DeviceIO:
    case FileErrorKind::DeviceUnavailable:
    case FileErrorKind::DiskNotReady:
        return "Disk not ready!";
    case FileErrorKind::PathFileAccess:
    case FileErrorKind::PathNotFound:
        return "Path not found!";
    case FileErrorKind::DiskFull:
    case FileErrorKind::TooManyFiles:
        return "Device error!";
    default:
        return "Error writing file!";
    }
}

// Kinds outside the three groups, None included, give no message, and the caller decides what to
// show.
std::optional<std::string> readErrorMessage(FileErrorKind kind)
{
    switch (kind) {
    case FileErrorKind::BadFileNameOrNumber:
    case FileErrorKind::FileNotFound:
    case FileErrorKind::BadFileMode:
    case FileErrorKind::BadFileName:
        return std::string("File not found!");
    case FileErrorKind::PathFileAccess:
    case FileErrorKind::PathNotFound:
        return std::string("Path not found!");
    case FileErrorKind::FileAlreadyOpen:
        return std::string("File already open!");
    default:
        return std::nullopt;
    }
}

}  // namespace vantrel

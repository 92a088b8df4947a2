#include "core/file_io.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/doc_paths.h"

namespace vantrel {

namespace {

struct FdCloser {
    int fd;
    ~FdCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

FileBytes readWholeFile(const std::string& path)
{
    FileBytes result;
    if (path.empty()) {
        result.error = FileErrorKind::BadFileName;
        return result;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        // A missing folder is "path not found", a missing file in an existing
        // folder "file not found".
        if (err == ENOENT) {
            const std::string folder = folderOf(path);
            struct stat st {};
            if (!folder.empty() && (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)))
                err = ENOTDIR;
        }
        result.error = fileErrorFromErrno(err, FileDirection::Reading);
        return result;
    }
    FdCloser closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.error = fileErrorFromErrno(errno, FileDirection::Reading);
        return result;
    }
    if (S_ISDIR(st.st_mode)) {
        result.error = FileErrorKind::PathFileAccess;
        return result;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result.error = fileErrorFromErrno(errno, FileDirection::Reading);
            result.bytes.clear();
            return result;
        }
        if (n == 0)
            break;
        if (result.bytes.size() + static_cast<std::size_t>(n) > kMaxWorksheetFileSize) {
            result.error = FileErrorKind::BadContent;
            result.bytes.clear();
            return result;
        }
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return result;
}

FileErrorKind saveFileReplacing(const std::string& path, const std::string& bytes)
{
    if (path.empty() || path.back() == kPathSeparator)
        return FileErrorKind::BadFileName;
    const std::string folder = folderOf(path);
    std::string pattern = (folder.empty() ? std::string("./") : folder) + ".vantrel-save-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        int err = errno;
        struct stat st {};
        if (err == ENOENT || (!folder.empty() && ::stat(folder.c_str(), &st) != 0))
            err = ENOTDIR;
        return fileErrorFromErrno(err, FileDirection::Writing);
    }
    const std::string tempPath(name.data());
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        return fileErrorFromErrno(err, FileDirection::Writing);
    };

    // Keep the permissions of the file being replaced; a new file gets the
    // usual mode for documents, as the umask allows.
    struct stat old {};
    mode_t mode;
    if (::stat(path.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            return fail(EISDIR);
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0)
        return fail(errno);

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tempPath.c_str());
        return fileErrorFromErrno(err, FileDirection::Writing);
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tempPath.c_str());
        return fileErrorFromErrno(err, FileDirection::Writing);
    }
    return FileErrorKind::None;
}

}  // namespace vantrel

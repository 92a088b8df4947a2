#include "core/file_io.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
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

// The temporary file of the save in progress, for the signal handler: the
// name is complete before `saveTemporaryArmed` is set.
char saveTemporary[PATH_MAX + 64];
volatile std::sig_atomic_t saveTemporaryArmed = 0;

void armSaveTemporary(const std::string& path)
{
    if (path.size() >= sizeof saveTemporary)
        return;
    std::memcpy(saveTemporary, path.c_str(), path.size() + 1);
    saveTemporaryArmed = 1;
}

void disarmSaveTemporary()
{
    saveTemporaryArmed = 0;
}

extern "C" void removeSaveTemporaryAndDie(int signal)
{
    if (saveTemporaryArmed)
        ::unlink(saveTemporary);
    // The handler was installed to run once: the signal now does what it
    // would have done.
    ::raise(signal);
}

}  // namespace

FileBytes readWholeFile(const std::string& path)
{
    FileBytes result;
    if (path.empty()) {
        result.error = FileErrorKind::BadFileName;
        return result;
    }
    // Without O_NONBLOCK opening a FIFO waits for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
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
    if (!S_ISREG(st.st_mode)) {
        result.error = FileErrorKind::BadFileMode;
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

FileErrorKind checkSaveTarget(const std::string& path)
{
    if (path.empty() || path.back() == kPathSeparator)
        return FileErrorKind::BadFileName;
    const std::string folder = folderOf(path);
    struct stat st {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return FileErrorKind::PathNotFound;
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT ? FileErrorKind::None : fileErrorFromErrno(errno, FileDirection::Writing);
    if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0)
        return FileErrorKind::BadFileMode;  // a link to nothing
    if (S_ISDIR(st.st_mode))
        return FileErrorKind::PathFileAccess;
    if (!S_ISREG(st.st_mode))
        return FileErrorKind::BadFileMode;
    // A file the user may not write is not replaced behind its back, though
    // the folder would allow the rename: refused as the shell refuses it. The
    // effective IDs decide, so root keeps its usual rights.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return fileErrorFromErrno(errno, FileDirection::Writing);
    return FileErrorKind::None;
}

FileErrorKind saveFileReplacing(const std::string& givenPath, const std::string& bytes)
{
    if (const FileErrorKind refused = checkSaveTarget(givenPath); refused != FileErrorKind::None)
        return refused;
    // Through a symbolic link, replace the file it names and keep the link.
    std::string path = givenPath;
    struct stat linkStat {};
    if (::lstat(givenPath.c_str(), &linkStat) == 0 && S_ISLNK(linkStat.st_mode)) {
        char* resolved = ::realpath(givenPath.c_str(), nullptr);
        if (!resolved)
            return fileErrorFromErrno(errno, FileDirection::Writing);
        path = resolved;
        std::free(resolved);
    }
    const std::string folder = folderOf(path);
    std::string pattern = (folder.empty() ? std::string("./") : folder) + ".vantrel-save-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // A signal that comes between the making of the temporary file and its
    // arming would end the program with the file left behind: the cleanup
    // signals wait until the handler knows the name.
    sigset_t cleanupSignals;
    sigset_t before;
    sigemptyset(&cleanupSignals);
    for (const int signal : kSaveCleanupSignals)
        sigaddset(&cleanupSignals, signal);
    ::pthread_sigmask(SIG_BLOCK, &cleanupSignals, &before);
    const int fd = ::mkstemp(name.data());
    const int mkstempError = errno;
    if (fd >= 0)
        armSaveTemporary(name.data());
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (fd < 0) {
        int err = mkstempError;
        struct stat st {};
        if (err == ENOENT || (!folder.empty() && ::stat(folder.c_str(), &st) != 0))
            err = ENOTDIR;
        return fileErrorFromErrno(err, FileDirection::Writing);
    }
    const std::string tempPath(name.data());
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        disarmSaveTemporary();
        return fileErrorFromErrno(err, FileDirection::Writing);
    };

    // Keep the permissions of the file being replaced; a new file gets the
    // usual mode for documents, as the umask allows.
    struct stat old {};
    mode_t mode;
    if (::stat(path.c_str(), &old) == 0) {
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
        disarmSaveTemporary();
        return fileErrorFromErrno(err, FileDirection::Writing);
    }
    // Checked again just before the rename: something else may have taken the
    // name meanwhile.
    if (const FileErrorKind refused = checkSaveTarget(path); refused != FileErrorKind::None) {
        ::unlink(tempPath.c_str());
        disarmSaveTemporary();
        return refused;
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tempPath.c_str());
        disarmSaveTemporary();
        return fileErrorFromErrno(err, FileDirection::Writing);
    }
    disarmSaveTemporary();
    return FileErrorKind::None;
}

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

void prepareSavesForSignals()
{
    ::signal(SIGXFSZ, SIG_IGN);
    for (const int signal : kSaveCleanupSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = removeSaveTemporaryAndDie;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace vantrel

/*
 * Checks the POSIX file layer. A save replaces a file whole, leaves no extra file beside it, and
 * on failure keeps the old bytes. A read takes only regular files. errno values map to
 * FileErrorKind and then to the short messages shown to the user. Path helpers split folder, file
 * and document names and handle extensions. Most cases run in a fixture with a fresh folder and
 * count the folder's entries to show nothing was left behind.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/doc_paths.h"
#include "core/file_error.h"
#include "core/file_io.h"
#include "support/file_size_limit.h"
#include "support/file_lines.h"
#include "support/temp_folder.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// The fixture shares its name with vantrel::TempFolder, so its member spells out the helper's full
// name.
class TempFolder : public testing::Test {
protected:
    // A test may take its rights on the folder away; they come back so
    // that the folder can go.
    void TearDown() override
    {
        std::error_code ec;
        // The error_code form keeps a failing permission change from throwing during teardown.
        fs::permissions(dir_, fs::perms::owner_all, ec);
    }
    std::string path(const std::string& name) const { return folder_.file(name); }
    static std::string contents(const std::string& p) { return wholeFile(p); }

    vantrel::TempFolder folder_{"vantrel-test-"};
    // Members initialize in declaration order, so folder_ exists before dir_ reads its path;
    // swapping the two would read an unmade folder.
    const std::string dir_ = folder_.path().string();
};

TEST_F(TempFolder, SaveThenReadGivesTheSameBytes)
{
    // Seven bytes with CR, LF, a NUL and 0xFF; the explicit length keeps everything past the NUL,
    // where a plain literal would end.
    const std::string bytes = std::string("a\r\nb\0c\xFF", 7);
    ASSERT_EQ(saveFileReplacing(path("x.vnw"), bytes), FileErrorKind::None);
    const FileBytes read = readWholeFile(path("x.vnw"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.bytes, bytes);
}

TEST_F(TempFolder, SaveReplacesAnExistingFileAndLeavesNoTemporary)
{
    ASSERT_EQ(saveFileReplacing(path("x.vnw"), "old"), FileErrorKind::None);
    ASSERT_EQ(saveFileReplacing(path("x.vnw"), "new"), FileErrorKind::None);
    EXPECT_EQ(contents(path("x.vnw")), "new");
    // Exactly one entry: the replaced file, with nothing left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(TempFolder, FailedSaveLeavesTheOldFileWhole)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    ASSERT_EQ(saveFileReplacing(path("x.vnw"), "precious"), FileErrorKind::None);
    // Read and search only: the file stays readable, but nothing can be created or renamed in the
    // folder.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    const FileErrorKind error = saveFileReplacing(path("x.vnw"), "replacement");
    EXPECT_EQ(error, FileErrorKind::PathFileAccess);
    EXPECT_EQ(writeErrorMessage(error), "Path not found!");
    EXPECT_EQ(contents(path("x.vnw")), "precious");
}

TEST_F(TempFolder, WriteThatRunsOutOfSpaceKeepsTheOldFile)
{
    // A file size limit makes the write fail part-way, as a full disk does,
    // and works for root too.
    ASSERT_EQ(saveFileReplacing(path("x.vnw"), "precious"), FileErrorKind::None);
    // The limit of 16 bytes is lifted right after the save, so later writes in this case are not
    // capped.
    FileSizeLimit limit(16);
    ASSERT_TRUE(limit.holds());
    const FileErrorKind error = saveFileReplacing(path("x.vnw"), std::string(4096, 'x'));
    limit.lift();
    EXPECT_EQ(error, FileErrorKind::DiskFull);
    EXPECT_EQ(writeErrorMessage(error), "Device error!");
    EXPECT_EQ(contents(path("x.vnw")), "precious");
    // One entry only: no partly written file is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// A write-protected file is refused to a user who may not write it, and
// replaced, mode kept, for root. The unprivileged case runs in a child that
// gives up root, where the tests run as root.
TEST_F(TempFolder, WriteProtectedFileIsReplacedOnlyWithTheRightToWriteIt)
{
    ASSERT_EQ(saveFileReplacing(path("x.vnw"), "precious"), FileErrorKind::None);
    fs::permissions(path("x.vnw"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // A user without root is refused outright, and switching users below needs root.
    if (geteuid() != 0) {
        EXPECT_EQ(saveFileReplacing(path("x.vnw"), "replacement"), FileErrorKind::PathFileAccess);
        EXPECT_EQ(contents(path("x.vnw")), "precious");
        return;
    }
    // The folder is opened to everyone so the unprivileged child can create files in it.
    fs::permissions(dir_, fs::perms::all);
    // The child drops root for good without changing the test process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // Group ids are dropped before user ids, since without root the groups could no longer be
    // changed. Exit codes: 0 refused as expected, 1 any other result, 2 root not dropped, 3 the
    // folder refused the new file.
    if (child == 0) {
        // nobody: may write into the folder but not the file.
        if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0)
            _exit(2);
        if (saveFileReplacing(path("new.vnw"), "mine") != FileErrorKind::None)
            _exit(3);  // the folder itself refused: no test of the file
        _exit(saveFileReplacing(path("x.vnw"), "replacement") == FileErrorKind::PathFileAccess ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The raw status is printed so that an exit of 2 or 3 can be told apart from a wrong save.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(contents(path("x.vnw")), "precious");
    // Two entries: x.vnw and the new.vnw the child made.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);  // and new.vnw

    // Back as root, the same read-only file is replaced and its mode kept.
    EXPECT_EQ(saveFileReplacing(path("x.vnw"), "root's"), FileErrorKind::None);
    EXPECT_EQ(contents(path("x.vnw")), "root's");
    EXPECT_EQ(fs::status(path("x.vnw")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(TempFolder, SaveIntoMissingFolderIsPathNotFound)
{
    EXPECT_EQ(saveFileReplacing(path("nope/x.vnw"), "x"), FileErrorKind::PathNotFound);
}

TEST_F(TempFolder, SaveOverAFolderFailsAndKeepsIt)
{
    fs::create_directory(path("d.vnw"));
    EXPECT_NE(saveFileReplacing(path("d.vnw"), "x"), FileErrorKind::None);
    EXPECT_TRUE(fs::is_directory(path("d.vnw")));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(TempFolder, SaveReplacesNothingButARegularFile)
{
    // A FIFO, a folder and three links: one to the FIFO, one to nothing and one to /dev/null.
    ASSERT_EQ(::mkfifo(path("fifo.vnw").c_str(), 0600), 0);
    fs::create_directory(path("folder.vnw"));
    fs::create_symlink(path("fifo.vnw"), path("to-fifo.vnw"));
    fs::create_symlink(path("nowhere.vnw"), path("dangling.vnw"));
    fs::create_symlink("/dev/null", path("to-device.vnw"));
    struct Row {
        const char* name;
        FileErrorKind kind;
        bool save;  // not through the link to the system's device, should it ever go wrong
    };
    // checkSaveTarget and a real save must give the same kind on each row; a dangling link counts
    // as a bad mode even though its target is missing, while a folder gives PathFileAccess.
    for (const Row& row :
         {Row{"fifo.vnw", FileErrorKind::BadFileMode, true}, Row{"to-fifo.vnw", FileErrorKind::BadFileMode, true},
          Row{"dangling.vnw", FileErrorKind::BadFileMode, true},
          Row{"to-device.vnw", FileErrorKind::BadFileMode, false},
          Row{"folder.vnw", FileErrorKind::PathFileAccess, true}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(checkSaveTarget(path(row.name)), row.kind);
        if (row.save) {
            EXPECT_EQ(saveFileReplacing(path(row.name), "x"), row.kind);
        }
    }
    // Each entry is still what it was afterwards: no link or FIFO was replaced, and nothing was
    // created through the dangling link.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path("fifo.vnw"))));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("to-fifo.vnw"))));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("dangling.vnw"))));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("to-device.vnw"))));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_FALSE(fs::exists(path("nowhere.vnw")));
    // Five entries, the ones made at the start.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 5);
    EXPECT_EQ(checkSaveTarget(path("new.vnw")), FileErrorKind::None);
    // A name that does not exist yet may be saved, but an empty name gives BadFileName.
    EXPECT_EQ(checkSaveTarget(path("")), FileErrorKind::BadFileName);
}

TEST_F(TempFolder, SaveThroughALinkReplacesTheFileAndKeepsTheLink)
{
    fs::create_directory(path("real"));
    ASSERT_EQ(saveFileReplacing(path("real/x.vnw"), "old"), FileErrorKind::None);
    // The link's target is relative and resolves from the link's own folder.
    fs::create_symlink("real/x.vnw", path("link.vnw"));
    ASSERT_EQ(saveFileReplacing(path("link.vnw"), "new"), FileErrorKind::None);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("link.vnw"))));
    EXPECT_EQ(contents(path("real/x.vnw")), "new");
    // The real folder still holds only x.vnw, with no extra file beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(path("real")), fs::directory_iterator()), 1);
}

TEST_F(TempFolder, NewFileTakesTheUmaskAndAReplacedOneKeepsItsMode)
{
    // The expected 0640 is 0666 with the 027 bits cleared; the old umask is put back at once so
    // other cases are unaffected.
    const mode_t old = ::umask(027);
    const FileErrorKind created = saveFileReplacing(path("x.vnw"), "one");
    ::umask(old);
    ASSERT_EQ(created, FileErrorKind::None);
    EXPECT_EQ(fs::status(path("x.vnw")).permissions(), fs::perms(0640));
    // 0604 cannot come from the umask, so finding it after the save shows the replaced file kept
    // its mode.
    fs::permissions(path("x.vnw"), fs::perms(0604));
    ASSERT_EQ(saveFileReplacing(path("x.vnw"), "two"), FileErrorKind::None);
    EXPECT_EQ(fs::status(path("x.vnw")).permissions(), fs::perms(0604));
}

TEST_F(TempFolder, ReadRefusesAFifoWithoutWaitingForAWriter)
{
    ASSERT_EQ(::mkfifo(path("fifo.vnw").c_str(), 0600), 0);
    // The read runs on another thread, so a read that blocks on the FIFO fails after ten seconds
    // instead of hanging the run.
    auto read = std::async(std::launch::async, [&] { return readWholeFile(path("fifo.vnw")); });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ::close(::open(path("fifo.vnw").c_str(), O_WRONLY));  // lets the read end
        FAIL() << "reading waited on the FIFO";
    }
    EXPECT_EQ(read.get().error, FileErrorKind::BadFileMode);
    // /dev/null is refused too, since only regular files are read.
    EXPECT_EQ(readWholeFile("/dev/null").error, FileErrorKind::BadFileMode);
}

TEST_F(TempFolder, SameFileFollowsLinksAndNames)
{
    ASSERT_EQ(saveFileReplacing(path("a.vnw"), "a"), FileErrorKind::None);
    ASSERT_EQ(saveFileReplacing(path("b.vnw"), "a"), FileErrorKind::None);
    // A hard link and a symlink with another extension: sameFile compares the files themselves,
    // not their names.
    fs::create_hard_link(path("a.vnw"), path("hard.pdf"));
    fs::create_symlink(path("a.vnw"), path("soft.pdf"));
    EXPECT_TRUE(sameFile(path("a.vnw"), path("a.vnw")));
    EXPECT_TRUE(sameFile(path("a.vnw"), dir_ + "/./a.vnw"));
    EXPECT_TRUE(sameFile(path("a.vnw"), path("hard.pdf")));
    EXPECT_TRUE(sameFile(path("a.vnw"), path("soft.pdf")));
    EXPECT_FALSE(sameFile(path("a.vnw"), path("b.vnw")));
    EXPECT_FALSE(sameFile(path("a.vnw"), path("missing.pdf")));
    // A missing path is never the same file, even compared with itself.
    EXPECT_FALSE(sameFile(path("missing.pdf"), path("missing.pdf")));
}

TEST_F(TempFolder, ReadErrorsMapToTheirMessages)
{
    // A missing file and a missing folder read as different messages, and a folder in place of the
    // file reads as a path not found.
    EXPECT_EQ(readErrorMessage(readWholeFile(path("missing.vnw")).error), "File not found!");
    EXPECT_EQ(readErrorMessage(readWholeFile(path("nofolder/missing.vnw")).error), "Path not found!");
    fs::create_directory(path("folder.vnw"));
    EXPECT_EQ(readErrorMessage(readWholeFile(path("folder.vnw")).error), "Path not found!");
}

struct WriteMessageRow {
    FileErrorKind kind;
    const char* message;
};

TEST(FileErrors, WritingTable)
{
    // Several kinds share each of the five write messages.
    const WriteMessageRow rows[] = {
        {FileErrorKind::BadFileNameOrNumber, "Bad file name!"},
        {FileErrorKind::BadFileMode, "Bad file name!"},
        {FileErrorKind::BadFileName, "Bad file name!"},
        {FileErrorKind::DeviceIO, "Disk not ready!"},
        {FileErrorKind::DeviceUnavailable, "Disk not ready!"},
        {FileErrorKind::DiskNotReady, "Disk not ready!"},
        {FileErrorKind::PathFileAccess, "Path not found!"},
        {FileErrorKind::PathNotFound, "Path not found!"},
        {FileErrorKind::DiskFull, "Device error!"},
        {FileErrorKind::TooManyFiles, "Device error!"},
        {FileErrorKind::PermissionDenied, "Error writing file!"},
        {FileErrorKind::Overflow, "Error writing file!"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(writeErrorMessage(row.kind), row.message) << static_cast<int>(row.kind);
}

TEST(FileErrors, ReadingTableLeavesOtherKindsToTheTool)
{
    EXPECT_EQ(readErrorMessage(FileErrorKind::BadFileNameOrNumber), "File not found!");
    EXPECT_EQ(readErrorMessage(FileErrorKind::FileNotFound), "File not found!");
    EXPECT_EQ(readErrorMessage(FileErrorKind::BadFileMode), "File not found!");
    EXPECT_EQ(readErrorMessage(FileErrorKind::BadFileName), "File not found!");
    EXPECT_EQ(readErrorMessage(FileErrorKind::PathFileAccess), "Path not found!");
    EXPECT_EQ(readErrorMessage(FileErrorKind::PathNotFound), "Path not found!");
    EXPECT_EQ(readErrorMessage(FileErrorKind::FileAlreadyOpen), "File already open!");
    // Kinds about the file's content have no reading message, and nullopt leaves the wording to
    // the caller.
    EXPECT_FALSE(readErrorMessage(FileErrorKind::InputPastEnd).has_value());
    EXPECT_FALSE(readErrorMessage(FileErrorKind::TypeMismatch).has_value());
    EXPECT_FALSE(readErrorMessage(FileErrorKind::BadContent).has_value());
}

TEST(FileErrors, ErrnoMapping)
{
    // ENOENT depends on the direction: when reading, the file is missing, but a write creates the
    // file, so there the folder must be missing.
    EXPECT_EQ(fileErrorFromErrno(ENOENT, FileDirection::Reading), FileErrorKind::FileNotFound);
    EXPECT_EQ(fileErrorFromErrno(ENOENT, FileDirection::Writing), FileErrorKind::PathNotFound);
    EXPECT_EQ(fileErrorFromErrno(EACCES, FileDirection::Writing), FileErrorKind::PathFileAccess);
    EXPECT_EQ(fileErrorFromErrno(ENOSPC, FileDirection::Writing), FileErrorKind::DiskFull);
    EXPECT_EQ(fileErrorFromErrno(EMFILE, FileDirection::Reading), FileErrorKind::TooManyFiles);
    EXPECT_EQ(fileErrorFromErrno(ENAMETOOLONG, FileDirection::Writing), FileErrorKind::BadFileName);
    EXPECT_EQ(fileErrorFromErrno(EIO, FileDirection::Writing), FileErrorKind::DeviceIO);
}

struct NameRow {
    const char* path;
    const char* folder;
    const char* file;
    const char* document;
};

TEST(DocPaths, FolderFileAndDocumentName)
{
    // The document name is the file name up to its first dot, so a name that starts with a dot
    // gives an empty one, and dots in the folder are ignored.
    const NameRow rows[] = {
        {"/home/t/work/my.list.txt", "/home/t/work/", "my.list.txt", "my"},
        {"/home/t/story.vnw", "/home/t/", "story.vnw", "story"},
        {"story.vnw", "", "story.vnw", "story"},
        {"/noext", "/", "noext", "noext"},
        {"/a.b/c", "/a.b/", "c", "c"},
        {"/home/.hidden.vnw", "/home/", ".hidden.vnw", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(folderOf(row.path), row.folder) << row.path;
        EXPECT_EQ(fileNameOf(row.path), row.file) << row.path;
        EXPECT_EQ(documentNameOf(row.path), row.document) << row.path;
    }
}

TEST(DocPaths, ExactlyOneTrailingSeparator)
{
    // Extra trailing slashes collapse to one, and an empty path stays empty instead of becoming
    // the root.
    EXPECT_EQ(withTrailingSeparator("/a/b"), "/a/b/");
    EXPECT_EQ(withTrailingSeparator("/a/b/"), "/a/b/");
    EXPECT_EQ(withTrailingSeparator("/a/b//"), "/a/b/");
    EXPECT_EQ(withTrailingSeparator("/"), "/");
    EXPECT_EQ(withTrailingSeparator(""), "");
}

TEST(DocPaths, ExtensionTestIsCaseSensitive)
{
    // Extensions must match in case, and a bare "vnw" with no dot is not accepted; endsWithType
    // takes the type without its dot and is false for a path shorter than it.
    EXPECT_TRUE(hasAcceptedExtension("/x/story.vnw", {".vnw", ".vns", ".vnx"}));
    EXPECT_TRUE(hasAcceptedExtension("/x/story.vnx", {".vnw", ".vns", ".vnx"}));
    EXPECT_FALSE(hasAcceptedExtension("/x/story.VNW", {".vnw", ".vns", ".vnx"}));
    EXPECT_FALSE(hasAcceptedExtension("/x/story.txm", {".vnw", ".vns", ".vnx"}));
    EXPECT_FALSE(hasAcceptedExtension("vnw", {".vnw"}));
    EXPECT_TRUE(endsWithType("/x/a.vns", "vns"));
    EXPECT_FALSE(endsWithType("ns", "vns"));
}

// Printing to a file: a name without an extension gets ".pdf"; one with an
// extension is kept as given (the print dialog asks before replacing it).
TEST(DocPaths, PdfPathAddsTheExtensionOnlyWhereThereIsNone)
{
    struct Row {
        const char* given;
        const char* written;
    };
    // Only a dot in the last name counts, so t.d's dot is ignored; a leading dot marks a hidden
    // name, not an extension, so .sheet gets .pdf; a path ending in a slash is left as it is.
    const Row rows[] = {{"/home/t/sheet", "/home/t/sheet.pdf"},
                        {"/home/t/sheet.pdf", "/home/t/sheet.pdf"},
                        {"/home/t/sheet.PDF", "/home/t/sheet.PDF"},
                        {"/home/t/my.sheet", "/home/t/my.sheet"},
                        {"/home/t.d/sheet", "/home/t.d/sheet.pdf"},
                        {"/home/t/.sheet", "/home/t/.sheet.pdf"},
                        {"sheet", "sheet.pdf"},
                        {"/home/t/", "/home/t/"}};
    for (const Row& row : rows)
        EXPECT_EQ(pdfPathFor(row.given), row.written) << row.given;
}

TEST(DocPaths, SaveAsReplacesTheTypedExtension)
{
    // The same rule as document names applies: everything from the first dot is dropped before the
    // tool's extension is added.
    const SaveTarget t = saveAsTarget("/home/t/work/my.list.txt", ".vnw");
    EXPECT_EQ(t.folder, "/home/t/work/");
    EXPECT_EQ(t.name, "my");
    EXPECT_EQ(t.path, "/home/t/work/my.vnw");
}

}  // namespace
}  // namespace vantrel

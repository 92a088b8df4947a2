/*
 * Checks where a document is saved and what AppSettings records after a save, a failed save and an
 * open. savePath, takeSaveAsTarget, writeDocumentFile and takeOpenedPlace each read or update the
 * document name, path, current folder and modified flag. Each case starts from one titled,
 * modified document and compares those fields after the call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/document_file.h"
#include "core/file_io.h"
#include "support/temp_folder.h"

namespace vantrel {
namespace {

// A titled, modified document in /home/t/work/, as the place rules see it.
AppSettings titled()
{
    AppSettings app;
    app.currentFolder = "/home/t/work/";
    app.documentName = "animals";
    app.documentPath = "/home/t/work/animals.vnw";
    app.modified = true;
    return app;
}

TEST(DocumentFile, SaveWritesBesideTheNameAndAsksForOneWhenUntitled)
{
    EXPECT_EQ(savePath(titled(), ".vnw"), std::optional<std::string>("/home/t/work/animals.vnw"));
    // Untitled is judged by the document name alone; path and folder stay set here.
    AppSettings untitled = titled();
    untitled.documentName.clear();
    EXPECT_EQ(savePath(untitled, ".vnw"), std::nullopt);
}

TEST(DocumentFile, SaveAsTakesTheChosenFolderAndTheOwnExtension)
{
    AppSettings app = titled();
    // The file name is cut at its first dot and the tool's own extension added, so my.list.txt
    // becomes my.vnc; only the current folder moves now.
    EXPECT_EQ(takeSaveAsTarget(app, "/home/t/other/my.list.txt", ".vnc"), "/home/t/other/my.vnc");
    EXPECT_EQ(app.currentFolder, "/home/t/other/");
    // The name and path wait for the write.
    EXPECT_EQ(app.documentName, "animals");
    EXPECT_EQ(app.documentPath, "/home/t/work/animals.vnw");
}

TEST(DocumentFile, AWrittenFileNamesTheDocument)
{
    TempFolder folder;
    AppSettings app = titled();
    const std::string path = folder.file("birds.vnw");
    // A successful write takes name, path and folder from the written path and clears modified and
    // saveCancelled.
    const FileResult result = writeDocumentFile(app, path, "bytes");
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(readWholeFile(path).bytes, "bytes");
    EXPECT_EQ(app.documentName, "birds");
    EXPECT_EQ(app.documentPath, path);
    EXPECT_EQ(app.currentFolder, folder.slashed());
    EXPECT_FALSE(app.modified);
    EXPECT_FALSE(app.saveCancelled);
}

TEST(DocumentFile, AFailedWriteKeepsThePlaceAndCancelsTheSave)
{
    TempFolder folder;
    AppSettings app = titled();
    // The missing subfolder makes the write fail; every place field stays as titled() set it, and
    // modified stays true.
    const FileResult result = writeDocumentFile(app, folder.file("missing/birds.vnw"), "bytes");
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.message.empty());
    EXPECT_TRUE(app.saveCancelled);
    const AppSettings before = titled();
    EXPECT_EQ(app.documentName, before.documentName);
    EXPECT_EQ(app.documentPath, before.documentPath);
    EXPECT_EQ(app.currentFolder, before.currentFolder);
    EXPECT_TRUE(app.modified);
}

struct OpenedCase {
    const char* name;
    bool titled;
    const char* documentName;
    const char* documentPath;
};

class OpenedPlace : public ::testing::TestWithParam<OpenedCase> {};

TEST_P(OpenedPlace, FolderFollowsTheFileAndOnlyATitledReadKeepsItsName)
{
    const OpenedCase& c = GetParam();
    AppSettings app = titled();
    // sky.blue.vnw gives the name "sky" when read whole; a read that is not titled clears name and
    // path but still moves the folder, and either way the document is not modified.
    takeOpenedPlace(app, "/home/t/new/sky.blue.vnw", c.titled);
    EXPECT_EQ(app.currentFolder, "/home/t/new/");
    EXPECT_EQ(app.documentName, c.documentName);
    EXPECT_EQ(app.documentPath, c.documentPath);
    EXPECT_FALSE(app.modified);
}

INSTANTIATE_TEST_SUITE_P(Reads, OpenedPlace,
                         ::testing::Values(OpenedCase{"OwnFileReadWhole", true, "sky", "/home/t/new/sky.blue.vnw"},
                                           OpenedCase{"SiblingOrDamagedFile", false, "", ""}),
                         [](const ::testing::TestParamInfo<OpenedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel

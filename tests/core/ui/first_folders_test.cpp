/*
 * Checks where files are first suggested. firstFileFolder picks a folder under a private home,
 * printFileSuggestion builds a PDF path from the document name or the tool's title, and
 * suggestPrintFile puts that path into a real Qt print dialog. The folder tests build a throwaway
 * home with TempFolder and may write a user-dirs.dirs line into it. They then point HOME and
 * XDG_CONFIG_HOME at that home through ScopedEnv, only for the inner block around the call.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

#include "core/ui/platform.h"
#include "core/ui/print/print_job.h"
#include "core/ui/scripted_platform.h"
#include "support/temp_folder.h"

namespace vantrel {
namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name)
    {
        // A variable set to an empty string still gives a non-null pointer, so it is saved as ""
        // and later restored as set-but-empty rather than removed.
        if (const char* old = std::getenv(name))
            old_ = old;
        // The overwrite flag of 1 replaces any value already there.
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        // A variable that did not exist before is removed, not left holding the test's value.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; every caller here passes a
    // string literal.
    const char* name_;
    std::optional<std::string> old_;
};

// A home folder of its own, with the desktop's user-dirs file in its config
// folder when `documentsEntry` is given and the folders `made` inside it.
struct FolderCase {
    const char* name;
    std::optional<std::string> documentsEntry;  // the XDG_DOCUMENTS_DIR line's value
    std::vector<std::string> made;
    std::string expected;  // below home, "" for home itself
};

class FirstFileFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FirstFileFolder, IsTheDocumentsFolderWhenItExistsElseHome)
{
    const FolderCase& c = GetParam();
    const TempFolder folder("vantrel-home-");
    const std::string home = folder.path().string();
    const std::string config = home + "/.config";
    // The config folder is made in every case, so the cases differ only in the user-dirs file and
    // the folders in `made`.
    std::filesystem::create_directories(config);
    for (const std::string& folder : c.made)
        std::filesystem::create_directories(home + "/" + folder);
    // The value is written as it stands, so "$HOME/Papers" reaches the file with a literal $HOME
    // for firstFileFolder to resolve.
    if (c.documentsEntry)
        std::ofstream(config + "/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"" << *c.documentsEntry << "\"\n";
    {
        const ScopedEnv homeEnv("HOME", home);
        const ScopedEnv configEnv("XDG_CONFIG_HOME", config);
        // For "ConfiguredAndThere" this is home + "/Papers"; for "NothingAtAll" it is home itself.
        const std::string expected = c.expected.empty() ? home : home + "/" + c.expected;
        EXPECT_EQ(firstFileFolder(), expected);
    }
}

// A configured folder that exists wins over Documents; a configured but missing one gives home;
// with no file, Documents is used if present, else home. Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(
    Desktops, FirstFileFolder,
    ::testing::Values(FolderCase{"ConfiguredAndThere", "$HOME/Papers", {"Papers", "Documents"}, "Papers"},
                      FolderCase{"ConfiguredButMissing", "$HOME/Papers", {}, ""},
                      FolderCase{"NotConfiguredDocumentsThere", std::nullopt, {"Documents"}, "Documents"},
                      FolderCase{"NothingAtAll", std::nullopt, {}, ""}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST(PrintFileSuggestion, IsTheDocumentsNameOrTheToolsTitleInTheCurrentFolder)
{
    struct Row {
        ToolKind tool;
        const char* documentName;
        const char* expected;
    };
    // A non-empty documentName becomes the file name; an empty one gives the tool's title; the
    // folder is the one passed to startUp.
    const Row rows[] = {{ToolKind::Wordsearch, "Plants", "/home/ann/Documents/Plants.pdf"},
                        {ToolKind::Wordsearch, "", "/home/ann/Documents/Wordsearch Maker.pdf"},
                        {ToolKind::Crossword, "", "/home/ann/Documents/Crossword Maker.pdf"},
                        {ToolKind::TextScrambler, "", "/home/ann/Documents/Text Scrambler.pdf"},
                        {ToolKind::CodeBreaker, "Week 3", "/home/ann/Documents/Week 3.pdf"}};
    for (const Row& r : rows) {
        // Settings are rebuilt for each row so one row's documentName cannot carry into the next.
        AppSettings settings = AppSettings::startUp("/opt/vantrel", "/home/ann/Documents");
        settings.documentName = r.documentName;
        EXPECT_EQ(printFileSuggestion(settings, r.tool), r.expected);
    }
}

TEST(PrintFileSuggestion, ReachesThePrintDialogOfBothJobs)
{
    AppSettings settings = AppSettings::startUp("/opt/vantrel", "/home/ann/Documents");
    settings.documentName = "Plants";
    ScriptedPlatform platform;
    // One accepted handler and one Cancel print answer for each of the two jobs; the suggestions
    // are expected to be recorded even though both prints are cancelled.
    for (int i = 0; i < 2; ++i)
        platform.dialogHandlers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    platform.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Cancel, {}});
    platform.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Cancel, {}});
    runWorksheetJob(nullptr, settings, platform, ToolKind::Wordsearch, PrintChoices{}, [](PrintSurface&) {});
    // With the name cleared, the answer job falls back to the tool's title, "Text Maze".
    settings.documentName.clear();
    runAnswerJob(nullptr, settings, platform, ToolKind::TextMaze, PrintChoices{}, [](PrintSurface&) {});
    EXPECT_EQ(platform.printFileSuggestions,
              (std::vector<std::string>{"/home/ann/Documents/Plants.pdf", "/home/ann/Documents/Text Maze.pdf"}));
}

TEST(PrintFileSuggestion, FillsTheFileNameBoxWithoutChoosingPrintToFile)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    suggestPrintFile(printer, dialog, "/home/ann/Documents/Plants.pdf");
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(box, nullptr) << "the desktop's print dialog has a file name box";
    EXPECT_EQ(box->text(), QStringLiteral("/home/ann/Documents/Plants.pdf"));
    EXPECT_EQ(printer.docName(), QStringLiteral("Plants"));
    // The path only fills the box: the printer's output file stays empty, so print-to-file is not
    // switched on.
    EXPECT_TRUE(printer.outputFileName().isEmpty());
}

}  // namespace
}  // namespace vantrel

/*
 * Tests of program start-up. They cover parseProgramArguments on sample command lines, the usage
 * and version text, and showFirstWindow, which after the splash either shows the main menu or
 * opens a file named on the command line in the tool of its extension. FirstWindowTest starts the
 * program through ProgramFixture, hides the main menu and shows a plain widget as the splash. Each
 * test makes its own tool windows, so a test can build only some tools and check that messages
 * list only what is built. Each failed start tested through expectMainMenuWith ends on the main
 * menu with one exclamation message, one beep and no document path.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/program_start.h"
#include "frame_fixture.h"
#include "support/program_fixture.h"

namespace vantrel {
namespace {

// ---- The command line

struct ArgumentsCase {
    const char* name;
    std::vector<std::string> args;
    bool help;
    bool version;
    // Empty when the line names no file; a line with an error can still keep its first file.
    std::optional<std::string> file;
    std::string errorPart;  // "" when the line is fine
};

class ProgramArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(ProgramArgumentsTest, AreReadAsTheLineAsks)
{
    const ArgumentsCase& c = GetParam();
    const ProgramArguments a = parseProgramArguments(c.args);
    EXPECT_EQ(a.help, c.help);
    EXPECT_EQ(a.version, c.version);
    EXPECT_EQ(a.file, c.file);
    // An empty errorPart demands no error at all; otherwise only a part of the message is matched.
    if (c.errorPart.empty())
        EXPECT_EQ(a.error, "");
    else
        EXPECT_NE(a.error.find(c.errorPart), std::string::npos) << a.error;
}

// HelpBesideAFile keeps both the help flag and the file, and TwoFiles keeps the first name while
// reporting the error.
INSTANTIATE_TEST_SUITE_P(
    Lines, ProgramArgumentsTest,
    ::testing::Values(ArgumentsCase{"Nothing", {}, false, false, std::nullopt, ""},
                      ArgumentsCase{"OneFile", {"story.vnw"}, false, false, "story.vnw", ""},
                      ArgumentsCase{"Help", {"--help"}, true, false, std::nullopt, ""},
                      ArgumentsCase{"ShortHelp", {"-h"}, true, false, std::nullopt, ""},
                      ArgumentsCase{"Version", {"--version"}, false, true, std::nullopt, ""},
                      ArgumentsCase{"HelpBesideAFile", {"story.vnw", "--help"}, true, false, "story.vnw", ""},
                      ArgumentsCase{"EmptyArgumentIsNoFile", {""}, false, false, std::nullopt, ""},
                      ArgumentsCase{
                          "UnknownOption", {"--print"}, false, false, std::nullopt, "unknown option '--print'"},
                      ArgumentsCase{"TwoFiles", {"a.vnw", "b.vnx"}, false, false, "a.vnw", "one file at a time"}),
    [](const ::testing::TestParamInfo<ArgumentsCase>& info) { return std::string(info.param.name); });

TEST(ProgramArguments, HelpNamesTheFileTypesAndVersionTheProgram)
{
    const std::string usage = programUsage();
    // rfind with position 0 returns 0 only when the text starts with the given prefix.
    EXPECT_EQ(usage.rfind("Usage: vantrel [FILE]\n", 0), 0u);
    for (const char* ext : {".vnx", ".vnw", ".vns", ".txm", ".txc", ".txs"})
        EXPECT_NE(usage.find(ext), std::string::npos) << ext;
    // In the order of the main menu's buttons.
    EXPECT_NE(usage.find("(.vnx .vnw .vns .txm .txc .txs)\n"), std::string::npos);
    // VANTREL_VERSION is a build-time macro, so the line follows whatever version the build
    // defines.
    EXPECT_EQ(programVersionLine(), std::string("vantrel ") + VANTREL_VERSION + "\n");
}

// ---- The first window after the splash

// The program as it stands when the splash gives way: the main menu made but
// not shown, a window for each tool in `kinds`, and a splash on show.
class FirstWindowTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        startProgram("vantrel-start-");
        // Hidden to match the program at the moment the splash gives way; the tests then check who
        // shows it again.
        front_->hide();
        splash_ = std::make_unique<QWidget>();
        splash_->show();
    }

    // The splash and the windows made on *context_ are destroyed before endProgram closes the
    // program.
    void TearDown() override
    {
        splash_.reset();
        windows_.clear();
        endProgram();
    }

    void makeWindows(std::initializer_list<ToolKind> kinds)
    {
        // Owned by windows_, and shownTools looks only at these windows, in the order they were
        // made.
        for (ToolKind kind : kinds)
            windows_.push_back(std::make_unique<TestToolWindow>(*context_, kind));
    }
    void makeAllWindows()
    {
        makeWindows({ToolKind::Wordsearch, ToolKind::Crossword, ToolKind::WordScrambler, ToolKind::TextMaze,
                     ToolKind::CodeBreaker, ToolKind::TextScrambler});
    }

    std::string write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

    // Reaches the window through the context, so the tool must have been made first; the cast
    // assumes it was made by makeWindows.
    TestToolWindow& window(ToolKind kind) { return static_cast<TestToolWindow&>(*context_->toolWindow(kind)); }
    std::vector<ToolKind> shownTools() const
    {
        std::vector<ToolKind> shown;
        for (const auto& w : windows_)
            if (w->isVisible())
                shown.push_back(w->kind());
        return shown;
    }

    // The main menu stands, alone, with the one message `text`.
    void expectMainMenuWith(const QString& text)
    {
        EXPECT_TRUE(front_->isVisible());
        EXPECT_FALSE(splash_->isVisible());
        EXPECT_TRUE(shownTools().empty());
        ASSERT_EQ(platform_.messages.size(), 1u);
        EXPECT_EQ(platform_.messages[0].text, text);
        EXPECT_EQ(platform_.messages[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(platform_.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(platform_.beeps, 1);
        EXPECT_TRUE(settings_.documentPath.empty());
    }

    std::unique_ptr<QWidget> splash_;
    std::vector<std::unique_ptr<TestToolWindow>> windows_;
};

TEST_F(FirstWindowTest, WithoutAFileTheMainMenuComes)
{
    makeAllWindows();
    // With no file, the main menu appears without any message.
    showFirstWindow(*context_, std::nullopt, splash_.get());
    EXPECT_TRUE(front_->isVisible());
    EXPECT_FALSE(splash_->isVisible());
    EXPECT_TRUE(shownTools().empty());
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_EQ(platform_.beeps, 0);
}

class OpenByArgument : public FirstWindowTest, public ::testing::WithParamInterface<ToolKind> {};

TEST_P(OpenByArgument, OpensTheFileInTheToolOfItsExtension)
{
    makeAllWindows();
    const ToolKind kind = GetParam();
    const ToolEntry& entry = toolEntry(kind);
    // Each extension gets different bytes, so text read by the wrong tool or from the wrong file
    // would not match.
    const std::string bytes = "words of " + entry.ownExtension;
    const std::string file = write("story" + entry.ownExtension, bytes);

    showFirstWindow(*context_, file, splash_.get());

    EXPECT_EQ(shownTools(), std::vector<ToolKind>{kind});
    EXPECT_FALSE(front_->isVisible());
    EXPECT_FALSE(splash_->isVisible());
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_TRUE(platform_.fileRequests.empty()) << "no Open dialog";
    TestToolWindow& w = window(kind);
    // The set-up due 20 ms after the window came up has run before the
    // read and does not empty the document later.
    QTest::qWait(80);
    EXPECT_FALSE(w.setupPending());
    EXPECT_EQ(w.text(), bytes);
    // The title uses the file name without its extension, and so does documentName below.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Vantrel - ") + entry.title + QStringLiteral(" - story"));
    EXPECT_EQ(settings_.documentPath, file);
    EXPECT_EQ(settings_.documentName, "story");
    // The current folder is stored with a trailing slash.
    EXPECT_EQ(settings_.currentFolder, dir_ + "/");
    EXPECT_FALSE(settings_.modified);
    // Opened unchanged, the document leaves without a save prompt.
    EXPECT_TRUE(w.askSaveChanges());
    EXPECT_TRUE(platform_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(SixTools, OpenByArgument,
                         ::testing::Values(ToolKind::Crossword, ToolKind::Wordsearch, ToolKind::WordScrambler,
                                           ToolKind::TextMaze, ToolKind::CodeBreaker, ToolKind::TextScrambler),
                         toolRowName);

TEST_F(FirstWindowTest, AMissingFileShowsTheMainMenuWithFileNotFound)
{
    makeAllWindows();
    const std::string missing = path("gone.vnw");
    showFirstWindow(*context_, missing, splash_.get());
    // The message is "File not found!" on one line, with the full path on the next.
    expectMainMenuWith(QStringLiteral("File not found!\n") + QString::fromStdString(missing));
}

struct UnknownCase {
    const char* name;
    const char* file;
};

class UnknownExtension : public FirstWindowTest, public ::testing::WithParamInterface<UnknownCase> {};

TEST_P(UnknownExtension, ShowsTheMainMenuWithTheTypesItOpens)
{
    makeAllWindows();
    const std::string file = write(GetParam().file, "words");
    showFirstWindow(*context_, file, splash_.get());
    expectMainMenuWith(QStringLiteral("Vantrel cannot open ") + QString::fromLatin1(GetParam().file) +
                       QStringLiteral(".\nIt opens worksheet files ending in .vnx, .vnw, .vns, .txm, .txc or .txs."));
}

// story.VNW is refused, so the extension must match in case as well as letters.
INSTANTIATE_TEST_SUITE_P(Names, UnknownExtension,
                         ::testing::Values(UnknownCase{"Text", "notes.txt"}, UnknownCase{"CapitalLetters", "story.VNW"},
                                           UnknownCase{"NoExtension", "story"}),
                         [](const ::testing::TestParamInfo<UnknownCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FirstWindowTest, AFileOfAToolThisBuildLacksListsOnlyTheToolsBuilt)
{
    // Only these two tools exist, so the message lists only .vnx and .vnw, although the file's
    // .txm belongs to a known tool.
    makeWindows({ToolKind::Wordsearch, ToolKind::Crossword});
    write("maze.txm", "words");
    showFirstWindow(*context_, path("maze.txm"), splash_.get());
    expectMainMenuWith(
        QStringLiteral("Vantrel cannot open maze.txm.\nIt opens worksheet files ending in .vnx or .vnw."));
}

TEST_F(FirstWindowTest, ARelativeNameIsTakenFromTheWorkingFolder)
{
    makeAllWindows();
    write("story.txc", "coded");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir_)));
    showFirstWindow(*context_, std::string("./story.txc"), splash_.get());
    // The working folder is restored straight after the start, so later tests do not see the
    // change.
    QDir::setCurrent(previous);
    EXPECT_EQ(shownTools(), std::vector<ToolKind>{ToolKind::CodeBreaker});
    EXPECT_EQ(window(ToolKind::CodeBreaker).text(), "coded");
    // The relative name is stored as a full path inside the test folder.
    EXPECT_EQ(settings_.documentPath, path("story.txc"));
    EXPECT_EQ(settings_.currentFolder, dir_ + "/");
}

TEST_F(FirstWindowTest, AFileTheToolCannotReadFailsAsItsOpenFails)
{
    makeAllWindows();
    // A folder with a worksheet's name: it exists, but no file can be read.
    std::filesystem::create_directory(path("folder.vnx"));
    showFirstWindow(*context_, path("folder.vnx"), splash_.get());
    EXPECT_EQ(shownTools(), std::vector<ToolKind>{ToolKind::Crossword});
    EXPECT_FALSE(front_->isVisible());
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.beeps, 1);
    EXPECT_EQ(window(ToolKind::Crossword).windowTitle(), QStringLiteral("Vantrel - Crossword Maker - Untitled"));
    EXPECT_TRUE(settings_.documentPath.empty());
    EXPECT_TRUE(settings_.documentName.empty());
}

TEST_F(FirstWindowTest, OpenPathRefusesAnExtensionTheToolDoesNotAccept)
{
    makeAllWindows();
    const std::string file = write("story.txm", "text");
    // The Wordsearch window is opened first, so openPath is tried on a window already showing.
    context_->openTool(ToolKind::Wordsearch, nullptr);
    EXPECT_FALSE(window(ToolKind::Wordsearch).openPath(file));
    EXPECT_EQ(window(ToolKind::Wordsearch).text(), "");
    EXPECT_TRUE(settings_.documentPath.empty());
    // A sibling's file is read, and the document stays untitled.
    const std::string sibling = write("list.vns", "word");
    // A .vns file is read by the Wordsearch window, but the title below shows it stays untitled.
    EXPECT_TRUE(window(ToolKind::Wordsearch).openPath(sibling));
    EXPECT_EQ(window(ToolKind::Wordsearch).text(), "word");
    EXPECT_EQ(window(ToolKind::Wordsearch).windowTitle(), QStringLiteral("Vantrel - Wordsearch Maker - Untitled"));
}

}  // namespace
}  // namespace vantrel

/*
 * Checks the maze file format written by writeMazeFile and read by readMazeFile, and how
 * TextMazeDocument opens maze files, damaged files and the text of sibling tools' files. A maze
 * file is a series of CR LF lines: the quoted text, two fonts of four lines each, whether a maze
 * exists, two quoted headings and three lines of two numbers; only when a maze exists do one line
 * per cell and a spacing line follow. True is written as -1 and false as 0, with spaces around
 * numbers. Damaged input must give a specific FileErrorKind and leave the document with no maze,
 * valid sizes and the text read before the damage.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/file_io.h"
#include "core/input_rules.h"
#include "support/file_lines.h"
#include "textmaze/textmaze_test_support.h"
#include "textmaze/textmaze_file.h"
#include "textmaze/textmaze_document.h"

namespace vantrel {
namespace {

std::string fixture(const std::string& name)
{
    return std::string(VANTREL_TEST_DATA) + "/textmaze/" + name;
}

// The lines of a maze file, each of which ends in CR LF.
std::vector<std::string> linesOf(const std::string& bytes)
{
    // Flags content whose last line lacks CR LF before splitting it.
    EXPECT_TRUE(bytes.empty() || bytes.ends_with("\r\n")) << "a line without CR LF";
    return splitLines(bytes);
}

MazeFileData sampleData(int across, int down, bool withMaze)
{
    MazeFileData data;
    data.text = "A fox, a dog";
    data.puzzleFont = {"Arial", 14, true, true};
    data.headingFont = {"Courier New", 10, false, true};
    data.puzzleExists = withMaze;
    data.answerHeading = "Answers";
    data.worksheetHeading = "One line";
    data.settings.across = static_cast<std::int16_t>(across);
    data.settings.down = static_cast<std::int16_t>(down);
    // '*' is written as 42 on the fill line.
    data.settings.fillCode = '*';
    data.settings.caseMode = CaseMode::LowerCase;
    data.settings.spaced = true;
    data.settings.boxed = true;
    if (withMaze) {
        // Fills every third cell from 1 with 192 + n % 60: cell 1 holds 193 and cell 4 holds 196,
        // while cells 2 and 3 stay empty.
        for (int n = 1; n <= across * down; n += 3)
            data.grid.setCell(n, static_cast<std::uint8_t>(192 + n % 60));
    }
    // The spacing is written only when a maze follows.
    data.doubleSpace = true;
    return data;
}

TEST(MazeFile, FifteenLinesWithoutAMaze)
{
    const MazeFileData data = sampleData(10, 10, false);
    const std::vector<std::string> lines = linesOf(writeMazeFile(data));
    // Without a maze the file ends after the settings: no cells, no spacing.
    ASSERT_EQ(lines.size(), 15u);
    // The text is wrapped in quotes, which keep its comma inside the value.
    EXPECT_EQ(lines[0], "\"A fox, a dog\"");
    EXPECT_EQ(lines[1], "Arial");
    EXPECT_EQ(lines[2], " 14 ");
    // A set font flag is written as -1.
    EXPECT_EQ(lines[3], "-1 ");
    EXPECT_EQ(lines[5], "Courier New");
    EXPECT_EQ(lines[9], " 0 ");
    EXPECT_EQ(lines[10], "\"Answers\"");
    EXPECT_EQ(lines[11], "\"One line\"");
    EXPECT_EQ(lines[12], " 10 " + std::string(10, ' ') + " 10 ");  // second number at column 15
    // Fill 42 for '*' and case 2 for lower case.
    EXPECT_EQ(lines[13], " 42 " + std::string(10, ' ') + " 2 ");
    // Spaced and boxed are both on.
    EXPECT_EQ(lines[14], "-1 " + std::string(11, ' ') + "-1 ");
}

// A file without a maze, as this program writes it (15 lines) and as it was
// written with the answer sheet's spacing after the settings (16 lines).
struct NoMazeFileRow {
    const char* name;
    const char* fixture;
    bool doubleSpaceBefore;
    bool doubleSpaceAfter;
};

class NoMazeFile : public testing::TestWithParam<NoMazeFileRow> {};

TEST_P(NoMazeFile, OpensWithItsTextAndSettings)
{
    const NoMazeFileRow& row = GetParam();
    AppSettings app;
    TextMazeDocument document(app);
    // A 15-line file carries no spacing, so the document's own setting remains; the 16-line file
    // sets it.
    document.setDoubleSpace(row.doubleSpaceBefore);
    const FileResult outcome = document.open(fixture(row.fixture));
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(document.text(), "The quick brown fox jumps over the lazy dog.");
    EXPECT_FALSE(document.puzzleExists());
    MazeSettings expected;
    expected.across = 8;
    expected.down = 6;
    expected.fillCode = '*';
    expected.caseMode = CaseMode::UpperCase;
    expected.spaced = true;
    expected.boxed = true;
    EXPECT_EQ(document.settings(), expected);
    EXPECT_EQ(app.answerHeading, "Answers");
    EXPECT_EQ(app.worksheetHeading, "Find the words");
    EXPECT_EQ((FontSpec{"Times New Roman", 16, true, false}), app.headingFont);
    EXPECT_EQ(document.doubleSpace(), row.doubleSpaceAfter);
    // The document name is the fixture name without its four-character extension.
    EXPECT_EQ(app.documentName, std::string(row.fixture).substr(0, std::string(row.fixture).size() - 4));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NoMazeFile,
    testing::Values(NoMazeFileRow{"FifteenLinesKeepSingleSpacing", "no_maze_15_lines.txm", false, false},
                    NoMazeFileRow{"FifteenLinesKeepDoubleSpacing", "no_maze_15_lines.txm", true, true},
                    NoMazeFileRow{"SixteenLinesGiveTheSpacing", "no_maze_16_lines.txm", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MazeFile, FileWithoutAMazeRoundTrips)
{
    AppSettings app;
    TextMazeDocument document(app);
    ASSERT_TRUE(document.open(fixture("no_maze_15_lines.txm")).ok());
    const std::string written = document.fileBytes();
    // Writing the opened file back gives its exact bytes.
    EXPECT_EQ(written, readWholeFile(fixture("no_maze_15_lines.txm")).bytes);
}

TEST(MazeFile, AHundredAndSixteenLinesWithATenByTenMaze)
{
    const MazeFileData data = sampleData(10, 10, true);
    const std::vector<std::string> lines = linesOf(writeMazeFile(data));
    // The text, 8 font lines, puzzleExists, 2 headings, 3 setting lines,
    // 100 cells and doubleSpace.
    ASSERT_EQ(lines.size(), 116u);
    EXPECT_EQ(lines[9], "-1 ");
    // Index 15 is cell 1, 193 here; index 16 is the empty cell 2, written as 0.
    EXPECT_EQ(lines[15], " " + std::to_string(data.grid.cell(1)) + " ");
    EXPECT_EQ(lines[16], " 0 ");
}

TEST(MazeFile, ReadsBackWhatItWrote)
{
    for (const bool withMaze : {false, true}) {
        MazeFileData written = sampleData(5, 4, withMaze);
        // A heading with a line break and a comma must read back as one value.
        written.worksheetHeading = "Line one\r\nLine two, with a comma";
        MazeFileData read;
        ASSERT_EQ(readMazeFile(writeMazeFile(written), read), FileErrorKind::None);
        EXPECT_EQ(read.text, written.text);
        EXPECT_EQ(read.puzzleFont, written.puzzleFont);
        EXPECT_EQ(read.headingFont, written.headingFont);
        EXPECT_EQ(read.puzzleExists, withMaze);
        EXPECT_EQ(read.answerHeading, written.answerHeading);
        EXPECT_EQ(read.worksheetHeading, written.worksheetHeading);
        EXPECT_EQ(read.settings, written.settings);
        EXPECT_EQ(read.grid, written.grid);
        // The spacing is stored only with a maze.
        EXPECT_EQ(read.doubleSpace, withMaze);
    }
}

TEST(MazeFile, ReaderTakesAnySpacingBetweenTwoNumbers)
{
    std::string bytes = writeMazeFile(sampleData(4, 4, false));
    // The writer pads the pair to fixed columns; the reader must also accept a single space.
    const std::string padded = " 4             4 \r\n";
    const std::size_t at = bytes.find(padded);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, padded.size(), "4 4\r\n");
    MazeFileData read;
    ASSERT_EQ(readMazeFile(bytes, read), FileErrorKind::None);
    EXPECT_EQ(read.settings.across, 4);
    EXPECT_EQ(read.settings.down, 4);
}

// A valid 4 x 4 maze file with one line replaced (1-based line number).
struct DamageRow {
    const char* name;
    int line;
    const char* replacement;
    FileErrorKind kind;
};

class DamagedFile : public testing::TestWithParam<DamageRow> {};

TEST_P(DamagedFile, FailsAndKeepsNoMaze)
{
    const DamageRow& row = GetParam();
    std::vector<std::string> lines = linesOf(writeMazeFile(sampleData(4, 4, true)));
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines count from 1; a non-empty replacement takes that line's place with its own CR LF.
        if (static_cast<int>(i) + 1 == row.line) {
            bytes += row.replacement;
            if (std::string(row.replacement).empty())
                continue;  // the line and all after it cut off
            bytes += "\r\n";
            continue;
        }
        // An empty replacement cuts the file off before that line.
        if (row.line > 0 && static_cast<int>(i) + 1 > row.line && std::string(row.replacement).empty())
            break;
        bytes += lines[i] + "\r\n";
    }
    MazeFileData read;
    EXPECT_EQ(readMazeFile(bytes, read), row.kind);
    // Even on failure the across value read stays between 2 and 20.
    EXPECT_TRUE(read.settings.across >= 2 && read.settings.across <= 20);

    // Opened as a document: "Error!", what came before stays, no maze.
    AppSettings app;
    TextMazeDocument document(app);
    const FileResult outcome = document.openBytes("/tmp/broken.txm", bytes);
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.message, "Error!");
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_EQ(document.text(), "A fox, a dog");
    EXPECT_EQ(app.documentName, "");
    // Sizes still pass mazeSizeValid and font sizes stay at least 1.
    EXPECT_TRUE(mazeSizeValid(document.settings().across, document.settings().down));
    EXPECT_GE(app.puzzleFont.size, 1);
    EXPECT_GE(app.headingFont.size, 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedFile,
                         testing::Values(DamageRow{"EndsInTheCells", 20, "", FileErrorKind::InputPastEnd},
                                         DamageRow{"EndsBeforeDoubleSpace", 32, "", FileErrorKind::InputPastEnd},
                                         DamageRow{"TextForANumber", 3, "big", FileErrorKind::TypeMismatch},
                                         DamageRow{"AcrossTooLarge", 13, " 21 4", FileErrorKind::BadContent},
                                         DamageRow{"AcrossOne", 13, " 1 16", FileErrorKind::BadContent},
                                         DamageRow{"TooFewCells", 13, " 3 5", FileErrorKind::BadContent},
                                         DamageRow{"TooManyCells", 13, " 20 21", FileErrorKind::BadContent},
                                         DamageRow{"NegativeSize", 13, "-4 -4", FileErrorKind::BadContent},
                                         DamageRow{"CaseThree", 14, " 42 3", FileErrorKind::BadContent},
                                         DamageRow{"FillCodeBeyondUnicode", 14, " 1114112 0",
                                                   FileErrorKind::BadContent},
                                         DamageRow{"CellCodeBeyondUnicode", 17, " 1114112", FileErrorKind::BadContent},
                                         DamageRow{"CellCodeOfASurrogate", 17, " 55296", FileErrorKind::BadContent},
                                         DamageRow{"CellCodeNegative", 17, "-1", FileErrorKind::BadContent},
                                         DamageRow{"PuzzleFontSizeZero", 3, " 0", FileErrorKind::BadContent},
                                         DamageRow{"HeadingFontSizeNegative", 7, "-12", FileErrorKind::BadContent}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a line of a valid 4 x 4 maze file reads as when it holds a control
// character: a fill that is one reads as no fill, a cell that is one (a line
// break laid on the path by an older version) as a space; the rows of the
// grid stay whole wherever the maze is shown.
struct ControlRow {
    const char* name;
    int line;
    const char* replacement;
    std::int16_t fill;
    int cell1;
};

class ControlCharacterInFile : public testing::TestWithParam<ControlRow> {};

TEST_P(ControlCharacterInFile, ReadsAsWhatShows)
{
    const ControlRow& row = GetParam();
    std::vector<std::string> lines = linesOf(writeMazeFile(sampleData(4, 4, true)));
    // row.line counts from 1.
    lines[static_cast<std::size_t>(row.line - 1)] = row.replacement;
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    MazeFileData read;
    ASSERT_EQ(readMazeFile(bytes, read), FileErrorKind::None);
    EXPECT_EQ(read.settings.fillCode, row.fill);
    EXPECT_EQ(read.grid.cell(1), row.cell1);
}

INSTANTIATE_TEST_SUITE_P(Rows, ControlCharacterInFile,
                         testing::Values(ControlRow{"FillLineFeed", 14, " 10 0", kNoFill, 193},
                                         ControlRow{"FillTab", 14, " 9 0", kNoFill, 193},
                                         ControlRow{"FillNul", 14, " 0 0", kNoFill, 193},
                                         ControlRow{"FillDelete", 14, " 127 0", kNoFill, 193},
                                         ControlRow{"FillPrintable", 14, " 35 0", '#', 193},
                                         ControlRow{"CellCarriageReturn", 16, " 13", '*', ' '},
                                         ControlRow{"CellEscape", 16, " 27", '*', ' '},
                                         ControlRow{"CellEmpty", 16, " 0", '*', 0},
                                         ControlRow{"CellPrintable", 16, " 33", '*', '!'}),
                         [](const auto& info) { return std::string(info.param.name); });

// A text longer than a box takes is no text a tool wrote: the maze's own file
// holds at most 400 characters, a sibling's at most the shared limit (and the
// maze takes the first 400 of that).
TEST(MazeFile, TextOverTheBoxLimitIsDamage)
{
    MazeFileData data = sampleData(4, 4, true);
    // 400 characters is the most the maze's own file takes.
    data.text = std::string(400, 'a');
    MazeFileData read;
    EXPECT_EQ(readMazeFile(writeMazeFile(data), read), FileErrorKind::None);
    data.text = std::string(401, 'a');
    EXPECT_EQ(readMazeFile(writeMazeFile(data), read), FileErrorKind::BadContent);

    std::string text;
    // A sibling file may hold up to kTextBoxLimit characters, of which the maze keeps the first
    // 400.
    EXPECT_EQ(readSiblingText("\"" + std::string(kTextBoxLimit, 'b') + "\"\r\n", text), FileErrorKind::None);
    EXPECT_EQ(text, std::string(400, 'b'));
    EXPECT_EQ(readSiblingText("\"" + std::string(kTextBoxLimit + 1, 'b') + "\"\r\n", text), FileErrorKind::BadContent);
}

TEST(MazeFile, EmptyFileIsAnError)
{
    AppSettings app;
    TextMazeDocument document(app);
    // An empty file fails with "Error!" for each of the three extensions.
    for (const char* path : {"/tmp/a.txm", "/tmp/a.txs", "/tmp/a.txc"}) {
        const FileResult outcome = document.openBytes(path, "");
        EXPECT_FALSE(outcome.ok()) << path;
        EXPECT_EQ(outcome.message, "Error!") << path;
    }
}

TEST(SiblingFiles, TextScramblerFileGivesItsTextWithoutAsterisksCutTo400)
{
    AppSettings app;
    app.worksheetHeading = "old";
    TextMazeDocument document(app);
    MazeSettings changed;
    changed.across = 5;
    // A size changed before opening, to show the sibling file resets it.
    document.setSettings(changed);
    const FileResult outcome = document.open(fixture("scrambled.txs"));
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(outcome.layout, FileLayout::Sibling);
    EXPECT_FALSE(document.puzzleExists());
    std::string expected = "Red green  blue yellow.";
    // The fixture's text, asterisks removed, repeated past 400 and then cut to 400.
    while (expected.size() < 400)
        expected += "Once more";
    expected.resize(400);
    EXPECT_EQ(document.text(), expected);
    // Settings, headings, font and name return to defaults, and currentFolder becomes the file's
    // folder.
    EXPECT_EQ(document.settings(), MazeSettings{});
    EXPECT_EQ(app.documentName, "");
    EXPECT_EQ(app.worksheetHeading, "");
    EXPECT_EQ(app.puzzleFont, AppSettings{}.puzzleFont);
    EXPECT_EQ(app.currentFolder, fixture(""));
}

TEST(SiblingFiles, CodeBreakerFileGivesItsFirstLineOnly)
{
    AppSettings app;
    TextMazeDocument document(app);
    const FileResult outcome = document.open(fixture("coded.txc"));
    ASSERT_TRUE(outcome.ok());
    // Only the first line of the code breaker file becomes the text.
    EXPECT_EQ(document.text(), "Meet me, at noon");
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_EQ(app.documentName, "");
}

TEST(MazeFile, MissingFileReportsFileNotFound)
{
    AppSettings app;
    TextMazeDocument document(app);
    const FileResult outcome = document.open(fixture("no-such-file.txm"));
    EXPECT_FALSE(outcome.ok());
    // A missing file gets its own message instead of "Error!".
    EXPECT_EQ(outcome.message, "File not found!");
}

}  // namespace
}  // namespace vantrel

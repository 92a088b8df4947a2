/*
 * Runs the wordsearch command-line tool in-process through its make, copy and print entry points,
 * then checks the saved worksheet files, the text written to the output and error streams, and
 * what was drawn. CommandFixture sends every PDF the tool opens to a RecordingSurface that the
 * fixture keeps, so a test can read back the calls of the latest print. make() builds a
 * MakeRequest with a seeded random source and a two-line heading. Tests that make a file reopen it
 * with WordsearchDocument to check what was stored.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_tool.h"
#include "core/file_io.h"
#include "core/record_writer.h"
#include "core/recording_surface.h"
#include "wordsearch/wordsearch_file.h"
#include "core/forwarding_surface.h"
#include "support/temp_folder.h"

namespace vantrel::cli {
namespace {

// The wordsearch command run in-process, with string streams, fixed metrics
// and a recording surface standing in for the PDF.
struct CommandFixture : ::testing::Test {
    std::ostringstream out;
    std::ostringstream err;
    FixedTextMeasure measure;
    // The fixture owns the recordings, so they outlive the ForwardingSurface the tool is handed
    // and destroys at the end of a print.
    std::vector<std::unique_ptr<RecordingSurface>> surfaces;
    // Stays null until the tool opens a PDF; the unreadable-file test relies on that to show no
    // PDF was started.
    RecordingSurface* lastSurface = nullptr;
    std::string lastPdf;
    // Members are built in declaration order, so out, err and measure already exist when the
    // context takes them.
    CliContext context{out, err, {}, &measure};
    const CliTool& tool = wordsearchCliTool();
    // Each case saves into a folder of its own: ctest runs the cases side by side.
    TempFolder folder{"vantrel-vnw-cmd-"};
    std::string dir = folder.slashed();

    void SetUp() override
    {
        // Records the path and hands the tool only a wrapper, so each print gets a fresh recording
        // and lastSurface always points at the newest one.
        context.openPdf = [this](const std::string& path) -> std::unique_ptr<PrintSurface> {
            surfaces.push_back(std::make_unique<RecordingSurface>());
            lastSurface = surfaces.back().get();
            lastPdf = path;
            return std::make_unique<ForwardingSurface>(*lastSurface);
        };
    }

    int make(const std::vector<WordRow>& rows, std::map<std::string, std::string> options, const std::string& outPath,
             std::uint64_t seed = 7)
    {
        // The random source lives only for this call, and the request holds a pointer to it; the
        // same seed gives the same grid, which the first test compares byte for byte.
        SeededRandom random(seed);
        MakeRequest request;
        request.rows = rows;
        request.options = std::move(options);
        request.outPath = outPath;
        request.random = &random;
        // The heading carries a CRLF break; the copy test expects it written back with a plain
        // line feed.
        request.settings.worksheetHeading = "Farm\r\nFind them";
        return tool.make(request, context);
    }
};

// The first row has a clue and the last has none, so the list mixes clued and unclued words.
const std::vector<WordRow> kAnimals = {{"horse", "neighs"}, {"dog", "barks"}, {"cat", ""}};

TEST_F(CommandFixture, MakeWritesTheFileTheToolSavesAndRepeatsWithTheSeed)
{
    const std::string a = dir + "cmd_a.vnw";
    const std::string b = dir + "cmd_b.vnw";
    ASSERT_EQ(
        make(kAnimals, {{"--size", "10"}, {"--directions", "11111111"}, {"--case", "lower"}, {"--distracters", ""}}, a),
        kDone)
        << err.str();
    ASSERT_EQ(
        make(kAnimals, {{"--size", "10"}, {"--directions", "11111111"}, {"--case", "lower"}, {"--distracters", ""}}, b),
        kDone);
    const FileBytes first = readWholeFile(a);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.bytes, readWholeFile(b).bytes);
    RecordWriter firstLine;
    // Only the leading record is compared: the numbers written for it must match this list, which
    // holds the directions and the size of 10 that were passed as options.
    firstLine.numbers({11111111, 1, 10, 3, 2});
    EXPECT_EQ(first.bytes.substr(0, firstLine.bytes().size()), firstLine.bytes());

    AppSettings app;
    WordsearchDocument doc(app);
    ASSERT_TRUE(doc.open(a).ok());
    EXPECT_TRUE(doc.puzzleExists());
    EXPECT_EQ(app.worksheetHeading, "Farm\r\nFind them");
    // A 10 x 10 grid has 100 cells. With lower case and no distracters, every cell, including the
    // fill letters, must be a letter from a to z.
    for (int cell = 0; cell < 100; ++cell) {
        const int g = doc.puzzle().grid[static_cast<std::size_t>(cell)];
        EXPECT_TRUE(g >= 'a' && g <= 'z') << cell;
    }
}

TEST_F(CommandFixture, MakeTakesWordsAsTypedIntoTheBoxes)
{
    const std::string path = dir + "cmd_typed.vnw";
    // The hyphen and space leave the word and the quote marks leave the clue. The 26-letter word
    // is cut to its first 20 letters.
    ASSERT_EQ(make({{"ice-cream cone", "cold \"treat\""}, {"abcdefghijklmnopqrstuvwxyz", ""}}, {}, path), kDone);
    AppSettings app;
    WordsearchDocument doc(app);
    ASSERT_TRUE(doc.open(path).ok());
    EXPECT_EQ(doc.word(0), "icecreamcone");
    EXPECT_EQ(doc.clue(0), "cold treat");
    EXPECT_EQ(doc.word(1), "abcdefghijklmnopqrst");
    // No options were given, so these are the size and directions used when none are passed.
    EXPECT_EQ(doc.settings().size, 20);
    EXPECT_EQ(doc.settings().directions, 1111);
}

// The box limits count letters: a word of twenty Greek letters (forty bytes)
// is taken whole and only the one letter past twenty is cut.
TEST_F(CommandFixture, LimitsCountLettersNotBytes)
{
    const std::string path = dir + "cmd_greek.vnw";
    const std::string twenty = "αβγδεζηθικλμνξοπρστυ";
    ASSERT_EQ(make({{twenty, "πουλί"}, {"γάτα", "ζώο"}}, {}, path), kDone) << err.str();
    EXPECT_EQ(err.str().find("characters"), std::string::npos) << err.str();
    AppSettings app;
    WordsearchDocument doc(app);
    ASSERT_TRUE(doc.open(path).ok());
    EXPECT_EQ(doc.word(0), twenty);
    EXPECT_EQ(doc.clue(0), "πουλί");
    EXPECT_TRUE(doc.puzzleExists());

    // Twenty-one letters trip the cut message for row 1. The clue of 19 Cyrillic letters and
    // spaces spans 35 bytes but must not be reported as cut.
    ASSERT_EQ(make({{twenty + "φ", ""}, {"ёж", "колючий ёжик в лесу"}}, {}, path), kDone) << err.str();
    EXPECT_NE(err.str().find("the word of row 1 to 20 characters"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("the clue of row 2"), std::string::npos) << err.str();
    ASSERT_TRUE(doc.open(path).ok());
    EXPECT_EQ(doc.word(0), twenty);
    EXPECT_EQ(doc.clue(1), "колючий ёжик в лесу");
}

TEST_F(CommandFixture, PartialSuccessIsWrittenAndReported)
{
    const std::string path = dir + "cmd_sorry.vnw";
    std::vector<WordRow> rows;
    for (const char* w :
         {"abcdefgh", "ijklmnop", "qrstuvwx", "yzabcdef", "ghijklmn", "opqrstuv", "wxyzabcd", "efghijkl", "mnopqrst"})
        rows.push_back({w, ""});
    // Nine 8-letter words of different letters cannot all lie in the 8 rows
    // and 8 columns of an 8 x 8 grid.
    ASSERT_EQ(make(rows, {{"--size", "8"}}, path), kDone);
    EXPECT_NE(err.str().find("Sorry! I have only managed \n"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("Try a larger square!"), std::string::npos);
    // After the count, one line on stderr for each word left out.
    const std::string text = err.str();
    const std::string lead = "Sorry! I have only managed \n";
    // The number that directly follows the lead line is how many words were placed.
    const int fitted = std::stoi(text.substr(text.find(lead) + lead.size()));
    int named = 0;
    for (const WordRow& r : rows) {
        if (text.find("\n\"" + r.word + "\": there was no room left (try a larger size or more directions).\n") !=
            std::string::npos)
            ++named;
    }
    EXPECT_GT(named, 0) << text;
    // Each word left out is named once, so for example 7 placed words means 2 named lines.
    EXPECT_EQ(named, 9 - fitted) << text;
    EXPECT_TRUE(readWholeFile(path).ok());
}

TEST_F(CommandFixture, RefusalsAndUsageErrors)
{
    struct Row {
        const char* name;
        std::vector<WordRow> rows;
        std::map<std::string, std::string> options;
        int status;
    };
    // Each row must fail with its status, print an error and leave no file behind. In NoWords, one
    // row has only a clue and the other holds no letters.
    const std::vector<Row> table = {
        {"NoWords", {{"", "a clue"}, {"12 34", ""}}, {}, kRefused},
        {"SizeTooSmall", kAnimals, {{"--size", "7"}}, kUsage},
        {"SizeNotANumber", kAnimals, {{"--size", "big"}}, kUsage},
        {"DirectionsAllZero", kAnimals, {{"--directions", "0000"}}, kUsage},
        {"DirectionsNotBinary", kAnimals, {{"--directions", "1121"}}, kUsage},
        {"DirectionsTooLong", kAnimals, {{"--directions", "111111111"}}, kUsage},
        {"UnknownCase", kAnimals, {{"--case", "title"}}, kUsage},
    };
    for (const Row& row : table) {
        // Clearing the error stream lets each row's check see only its own message.
        err.str("");
        const std::string path = dir + "cmd_refused_" + row.name + ".vnw";
        EXPECT_EQ(make(row.rows, row.options, path), row.status) << row.name;
        EXPECT_FALSE(err.str().empty()) << row.name;
        EXPECT_FALSE(readWholeFile(path).ok()) << row.name << ": nothing is written";
    }
}

TEST_F(CommandFixture, CopyAndPrintAMadeFile)
{
    const std::string path = dir + "cmd_out.vnw";
    ASSERT_EQ(make(kAnimals, {{"--size", "8"}}, path), kDone);

    ASSERT_EQ(tool.copy(path, context), kDone) << err.str();
    const std::string text = out.str();
    // The heading's own line break is a line feed like every other line end.
    EXPECT_EQ(text.substr(0, 16), "Farm\nFind them\n\n");
    EXPECT_NE(text.find("Clues:\n\nneighs"), std::string::npos) << "the first clue picks own clues";

    PrintRequest print;
    print.path = path;
    print.pdfPath = dir + "cmd_out.pdf";
    ASSERT_EQ(tool.print(print, context), kDone);
    ASSERT_NE(lastSurface, nullptr);
    EXPECT_EQ(lastPdf, print.pdfPath);
    EXPECT_NE(lastSurface->printedLines().find("Clues:"), std::string::npos);

    // Each print opens a new surface, so these checks read only the latest print.
    print.clueMode = 1;
    ASSERT_EQ(tool.print(print, context), kDone);
    EXPECT_NE(lastSurface->printedLines().find("Words:"), std::string::npos);
    print.clueMode = 0;
    ASSERT_EQ(tool.print(print, context), kDone);
    EXPECT_EQ(lastSurface->printedLines().find("Words:"), std::string::npos);

    print.answers = true;
    ASSERT_EQ(tool.print(print, context), kDone);
    EXPECT_EQ(lastSurface->calls().back(), "end");
    // With answers on, an 8 x 8 grid gives 64 cell texts plus one more text.
    EXPECT_EQ(lastSurface->texts().size(), 1u + 64);
}

TEST_F(CommandFixture, CopyRefusesFilesWithoutAPuzzleAndReportsUnreadableOnes)
{
    AppSettings app;
    WordsearchDocument doc(app);
    doc.setWord(0, "cat");
    const std::string listOnly = dir + "cmd_list.vnw";
    ASSERT_TRUE(doc.saveTo(listOnly).ok());
    // A file with a word list but no made puzzle is refused rather than treated as a read error.
    EXPECT_EQ(tool.copy(listOnly, context), kRefused);
    EXPECT_NE(err.str().find(kNoPuzzleMessage), std::string::npos);

    err.str("");
    EXPECT_EQ(tool.copy(dir + "cmd_missing.vnw", context), kFileError);
    EXPECT_EQ(err.str(), "File not found!\n");

    const std::string broken = dir + "cmd_broken.vnw";
    ASSERT_EQ(saveFileReplacing(broken, "not a worksheet\r\n"), FileErrorKind::None);
    err.str("");
    PrintRequest print;
    print.path = broken;
    print.pdfPath = dir + "cmd_broken.pdf";
    EXPECT_EQ(tool.print(print, context), kFileError);
    EXPECT_EQ(err.str(), "Cannot read file.\n");
    // The read fails before openPdf is called, so the hook never set lastSurface.
    EXPECT_EQ(lastSurface, nullptr) << "no PDF is started for an unreadable file";
    EXPECT_TRUE(out.str().empty());
}

}  // namespace
}  // namespace vantrel::cli

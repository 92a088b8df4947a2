/*
 * Tests the crossword command-line tool through a fixture that catches its standard output and
 * error in string streams. The fixture also hands it a factory for print surfaces that records
 * what is drawn. Each make call builds a MakeRequest with a seeded random source, so saved files
 * repeat for a given seed. The copy and print cases then read those files back through the same
 * tool and context. Each case checks exit codes, exact messages, file bytes or the recorded
 * drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "cli/cli_tool.h"
#include "core/file_io.h"
#include "core/random.h"
#include "core/recording_surface.h"
#include "crossword/crossword_maker.h"
#include "core/forwarding_surface.h"
#include "support/temp_folder.h"

namespace vantrel::cli {
namespace {

class CrosswordCommand : public testing::Test {
protected:
    // Each surface request records the requested PDF path and replaces the recording. The tool
    // gets a ForwardingSurface onto it while the fixture keeps ownership, so the drawing can still
    // be inspected after the tool drops its surface. surface_ stays null until print first asks
    // for a surface.
    CrosswordCommand()
        : context{out, err,
                  [this](const std::string& path) -> std::unique_ptr<PrintSurface> {
                      pdfPath = path;
                      recording_ = std::make_unique<RecordingSurface>();
                      surface_ = recording_.get();
                      return std::make_unique<ForwardingSurface>(*recording_);
                  },
                  &measure}
    {
    }

    const CliTool& tool = crosswordCliTool();

    // Each case saves into a folder of its own: ctest runs the cases side by side.
    std::string path(const std::string& name) const { return folder_.file("crossword_cmd_" + name); }

    // The seed defaults to 3, and extra sets extraCharsAllowed. The SeededRandom lives only for
    // this call, and the request holds only a pointer to it.
    int make(std::vector<WordRow> rows, const std::string& outPath, std::uint64_t seed = 3, bool extra = false)
    {
        MakeRequest request;
        request.rows = std::move(rows);
        request.outPath = outPath;
        request.settings.extraCharsAllowed = extra;
        request.settings.worksheetHeading = "Name:";
        SeededRandom random(seed);
        request.random = &random;
        return tool.make(request, context);
    }

    std::string fileText(const std::string& p) const { return readWholeFile(p).bytes; }

    // Lion has an empty clue, so the list also covers a row without one.
    std::vector<WordRow> animals() const
    {
        return {{"elephant", "Big and grey"}, {"tiger", "Striped cat"}, {"lion", ""}, {"giraffe", "Long neck"}};
    }

    std::ostringstream out;
    std::ostringstream err;
    FixedTextMeasure measure;
    std::string pdfPath;
    std::unique_ptr<RecordingSurface> recording_;
    RecordingSurface* surface_ = nullptr;
    TempFolder folder_{"vantrel-vnx-cmd-"};
    // Declared last: members are built in declaration order, so out, err and measure exist before
    // the context takes references to them.
    CliContext context;
};

TEST_F(CrosswordCommand, MakeIsRepeatableWithTheSameSeed)
{
    EXPECT_EQ(tool.name(), "crossword");
    EXPECT_EQ(tool.extension(), ".vnx");
    EXPECT_TRUE(tool.takesWords());
    ASSERT_EQ(make(animals(), path("a.vnx")), kDone) << err.str();
    ASSERT_EQ(make(animals(), path("b.vnx")), kDone) << err.str();
    const std::string a = fileText(path("a.vnx"));
    // The same seed and the same rows must give byte-identical files.
    EXPECT_EQ(a, fileText(path("b.vnx")));
    EXPECT_NE(a.find("\"Name:\""), std::string::npos);
    // The saved file carries the quoted worksheet heading and a font name.
    EXPECT_NE(a.find("Times New Roman"), std::string::npos);
    EXPECT_TRUE(err.str().empty());
}

TEST_F(CrosswordCommand, InputIsTakenAsTypedIntoTheBoxes)
{
    const std::string clue(90, 'c');
    for (const bool extra : {false, true}) {
        SCOPED_TRACE(extra);
        ASSERT_EQ(make({{"ca t7", clue}}, path("typed.vnx"), 3, extra), kDone) << err.str();
        const std::string bytes = fileText(path("typed.vnx"));
        // The first line of the file is the header, so the eight bytes after the first CR LF start
        // the first row's word. Without extraCharsAllowed, the space and the digit of "ca t7" are
        // dropped to give "cat".
        EXPECT_EQ(bytes.substr(bytes.find("\r\n") + 2, 8), extra ? "ca t7\r\n\"" : "cat\r\n\"cc");
        // The 90-letter clue is saved as exactly 80 letters: a run of 81 must not appear anywhere.
        EXPECT_NE(bytes.find("\"" + std::string(80, 'c') + "\""), std::string::npos);
        EXPECT_EQ(bytes.find(std::string(81, 'c')), std::string::npos);
    }
}

// The box limits count letters, not bytes: twenty Greek letters make an
// entry, a clue of eighty Cyrillic letters is taken whole.
TEST_F(CrosswordCommand, LimitsCountLettersNotBytes)
{
    // Twenty letters but forty bytes in UTF-8.
    const std::string twenty = "αβγδεζηθικλμνξοπρστυ";
    std::string clue;
    for (int i = 0; i < 80; ++i)
        clue += "ж";
    ASSERT_EQ(make({{twenty, clue}, {"γάτα", "ζώο"}}, path("greek.vnx")), kDone) << err.str();
    EXPECT_EQ(err.str().find("characters"), std::string::npos) << err.str();
    AppSettings settings;
    CrosswordDocument document(settings);
    ASSERT_TRUE(document.open(path("greek.vnx")).ok());
    EXPECT_EQ(document.rows()[0].word, twenty);
    EXPECT_EQ(document.rows()[0].clue, clue);
    EXPECT_TRUE(document.puzzleExists());
    EXPECT_EQ(document.puzzle().placedCount, 2);

    // One letter over each limit is cut and warned about on the error stream, but the make still
    // succeeds.
    ASSERT_EQ(make({{twenty + "φ", clue + "ж"}}, path("cut.vnx")), kDone) << err.str();
    EXPECT_NE(err.str().find("the word of row 1 to 20 characters"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("the clue of row 1 to 80 characters"), std::string::npos) << err.str();
}

TEST_F(CrosswordCommand, MakeRefusesAListWithoutWords)
{
    // Neither row has a letter (an empty word, then "7"), so nothing is made and no file is
    // written.
    EXPECT_EQ(make({{"", "a clue"}, {"7", ""}}, path("none.vnx")), kRefused);
    EXPECT_FALSE(err.str().empty());
    EXPECT_FALSE(readWholeFile(path("none.vnx")).ok());
}

TEST_F(CrosswordCommand, PartialCrosswordIsWrittenWithTheSorryMessage)
{
    ASSERT_EQ(make({{"camel", ""}, {"xyz", ""}, {"cat", ""}, {"antidisestablishment", ""}}, path("partial.vnx")),
              kDone);
    // The count, then one line per word left out.
    EXPECT_EQ(err.str(), "Sorry! I have only managed \n3 words.\n\"xyz\": it shares no letter with the other words.\n");
    EXPECT_TRUE(readWholeFile(path("partial.vnx")).ok());
}

// Like the window, the command keeps the attempt that laid the most words.
TEST_F(CrosswordCommand, PartialCrosswordKeepsTheBestAttempt)
{
    // Twenty-five words, the last one sharing no letter with the rest, so the crossword is never
    // complete.
    const std::vector<std::string> words = {
        "cat",      "dog",     "horse",     "rabbit",   "elephant", "giraffe", "kangaroo",  "penguin", "dolphin",
        "tortoise", "hamster", "leopard",   "squirrel", "owl",      "parrot",  "butterfly", "octopus", "antelope",
        "flamingo", "ostrich", "porcupine", "mouse",    "beetle",   "spider",  "zzz"};
    CrosswordRows rows{};
    std::vector<WordRow> input;
    for (std::size_t i = 0; i < words.size(); ++i) {
        rows[i].word = words[i];
        input.push_back({words[i], ""});
    }
    // For each seed, this replays the attempts with the same random sequence and keeps the largest
    // placed count. The command must report and save that best count, which holds only if it draws
    // from its random source in the same order.
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SeededRandom replay(seed);
        CrosswordPuzzle attempt;
        int best = 0;
        for (int a = 0; a < CrosswordMaker::kMaxAttempts; ++a) {
            CrosswordMaker::makeAttempt(attempt, rows, replay);
            best = std::max(best, attempt.placedCount);
        }
        err.str("");
        const std::string out = path("best" + std::to_string(seed) + ".vnx");
        ASSERT_EQ(make(input, out, seed), kDone);
        EXPECT_EQ(err.str(), "Sorry! I have only managed \n" + std::to_string(best) +
                                 " words.\n\"zzz\": it shares no letter with the other words.\n")
            << seed;
        // std::stoi reads the leading number and stops at the first character that cannot belong
        // to it.
        EXPECT_EQ(std::stoi(fileText(out)), best) << seed;  // placedCount leads the file
    }
}

TEST_F(CrosswordCommand, CopyWritesTheCopyPuzzleText)
{
    ASSERT_EQ(make(animals(), path("copy.vnx")), kDone);
    EXPECT_EQ(tool.copy(path("copy.vnx"), context), kDone) << err.str();
    const std::string text = out.str();
    // The copied text starts with the heading, then a blank line.
    EXPECT_EQ(text.rfind("Name:\n\n", 0), 0u);
    EXPECT_NE(text.find("\nAcross:\n"), std::string::npos);
    EXPECT_NE(text.find("Long neck\n"), std::string::npos);
}

TEST_F(CrosswordCommand, CopyAndPrintRefuseFilesWithoutACrossword)
{
    // A word list saved before any crossword was made: 176 lines.
    std::string bytes = " 0             1 \r\n";
    for (int i = 0; i < 25; ++i)
        bytes += "cat\r\n\"\"\r\n 0 \r\n\"\"\r\n 0 \r\n 0 \r\n 0 \r\n";
    std::ofstream(path("words.vnx"), std::ios::binary) << bytes;
    EXPECT_EQ(tool.copy(path("words.vnx"), context), kRefused);
    EXPECT_NE(err.str().find(kNoPuzzleMessage), std::string::npos);
    PrintRequest request;
    request.path = path("words.vnx");
    request.pdfPath = path("w.pdf");
    EXPECT_EQ(tool.print(request, context), kRefused);
    // Still null, so print refused before asking for any surface.
    EXPECT_EQ(surface_, nullptr);
}

TEST_F(CrosswordCommand, UnreadableFilesGiveTheToolsMessages)
{
    EXPECT_EQ(tool.copy(path("missing.vnx"), context), kFileError);
    EXPECT_EQ(err.str(), "File not found!\n");
    err.str("");
    // A placed count of 30 in the header makes the file unreadable rather than missing, which
    // gives the other message.
    std::ofstream(path("bad.vnx"), std::ios::binary) << " 30            2 \r\n";
    EXPECT_EQ(tool.copy(path("bad.vnx"), context), kFileError);
    EXPECT_EQ(err.str(), "Error opening file!\n");
}

TEST_F(CrosswordCommand, PrintsWorksheetAndAnswersWithTheDialogsSuggestions)
{
    MakeRequest request;
    request.rows = animals();
    request.outPath = path("Zoo.vnx");
    SeededRandom random(3);
    request.random = &random;
    ASSERT_EQ(tool.make(request, context), kDone);

    PrintRequest sheet;
    sheet.path = path("Zoo.vnx");
    sheet.pdfPath = path("zoo.pdf");
    ASSERT_EQ(tool.print(sheet, context), kDone) << err.str();
    ASSERT_NE(surface_, nullptr);
    EXPECT_EQ(pdfPath, path("zoo.pdf"));
    EXPECT_TRUE(surface_->ended());
    // With no heading setting, the printed heading is the file name without its folder or
    // extension.
    EXPECT_EQ(surface_->printedLines().rfind("crossword_cmd_Zoo\n", 0), 0u);
    EXPECT_NE(std::find_if(surface_->texts().begin(), surface_->texts().end(),
                           [](const auto& t) { return t.text == "Across:"; }),
              surface_->texts().end());

    // Clue mode 0 prints only the heading, with no clue lines.
    sheet.clueMode = 0;
    ASSERT_EQ(tool.print(sheet, context), kDone);
    EXPECT_EQ(surface_->printedLines(), "crossword_cmd_Zoo");  // the heading alone

    PrintRequest answers = sheet;
    answers.pdfPath = path("answers.pdf");
    answers.answers = true;
    // Unset again, so the answer sheet uses the tool's own clue mode rather than the 0 set above.
    answers.clueMode.reset();
    ASSERT_EQ(tool.print(answers, context), kDone);
    EXPECT_TRUE(surface_->ended());
    // The answer sheet's title is the heading followed by " - Answer sheet".
    EXPECT_EQ(surface_->texts().front().text, "crossword_cmd_Zoo - Answer sheet");
}

}  // namespace
}  // namespace vantrel::cli

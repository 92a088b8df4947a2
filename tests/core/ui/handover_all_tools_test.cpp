// The hand-over between the six tool windows, driven as a teacher does it:
// input typed into one tool, a Tools menu switch (or File > Main Menu and a
// main menu button) answered No at "Save file?", and what the next tool
// shows once it is set up. Built only when every tool window is.
#ifdef VANTREL_EVERY_TOOL_WINDOW

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codebreaker/ui/codebreaker_window.h"
#include "core/ui/qt_text.h"
#include "core/ui/text_editor.h"
#include "core/ui/word_list_editor.h"
#include "crossword/ui/crossword_window.h"
#include "support/program_fixture.h"
#include "support/window_input.h"
#include "textmaze/ui/textmaze_window.h"
#include "textscrambler/ui/textscrambler_window.h"
#include "wordscrambler/ui/wordscrambler_window.h"
#include "wordsearch/ui/wordsearch_window.h"

namespace vantrel {
namespace {

using Rows = std::array<std::string, 25>;

// A tool's input in one string: for a word tool one line per row up to the
// last word or clue, "word" or "word|clue"; for a text tool the text with
// LF line ends.
std::string listContent(const Rows& words, const Rows& clues)
{
    int last = -1;
    for (int i = 0; i < 25; ++i)
        if (!words[i].empty() || !clues[i].empty())
            last = i;
    std::string out;
    for (int i = 0; i <= last; ++i) {
        if (i > 0)
            out += '\n';
        out += words[i];
        if (!clues[i].empty())
            out += '|' + clues[i];
    }
    return out;
}

std::string withLf(std::string text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out += text[i];
    return out;
}

std::vector<std::pair<std::string, std::string>> parseList(const std::string& content)
{
    std::vector<std::pair<std::string, std::string>> rows;
    const QStringList lines = QString::fromStdString(content).split('\n');
    for (const QString& line : lines) {
        const qsizetype bar = line.indexOf('|');
        rows.emplace_back(line.left(bar).toStdString(), bar < 0 ? std::string() : line.mid(bar + 1).toStdString());
    }
    return rows;
}

// The main menu and all six tool windows; none is up at the start.
class AllToolsTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        startProgram("vantrel-handover-");
        wordsearch_ = std::make_unique<WordsearchWindow>(*context_);
        crossword_ = std::make_unique<CrosswordWindow>(*context_);
        scrambler_ = std::make_unique<WordScramblerWindow>(*context_);
        maze_ = std::make_unique<TextMazeWindow>(*context_);
        code_ = std::make_unique<CodeBreakerWindow>(*context_);
        textScrambler_ = std::make_unique<TextScramblerWindow>(*context_);
    }

    void TearDown() override
    {
        textScrambler_.reset();
        code_.reset();
        maze_.reset();
        scrambler_.reset();
        crossword_.reset();
        wordsearch_.reset();
        endProgram();
    }

    ToolWindow& window(ToolKind kind) { return *context_->toolWindow(kind); }

    WordListEditor* listEditor(ToolKind kind)
    {
        switch (kind) {
        case ToolKind::Wordsearch:
            return &wordsearch_->editor();
        case ToolKind::Crossword:
            return &crossword_->editor();
        case ToolKind::WordScrambler:
            return &scrambler_->editor();
        default:
            return nullptr;
        }
    }

    TextEditor* textEditor(ToolKind kind)
    {
        switch (kind) {
        case ToolKind::TextMaze:
            return &maze_->editor();
        case ToolKind::CodeBreaker:
            return &code_->editor();
        case ToolKind::TextScrambler:
            return &textScrambler_->editor();
        default:
            return nullptr;
        }
    }

    // What the tool's boxes or text box show.
    std::string shown(ToolKind kind)
    {
        if (WordListEditor* e = listEditor(kind)) {
            Rows words, clues;
            for (int i = 0; i < 25; ++i) {
                words[i] = e->wordText(i);
                clues[i] = e->clueText(i);
            }
            return listContent(words, clues);
        }
        return withLf(fromQString(textEditor(kind)->box()->toPlainText(), true));
    }

    // What the tool's document holds as its input.
    std::string stored(ToolKind kind)
    {
        Rows words, clues;
        switch (kind) {
        case ToolKind::Wordsearch:
            for (int i = 0; i < 25; ++i) {
                words[i] = wordsearch_->document().word(i);
                clues[i] = wordsearch_->document().clue(i);
            }
            return listContent(words, clues);
        case ToolKind::Crossword:
            for (int i = 0; i < 25; ++i) {
                words[i] = crossword_->document().rows()[i].word;
                clues[i] = crossword_->document().rows()[i].clue;
            }
            return listContent(words, clues);
        case ToolKind::WordScrambler:
            for (int i = 0; i < 25; ++i)
                words[i] = scrambler_->document().row(i).word;
            return listContent(words, clues);
        case ToolKind::TextMaze:
            return withLf(maze_->document().text());
        case ToolKind::CodeBreaker:
            return withLf(code_->document().plainText());
        case ToolKind::TextScrambler:
            return withLf(textScrambler_->document().text());
        }
        return {};
    }

    // Types the input into the tool's boxes or text box, as a teacher does.
    void type(ToolKind kind, const std::string& input)
    {
        if (WordListEditor* e = listEditor(kind)) {
            const auto rows = parseList(input);
            for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
                typeInto(e->wordBox(i), rows[i].first);
                if (!rows[i].second.empty())
                    typeInto(e->clueBox(i), rows[i].second);
            }
            return;
        }
        TextBox* box = textEditor(kind)->box();
        box->setFocus();
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QApplication::processEvents();
        typeChars(box, QString::fromStdString(input));
    }

    static void typeInto(QWidget* box, const std::string& text)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
        QApplication::processEvents();
        typeChars(box, QString::fromStdString(text));
    }

    // Opens the tool with its main menu button and waits for its set-up.
    void openFromMainMenu(ToolKind kind)
    {
        int button = 0;
        while (FrontPage::toolOf(button) != kind)
            ++button;
        QTest::mouseClick(front_->toolButton(button), Qt::LeftButton);
        waitForSetUp(kind);
    }

    void waitForSetUp(ToolKind kind)
    {
        ToolWindow& w = window(kind);
        ASSERT_TRUE(QTest::qWaitFor([&w] { return w.isVisible() && !w.setupPending(); }, 5000));
        QApplication::processEvents();
    }

    // A Tools menu switch, or File > Main Menu and the target's button;
    // "Save file?" is answered No if it is asked.
    void leave(ToolKind from, ToolKind to, bool viaMainMenu)
    {
        platform_.messageAnswers.push_back(MessageAnswer::No);
        if (viaMainMenu) {
            window(from).trigger(ToolWindow::CmdMainMenu);
            ASSERT_TRUE(front_->isVisible());
            ASSERT_TRUE(window(from).isHidden());
            platform_.messageAnswers.clear();
            openFromMainMenu(to);
        } else {
            window(from).toolsAction(to)->trigger();
            platform_.messageAnswers.clear();
            waitForSetUp(to);
        }
    }

    int savePrompts() const
    {
        int n = 0;
        for (const auto& m : platform_.messages)
            n += m.text == QStringLiteral("Save file?") ? 1 : 0;
        return n;
    }

    std::unique_ptr<WordsearchWindow> wordsearch_;
    std::unique_ptr<CrosswordWindow> crossword_;
    std::unique_ptr<WordScramblerWindow> scrambler_;
    std::unique_ptr<TextMazeWindow> maze_;
    std::unique_ptr<CodeBreakerWindow> code_;
    std::unique_ptr<TextScramblerWindow> textScrambler_;
};

// ---- Inputs typed in the sources

// Lists and texts of other alphabets, typed key by key as their keyboards send them.
const std::string kGreekList = "γάτα|νιαουρίζει\nσκύλος|γαβγίζει\nψάρι";
const std::string kTurkishList = "kırmızı|bir renk\nşiir\nİzmir|bir şehir";
const std::string kRussianText = "Съешь же ещё этих мягких булок,\nда выпей чаю.";
const std::string kPolishText = "Żółty żółw pełznie przez łąkę.";

// Crossword: a clue of 31 characters, one of 12.
const std::string kCrosswordList = "castle|where a king lives with a queen\nice|frozen water\nmoat";
// Wordsearch: clues within its 20 characters.
const std::string kWordsearchList = "apple|red fruit\npear\nplum|purple fruit";
// Word Scrambler: separators, an apostrophe and a word of 26 letters.
const std::string kScramblerList = "ice-cream\nSt. Ive's\nabcdefghijklmnopqrstuvwxyz";
const std::string kScramblerReduced = "icecream\nStIves\nabcdefghijklmnopqrst";
const std::string kMazeText = "one * two\nthree four";
const std::string kTextScramblerText = "red * green*\nblue";

// Lines of 18 characters and a line break, which is stored as CR LF: 21
// lines are 420 characters, and the first 400 end with a whole line break.
std::string longText(int lines)
{
    std::string out;
    for (int i = 0; i < lines; ++i)
        out += "abcdefghi jklmnopq\n";
    return out;
}

std::string firstStoredChars(const std::string& lfText, std::size_t n)
{
    std::string crlf;
    for (char c : lfText)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return withLf(crlf.substr(0, n));
}

// ---- Every ordered pair of tools: a Tools menu switch answered No

struct PairRow {
    const char* name;
    ToolKind from;
    ToolKind to;
    std::string typed;
    std::string shown;      // what the target shows after its set-up
    std::string parked;     // what then waits in the Crossword Maker's boxes (not its target)
    const char* told = "";  // the message naming what the hand-over cut
};

std::vector<PairRow> pairRows()
{
    using K = ToolKind;
    const std::string codeText = longText(21);
    const std::string tsLong = std::string(30, '*') + std::string(390, 'x') + "*";
    return {
        // Word tools among themselves.
        {"CrosswordToWordsearch", K::Crossword, K::Wordsearch, kCrosswordList,
         "castle|where a king liv\nice|frozen water\nmoat", "",
         "Cut to what the boxes take: the clue of row 1 to 16 characters."},
        {"CrosswordToWordScrambler", K::Crossword, K::WordScrambler, kCrosswordList, "castle\nice\nmoat", ""},
        {"WordsearchToCrossword", K::Wordsearch, K::Crossword, kWordsearchList, kWordsearchList, ""},
        {"WordsearchToWordScrambler", K::Wordsearch, K::WordScrambler, kWordsearchList, "apple\npear\nplum",
         kWordsearchList},
        {"WordScramblerToCrossword", K::WordScrambler, K::Crossword, kScramblerList, kScramblerReduced, "",
         "Cut to what the boxes take: the word of row 3 to 20 characters."},
        {"WordScramblerToWordsearch", K::WordScrambler, K::Wordsearch, kScramblerList, kScramblerReduced, "",
         "Cut to what the boxes take: the word of row 3 to 20 characters."},
        // Word tools to text tools: the list is dropped (a Wordsearch list parked).
        {"CrosswordToTextMaze", K::Crossword, K::TextMaze, kCrosswordList, "", ""},
        {"CrosswordToCodeBreaker", K::Crossword, K::CodeBreaker, kCrosswordList, "", ""},
        {"CrosswordToTextScrambler", K::Crossword, K::TextScrambler, kCrosswordList, "", ""},
        {"WordsearchToTextMaze", K::Wordsearch, K::TextMaze, kWordsearchList, "", kWordsearchList},
        {"WordsearchToCodeBreaker", K::Wordsearch, K::CodeBreaker, kWordsearchList, "", kWordsearchList},
        {"WordsearchToTextScrambler", K::Wordsearch, K::TextScrambler, kWordsearchList, "", kWordsearchList},
        {"WordScramblerToTextMaze", K::WordScrambler, K::TextMaze, kScramblerList, "", ""},
        {"WordScramblerToCodeBreaker", K::WordScrambler, K::CodeBreaker, kScramblerList, "", ""},
        {"WordScramblerToTextScrambler", K::WordScrambler, K::TextScrambler, kScramblerList, "", ""},
        // Text tools among themselves.
        {"TextMazeToCodeBreaker", K::TextMaze, K::CodeBreaker, kMazeText, kMazeText, ""},
        {"TextMazeToTextScrambler", K::TextMaze, K::TextScrambler, kMazeText, kMazeText, ""},
        {"CodeBreakerToTextMaze", K::CodeBreaker, K::TextMaze, codeText, firstStoredChars(codeText, 400), "",
         "Cut to what the boxes take: the text to 400 characters."},
        {"CodeBreakerToTextScrambler", K::CodeBreaker, K::TextScrambler, codeText, codeText, ""},
        {"TextScramblerToTextMaze", K::TextScrambler, K::TextMaze, kTextScramblerText, "red  green\nblue", ""},
        {"TextScramblerToCodeBreaker", K::TextScrambler, K::CodeBreaker, kTextScramblerText, "red  green\nblue", ""},
        // Asterisks go before the 400 are counted.
        {"TextScramblerLongToTextMaze", K::TextScrambler, K::TextMaze, tsLong, std::string(390, 'x'), ""},
        // Text tools to word tools: the text is dropped.
        {"TextMazeToCrossword", K::TextMaze, K::Crossword, kMazeText, "", ""},
        {"TextMazeToWordsearch", K::TextMaze, K::Wordsearch, kMazeText, "", ""},
        {"TextMazeToWordScrambler", K::TextMaze, K::WordScrambler, kMazeText, "", ""},
        {"CodeBreakerToCrossword", K::CodeBreaker, K::Crossword, kMazeText, "", ""},
        {"CodeBreakerToWordsearch", K::CodeBreaker, K::Wordsearch, kMazeText, "", ""},
        {"CodeBreakerToWordScrambler", K::CodeBreaker, K::WordScrambler, kMazeText, "", ""},
        {"TextScramblerToCrossword", K::TextScrambler, K::Crossword, kTextScramblerText, "", ""},
        {"TextScramblerToWordsearch", K::TextScrambler, K::Wordsearch, kTextScramblerText, "", ""},
        {"TextScramblerToWordScrambler", K::TextScrambler, K::WordScrambler, kTextScramblerText, "", ""},
    };
}

class ToolPairTest : public AllToolsTest, public testing::WithParamInterface<PairRow> {};

TEST_P(ToolPairTest, TargetShowsWhatIsHandedAndTheSourceIsEmpty)
{
    const PairRow& r = GetParam();
    ASSERT_NO_FATAL_FAILURE(openFromMainMenu(r.from));
    type(r.from, r.typed);
    ASSERT_EQ(shown(r.from), r.typed);
    ASSERT_EQ(stored(r.from), r.typed);

    ASSERT_NO_FATAL_FAILURE(leave(r.from, r.to, false));
    EXPECT_EQ(savePrompts(), 1);
    EXPECT_TRUE(window(r.from).isHidden());
    EXPECT_TRUE(window(r.to).isVisible());
    EXPECT_EQ(shown(r.to), r.shown);
    EXPECT_EQ(stored(r.to), r.shown);
    EXPECT_FALSE(settings_.modified);
    EXPECT_EQ(shown(r.from), "");
    EXPECT_EQ(stored(r.from), "");
    if (r.to != ToolKind::Crossword) {
        EXPECT_EQ(shown(ToolKind::Crossword), r.parked);
    }
    // A cut is told once, by the tool that received the input.
    std::vector<QString> told;
    for (const auto& m : platform_.messages)
        if (m.text != QStringLiteral("Save file?"))
            told.push_back(m.text);
    EXPECT_EQ(told, *r.told ? std::vector<QString>{QString::fromLatin1(r.told)} : std::vector<QString>{});
}

INSTANTIATE_TEST_SUITE_P(AllPairs, ToolPairTest, testing::ValuesIn(pairRows()),
                         [](const testing::TestParamInfo<PairRow>& info) { return std::string(info.param.name); });

TEST(ToolPairRows, EveryOrderedPairOfToolsHasARow)
{
    std::array<std::array<int, 6>, 6> seen{};
    for (const PairRow& r : pairRows())
        ++seen[static_cast<int>(r.from)][static_cast<int>(r.to)];
    for (int from = 0; from < 6; ++from)
        for (int to = 0; to < 6; ++to)
            EXPECT_EQ(seen[from][to] > 0, from != to) << from << " -> " << to;
}

// ---- Through the main menu, and a list travelling through two tools

struct PathRow {
    const char* name;
    ToolKind from;
    std::string typed;
    std::vector<std::pair<ToolKind, bool>> hops;  // target, through the main menu
    std::string shown;                            // what the last tool shows
};

std::vector<PathRow> pathRows()
{
    using K = ToolKind;
    return {
        // Each tool, left for the main menu, comes back empty.
        {"CrosswordBackToItself", K::Crossword, kCrosswordList, {{K::Crossword, true}}, ""},
        {"WordsearchBackToItself", K::Wordsearch, kWordsearchList, {{K::Wordsearch, true}}, ""},
        {"WordScramblerBackToItself", K::WordScrambler, kScramblerList, {{K::WordScrambler, true}}, ""},
        {"TextMazeBackToItself", K::TextMaze, kMazeText, {{K::TextMaze, true}}, ""},
        {"CodeBreakerBackToItself", K::CodeBreaker, kMazeText, {{K::CodeBreaker, true}}, ""},
        {"TextScramblerBackToItself", K::TextScrambler, kTextScramblerText, {{K::TextScrambler, true}}, ""},
        // Only the Wordsearch list waits in the Crossword Maker.
        {"WordsearchThroughMainMenuToCrossword",
         K::Wordsearch,
         kWordsearchList,
         {{K::Crossword, true}},
         kWordsearchList},
        {"WordScramblerThroughMainMenuToCrossword", K::WordScrambler, kScramblerList, {{K::Crossword, true}}, ""},
        {"WordsearchThroughMainMenuToWordScrambler", K::Wordsearch, kWordsearchList, {{K::WordScrambler, true}}, ""},
        {"TextMazeThroughMainMenuToCodeBreaker", K::TextMaze, kMazeText, {{K::CodeBreaker, true}}, ""},
        {"TextScramblerThroughMainMenuToTextMaze", K::TextScrambler, kTextScramblerText, {{K::TextMaze, true}}, ""},
        // A Wordsearch list through the Word Scrambler to the Crossword Maker
        // arrives with its clues, which waited in the Crossword Maker's boxes.
        {"WordsearchThroughWordScramblerToCrossword",
         K::Wordsearch,
         kWordsearchList,
         {{K::WordScrambler, false}, {K::Crossword, false}},
         kWordsearchList},
        // A Wordsearch list left for a text tool is found in the Crossword Maker.
        {"WordsearchThroughTextMazeToCrossword",
         K::Wordsearch,
         kWordsearchList,
         {{K::TextMaze, false}, {K::Crossword, false}},
         kWordsearchList},
        {"WordsearchThroughCodeBreakerAndMainMenuToCrossword",
         K::Wordsearch,
         kWordsearchList,
         {{K::CodeBreaker, false}, {K::Crossword, true}},
         kWordsearchList},
        // Lists and texts of other alphabets travel letter for letter.
        {"GreekListWordsearchThroughWordScramblerToCrossword",
         K::Wordsearch,
         kGreekList,
         {{K::WordScrambler, false}, {K::Crossword, false}},
         kGreekList},
        {"TurkishListWordsearchToCrossword", K::Wordsearch, kTurkishList, {{K::Crossword, false}}, kTurkishList},
        {"RussianTextTextMazeThroughCodeBreakerToTextScrambler",
         K::TextMaze,
         kRussianText,
         {{K::CodeBreaker, false}, {K::TextScrambler, false}},
         kRussianText},
        {"PolishTextTextScramblerToTextMaze", K::TextScrambler, kPolishText, {{K::TextMaze, false}}, kPolishText},
    };
}

class ToolPathTest : public AllToolsTest, public testing::WithParamInterface<PathRow> {};

TEST_P(ToolPathTest, LastToolShowsWhatTravelledAndEveryToolLeftIsEmpty)
{
    const PathRow& r = GetParam();
    ASSERT_NO_FATAL_FAILURE(openFromMainMenu(r.from));
    type(r.from, r.typed);
    ASSERT_EQ(stored(r.from), r.typed);
    ToolKind at = r.from;
    for (const auto& [to, viaMainMenu] : r.hops) {
        ASSERT_NO_FATAL_FAILURE(leave(at, to, viaMainMenu));
        if (to != at) {
            EXPECT_TRUE(window(at).isHidden());
            EXPECT_EQ(shown(at), "");
            EXPECT_EQ(stored(at), "");
        }
        at = to;
    }
    // Only the typed tool was changed by the user.
    EXPECT_EQ(savePrompts(), 1);
    EXPECT_TRUE(window(at).isVisible());
    EXPECT_EQ(shown(at), r.shown);
    EXPECT_EQ(stored(at), r.shown);
    EXPECT_FALSE(settings_.modified);
    EXPECT_EQ(window(at).windowTitle(),
              QStringLiteral("Vantrel - ") + toolEntry(at).title + QStringLiteral(" - Untitled"));
}

INSTANTIATE_TEST_SUITE_P(Paths, ToolPathTest, testing::ValuesIn(pathRows()),
                         [](const testing::TestParamInfo<PathRow>& info) { return std::string(info.param.name); });

// ---- Cancel at the save prompt

struct CancelRow {
    const char* name;
    ToolKind from;
    std::optional<ToolKind> to;  // nothing: File > Main Menu
    std::string typed;
};

class CancelledSwitchTest : public AllToolsTest, public testing::WithParamInterface<CancelRow> {};

TEST_P(CancelledSwitchTest, TheUserStaysInTheSourceWithItsDocumentUnchanged)
{
    const CancelRow& r = GetParam();
    ASSERT_NO_FATAL_FAILURE(openFromMainMenu(r.from));
    type(r.from, r.typed);
    ASSERT_EQ(stored(r.from), r.typed);
    const bool modified = settings_.modified;
    platform_.messageAnswers.push_back(MessageAnswer::Cancel);
    if (r.to)
        window(r.from).toolsAction(*r.to)->trigger();
    else
        window(r.from).trigger(ToolWindow::CmdMainMenu);
    QApplication::processEvents();

    EXPECT_EQ(savePrompts(), 1);
    EXPECT_TRUE(window(r.from).isVisible());
    EXPECT_TRUE(front_->isHidden());
    for (int k = 0; k < 6; ++k) {
        const auto kind = static_cast<ToolKind>(k);
        if (kind == r.from)
            continue;
        EXPECT_TRUE(window(kind).isHidden()) << k;
        EXPECT_EQ(shown(kind), "") << k;
    }
    EXPECT_EQ(shown(r.from), r.typed);
    EXPECT_EQ(stored(r.from), r.typed);
    EXPECT_EQ(settings_.modified, modified);
    EXPECT_TRUE(window(r.from).commandEnabled(ToolWindow::CmdMake));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, CancelledSwitchTest,
    testing::Values(CancelRow{"CrosswordToWordsearch", ToolKind::Crossword, ToolKind::Wordsearch, kCrosswordList},
                    CancelRow{"WordsearchToCrossword", ToolKind::Wordsearch, ToolKind::Crossword, kWordsearchList},
                    CancelRow{"WordsearchToMainMenu", ToolKind::Wordsearch, std::nullopt, kWordsearchList},
                    CancelRow{"WordScramblerToCrossword", ToolKind::WordScrambler, ToolKind::Crossword, kScramblerList},
                    CancelRow{"TextMazeToTextScrambler", ToolKind::TextMaze, ToolKind::TextScrambler, kMazeText},
                    CancelRow{"CodeBreakerToTextMaze", ToolKind::CodeBreaker, ToolKind::TextMaze, kMazeText},
                    CancelRow{"TextScramblerToCodeBreaker", ToolKind::TextScrambler, ToolKind::CodeBreaker,
                              kTextScramblerText},
                    CancelRow{"TextScramblerToMainMenu", ToolKind::TextScrambler, std::nullopt, kTextScramblerText}),
    [](const testing::TestParamInfo<CancelRow>& info) { return std::string(info.param.name); });

// ---- A word longer than the target's box

// The Crossword Maker keeps a word of 34 letters read from a Word Scrambler
// file. The Wordsearch Maker, whose puzzle takes words of at most 20
// letters, receives the first 20, as its box takes them typed; the Word
// Scrambler receives the word whole, as it would from that file itself. In
// both the box shows what the document holds.
struct LongWordRow {
    const char* name;
    ToolKind to;
    const char* arrives;
};

class LongWordTest : public AllToolsTest, public testing::WithParamInterface<LongWordRow> {};

TEST_P(LongWordTest, ALongCrosswordWordArrivesAsTheTargetHoldsIt)
{
    const LongWordRow& r = GetParam();
    constexpr const char* kLong = "supercalifragilisticexpialidocious";
    ASSERT_NO_FATAL_FAILURE(openFromMainMenu(ToolKind::Crossword));
    const std::string file = path("long.vns");
    std::filesystem::copy_file(std::string(VANTREL_TEST_DATA) + "/crossword/treats.vns", file);
    platform_.fileAnswers.push_back(file);
    window(ToolKind::Crossword).trigger(ToolWindow::CmdOpen);
    ASSERT_NE(stored(ToolKind::Crossword).find(kLong), std::string::npos);

    ASSERT_NO_FATAL_FAILURE(leave(ToolKind::Crossword, r.to, false));
    EXPECT_EQ(shown(r.to), stored(r.to));
    const std::string arrived = stored(r.to);
    const std::size_t at = arrived.find("supercal");
    ASSERT_NE(at, std::string::npos) << arrived;
    EXPECT_EQ(arrived.substr(at, arrived.find_first_of("|\n", at) - at), r.arrives);
}

INSTANTIATE_TEST_SUITE_P(Targets, LongWordTest,
                         testing::Values(LongWordRow{"Wordsearch", ToolKind::Wordsearch, "supercalifragilistic"},
                                         LongWordRow{"WordScrambler", ToolKind::WordScrambler,
                                                     "supercalifragilisticexpialidocious"}),
                         [](const testing::TestParamInfo<LongWordRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel

#endif

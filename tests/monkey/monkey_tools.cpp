/*
 * Builds the monkey's table of six tool rows, one per ToolKind. Each row is a set of lambdas that
 * cast the generic ToolWindow to its concrete window class and reach its document or editor.
 * toolRow fills the parts common to all window classes. makeTable adds each tool's input readers,
 * puzzle-view check and file read-back, then places every row at its kind's index. The table is
 * built once on first use and looked up by kind or by name. Two helpers tell whether a ToolInput
 * is empty and write it on one line.
 */
#include "monkey/monkey_tools.h"

#include <array>

#include "codebreaker/ui/codebreaker_window.h"
#include "core/ui/text_editor.h"
#include "core/ui/word_list_editor.h"
#include "crossword/ui/crossword_window.h"
#include "textmaze/ui/textmaze_window.h"
#include "textscrambler/ui/textscrambler_window.h"
#include "wordscrambler/ui/wordscrambler_window.h"
#include "wordsearch/ui/wordsearch_window.h"

namespace vantrel {

namespace {

// A fresh document of type Doc over settings of a fresh start reads the file
// and writes it again.
template <class Doc>
std::optional<std::string> readBackWith(const std::string& path)
{
    // These settings belong to the read-back alone, so nothing the run's settings gathered affects
    // how the file is read.
    AppSettings scratch = AppSettings::startUp("/nonexistent");
    Doc doc(scratch);
    // A failed open gives nothing, which tells an unreadable file apart from one that reads back
    // as empty bytes.
    if (!doc.open(path).ok())
        return std::nullopt;
    return doc.fileBytes();
}

ToolInput listInput(const std::function<std::string(int)>& word, const std::function<std::string(int)>& clue)
{
    WordListRows rows;
    // All 25 rows are always filled, empty ones included, so input from the document and from the
    // editor compare row by row.
    for (int i = 0; i < 25; ++i) {
        rows.words[i] = word(i);
        rows.clues[i] = clue(i);
    }
    return {rows, std::nullopt};
}

ToolInput shownList(WordListEditor& editor)
{
    // The lambdas hold the editor by reference. They are called only inside listInput, before it
    // returns.
    return listInput([&](int i) { return editor.wordText(i); }, [&](int i) { return editor.clueText(i); });
}

ToolInput textInput(std::string text)
{
    return {std::nullopt, std::move(text)};
}

template <class W>
W& as(ToolWindow& w)
{
    // This static cast has no check. Each row's lambdas must only be given windows made by that
    // same row's make.
    return static_cast<W&>(w);
}

// The parts every row fills the same way for its window class W.
template <class W>
MonkeyTool toolRow(ToolKind kind, const char* name)
{
    MonkeyTool t;
    t.kind = kind;
    t.name = name;
    // The concrete window is returned as its ToolWindow base so every row's make has the same
    // type.
    t.make = [](AppContext& c) { return std::unique_ptr<ToolWindow>(std::make_unique<W>(c)); };
    t.setRandom = [](ToolWindow& w, Random& r) { as<W>(w).setRandom(r); };
    t.puzzleExists = [](ToolWindow& w) { return as<W>(w).document().puzzleExists(); };
    t.inputShown = [](ToolWindow& w) { return as<W>(w).editor().inputShown(); };
    // By default a window finishes no work on a timer of its own. The crossword row replaces this.
    t.busy = [](ToolWindow&) { return false; };
    t.documentBytes = [](ToolWindow& w) { return as<W>(w).document().fileBytes(); };
    return t;
}

std::array<MonkeyTool, 6> makeTable()
{
    MonkeyTool wordsearch = toolRow<WordsearchWindow>(ToolKind::Wordsearch, "wordsearch");
    wordsearch.input = [](ToolWindow& w) {
        auto& d = as<WordsearchWindow>(w).document();
        return listInput([&](int i) { return d.word(i); }, [&](int i) { return d.clue(i); });
    };
    wordsearch.shownInput = [](ToolWindow& w) { return shownList(as<WordsearchWindow>(w).editor()); };
    wordsearch.puzzleShown = [](ToolWindow& w) { return as<WordsearchWindow>(w).puzzleViewShown(); };
    wordsearch.readBack = readBackWith<WordsearchDocument>;
    wordsearch.savableAfterOpen = true;

    MonkeyTool crossword = toolRow<CrosswordWindow>(ToolKind::Crossword, "crossword");
    crossword.input = [](ToolWindow& w) {
        auto& d = as<CrosswordWindow>(w).document();
        return listInput([&](int i) { return d.rows()[i].word; }, [&](int i) { return d.rows()[i].clue; });
    };
    crossword.shownInput = [](ToolWindow& w) { return shownList(as<CrosswordWindow>(w).editor()); };
    crossword.puzzleShown = [](ToolWindow& w) { return as<CrosswordWindow>(w).puzzleViewShown(); };
    // The worksheet is printed on a timer after the print dialog.
    crossword.busy = [](ToolWindow& w) { return as<CrosswordWindow>(w).printing(); };
    crossword.readBack = readBackWith<CrosswordDocument>;
    crossword.savableAfterOpen = true;

    MonkeyTool scrambler = toolRow<WordScramblerWindow>(ToolKind::WordScrambler, "wordscrambler");
    scrambler.input = [](ToolWindow& w) {
        auto& d = as<WordScramblerWindow>(w).document();
        // The word scrambler keeps no clues, so every clue is empty and comparisons see only the
        // words.
        return listInput([&](int i) { return d.row(i).word; }, [](int) { return std::string(); });
    };
    scrambler.shownInput = [](ToolWindow& w) {
        WordListEditor& e = as<WordScramblerWindow>(w).editor();
        return listInput([&](int i) { return e.wordText(i); }, [](int) { return std::string(); });
    };
    // The scrambled words stand beside the words: there is no puzzle view.
    scrambler.puzzleShown = [](ToolWindow&) { return false; };
    // Like the three text rows, this row leaves savableAfterOpen false. Only the wordsearch and
    // crossword rows set it.
    scrambler.readBack = readBackWith<WordScramblerDocument>;

    MonkeyTool maze = toolRow<TextMazeWindow>(ToolKind::TextMaze, "textmaze");
    // Text tools fill the text slot and leave the list empty. input() reads the document and
    // shownInput() reads the editor box.
    maze.input = [](ToolWindow& w) { return textInput(as<TextMazeWindow>(w).document().text()); };
    maze.shownInput = [](ToolWindow& w) { return textInput(as<TextMazeWindow>(w).editor().text()); };
    maze.puzzleShown = [](ToolWindow& w) { return as<TextMazeWindow>(w).puzzleViewShown(); };
    maze.readBack = readBackWith<TextMazeDocument>;

    MonkeyTool code = toolRow<CodeBreakerWindow>(ToolKind::CodeBreaker, "codebreaker");
    code.input = [](ToolWindow& w) { return textInput(as<CodeBreakerWindow>(w).document().plainText()); };
    code.shownInput = [](ToolWindow& w) { return textInput(as<CodeBreakerWindow>(w).editor().text()); };
    code.puzzleShown = [](ToolWindow& w) { return as<CodeBreakerWindow>(w).puzzleViewShown(); };
    code.readBack = readBackWith<CodeBreakerDocument>;

    MonkeyTool textScrambler = toolRow<TextScramblerWindow>(ToolKind::TextScrambler, "textscrambler");
    textScrambler.input = [](ToolWindow& w) { return textInput(as<TextScramblerWindow>(w).document().text()); };
    textScrambler.shownInput = [](ToolWindow& w) { return textInput(as<TextScramblerWindow>(w).editor().text()); };
    textScrambler.puzzleShown = [](ToolWindow& w) { return as<TextScramblerWindow>(w).puzzleViewShown(); };
    textScrambler.readBack = readBackWith<TextScramblerDocument>;

    std::array<MonkeyTool, 6> table;
    // Each row is stored at the index of its own kind, not at its place in this list, so
    // monkeyTool can index the table by kind.
    for (MonkeyTool* t : {&wordsearch, &crossword, &scrambler, &maze, &code, &textScrambler})
        table[static_cast<int>(t->kind)] = std::move(*t);
    return table;
}

const std::array<MonkeyTool, 6>& table()
{
    // This function-local static is built on the first call, once even across threads, and shared
    // by every later lookup.
    static const std::array<MonkeyTool, 6> t = makeTable();
    return t;
}

}  // namespace

const MonkeyTool& monkeyTool(ToolKind kind)
{
    return table()[static_cast<int>(kind)];
}

const MonkeyTool* monkeyToolNamed(const std::string& name)
{
    // An unknown name gives null.
    for (const MonkeyTool& t : table())
        if (name == t.name)
            return &t;
    return nullptr;
}

bool inputEmpty(const ToolInput& input)
{
    // A list is empty only when all its words and clues are empty. A clue without a word makes it
    // non-empty.
    if (input.list) {
        for (const std::string& w : input.list->words)
            if (!w.empty())
                return false;
        for (const std::string& c : input.list->clues)
            if (!c.empty())
                return false;
        return true;
    }
    // With no list, a missing text and an empty text both count as empty.
    return !input.text || input.text->empty();
}

std::string describeInput(const ToolInput& input)
{
    std::string out;
    if (input.list) {
        // Rows are written up to the last one with a word or a clue. Blank rows before it keep
        // their slot: words in rows 0 and 2 give list[A /  / C].
        int last = -1;
        for (int i = 0; i < 25; ++i)
            if (!input.list->words[i].empty() || !input.list->clues[i].empty())
                last = i;
        out = "list[";
        for (int i = 0; i <= last; ++i) {
            if (i > 0)
                out += " / ";
            out += input.list->words[i];
            // A clue follows its word after a bar, as in list[cat|pet].
            if (!input.list->clues[i].empty())
                out += "|" + input.list->clues[i];
        }
        return out + "]";
    }
    if (input.text) {
        out = "text[";
        // Only CR and LF are escaped, so a CR LF break shows as \r\n. Every other byte passes
        // through as it is.
        for (char c : *input.text)
            out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
        return out + "]";
    }
    return "nothing";
}

}  // namespace vantrel

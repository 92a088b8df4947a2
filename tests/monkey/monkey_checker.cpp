#include "monkey/monkey_checker.h"

#include "core/unicode_text.h"

#include <QAction>
#include <QPushButton>
#include <filesystem>

#include "core/input_rules.h"
#include "core/ui/making_runner.h"
#include "monkey/monkey_tools.h"
#include "support/file_lines.h"

namespace fs = std::filesystem;

namespace vantrel {

namespace {

const std::array<ToolWindow::Command, 9> kViewCommands = {
    ToolWindow::CmdMake,      ToolWindow::CmdSave,         ToolWindow::CmdSaveAs,
    ToolWindow::CmdPrint,     ToolWindow::CmdPrintAnswers, ToolWindow::CmdCopyPuzzle,
    ToolWindow::CmdShowInput, ToolWindow::CmdShowPuzzle,   ToolWindow::CmdUndo};
const std::array<const char*, 9> kViewCommandNames = {
    "Make", "Save", "Save As", "Print", "Print Answers", "Copy Puzzle", "Show Input", "Show Puzzle", "Undo"};

bool sameInput(const ToolInput& a, const ToolInput& b)
{
    return a.list == b.list && a.text == b.text;
}

// A text with every line break as CR LF: a file may hold a bare line feed
// or carriage return in a text, which the text box shows as a line break.
std::string crlfText(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool sameShownInput(const ToolInput& shown, const ToolInput& stored)
{
    if (shown.text && stored.text)
        return crlfText(*shown.text) == crlfText(*stored.text);
    return sameInput(shown, stored);
}

bool hasWordsOrText(const ToolInput& input)
{
    if (input.list) {
        for (const std::string& w : input.list->words)
            if (!w.empty())
                return true;
        return false;
    }
    return input.text && !input.text->empty();
}

// The first `limit` characters (code points) of a text.
std::string firstCharacters(const std::string& text, std::size_t limit)
{
    std::u32string cells = decodeUtf8(text);
    if (cells.size() > limit)
        cells.resize(limit);
    return encodeUtf8(cells);
}

std::string lettersOnlyCut(const std::string& word)
{
    std::u32string out;
    for (char32_t c : decodeUtf8(word)) {
        const bool letter = c < 256 ? (c >= 65 && c <= 90) || (c >= 97 && c <= 122) || c >= 192
                                    : isLetter(c) && (scriptOf(c) == Script::Latin || scriptOf(c) == Script::Greek ||
                                                      scriptOf(c) == Script::Cyrillic);
        if (letter)
            out += c;
    }
    return firstCharacters(encodeUtf8(out), 20);
}

// What the target of a switch holds once it is set up: the hand-over
// tables between the tools, as a teacher reads them.
ToolInput expectedArrival(ToolKind from, ToolKind to, const ToolInput& given, const ToolInput& targetBefore)
{
    using K = ToolKind;
    ToolInput out = targetBefore;
    if (given.list) {
        WordListRows list = *given.list;
        bool handed = true;
        if (from == K::Crossword && to == K::Wordsearch) {
            for (std::string& clue : list.clues)
                clue = firstCharacters(clue, 16);
        } else if ((from == K::Crossword || from == K::Wordsearch) && to == K::WordScrambler) {
            list.clues = {};
        } else if (from == K::WordScrambler && (to == K::Crossword || to == K::Wordsearch)) {
            for (std::string& word : list.words)
                word = lettersOnlyCut(word);
            // The Crossword Maker's clue boxes keep what they hold.
            list.clues =
                to == K::Crossword && targetBefore.list ? targetBefore.list->clues : std::array<std::string, 25>{};
        } else {
            handed = from == K::Wordsearch && to == K::Crossword;
        }
        if (handed) {
            // A word longer than 20 comes into the Crossword Maker from a
            // Word Scrambler file. The Wordsearch Maker's puzzle takes at
            // most 20 letters, so it keeps the first 20; the other tools
            // hold such a word whole, as they do when they open that file.
            if (to == K::Wordsearch)
                for (std::string& word : list.words)
                    word = firstCharacters(word, 20);
            out.list = list;
        }
    }
    if (given.text && toolEntry(from).textTool && toolEntry(to).textTool) {
        std::string text = *given.text;
        if (from == K::TextScrambler)
            std::erase(text, '*');
        if (to == K::TextMaze)
            text = cutTextToLimit(std::move(text), 400);
        out.text = text;
    }
    return out;
}

// A CR without its LF, or an LF without its CR.
bool hasLoneLineBreak(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return true;
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return true;
    }
    return false;
}

// A word with a control character, or a clue with a line break: what
// no box holds.
bool listHoldsWhatNoBoxHolds(const ToolInput& input)
{
    if (!input.list)
        return false;
    for (const std::string& word : input.list->words)
        for (char c : word)
            if (static_cast<unsigned char>(c) < 32)
                return true;
    for (const std::string& clue : input.list->clues)
        if (clue.find_first_of("\r\n") != std::string::npos)
            return true;
    return false;
}

}  // namespace

MonkeyChecker::Before MonkeyChecker::beginAction()
{
    openView_.reset();
    openBefore_.reset();
    Before b;
    b.visible = program_.visibleWindow();
    for (int k = 0; k < 6; ++k)
        if (program_.window(k))
            b.inputs[k] = monkeyTool(static_cast<ToolKind>(k)).input(*program_.window(k));
    b.ends = program_.ends();
    return b;
}

MonkeyChecker::WindowView MonkeyChecker::viewOf(ToolWindow& w)
{
    const MonkeyTool& tool = monkeyTool(w.kind());
    WindowView v;
    v.caption = w.windowTitle();
    v.modified = program_.settings().modified;
    v.input = tool.input(w);
    v.puzzleExists = tool.puzzleExists(w);
    v.puzzleShown = tool.puzzleShown(w);
    for (ToolWindow::Command c : kViewCommands)
        v.enabled.push_back(w.commandEnabled(c));
    return v;
}

std::string MonkeyChecker::differences(const WindowView& a, const WindowView& b)
{
    std::string out;
    if (a.caption != b.caption)
        out += " caption '" + a.caption.toStdString() + "' -> '" + b.caption.toStdString() + "';";
    if (a.modified != b.modified)
        out += std::string(" modified ") + (a.modified ? "true" : "false") + " -> " + (b.modified ? "true" : "false") +
               ";";
    if (!sameInput(a.input, b.input))
        out += " input " + describeInput(a.input) + " -> " + describeInput(b.input) + ";";
    if (a.puzzleExists != b.puzzleExists)
        out += " puzzleExists changed;";
    if (a.puzzleShown != b.puzzleShown)
        out += " puzzle view changed;";
    for (std::size_t i = 0; i < a.enabled.size(); ++i)
        if (a.enabled[i] != b.enabled[i])
            out += std::string(" ") + kViewCommandNames[i] + (b.enabled[i] ? " now on;" : " now off;");
    return out;
}

// Open is chosen: what the window shows now (its input, puzzle, view
// and commands) is what a failed read has to bring back; a save prompt
// in between changes none of it. A making still running is cancelled by
// the command first, so the window is not taken as it stands then.
void MonkeyChecker::openComing(ToolWindow& w)
{
    if (!w.making())
        openBefore_ = viewOf(w);
}

// The Open dialog is up: the caption and `modified` are as Open found
// them after its save prompt; a failed read has to bring them back.
void MonkeyChecker::fileDialogComing(const FileDialogRequest& request)
{
    if (request.save || openView_)
        return;
    // The caption still names the document Open took away for its dialog.
    if (ToolWindow* w = program_.current())
        openView_ = viewOf(*w);
}

// Every worksheet file the program wrote during the action reads back
// into a document that writes the same bytes; after Save or Save As the
// window's own document is what was written.
void MonkeyChecker::checkWrittenFiles(ToolWindow* w, const ActionNotes& notes)
{
    for (const std::string& path : program_.worksheetFiles()) {
        const FileStamp stamp = stampOf(path);
        auto known = stamps_.find(path);
        if (known != stamps_.end() && known->second == stamp)
            continue;
        stamps_[path] = stamp;
        const std::string bytes = wholeFile(path);
        const MonkeyTool& owner = monkeyTool(*ownerOf(path));
        ++tally_.counts["saved files read back"];
        const std::optional<std::string> again = owner.readBack(path);
        if (!again) {
            tally_.fail("the saved file " + path + " cannot be read back:\n--- written\n" + bytes);
            return;
        }
        if (*again != bytes) {
            tally_.fail("the saved file " + path + " reads back into a different document:\n--- written\n" + bytes +
                        "\n--- read back and written again\n" + *again);
            return;
        }
    }
    const AppSettings& settings = program_.settings();
    if (notes.directSave && w && !settings.saveCancelled && !settings.documentPath.empty()) {
        const std::string bytes = wholeFile(settings.documentPath);
        const std::string doc = monkeyTool(w->kind()).documentBytes(*w);
        ++tally_.counts["saves compared with the window's document"];
        if (doc != bytes)
            tally_.fail("after a save the window's document differs from the file " + settings.documentPath +
                        ":\n--- file\n" + bytes + "\n--- document\n" + doc);
    }
}

// The chosen file of the action's Open, when its read failed.
std::optional<std::string> MonkeyChecker::failedRead() const
{
    for (const std::optional<std::string>& chosen : program_.platform().openChoices) {
        if (!chosen)
            continue;
        for (const auto& m : program_.platform().messages)
            if (m.buttons == MessageButtons::Ok && m.text.endsWith(QLatin1Char('\n') + QString::fromStdString(*chosen)))
                return chosen;
    }
    return std::nullopt;
}

void MonkeyChecker::checkToolWindow(ToolWindow& w)
{
    const MonkeyTool& tool = monkeyTool(w.kind());
    const std::string& name = program_.settings().documentName;
    const QString caption = QStringLiteral("Vantrel - ") + w.traits().title + QStringLiteral(" - ") +
                            (name.empty() ? QStringLiteral("Untitled") : QString::fromStdString(name));
    if (w.windowTitle() != caption) {
        tally_.fail("the caption reads '" + w.windowTitle().toStdString() + "', not '" + caption.toStdString() + "'");
        return;
    }
    const ToolInput input = tool.input(w);
    const bool puzzle = tool.puzzleExists(w);
    const bool hasInput = hasWordsOrText(input);
    auto forbid = [&](ToolWindow::Command c, bool allowed, const char* why) {
        if (w.commandEnabled(c) && !allowed)
            tally_.fail(std::string("command ") + w.action(c)->text().toStdString() + " is enabled " + why);
    };
    forbid(ToolWindow::CmdPrint, puzzle, "without a made puzzle");
    forbid(ToolWindow::CmdPrintAnswers, puzzle, "without a made puzzle");
    forbid(ToolWindow::CmdCopyPuzzle, puzzle, "without a made puzzle");
    if (w.traits().hasPuzzleView)
        forbid(ToolWindow::CmdShowPuzzle, puzzle, "without a made puzzle");
    forbid(ToolWindow::CmdMake, hasInput, "without input");
    const bool openedUnedited =
        tool.savableAfterOpen && openedWords_ && input.list && *openedWords_ == input.list->words;
    forbid(ToolWindow::CmdSave, hasInput || openedUnedited, "without input");
    forbid(ToolWindow::CmdSaveAs, hasInput || openedUnedited, "without input");
    const bool inputView = tool.inputShown(w);
    forbid(ToolWindow::CmdCut, inputView, "outside the input view");
    forbid(ToolWindow::CmdCopy, inputView, "outside the input view");
    forbid(ToolWindow::CmdPaste, inputView, "outside the input view");
    if (tally_.failed())
        return;
    if (input.text && hasLoneLineBreak(*input.text)) {
        tally_.fail("the text holds a line break a text box cannot make: " + describeInput(input));
        return;
    }
    if (listHoldsWhatNoBoxHolds(input)) {
        tally_.fail("the list holds a control character or line break no box takes: " + describeInput(input));
        return;
    }
    const ToolInput shown = tool.shownInput(w);
    if (!sameShownInput(shown, input)) {
        tally_.fail("the boxes show " + describeInput(shown) + " but the document holds " + describeInput(input));
        return;
    }
    if (!w.making()) {
        if (w.runner().cancelBox()->isVisible())
            tally_.fail("the CancelBox is on show after the making ended");
        if (program_.platform().busyDepth != 0)
            tally_.fail("the busy pointer is left on (depth " + std::to_string(program_.platform().busyDepth) + ")");
    }
}

void MonkeyChecker::checkSwitch(const Before& before, int after)
{
    if (before.visible == after || after == -2 || before.visible == -2)
        return;
    ++tally_.counts["switches"];
    auto inputNow = [this](int k) { return monkeyTool(static_cast<ToolKind>(k)).input(*program_.window(k)); };
    if (before.visible >= 0) {
        const auto from = static_cast<ToolKind>(before.visible);
        const ToolInput given = *before.inputs[before.visible];
        if (!inputEmpty(inputNow(before.visible))) {
            tally_.fail("the tool left still holds " + describeInput(inputNow(before.visible)));
            return;
        }
        const bool parks = from == ToolKind::Wordsearch && after != static_cast<int>(ToolKind::Crossword) &&
                           program_.window(static_cast<int>(ToolKind::Crossword));
        if (parks && !sameInput(inputNow(static_cast<int>(ToolKind::Crossword)), given)) {
            tally_.fail("the Wordsearch list " + describeInput(given) +
                        " was not parked in the Crossword Maker, "
                        "which holds " +
                        describeInput(inputNow(static_cast<int>(ToolKind::Crossword))));
            return;
        }
        if (after >= 0) {
            const auto to = static_cast<ToolKind>(after);
            const ToolInput expected = expectedArrival(from, to, given, *before.inputs[after]);
            if (!sameInput(inputNow(after), expected)) {
                tally_.fail("hand-over from " + std::string(monkeyTool(from).name) + " to " + monkeyTool(to).name +
                            ": the target holds " + describeInput(inputNow(after)) + ", expected " +
                            describeInput(expected) + " (given " + describeInput(given) + ")");
                return;
            }
        }
    } else if (after >= 0 && !sameInput(inputNow(after), *before.inputs[after])) {
        tally_.fail("opened from the main menu, the tool holds " + describeInput(inputNow(after)) + " instead of " +
                    describeInput(*before.inputs[after]));
        return;
    }
    if (after >= 0) {
        if (!program_.settings().documentName.empty() || program_.settings().modified)
            tally_.fail("a tool brought up is not untitled and unmodified");
    }
}

void MonkeyChecker::check(const Before& before, const ActionNotes& notes)
{
    if (program_.ends() != before.ends)
        return;
    const int shown = program_.visibleWindow();
    if (shown == -2) {
        tally_.fail("not exactly one window is on show");
        return;
    }
    ToolWindow* w = program_.current();
    checkSwitch(before, shown);
    if (tally_.failed())
        return;
    if (notes.switchAttempt && shown == before.visible && w) {
        // A switch the save prompt stopped leaves the input as it was.
        if (!sameInput(monkeyTool(w->kind()).input(*w), *before.inputs[before.visible]))
            tally_.fail("a switch that did not happen changed the input");
    }
    checkWrittenFiles(w, notes);
    if (tally_.failed())
        return;
    // Every reader refuses or passes over a font size below 1, so no
    // window may take one in: a later save would not read back.
    const AppSettings& settings = program_.settings();
    for (const auto& [name, font] : {std::pair{"puzzle", &settings.puzzleFont}, {"heading", &settings.headingFont}})
        if (font->size < 1) {
            tally_.fail(std::string("the ") + name + " font has size " + std::to_string(font->size));
            return;
        }
    if (const std::optional<std::string> chosen = failedRead(); chosen && openView_ && w) {
        ++tally_.counts["failed reads"];
        const WindowView now = viewOf(*w);
        const std::string file = *chosen + " (" + howMade(*chosen, notes, program_.samples()) + ")";
        // A failed read puts the window back as Open found it.
        WindowView expected = *openView_;
        if (openBefore_) {
            expected.input = openBefore_->input;
            expected.puzzleExists = openBefore_->puzzleExists;
            expected.puzzleShown = openBefore_->puzzleShown;
            expected.enabled = openBefore_->enabled;
            // A save in Open's prompt may take away Undo.
            if (program_.platform().savePromptYes)
                expected.enabled.back() = now.enabled.back();
        } else {
            expected.input = now.input;
            expected.puzzleExists = now.puzzleExists;
            expected.puzzleShown = now.puzzleShown;
            expected.enabled = now.enabled;
        }
        const std::string diff = differences(expected, now);
        if (!diff.empty()) {
            tally_.fail("a failed read of " + file + " changed the window:" + diff);
            return;
        }
    } else if (openView_ && w && !program_.platform().openChoices.empty() && program_.platform().openChoices.back()) {
        ++tally_.counts["files read"];
        noteOpenedWords(*w);
    }
    if (w)
        checkToolWindow(*w);
}

void MonkeyChecker::noteOpenedWords(ToolWindow& w)
{
    const ToolInput input = monkeyTool(w.kind()).input(w);
    if (input.list)
        openedWords_ = input.list->words;
    else
        openedWords_.reset();
}

void MonkeyChecker::noteMonkeyWrites(const ActionNotes& notes)
{
    for (const auto& [path, stamp] : notes.monkeyWrites)
        stamps_[path] = stamp;
}

}  // namespace vantrel

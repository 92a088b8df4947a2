#include "monkey/monkey_driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include "core/input_rules.h"
#include "core/ui/app_context.h"
#include "core/ui/front_page.h"
#include "core/ui/heading_dialogs.h"
#include "core/ui/making_runner.h"
#include "core/ui/options_dialog.h"
#include "core/ui/picture_toolbar.h"
#include "core/ui/scripted_platform.h"
#include "core/ui/tool_window.h"
#include "monkey/monkey_tools.h"
#include "support/file_lines.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace vantrel {

namespace {

constexpr std::size_t kLogKept = 60;
constexpr int kMakingTimeoutMs = 120000;
constexpr int kSetUpTimeoutMs = 10000;

void writeContent(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool endsWith(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The tool whose own file `path` is, by its extension.
std::optional<ToolKind> ownerOf(const std::string& path)
{
    for (int k = 0; k < 6; ++k)
        if (endsWith(path, toolEntry(static_cast<ToolKind>(k)).ownExtension))
            return static_cast<ToolKind>(k);
    return std::nullopt;
}

std::string printable(const QString& text)
{
    std::string out;
    for (QChar c : text) {
        if (c == QChar('\n'))
            out += "\\n";
        else if (c == QChar('\r'))
            out += "\\r";
        else if (c.unicode() < 32)
            out += "^" + std::string(1, static_cast<char>('@' + c.unicode()));
        else
            out += QString(c).toStdString();
    }
    return out;
}

std::string nameOf(const QWidget* w)
{
    std::string name = w->metaObject()->className();
    if (!w->objectName().isEmpty())
        name += " '" + w->objectName().toStdString() + "'";
    return name;
}

// Waits on the event loop until `done` holds; false after `ms`.
bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.start(50);
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The scripted platform, which also tells the driver when the Open dialog
// comes up (the window is then as Open found it after its save prompt) and
// what the Open dialog answered.
class MonkeyPlatform : public ScriptedPlatform {
public:
    std::function<void(const FileDialogRequest&)> beforeFileDialog;
    std::vector<std::optional<std::string>> openChoices;
    // A save prompt was answered Yes.
    bool savePromptYes = false;

    MessageAnswer message(QWidget* parent, const QString& text, MessageButtons buttons, MessageIcon icon) override
    {
        const MessageAnswer answer = ScriptedPlatform::message(parent, text, buttons, icon);
        if (buttons == MessageButtons::YesNoCancel && answer == MessageAnswer::Yes)
            savePromptYes = true;
        return answer;
    }

    std::optional<std::string> fileDialog(QWidget* parent, const FileDialogRequest& request) override
    {
        if (beforeFileDialog)
            beforeFileDialog(request);
        std::optional<std::string> answer = ScriptedPlatform::fileDialog(parent, request);
        if (!request.save)
            openChoices.push_back(answer);
        return answer;
    }
};

// What the user sees of a tool window, to compare before and after a failed
// Open.
struct WindowView {
    QString caption;
    bool modified = false;
    ToolInput input;
    bool puzzleExists = false;
    bool puzzleShown = false;
    std::vector<bool> enabled;
};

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

std::string lettersOnlyCut(const std::string& word)
{
    std::string out;
    for (char ch : word) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 65 && c <= 90) || (c >= 97 && c <= 122) || c >= 192)
            out += ch;
    }
    if (out.size() > 20)
        out.resize(20);
    return out;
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
                if (clue.size() > 16)
                    clue.resize(16);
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
                    if (word.size() > 20)
                        word.resize(20);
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

class Monkey {
public:
    explicit Monkey(const MonkeyRun& run) : run_(run), rng_(run.seed)
    {
        if (run.window != "tour") {
            const MonkeyTool* tool = monkeyToolNamed(run.window);
            if (tool)
                only_ = tool->kind;
            else
                badWindow_ = true;
        }
    }

    ~Monkey() { endProgram(true); }

    MonkeyOutcome go()
    {
        MonkeyOutcome outcome;
        if (badWindow_) {
            outcome.ok = false;
            outcome.failure = "no window named '" + run_.window +
                              "' (wordsearch, crossword, wordscrambler, "
                              "textmaze, codebreaker, textscrambler or tour)";
            return outcome;
        }
        const auto started = std::chrono::steady_clock::now();
        dir_ = makeTempFolder("vantrel-monkey-").string();
        copySamples();
        startProgram();
        for (actionNumber_ = 1; actionNumber_ <= run_.actions; ++actionNumber_) {
            step();
            if (!failure_.empty())
                break;
        }
        outcome.actionsTaken = std::min(actionNumber_, run_.actions);
        outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        outcome.counts = counts_;
        if (!failure_.empty()) {
            outcome.ok = false;
            outcome.failure = report();
        }
        endProgram(true);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
        return outcome;
    }

private:
    // ---- The program

    void startProgram()
    {
        settings_ = AppSettings::startUp(dir_, dir_);
        platform_ = std::make_unique<MonkeyPlatform>();
        platform_->beforeFileDialog = [this](const FileDialogRequest& r) { fileDialogComing(r); };
        context_ = std::make_unique<AppContext>(settings_, *platform_);
        context_->onEnd = [this] { ++ends_; };
        front_ = std::make_unique<FrontPage>(*context_);
        context_->setFrontPage(front_.get());
        for (int k = 0; k < 6; ++k) {
            const auto kind = static_cast<ToolKind>(k);
            if (only_ && *only_ != kind)
                continue;
            const MonkeyTool& tool = monkeyTool(kind);
            windows_[k] = tool.make(*context_);
            randoms_[k] = std::make_unique<SeededRandom>(run_.seed * 7919ull + static_cast<unsigned>(k) + restarts_);
            tool.setRandom(*windows_[k], *randoms_[k]);
        }
        front_->updateAvailableTools();
        front_->show();
        if (only_) {
            context_->openTool(*only_, front_.get());
            waitForSetUp();
        }
        QApplication::processEvents();
        openedWords_.reset();
    }

    void endProgram(bool last)
    {
        if (!context_)
            return;
        for (auto& w : windows_)
            w.reset();
        front_.reset();
        context_.reset();
        platform_.reset();
        if (!last)
            QApplication::processEvents();
    }

    ToolWindow* window(ToolKind kind) const { return windows_[static_cast<int>(kind)].get(); }

    // The tool window in use, or null while the main menu is.
    ToolWindow* current() const
    {
        for (const auto& w : windows_)
            if (w && w->isVisible())
                return w.get();
        return nullptr;
    }

    // -1 the main menu, 0 to 5 a tool, -2 none or more than one window.
    int visibleWindow() const
    {
        int shown = front_->isVisible() ? -1 : -2;
        int count = front_->isVisible() ? 1 : 0;
        for (int k = 0; k < 6; ++k)
            if (windows_[k] && windows_[k]->isVisible()) {
                shown = k;
                ++count;
            }
        return count == 1 ? shown : -2;
    }

    void waitForSetUp()
    {
        ToolWindow* w = current();
        if (!w || !w->setupPending())
            return;
        if (!waitUntil([w] { return !w->setupPending(); }, kSetUpTimeoutMs))
            fail("the window's set-up did not run");
        w->activateWindow();
    }

    // ---- Random choices

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T> const T& pick(const std::vector<T>& from)
    {
        return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
    }

    // ---- Files the answers point at

    void copySamples()
    {
#ifdef VANTREL_TEST_DATA
        fs::create_directories(dir_ + "/samples");
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(VANTREL_TEST_DATA, error)) {
            const std::string path = entry.path().string();
            if (!entry.is_regular_file() || !ownerOf(path))
                continue;
            const std::string copy = dir_ + "/samples/" + entry.path().parent_path().filename().string() + "_" +
                                     entry.path().filename().string();
            fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing, error);
            samples_.push_back(copy);
        }
        std::sort(samples_.begin(), samples_.end());
#endif
    }

    // The worksheet files in the monkey's folder, by name.
    std::vector<std::string> worksheetFiles() const
    {
        std::vector<std::string> out;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(dir_, error))
            if (entry.is_regular_file() && ownerOf(entry.path().string()))
                out.push_back(entry.path().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    // The tools that can open `path` (its own and its two siblings).
    std::vector<std::string> acceptedBy(ToolKind kind) const
    {
        return toolEntry(kind).acceptedExtensions;
    }

    std::string damagedCopy()
    {
        std::vector<std::string> sources = worksheetFiles();
        sources.insert(sources.end(), samples_.begin(), samples_.end());
        std::string bytes;
        std::string ext = ".vnw";
        if (!sources.empty()) {
            const std::string source = pick(sources);
            bytes = wholeFile(source);
            ext = fs::path(source).extension().string();
        }
        // Sometimes read as a sibling's type.
        if (chance(20)) {
            const ToolKind kind = ownerOf("x" + ext).value_or(ToolKind::Wordsearch);
            ext = pick(acceptedBy(kind));
        }
        std::string how;
        switch (below(7)) {
        case 0:
            how = "cut";
            bytes.resize(bytes.empty() ? 0 : static_cast<std::size_t>(below(static_cast<int>(bytes.size()))));
            break;
        case 1:
        case 2: {
            // A line replaced by something that does not belong there.
            static const std::vector<std::string> junk = {"",    "abc",      "\"open quote", "99999999", "-1",   ",,,",
                                                          "1e9", "\x01\x02", "-32768",       "70000",    "\"\"", "-"};
            std::vector<std::string> lines;
            std::string line;
            std::istringstream in(bytes);
            while (std::getline(in, line))
                lines.push_back(line);
            if (!lines.empty())
                lines[static_cast<std::size_t>(below(static_cast<int>(lines.size())))] = pick(junk) + "\r";
            bytes.clear();
            for (const std::string& l : lines)
                bytes += l + "\n";
            how = "line replaced";
            break;
        }
        case 3: {
            // A line left out.
            std::vector<std::string> lines;
            std::string line;
            std::istringstream in(bytes);
            while (std::getline(in, line))
                lines.push_back(line);
            if (!lines.empty())
                lines.erase(lines.begin() + below(static_cast<int>(lines.size())));
            bytes.clear();
            for (const std::string& l : lines)
                bytes += l + "\n";
            how = "line left out";
            break;
        }
        case 4:
            how = "empty";
            bytes.clear();
            break;
        case 5:
            how = "bytes flipped";
            for (int i = 0; i < 3 && !bytes.empty(); ++i)
                bytes[static_cast<std::size_t>(below(static_cast<int>(bytes.size())))] = static_cast<char>(below(256));
            break;
        default:
            how = "line ends LF";
            std::erase(bytes, '\r');
            break;
        }
        const std::string path = dir_ + "/damaged" + std::to_string(below(3)) + ext;
        writeContent(path, bytes);
        noteStamp(path);
        madeFiles_[path] = "damaged: " + how;
        return path;
    }

    std::optional<std::string> fileAnswer()
    {
        const ToolWindow* w = current();
        const std::string own = w ? w->traits().ownExtension : std::string(".vnw");
        const int r = below(100);
        if (r < 14)
            return std::nullopt;
        if (r < 34) {
            const std::vector<std::string> files = worksheetFiles();
            if (!files.empty())
                return pick(files);
        }
        if (r < 46)
            return damagedCopy();
        if (r < 54 && !samples_.empty())
            return pick(samples_);
        if (r < 58)
            return dir_ + "/missing" + (w ? pick(acceptedBy(w->kind())) : own);
        if (r < 62)
            return dir_ + "/no folder/name" + own;
        if (r < 66) {
            static const std::vector<std::string> odd = {".VNW", ".txt", "", ".", ".TXS", ".vn"};
            return dir_ + "/odd" + pick(odd);
        }
        // A name for Save As, mostly with the tool's own extension.
        static const std::vector<std::string> endings = {"", ".txt", ".a.b", ".vnw", ".txm", ".vns"};
        const std::string ending = chance(50) ? own : pick(endings);
        static const std::vector<std::string> names = {"sheet", "week 3", "ab", "Quiz", "x"};
        return dir_ + "/" + pick(names) + ending;
    }

    std::optional<FontSpec> fontAnswer()
    {
        if (chance(25))
            return std::nullopt;
        static const std::vector<std::string> faces = {"Arial",       "Times New Roman", "Courier New", "MS Sans Serif",
                                                       "DejaVu Sans", "Comic, Sans",     "Serif"};
        static const std::vector<int> sizes = {1, 6, 8, 10, 12, 14, 18, 24, 36, 48, 72};
        FontSpec f;
        f.name = pick(faces);
        f.size = static_cast<std::int16_t>(pick(sizes));
        f.bold = chance(30);
        f.italic = chance(30);
        return f;
    }

    ScriptedPlatform::PrintAnswer printAnswer()
    {
        ScriptedPlatform::PrintAnswer answer;
        const int r = below(100);
        if (r < 55) {
            answer.kind = ScriptedPlatform::PrintAnswer::Recording;
        } else if (r < 96) {
            answer.kind = ScriptedPlatform::PrintAnswer::Cancel;
        } else {
            answer.kind = ScriptedPlatform::PrintAnswer::Pdf;
            answer.pdfPath = chance(80) ? dir_ + "/sheet.pdf" : dir_ + "/no folder/sheet.pdf";
        }
        return answer;
    }

    // Every answer an action may need, drawn before it.
    void scriptAnswers()
    {
        MonkeyPlatform& p = *platform_;
        p.messageAnswers.clear();
        p.fileAnswers.clear();
        p.fontAnswers.clear();
        p.printAnswers.clear();
        p.previewAnswers.clear();
        p.dialogHandlers.clear();
        for (int i = 0; i < 3; ++i) {
            const int r = below(100);
            p.messageAnswers.push_back(r < 30   ? MessageAnswer::Yes
                                       : r < 75 ? MessageAnswer::No
                                                : MessageAnswer::Cancel);
        }
        for (int i = 0; i < 3; ++i)
            p.fileAnswers.push_back(fileAnswer());
        for (int i = 0; i < 3; ++i)
            p.fontAnswers.push_back(fontAnswer());
        for (int i = 0; i < 2; ++i)
            p.printAnswers.push_back(printAnswer());
        // The print preview: Print (on to the print dialog) or Back.
        for (int i = 0; i < 3; ++i)
            p.previewAnswers.push_back(chance(60));
        for (int i = 0; i < 6; ++i)
            p.dialogHandlers.push_back([this](QDialog& d) { return answerDialog(d); });
    }

    void clearRecords()
    {
        MonkeyPlatform& p = *platform_;
        p.messages.clear();
        p.fileRequests.clear();
        p.fontPresets.clear();
        p.dialogTitles.clear();
        p.unexpected.clear();
        counts_["print previews"] += static_cast<long>(p.previewedSheets.size());
        counts_["sheets printed"] += static_cast<long>(p.recordedJobs.size());
        p.recordedJobs.clear();
        p.previewedSheets.clear();
        p.printFileSuggestions.clear();
        p.openChoices.clear();
        p.savePromptYes = false;
        p.beeps = 0;
        madeFiles_.clear();
    }

    // ---- Dialogs

    static void sendKey(QWidget* to, int key, Qt::KeyboardModifiers mods, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(to, &release);
    }

    static void typeText(QWidget* to, const QString& text)
    {
        for (QChar c : text) {
            if (c == QChar('\n'))
                sendKey(to, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            else
                sendKey(to, 0, Qt::NoModifier, QString(c));
        }
    }

    // Changes one control of a dialog as a user would.
    void changeControl(QDialog& d, std::string& what)
    {
        std::vector<QWidget*> controls;
        for (QWidget* c : d.findChildren<QWidget*>()) {
            if (!c->isVisibleTo(&d) || !c->isEnabled())
                continue;
            if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) || qobject_cast<QPlainTextEdit*>(c) ||
                qobject_cast<QComboBox*>(c) || qobject_cast<QLabel*>(c))
                controls.push_back(c);
        }
        if (controls.empty())
            return;
        QWidget* c = pick(controls);
        static const std::vector<QString> values = {"",   "0",  "1",  "2",     "5",  "8",  "12", "15",
                                                    "20", "25", "26", "30",    "40", "99", "-1", "x",
                                                    "é",  "\"", "5a", "65536", " 7", "*",  "#",  "3"};
        static const std::vector<QString> texts = {"Name:",      "Find the words",  "",      "Line one\nLine two",
                                                   "\"Quoted\"", QString(120, 'w'), "Ünï é", "Ωmega",
                                                   "a,b"};
        if (auto* edit = qobject_cast<QLineEdit*>(c)) {
            const QString v = chance(70) ? pick(values) : pick(texts);
            edit->setFocus();
            if (chance(80))
                edit->selectAll();
            typeText(edit, v);
            what += " type(" + printable(v) + ")";
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(c)) {
            const QString v = pick(texts);
            plain->setFocus();
            if (chance(70))
                plain->selectAll();
            typeText(plain, v);
            what += " text(" + printable(v) + ")";
        } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
            if (combo->count() > 0) {
                const int i = below(combo->count());
                combo->setCurrentIndex(i);
                emit combo->activated(i);
                what += " list(" + std::to_string(i) + ")";
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
            const QString text = button->text();
            // OK and Cancel are pressed below; Help and the print preview
            // open a window of their own, now and then.
            if (text == QStringLiteral("&OK") || text == QStringLiteral("OK") || text.contains("Cancel"))
                return;
            if ((text.contains("Help") || text.contains("Preview")) && !chance(25))
                return;
            button->click();
            what += " click(" + printable(text) + ")";
        } else if (auto* label = qobject_cast<QLabel*>(c)) {
            // A picture that toggles its box when clicked (the arrows).
            QTest::mouseClick(label, Qt::LeftButton);
            what += " label";
        }
    }

    QPushButton* okOf(QDialog& d)
    {
        if (auto* o = dynamic_cast<OptionsDialog*>(&d))
            return o->okButton();
        if (auto* h = dynamic_cast<HeadingDialogBase*>(&d))
            return h->okButton();
        return nullptr;
    }

    QPushButton* cancelOf(QDialog& d)
    {
        if (auto* o = dynamic_cast<OptionsDialog*>(&d))
            return o->cancelButton();
        if (auto* h = dynamic_cast<HeadingDialogBase*>(&d))
            return h->cancelButton();
        return nullptr;
    }

    // Fills a dialog with random valid and invalid values and closes it with
    // OK, Cancel, Enter or Escape. Help pages and the About box are closed.
    int answerDialog(QDialog& d)
    {
        ++counts_["dialogs"];
        std::string what = " {dialog '" + d.windowTitle().toStdString() + "':";
        QPushButton* ok = okOf(d);
        QPushButton* cancel = cancelOf(d);
        if (!ok || !cancel) {
            d.reject();
            dialogNotes_ += what + " closed}";
            return d.result();
        }
        bool finished = false;
        const QMetaObject::Connection watch =
            QObject::connect(&d, &QDialog::finished, [&finished] { finished = true; });
        for (int round = 0; round < 3 && !finished; ++round) {
            const int changes = below(5);
            for (int i = 0; i < changes && !finished; ++i)
                changeControl(d, what);
            if (finished)
                break;
            const int r = below(100);
            if (r < 45) {
                ok->click();
                what += " OK";
            } else if (r < 65) {
                cancel->click();
                what += " Cancel";
            } else if (r < 80) {
                QWidget* target = d.focusWidget() ? d.focusWidget() : ok;
                sendKey(target, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                what += " Enter";
            } else if (r < 90) {
                QWidget* target = d.focusWidget() ? d.focusWidget() : cancel;
                sendKey(target, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
                what += " Escape";
            }
            if (!finished && r < 45)
                what += "(refused)";
        }
        if (!finished) {
            cancel->click();
            what += " Cancel";
        }
        if (!finished) {
            d.reject();
            what += " reject";
        }
        QObject::disconnect(watch);
        dialogNotes_ += what + "}";
        return d.result();
    }

    // ---- Actions

    std::string menuPath(const QAction* a) const
    {
        std::string path;
        for (QObject* o = a->parent(); o; o = o->parent())
            if (auto* m = qobject_cast<QMenu*>(o))
                path = m->title().toStdString() + "/" + path;
        return path + a->text().toStdString();
    }

    // The enabled items of a window's menus, with the top menu of each.
    void collectActions(QMenu* top, QMenu* menu, std::vector<std::pair<QMenu*, QAction*>>& out) const
    {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
                continue;
            if (a->menu())
                collectActions(top, a->menu(), out);
            else
                out.emplace_back(top, a);
        }
    }

    std::vector<std::pair<QMenu*, QAction*>> menuItems(QMainWindow& w) const
    {
        std::vector<std::pair<QMenu*, QAction*>> out;
        for (QAction* a : w.menuBar()->actions())
            if (a->menu() && a->isEnabled())
                collectActions(a->menu(), a->menu(), out);
        return out;
    }

    // A menu command as a teacher reaches it: the menu opens, the item is chosen.
    std::string menuCommand(QMainWindow& w)
    {
        std::vector<std::pair<QMenu*, QAction*>> items = menuItems(w);
        if (items.empty())
            return "no menu item enabled";
        auto [top, item] = pick(items);
        // Leaving the program is rarer than the other items.
        if (item->text().startsWith("E&xit") && chance(95))
            std::tie(top, item) = pick(items);
        emit top->aboutToShow();
        const std::string what = "menu " + menuPath(item);
        noteCommand(w, item);
        if (item->isEnabled())
            item->trigger();
        return what;
    }

    void noteCommand(QMainWindow& w, QAction* item)
    {
        if (auto* t = dynamic_cast<ToolWindow*>(&w)) {
            if (item == t->action(ToolWindow::CmdOpen))
                noteOpenComing(*t);
            directSave_ = item == t->action(ToolWindow::CmdSave) || item == t->action(ToolWindow::CmdSaveAs);
            for (int k = 0; k < 6; ++k)
                if (t->toolsAction(static_cast<ToolKind>(k)) == item)
                    switchAttempt_ = true;
            if (item == t->action(ToolWindow::CmdMainMenu))
                switchAttempt_ = true;
        }
    }

    std::string toolbarButton(ToolWindow& w)
    {
        if (!w.toolbar()->isVisible())
            return menuCommand(w);
        std::vector<int> enabled;
        for (int b = 0; b < PictureToolbar::kCount; ++b)
            if (w.toolbar()->isButtonEnabled(b))
                enabled.push_back(b);
        if (enabled.empty())
            return "no button enabled";
        const int b = pick(enabled);
        if (b == ToolWindow::ButtonOpen)
            noteOpenComing(w);
        directSave_ = b == ToolWindow::ButtonSave;
        switchAttempt_ = b == ToolWindow::ButtonMainMenu;
        w.clickButton(b);
        return "button " + std::to_string(b);
    }

    struct Key {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        const char* name;
    };

    Key randomKey()
    {
        static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        static const QString others = QStringLiteral("éèêëàâäöüñçÀÉÖÜßÿ¿¡\"'\"'0123456789  -.*,;:!?()ΩāйЖ€");
        static const std::vector<Key> specials = {
            {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), "<BS>"},
            {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), "<BS>"},
            {Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), "<Del>"},
            {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), "<Enter>"},
            {Qt::Key_D, Qt::ControlModifier, QStringLiteral("\x04"), "<Ctrl-D>"},
            {Qt::Key_Left, Qt::NoModifier, QString(), "<Left>"},
            {Qt::Key_Right, Qt::NoModifier, QString(), "<Right>"},
            {Qt::Key_Up, Qt::NoModifier, QString(), "<Up>"},
            {Qt::Key_Down, Qt::NoModifier, QString(), "<Down>"},
            {Qt::Key_Home, Qt::NoModifier, QString(), "<Home>"},
            {Qt::Key_End, Qt::NoModifier, QString(), "<End>"},
            {Qt::Key_Left, Qt::ShiftModifier, QString(), "<S-Left>"},
            {Qt::Key_Home, Qt::ShiftModifier, QString(), "<S-Home>"},
            {Qt::Key_End, Qt::ShiftModifier, QString(), "<S-End>"},
            {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), "<Tab>"},
        };
        const int r = below(100);
        if (r < 55)
            return {0, Qt::NoModifier, QString(letters[below(letters.size())]), nullptr};
        if (r < 72)
            return {0, Qt::NoModifier, QString(others[below(others.size())]), nullptr};
        return pick(specials);
    }

    std::string typeBurst(QWidget& w)
    {
        QWidget* target = w.focusWidget();
        if (!target || !target->isVisible())
            target = &w;
        const int n = 1 + below(below(2) ? 4 : 12);
        std::string keys;
        for (int i = 0; i < n; ++i) {
            const Key k = randomKey();
            sendKey(target, k.key, k.mods, k.text);
            keys += k.name ? k.name : printable(k.text);
        }
        return "type \"" + keys + "\" into " + nameOf(target);
    }

    // A visible widget of the content area, found by walking down from a
    // random child of it.
    QWidget* randomWidget(QWidget* root)
    {
        QWidget* at = root;
        for (int depth = 0; depth < 4; ++depth) {
            std::vector<QWidget*> children;
            for (QObject* o : at->children())
                if (auto* c = qobject_cast<QWidget*>(o); c && c->isVisible() && c->width() > 0 && c->height() > 0)
                    children.push_back(c);
            if (children.empty() || (at != root && chance(40)))
                break;
            at = pick(children);
        }
        return at;
    }

    QPoint randomPoint(QWidget* w)
    {
        return {below(std::max(1, w->width())), below(std::max(1, w->height()))};
    }

    std::string clickSomewhere(ToolWindow& w)
    {
        QWidget* target = randomWidget(w.content());
        if (target == w.content())
            return "nothing to click";
        const QPoint at = randomPoint(target);
        const std::string where = nameOf(target) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
        if (chance(15)) {
            QTest::mousePress(target, Qt::LeftButton, {}, at);
            QTest::mouseRelease(target, Qt::LeftButton, {}, at);
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
            QTest::mouseRelease(target, Qt::LeftButton, {}, at);
            return "double click " + where;
        }
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        return "click " + where;
    }

    std::string dragSelect(ToolWindow& w)
    {
        QWidget* target = randomWidget(w.content());
        if (auto* text = qobject_cast<QPlainTextEdit*>(target->parentWidget()))
            target = text->viewport();
        const QPoint from = randomPoint(target);
        const QPoint to = randomPoint(target);
        QTest::mousePress(target, Qt::LeftButton, {}, from);
        QTest::mouseMove(target, to);
        QTest::mouseRelease(target, Qt::LeftButton, {}, to);
        return "drag in " + nameOf(target);
    }

    std::string putOnClipboard()
    {
        static const std::vector<QString> texts = {"apple",       "one two three",   "line one\nline two\r\nline three",
                                                   "\"quoted\"",  "tab\there",       "Ünïcödé ÀÉ",
                                                   "Ωmega",       QString(300, 'x'), "",
                                                   "a,b,c\n\n\n", "* part * two *",  "café-crème",
                                                   "12 34"};
        const QString text = pick(texts);
        platform_->setClipboardText(text);
        return "clipboard \"" + printable(text.left(20)) + "\"";
    }

    // Print, Print Answers or Copy Puzzle, through its menu: a made
    // puzzle is often gone again before the other commands reach them.
    std::string outputCommand(ToolWindow& w)
    {
        std::vector<std::pair<QMenu*, QAction*>> items;
        for (const auto& [top, item] : menuItems(w))
            if (item == w.action(ToolWindow::CmdPrint) || item == w.action(ToolWindow::CmdPrintAnswers) ||
                item == w.action(ToolWindow::CmdCopyPuzzle))
                items.emplace_back(top, item);
        if (items.empty())
            return menuCommand(w);
        const auto [top, item] = pick(items);
        emit top->aboutToShow();
        if (item->isEnabled())
            item->trigger();
        return "menu " + menuPath(item);
    }

    std::string actInTool(ToolWindow& w)
    {
        if (monkeyTool(w.kind()).puzzleExists(w) && chance(10))
            return outputCommand(w);
        const int r = below(100);
        if (r < 30)
            return typeBurst(w);
        if (r < 42)
            return clickSomewhere(w);
        if (r < 46)
            return dragSelect(w);
        if (r < 48)
            return putOnClipboard();
        if (r < 83)
            return menuCommand(w);
        if (r < 99 || chance(70))
            return toolbarButton(w);
        w.close();
        return "close the window";
    }

    std::string actInMainMenu()
    {
        const int r = below(100);
        std::vector<int> open;
        for (int k = 0; k < 6; ++k)
            if (front_->toolButton(k)->isEnabled())
                open.push_back(k);
        if (r < 60 && !open.empty()) {
            const int k = pick(open);
            QTest::mouseClick(front_->toolButton(k), Qt::LeftButton);
            return "main menu button " + std::to_string(k);
        }
        if (r < 72 && !open.empty()) {
            const int k = pick(open);
            QTest::mouseDClick(front_->toolPicture(k), Qt::LeftButton);
            return "main menu picture " + std::to_string(k) + " double click";
        }
        if (r < 76) {
            const int k = below(6);
            QTest::mouseClick(front_->toolPicture(k), Qt::LeftButton);
            return "main menu picture " + std::to_string(k);
        }
        if (r < 80)
            return typeBurst(*front_);
        if (r < 99 || chance(70))
            return menuCommand(*front_);
        front_->close();
        return "close the main menu";
    }

    std::string act()
    {
        directSave_ = false;
        switchAttempt_ = false;
        if (ToolWindow* w = current())
            return actInTool(*w);
        return actInMainMenu();
    }

    // Lets a making run to its end, or stops it the ways a teacher can.
    void settle(std::string& what)
    {
        for (int guard = 0; guard < 4; ++guard) {
            ToolWindow* w = current();
            if (!w || !w->making())
                break;
            const int r = below(100);
            if (r < 55) {
                if (!waitUntil([w] { return !w->making(); }, kMakingTimeoutMs)) {
                    fail("making did not end within " + std::to_string(kMakingTimeoutMs / 1000) + " s");
                    return;
                }
                what += " [made]";
                ++counts_["makings run to the end"];
            } else if (r < 70) {
                // The button asks for the end; the next turn ends the making.
                w->runner().cancelButton()->click();
                what += " [CancelBox]";
                ++counts_["makings cancelled"];
                if (!waitUntil([w] { return !w->making(); }, kMakingTimeoutMs)) {
                    fail("the CancelBox did not end the making");
                    return;
                }
            } else if (r < 80) {
                emit w->menu(below(5))->aboutToShow();
                what += " [menu opened]";
                ++counts_["makings cancelled"];
            } else {
                // Another command at once: the frame cancels the making first.
                ++counts_["makings cancelled"];
                what += " [then " + (chance(50) ? menuCommand(*w) : toolbarButton(*w)) + "]";
            }
        }
        for (const auto& win : windows_) {
            if (win && monkeyTool(win->kind()).busy(*win) &&
                !waitUntil([&win] { return !monkeyTool(win->kind()).busy(*win); }, kSetUpTimeoutMs))
                fail("the window's own timer work did not end");
        }
        waitForSetUp();
        QApplication::processEvents();
    }

    // ---- Checks

    struct Before {
        int visible = -2;
        std::array<std::optional<ToolInput>, 6> inputs;
        long ends = 0;
    };

    Before capture()
    {
        Before b;
        b.visible = visibleWindow();
        for (int k = 0; k < 6; ++k)
            if (windows_[k])
                b.inputs[k] = monkeyTool(static_cast<ToolKind>(k)).input(*windows_[k]);
        b.ends = ends_;
        return b;
    }

    WindowView viewOf(ToolWindow& w)
    {
        const MonkeyTool& tool = monkeyTool(w.kind());
        WindowView v;
        v.caption = w.windowTitle();
        v.modified = settings_.modified;
        v.input = tool.input(w);
        v.puzzleExists = tool.puzzleExists(w);
        v.puzzleShown = tool.puzzleShown(w);
        for (ToolWindow::Command c : kViewCommands)
            v.enabled.push_back(w.commandEnabled(c));
        return v;
    }

    static std::string differences(const WindowView& a, const WindowView& b)
    {
        std::string out;
        if (a.caption != b.caption)
            out += " caption '" + a.caption.toStdString() + "' -> '" + b.caption.toStdString() + "';";
        if (a.modified != b.modified)
            out += std::string(" modified ") + (a.modified ? "true" : "false") + " -> " +
                   (b.modified ? "true" : "false") + ";";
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
    void noteOpenComing(ToolWindow& w)
    {
        if (!w.making())
            openBefore_ = viewOf(w);
    }

    // The Open dialog is up: the caption and `modified` are as Open found
    // them after its save prompt; a failed read has to bring them back.
    void fileDialogComing(const FileDialogRequest& request)
    {
        if (request.save || openView_)
            return;
        // The caption still names the document Open took away for its dialog.
        if (ToolWindow* w = current())
            openView_ = viewOf(*w);
    }

    void fail(const std::string& what)
    {
        if (failure_.empty())
            failure_ = what;
    }

    std::string report() const
    {
        std::ostringstream out;
        out << "seed=" << run_.seed << " actions=" << run_.actions << " window=" << run_.window << ": after action "
            << actionNumber_ << ": " << failure_ << "\n";
        MonkeyRun replay = run_;
        replay.actions = actionNumber_;
        out << "replay: " << replayCommand(replay) << " --verbose\n";
        out << "last actions:\n";
        for (const std::string& line : log_)
            out << "  " << line << "\n";
        return out.str();
    }

    void log(const std::string& line)
    {
        const std::string entry = "#" + std::to_string(actionNumber_) + " " + line;
        if (run_.verbose)
            std::printf("%s\n", entry.c_str());
        log_.push_back(entry);
        if (log_.size() > kLogKept)
            log_.pop_front();
    }

    void noteStamp(const std::string& path)
    {
        std::error_code error;
        stamps_[path] = {fs::file_size(path, error), fs::last_write_time(path, error)};
    }

    // Every worksheet file the program wrote during the action reads back
    // into a document that writes the same bytes; after Save or Save As the
    // window's own document is what was written.
    void checkWrittenFiles(ToolWindow* w)
    {
        for (const std::string& path : worksheetFiles()) {
            std::error_code error;
            const std::pair<std::uintmax_t, fs::file_time_type> stamp{fs::file_size(path, error),
                                                                      fs::last_write_time(path, error)};
            auto known = stamps_.find(path);
            if (known != stamps_.end() && known->second == stamp)
                continue;
            stamps_[path] = stamp;
            const std::string bytes = wholeFile(path);
            const MonkeyTool& owner = monkeyTool(*ownerOf(path));
            ++counts_["saved files read back"];
            const std::optional<std::string> again = owner.readBack(path);
            if (!again) {
                fail("the saved file " + path + " cannot be read back:\n--- written\n" + bytes);
                return;
            }
            if (*again != bytes) {
                fail("the saved file " + path + " reads back into a different document:\n--- written\n" + bytes +
                     "\n--- read back and written again\n" + *again);
                return;
            }
        }
        if (directSave_ && w && !settings_.saveCancelled && !settings_.documentPath.empty()) {
            const std::string bytes = wholeFile(settings_.documentPath);
            const std::string doc = monkeyTool(w->kind()).documentBytes(*w);
            ++counts_["saves compared with the window's document"];
            if (doc != bytes)
                fail("after a save the window's document differs from the file " + settings_.documentPath +
                     ":\n--- file\n" + bytes + "\n--- document\n" + doc);
        }
    }

    std::string howMade(const std::string& path) const
    {
        if (auto made = madeFiles_.find(path); made != madeFiles_.end())
            return made->second;
        if (std::find(samples_.begin(), samples_.end(), path) != samples_.end())
            return "a test data file";
        std::error_code error;
        return fs::exists(path, error) ? "written by the program" : "missing";
    }

    // The chosen file of the action's Open, when its read failed.
    std::optional<std::string> failedRead() const
    {
        for (const std::optional<std::string>& chosen : platform_->openChoices) {
            if (!chosen)
                continue;
            for (const auto& m : platform_->messages)
                if (m.buttons == MessageButtons::Ok &&
                    m.text.endsWith(QLatin1Char('\n') + QString::fromStdString(*chosen)))
                    return chosen;
        }
        return std::nullopt;
    }

    // A CR without its LF, or an LF without its CR.
    static bool hasLoneLineBreak(const std::string& text)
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
    static bool listHoldsWhatNoBoxHolds(const ToolInput& input)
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

    void checkToolWindow(ToolWindow& w)
    {
        const MonkeyTool& tool = monkeyTool(w.kind());
        const QString caption = QStringLiteral("Vantrel - ") + w.traits().title + QStringLiteral(" - ") +
                                (settings_.documentName.empty() ? QStringLiteral("Untitled")
                                                                : QString::fromStdString(settings_.documentName));
        if (w.windowTitle() != caption) {
            fail("the caption reads '" + w.windowTitle().toStdString() + "', not '" + caption.toStdString() + "'");
            return;
        }
        const ToolInput input = tool.input(w);
        const bool puzzle = tool.puzzleExists(w);
        const bool hasInput = hasWordsOrText(input);
        auto forbid = [&](ToolWindow::Command c, bool allowed, const char* why) {
            if (w.commandEnabled(c) && !allowed)
                fail(std::string("command ") + w.action(c)->text().toStdString() + " is enabled " + why);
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
        if (!failure_.empty())
            return;
        if (input.text && hasLoneLineBreak(*input.text)) {
            fail("the text holds a line break a text box cannot make: " + describeInput(input));
            return;
        }
        if (listHoldsWhatNoBoxHolds(input)) {
            fail("the list holds a control character or line break no box takes: " + describeInput(input));
            return;
        }
        const ToolInput shown = tool.shownInput(w);
        if (!sameShownInput(shown, input)) {
            fail("the boxes show " + describeInput(shown) + " but the document holds " + describeInput(input));
            return;
        }
        if (!w.making()) {
            if (w.runner().cancelBox()->isVisible())
                fail("the CancelBox is on show after the making ended");
            if (platform_->busyDepth != 0)
                fail("the busy pointer is left on (depth " + std::to_string(platform_->busyDepth) + ")");
        }
    }

    void checkSwitch(const Before& before, int after)
    {
        if (before.visible == after || after == -2 || before.visible == -2)
            return;
        ++counts_["switches"];
        auto inputNow = [this](int k) { return monkeyTool(static_cast<ToolKind>(k)).input(*windows_[k]); };
        if (before.visible >= 0) {
            const auto from = static_cast<ToolKind>(before.visible);
            const ToolInput given = *before.inputs[before.visible];
            if (!inputEmpty(inputNow(before.visible))) {
                fail("the tool left still holds " + describeInput(inputNow(before.visible)));
                return;
            }
            const bool parks = from == ToolKind::Wordsearch && after != static_cast<int>(ToolKind::Crossword) &&
                               windows_[static_cast<int>(ToolKind::Crossword)];
            if (parks && !sameInput(inputNow(static_cast<int>(ToolKind::Crossword)), given)) {
                fail("the Wordsearch list " + describeInput(given) +
                     " was not parked in the Crossword Maker, "
                     "which holds " +
                     describeInput(inputNow(static_cast<int>(ToolKind::Crossword))));
                return;
            }
            if (after >= 0) {
                const auto to = static_cast<ToolKind>(after);
                const ToolInput expected = expectedArrival(from, to, given, *before.inputs[after]);
                if (!sameInput(inputNow(after), expected)) {
                    fail("hand-over from " + std::string(monkeyTool(from).name) + " to " + monkeyTool(to).name +
                         ": the target holds " + describeInput(inputNow(after)) + ", expected " +
                         describeInput(expected) + " (given " + describeInput(given) + ")");
                    return;
                }
            }
        } else if (after >= 0 && !sameInput(inputNow(after), *before.inputs[after])) {
            fail("opened from the main menu, the tool holds " + describeInput(inputNow(after)) + " instead of " +
                 describeInput(*before.inputs[after]));
            return;
        }
        if (after >= 0) {
            if (!settings_.documentName.empty() || settings_.modified)
                fail("a tool brought up is not untitled and unmodified");
        }
    }

    void check(const Before& before)
    {
        if (ends_ != before.ends)
            return;
        const int shown = visibleWindow();
        if (shown == -2) {
            fail("not exactly one window is on show");
            return;
        }
        ToolWindow* w = current();
        checkSwitch(before, shown);
        if (!failure_.empty())
            return;
        if (switchAttempt_ && shown == before.visible && w) {
            // A switch the save prompt stopped leaves the input as it was.
            if (!sameInput(monkeyTool(w->kind()).input(*w), *before.inputs[before.visible]))
                fail("a switch that did not happen changed the input");
        }
        checkWrittenFiles(w);
        if (!failure_.empty())
            return;
        // Every reader refuses or passes over a font size below 1, so no
        // window may take one in: a later save would not read back.
        for (const auto& [name, font] : {std::pair{"puzzle", &settings_.puzzleFont}, {"heading", &settings_.headingFont}})
            if (font->size < 1) {
                fail(std::string("the ") + name + " font has size " + std::to_string(font->size));
                return;
            }
        if (const std::optional<std::string> chosen = failedRead(); chosen && openView_ && w) {
            ++counts_["failed reads"];
            const WindowView now = viewOf(*w);
            const std::string file = *chosen + " (" + howMade(*chosen) + ")";
            // A failed read puts the window back as Open found it.
            WindowView expected = *openView_;
            if (openBefore_) {
                expected.input = openBefore_->input;
                expected.puzzleExists = openBefore_->puzzleExists;
                expected.puzzleShown = openBefore_->puzzleShown;
                expected.enabled = openBefore_->enabled;
                // A save in Open's prompt may take away Undo.
                if (platform_->savePromptYes)
                    expected.enabled.back() = now.enabled.back();
            } else {
                expected.input = now.input;
                expected.puzzleExists = now.puzzleExists;
                expected.puzzleShown = now.puzzleShown;
                expected.enabled = now.enabled;
            }
            const std::string diff = differences(expected, now);
            if (!diff.empty()) {
                fail("a failed read of " + file + " changed the window:" + diff);
                return;
            }
        } else if (openView_ && w && !platform_->openChoices.empty() && platform_->openChoices.back()) {
            ++counts_["files read"];
            noteOpenedWords(*w);
        }
        if (w)
            checkToolWindow(*w);
    }

    void noteOpenedWords(ToolWindow& w)
    {
        const ToolInput input = monkeyTool(w.kind()).input(w);
        if (input.list)
            openedWords_ = input.list->words;
        else
            openedWords_.reset();
    }

    void step()
    {
        const Before before = capture();
        openView_.reset();
        openBefore_.reset();
        const ToolWindow* was = current();
        scriptAnswers();
        dialogNotes_.clear();
        std::string what = act();
        settle(what);
        for (const std::optional<std::string>& chosen : platform_->openChoices)
            if (chosen)
                dialogNotes_ += " {open " + fs::path(*chosen).filename().string() + ": " + howMade(*chosen) + "}";
        log(what + dialogNotes_);
        if (!failure_.empty())
            return;
        if (ends_ != before.ends) {
            ++counts_["program ended and restarted"];
            endProgram(false);
            ++restarts_;
            startProgram();
            clearRecords();
            return;
        }
        if (current() != was)
            openedWords_.reset();
        check(before);
        clearRecords();
    }

    MonkeyRun run_;
    std::mt19937 rng_;
    std::optional<ToolKind> only_;
    bool badWindow_ = false;
    std::string dir_;
    AppSettings settings_;
    std::unique_ptr<MonkeyPlatform> platform_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<FrontPage> front_;
    std::array<std::unique_ptr<ToolWindow>, 6> windows_;
    std::array<std::unique_ptr<SeededRandom>, 6> randoms_;
    long ends_ = 0;
    unsigned restarts_ = 0;
    long actionNumber_ = 0;
    std::vector<std::string> samples_;
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> stamps_;
    std::deque<std::string> log_;
    std::map<std::string, long> counts_;
    std::string failure_;
    // How the files the answers of this action point at were made.
    std::map<std::string, std::string> madeFiles_;
    // Set by the action for the checks after it.
    bool directSave_ = false;
    bool switchAttempt_ = false;
    std::string dialogNotes_;
    std::optional<WindowView> openView_;
    std::optional<WindowView> openBefore_;
    // The words a file brought in (Save stays enabled until one is edited).
    std::optional<std::array<std::string, 25>> openedWords_;
};

}  // namespace

MonkeyOutcome runMonkey(const MonkeyRun& run)
{
    Monkey monkey(run);
    return monkey.go();
}

std::string replayCommand(const MonkeyRun& run)
{
    return "tests_monkey --window " + run.window + " --seed " + std::to_string(run.seed) + " --actions " +
           std::to_string(run.actions);
}

}  // namespace vantrel

/*
 * Runs the program under test for the monkey. It makes a temporary folder filled with copies of
 * the test data's worksheets. It then builds the settings, a scripted platform, a context, the
 * main menu and the tool windows in that order, and ends them in reverse. The platform subclass
 * records a Yes to a three-button prompt and every Open answer, and hands each file dialog to the
 * program's own hook. Free helpers wait on the event loop, find a path's tool by its extension,
 * and render text and widgets for the log.
 */
#include "monkey/monkey_program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <filesystem>

#include "monkey/monkey_tools.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace vantrel {

// The 50 ms timer keeps events arriving, so WaitForMoreEvents returns and the clock gets checked
// even when nothing else happens. `done` is tested before the time, so a condition that already
// holds gives true even with ms 0.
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

std::optional<ToolKind> ownerOf(const std::string& path)
{
    // A path that ends in none of the six tools' extensions has no owner.
    for (int k = 0; k < 6; ++k)
        if (path.ends_with(toolEntry(static_cast<ToolKind>(k)).ownExtension))
            return static_cast<ToolKind>(k);
    return std::nullopt;
}

std::string printable(const QString& text)
{
    std::string out;
    for (QChar c : text) {
        // Other control characters below 32 are shown in caret notation: a tab (9) becomes '@' + 9
        // = 'I', giving ^I.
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

MessageAnswer MonkeyPlatform::message(QWidget* parent, const QString& text, MessageButtons buttons, MessageIcon icon)
{
    const MessageAnswer answer = ScriptedPlatform::message(parent, text, buttons, icon);
    // Only three-button prompts count as save prompts here. Nothing in this class clears the flag
    // once it is set.
    if (buttons == MessageButtons::YesNoCancel && answer == MessageAnswer::Yes)
        savePromptYes = true;
    return answer;
}

std::optional<std::string> MonkeyPlatform::fileDialog(QWidget* parent, const FileDialogRequest& request)
{
    if (beforeFileDialog)
        beforeFileDialog(request);
    std::optional<std::string> answer = ScriptedPlatform::fileDialog(parent, request);
    // Only Open answers are kept, including an empty optional, in the order the dialogs came up.
    if (!request.save)
        openChoices.push_back(answer);
    return answer;
}

void MonkeyProgram::makeFolder()
{
    // The samples are copied at once, so samples() is filled before start().
    dir_ = makeTempFolder("vantrel-monkey-").string();
    copySamples();
}

void MonkeyProgram::removeFolder()
{
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

bool MonkeyProgram::start()
{
    settings_ = AppSettings::startUp(dir_, dir_);
    platform_ = std::make_unique<MonkeyPlatform>();
    // The lambda calls the program's hook at call time, so a hook set later still takes effect. It
    // also outlasts restarts, which replace the platform.
    platform_->beforeFileDialog = [this](const FileDialogRequest& r) {
        if (beforeFileDialog)
            beforeFileDialog(r);
    };
    context_ = std::make_unique<AppContext>(settings_, *platform_);
    context_->onEnd = [this] { ++ends_; };
    front_ = std::make_unique<FrontPage>(*context_);
    context_->setFrontPage(front_.get());
    for (int k = 0; k < 6; ++k) {
        const auto kind = static_cast<ToolKind>(k);
        // With one tool chosen, the other five slots stay null, so window() and current() see only
        // that one.
        if (only_ && *only_ != kind)
            continue;
        const MonkeyTool& tool = monkeyTool(kind);
        windows_[k] = tool.make(*context_);
        // The seed mixes the run seed, the slot and the restart count. For seed 3, kind 2 after
        // one restart: 3*7919+2+1 = 23760. A restart draws new numbers and stays reproducible.
        randoms_[k] = std::make_unique<SeededRandom>(seed_ * 7919ull + static_cast<unsigned>(k) + restarts_);
        tool.setRandom(*windows_[k], *randoms_[k]);
    }
    front_->updateAvailableTools();
    front_->show();
    bool setUp = true;
    // A tour stays at the main menu and reports true. A single-tool run opens its window and waits
    // for its set-up.
    if (only_) {
        context_->openTool(*only_, front_.get());
        setUp = waitForSetUp();
    }
    QApplication::processEvents();
    return setUp;
}

void MonkeyProgram::end(bool last)
{
    // A second end, such as the destructor's after end(true), does nothing because the context is
    // already gone.
    if (!context_)
        return;
    // Windows and menu go first and the platform last, the reverse of start(), since each was
    // built over the one after it.
    for (auto& w : windows_)
        w.reset();
    front_.reset();
    context_.reset();
    platform_.reset();
    // On a restart, the events the deleted objects left are handled now. The bumped count changes
    // the next seeds.
    if (!last) {
        QApplication::processEvents();
        ++restarts_;
    }
}

ToolWindow* MonkeyProgram::current() const
{
    for (const auto& w : windows_)
        if (w && w->isVisible())
            return w.get();
    return nullptr;
}

int MonkeyProgram::visibleWindow() const
{
    // Start from the menu (-1) when it shows, else -2. Any visible tool replaces that. With the
    // menu and the crossword both shown, count is 2 and the result is -2.
    int shown = front_->isVisible() ? -1 : -2;
    int count = front_->isVisible() ? 1 : 0;
    for (int k = 0; k < 6; ++k)
        if (windows_[k] && windows_[k]->isVisible()) {
            shown = k;
            ++count;
        }
    return count == 1 ? shown : -2;
}

bool MonkeyProgram::waitForSetUp()
{
    ToolWindow* w = current();
    if (!w || !w->setupPending())
        return true;
    const bool setUp = waitUntil([w] { return !w->setupPending(); }, kSetUpTimeoutMs);
    // The window is brought forward whether or not its set-up finished in time.
    w->activateWindow();
    return setUp;
}

void MonkeyProgram::copySamples()
{
#ifdef VANTREL_TEST_DATA
    fs::create_directories(dir_ + "/samples");
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(VANTREL_TEST_DATA, error)) {
        const std::string path = entry.path().string();
        if (!entry.is_regular_file() || !ownerOf(path))
            continue;
        // The parent folder's name is put in front, so files of the same name from different
        // folders do not collide: b/a.x becomes samples/b_a.x.
        const std::string copy = dir_ + "/samples/" + entry.path().parent_path().filename().string() + "_" +
                                 entry.path().filename().string();
        fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing, error);
        samples_.push_back(copy);
    }
    // Sorting makes the order independent of the order the directory yields.
    std::sort(samples_.begin(), samples_.end());
#endif
}

std::vector<std::string> MonkeyProgram::worksheetFiles() const
{
    std::vector<std::string> out;
    std::error_code error;
    // Only the folder's top level is read, so the copies under samples/ are not listed. A folder
    // that cannot be read gives an empty list.
    for (const auto& entry : fs::directory_iterator(dir_, error))
        if (entry.is_regular_file() && ownerOf(entry.path().string()))
            out.push_back(entry.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace vantrel

/*
 * Runs one monkey run and returns its result: runMonkey builds a Monkey for the MonkeyRun and
 * calls go(), which fills a MonkeyOutcome with the actions taken, the time spent, the tally's
 * counts and, on a broken invariant, a report. replayCommand turns a run back into the
 * tests_monkey options that repeat it with the same seed.
 */
#include "monkey/monkey_driver.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <deque>
#include <optional>
#include <sstream>

#include "monkey/monkey_actor.h"
#include "monkey/monkey_checker.h"
#include "monkey/monkey_program.h"
#include "monkey/monkey_records.h"
#include "monkey/monkey_tools.h"

namespace vantrel {

namespace {

// The report shows at most this many of the latest actions; older entries are dropped from the
// front of the log.
constexpr std::size_t kLogKept = 60;

// The run loop: the program, the actor and the checks of one run, and the
// log of its last actions. Each step lets the actor take one turn, starts
// the program anew when the action ended it, and otherwise runs the checks;
// the run stops at its last action or its first broken invariant.
class Monkey {
public:
    // Members are built in declaration order: only_ before program_, and tally_ and program_
    // before checker_ and actor_, which take references to them. The actor's callback hands Open
    // to the checker before the command runs.
    explicit Monkey(const MonkeyRun& run)
        : run_(run), only_(onlyTool(run)), program_(run.seed, only_), checker_(program_, tally_),
          actor_(program_, tally_, run.seed, [this](ToolWindow& w) { checker_.openComing(w); })
    {
        // The checker sees each file dialog before it comes up, so it can take the window as Open
        // left it.
        program_.beforeFileDialog = [this](const FileDialogRequest& r) { checker_.fileDialogComing(r); };
    }

    // The program goes while the actor and the checks it calls are still there.
    ~Monkey() { program_.end(true); }

    MonkeyOutcome go()
    {
        MonkeyOutcome outcome;
        // A name that is neither "tour" nor a tool monkeyToolNamed() knows leaves only_ empty; the
        // run fails before any program starts.
        if (run_.window != "tour" && !only_) {
            outcome.ok = false;
            outcome.failure = "no window named '" + run_.window +
                              "' (wordsearch, crossword, wordscrambler, "
                              "textmaze, codebreaker, textscrambler or tour)";
            return outcome;
        }
        const auto started = std::chrono::steady_clock::now();
        program_.makeFolder();
        startProgram();
        // On a failure the loop breaks with actionNumber_ naming the failed action; a full run of
        // 1000 leaves it at 1001, which the min below brings back to 1000.
        for (actionNumber_ = 1; actionNumber_ <= run_.actions; ++actionNumber_) {
            step();
            if (tally_.failed())
                break;
        }
        outcome.actionsTaken = std::min(actionNumber_, run_.actions);
        outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        outcome.counts = tally_.counts;
        if (tally_.failed()) {
            outcome.ok = false;
            outcome.failure = report();
        }
        program_.end(true);
        program_.removeFolder();
        return outcome;
    }

private:
    static std::optional<ToolKind> onlyTool(const MonkeyRun& run)
    {
        if (run.window == "tour")
            return std::nullopt;
        const MonkeyTool* tool = monkeyToolNamed(run.window);
        return tool ? std::optional<ToolKind>(tool->kind) : std::nullopt;
    }

    void startProgram()
    {
        if (!program_.start())
            tally_.fail("the window's set-up did not run");
        // A fresh program holds no words brought in by an earlier Open.
        checker_.forgetOpenedWords();
    }

    // The platform's records of the action go, after its counts.
    void clearRecords()
    {
        MonkeyPlatform& p = program_.platform();
        p.messages.clear();
        p.fileRequests.clear();
        p.fontPresets.clear();
        p.dialogTitles.clear();
        p.unexpected.clear();
        // The previews and print jobs are counted before their records are cleared.
        tally_.counts["print previews"] += static_cast<long>(p.previewedSheets.size());
        tally_.counts["sheets printed"] += static_cast<long>(p.recordedJobs.size());
        p.recordedJobs.clear();
        p.previewedSheets.clear();
        p.printFileSuggestions.clear();
        p.openChoices.clear();
        // Reset so that a later action's failed-read check does not take this action's save prompt
        // answer.
        p.savePromptYes = false;
        p.beeps = 0;
    }

    void step()
    {
        const MonkeyChecker::Before before = checker_.beginAction();
        const ToolWindow* was = program_.current();
        ActionNotes notes;
        const std::string what = actor_.takeTurn(notes);
        // Passed to the checker before any early return, so the monkey's own writes are never
        // taken for the program's.
        checker_.noteMonkeyWrites(notes);
        log(what);
        if (tally_.failed())
            return;
        // An action that ended the program is followed by a restart instead of the checks.
        if (program_.ends() != before.ends) {
            ++tally_.counts["program ended and restarted"];
            program_.end(false);
            startProgram();
            clearRecords();
            return;
        }
        // Another window in use means Save no longer depends on the words an earlier Open brought
        // in.
        if (program_.current() != was)
            checker_.forgetOpenedWords();
        checker_.check(before, notes);
        clearRecords();
    }

    std::string report() const
    {
        std::ostringstream out;
        out << "seed=" << run_.seed << " actions=" << run_.actions << " window=" << run_.window << ": after action "
            << actionNumber_ << ": " << tally_.failure << "\n";
        MonkeyRun replay = run_;
        // The replay stops at the failed action; report() adds --verbose so every action is
        // printed.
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

    MonkeyRun run_;
    std::optional<ToolKind> only_;
    MonkeyTally tally_;
    MonkeyProgram program_;
    MonkeyChecker checker_;
    MonkeyActor actor_;
    long actionNumber_ = 0;
    std::deque<std::string> log_;
};

}  // namespace

MonkeyOutcome runMonkey(const MonkeyRun& run)
{
    Monkey monkey(run);
    return monkey.go();
}

std::string replayCommand(const MonkeyRun& run)
{
    // Leaves out --verbose; the caller adds it when it wants it.
    return "tests_monkey --window " + run.window + " --seed " + std::to_string(run.seed) + " --actions " +
           std::to_string(run.actions);
}

}  // namespace vantrel

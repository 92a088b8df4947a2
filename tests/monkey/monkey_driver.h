#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace vantrel {

// One run of the monkey: a seeded teacher who uses one tool window (or all
// six and the main menu: "tour") at random, action after action, while the
// driver checks after every action that the program still holds together.
struct MonkeyRun {
    std::string window = "tour";  // a tool as monkeyToolNamed() takes it, or "tour"
    std::uint32_t seed = 1;
    long actions = 1000;
    bool verbose = false;  // print every action as it is taken
};

struct MonkeyOutcome {
    bool ok = true;
    // The broken invariant, the seed, the command that replays the run and
    // the actions that led there.
    std::string failure;
    long actionsTaken = 0;
    double seconds = 0;
    // How often each checked event happened (saves read back, failed reads,
    // switches, puzzles made, ...), so that a run can show what it covered.
    std::map<std::string, long> counts;
};

// Runs the monkey; needs a QApplication. A window that does not exist in
// this build gives a failed outcome that says so.
MonkeyOutcome runMonkey(const MonkeyRun& run);

// The command line that replays a run.
std::string replayCommand(const MonkeyRun& run);

}  // namespace vantrel

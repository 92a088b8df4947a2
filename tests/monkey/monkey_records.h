#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

// A file's size and time of its last write, to tell whether the program
// wrote it since.
using FileStamp = std::pair<std::uintmax_t, std::filesystem::file_time_type>;

// The file's stamp as it stands now.
inline FileStamp stampOf(const std::string& path)
{
    std::error_code error;
    return {std::filesystem::file_size(path, error), std::filesystem::last_write_time(path, error)};
}

// What a run has found so far: how often each checked event happened, and
// the first invariant broken (empty while none is). The actor, the checks
// and the run loop all add to the one tally of their run.
struct MonkeyTally {
    std::map<std::string, long> counts;
    std::string failure;

    // Only the first failure counts: the later ones follow from it.
    void fail(const std::string& what)
    {
        if (failure.empty())
            failure = what;
    }
    bool failed() const { return !failure.empty(); }
};

// What one action did that the checks after it need to know. The actor
// fills a fresh one for every action; the checks read it once the action
// and its making are over.
struct ActionNotes {
    // Save or Save As was chosen as such (not through a prompt).
    bool directSave = false;
    // A tool or the main menu was chosen from a tool window.
    bool switchAttempt = false;
    // The files the action's dialog answers point at that the monkey made
    // itself, and how (a damaged copy of which kind).
    std::map<std::string, std::string> madeFiles;
    // Those files as the monkey left them: not the program's to read back,
    // unless the program writes them again.
    std::map<std::string, FileStamp> monkeyWrites;
};

// How a file an action's Open chose came to be, for the log and the
// failure report.
inline std::string howMade(const std::string& path, const ActionNotes& notes, const std::vector<std::string>& samples)
{
    if (auto made = notes.madeFiles.find(path); made != notes.madeFiles.end())
        return made->second;
    if (std::find(samples.begin(), samples.end(), path) != samples.end())
        return "a test data file";
    std::error_code error;
    return std::filesystem::exists(path, error) ? "written by the program" : "missing";
}

}  // namespace vantrel

// The Crossword Maker on random word lists: 40 seeded sets of 25 different
// dictionary words of 3 to 12 letters, drawn from the system's word list
// (Debian's wamerican, /usr/share/dict/words; the benchmark is skipped
// without it). Each set is made twice from the same seed: by the attempts
// alone, as the maker ran before its further search (best of up to 100), and
// by the maker as it is. Every layout is checked against the placement rules.
//
// Counters: words placed (share of all), sets with every word placed,
// crossings per placed word, filled cells per bounding-box cell, mean and
// longest processor time per make in milliseconds, and layouts that broke a rule.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "core/app_settings.h"
#include "core/random.h"
#include "crossword/crossword_document.h"
#include "crossword/crossword_maker.h"
#include "support/crossword_layout_check.h"

namespace {

using namespace vantrel;
using testing_support::crosswordCrossings;
using testing_support::crosswordDensity;
using testing_support::crosswordLayoutFault;

constexpr int kSets = 40;
constexpr int kWordsPerSet = 25;

// The thread's processor time: the machine may be shared, and wall time then
// counts the other programs too.
double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Words of 3 to 12 small letters a to z: no names, no apostrophes.
std::vector<std::string> dictionary()
{
    std::vector<std::string> words;
    std::ifstream in("/usr/share/dict/words");
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 3 || line.size() > 12)
            continue;
        if (std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            words.push_back(line);
    }
    return words;
}

CrosswordRows randomSet(const std::vector<std::string>& dictionary, std::uint64_t seed)
{
    SeededRandom pick(seed);
    std::vector<std::string> chosen;
    while (static_cast<int>(chosen.size()) < kWordsPerSet) {
        const std::string& word = dictionary[static_cast<std::size_t>(pick.below(static_cast<int>(dictionary.size())))];
        if (std::find(chosen.begin(), chosen.end(), word) == chosen.end())
            chosen.push_back(word);
    }
    CrosswordRows rows{};
    for (std::size_t i = 0; i < chosen.size(); ++i)
        rows[i].word = chosen[i];
    return rows;
}

// The maker's attempts alone: up to 100, the best kept (the latest of equals).
CrosswordPuzzle attemptsOnly(const CrosswordRows& rows, Random& random)
{
    CrosswordPuzzle attempt;
    CrosswordPuzzle best;
    for (int a = 0; a < CrosswordMaker::kMaxAttempts; ++a) {
        CrosswordMaker::makeAttempt(attempt, rows, random);
        if (a == 0 || attempt.placedCount >= best.placedCount)
            best = attempt;
        if (attempt.placedCount == attempt.wordCount)
            return attempt;
    }
    return best;
}

CrosswordPuzzle fullMaker(const CrosswordRows& rows, Random& random)
{
    AppSettings settings;
    CrosswordDocument document(settings);
    document.setUp(rows);
    CrosswordMaker maker(document, random, false);
    maker.run();
    return document.puzzle();
}

template <class Make>
void randomSets(benchmark::State& state, Make make)
{
    const std::vector<std::string> words = dictionary();
    if (words.size() < 1000) {
        state.SkipWithError("no word list at /usr/share/dict/words (apt-get install wamerican)");
        return;
    }
    double placed = 0, total = 0, complete = 0, crossings = 0, density = 0, faults = 0;
    double sumMs = 0, maxMs = 0;
    for (auto _ : state) {
        placed = total = complete = crossings = density = faults = sumMs = maxMs = 0;
        for (int n = 0; n < kSets; ++n) {
            const CrosswordRows rows = randomSet(words, 5000 + static_cast<std::uint64_t>(n));
            SeededRandom random(1 + static_cast<std::uint64_t>(n));
            const double begin = threadMs();
            const CrosswordPuzzle puzzle = make(rows, random);
            const double ms = threadMs() - begin;
            sumMs += ms;
            maxMs = std::max(maxMs, ms);
            placed += puzzle.placedCount;
            total += puzzle.wordCount;
            complete += puzzle.placedCount == puzzle.wordCount ? 1 : 0;
            crossings += crosswordCrossings(puzzle, rows);
            density += crosswordDensity(puzzle);
            faults += crosswordLayoutFault(puzzle, rows).empty() ? 0 : 1;
        }
    }
    state.counters["words_placed"] = placed / total;
    state.counters["sets_complete"] = complete;
    state.counters["crossings_per_word"] = crossings / placed;
    state.counters["density"] = density / kSets;
    state.counters["mean_ms"] = sumMs / kSets;
    state.counters["max_ms"] = maxMs;
    state.counters["rule_faults"] = faults;
}

void BM_CrosswordRandomSetsAttemptsOnly(benchmark::State& state)
{
    randomSets(state, attemptsOnly);
}
BENCHMARK(BM_CrosswordRandomSetsAttemptsOnly)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CrosswordRandomSetsMaker(benchmark::State& state)
{
    randomSets(state, fullMaker);
}
BENCHMARK(BM_CrosswordRandomSetsMaker)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

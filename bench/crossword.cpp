// Crossword Maker runs: a full list of 25 words to the end, and a list whose
// one odd word can never be laid, which takes all 100 attempts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/app_settings.h"
#include "core/random.h"
#include "crossword/crossword_document.h"
#include "crossword/crossword_maker.h"

namespace {

using namespace vantrel;

// 25 words of 3 to 12 letters.
const std::vector<std::string> kWords = {
    "cat",      "dog",       "horse",      "rabbit",  "elephant", "giraffe",   "kangaroo",
    "penguin",  "dolphin",   "crocodile",  "tortoise", "hamster", "leopard",   "squirrel",
    "owl",      "parrot",    "butterfly",  "octopus", "antelope", "chimpanzee", "flamingo",
    "ostrich",  "porcupine", "rhinoceros", "salamanders"};

// Words without a z, and one made of nothing else.
const std::vector<std::string> kOddOneOut = {
    "cat",     "dog",      "horse",     "rabbit",   "elephant", "giraffe",  "kangaroo", "penguin",
    "dolphin", "tortoise", "hamster",   "leopard",  "squirrel", "owl",      "parrot",   "butterfly",
    "octopus", "antelope", "flamingo",  "ostrich",  "porcupine", "mouse",   "beetle",   "spider",
    "zzz"};

CrosswordRows rowsOf(const std::vector<std::string>& words)
{
    CrosswordRows rows{};
    for (std::size_t i = 0; i < words.size() && i < rows.size(); ++i)
        rows[i].word = words[i];
    return rows;
}

void runToTheEnd(benchmark::State& state, const std::vector<std::string>& words)
{
    const CrosswordRows rows = rowsOf(words);
    std::uint64_t seed = 1;
    long attempts = 0;
    for (auto _ : state) {
        AppSettings settings;
        CrosswordDocument document(settings);
        document.setUp(rows);
        SeededRandom random(seed++);
        CrosswordMaker maker(document, random, false);
        maker.run();
        attempts += maker.attemptCount();
        benchmark::DoNotOptimize(document.puzzle().grid.data());
    }
    state.counters["attempts"] =
        benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
}

void BM_CrosswordTwentyFiveWords(benchmark::State& state)
{
    runToTheEnd(state, kWords);
}
BENCHMARK(BM_CrosswordTwentyFiveWords)->Unit(benchmark::kMillisecond);

void BM_CrosswordHundredAttempts(benchmark::State& state)
{
    runToTheEnd(state, kOddOneOut);
}
BENCHMARK(BM_CrosswordHundredAttempts)->Unit(benchmark::kMillisecond);

}  // namespace

// Scramble All Words on a full list of 25 words, ten of which hold runs that
// can never change ("X-ray", "aa", "T-shirt"): those runs are kept at once
// instead of being reshuffled until a time limit runs out.
#include <benchmark/benchmark.h>

#include "core/app_settings.h"
#include "core/random.h"
#include "wordscrambler/wordscrambler_document.h"

namespace {

const char* const kWords[vantrel::kScramblerRowCount] = {
    "X-ray",        "aa",        "T-shirt",   "U-turn",    "A-frame",   "zz",         "e-mail",
    "X-ray vision", "ooo",       "T-bone",    "elephant",  "giraffe",   "top-secret", "St. Ives",
    "crocodile",    "butterfly", "pineapple", "chocolate", "Mr. Brown", "mountain",   "rhinoceros",
    "sandwich",     "umbrella",  "volcano",   "watermelon"};

void BM_ScrambleAllWordsWithUnchangeableRuns(benchmark::State& state)
{
    vantrel::AppSettings settings;
    vantrel::WordScramblerDocument document(settings);
    document.setUp();
    for (int i = 0; i < vantrel::kScramblerRowCount; ++i)
        document.editWord(i, kWords[i]);
    vantrel::SeededRandom random(5);
    for (auto _ : state) {
        document.scrambleAllWords(random);
        benchmark::DoNotOptimize(document.rows());
    }
}
BENCHMARK(BM_ScrambleAllWordsWithUnchangeableRuns)->Unit(benchmark::kMicrosecond);

}  // namespace

// Making a full wordsearch: 25 words of 3 to 12 letters on 20 x 20, all eight
// directions and distracters, run from the sort to the last fill letter.
#include <benchmark/benchmark.h>

#include "core/app_settings.h"
#include "core/random.h"
#include "wordsearch/wordsearch_document.h"
#include "wordsearch/wordsearch_generator.h"

namespace {

const char* const kWords[25] = {
    "CAT",      "DOG",       "HORSE",     "ELEPHANT",    "GIRAFFE",    "ZEBRA",      "LION",   "TIGER",    "PENGUIN",
    "KANGAROO", "CROCODILE", "BUTTERFLY", "CATERPILLAR", "HEDGEHOG",   "SQUIRREL",   "RABBIT", "TORTOISE", "DOLPHIN",
    "OCTOPUS",  "FLAMINGO",  "PORCUPINE", "ALLIGATOR",   "CHIMPANZEE", "RHINOCEROS", "ANT"};

// One 20 x 20 making in all eight directions of `words`, over and over.
// range(0): 1 with distracters (the target case), 0 without, for comparison.
void makeWordsearch20x20(benchmark::State& state, const char* const (&words)[25])
{
    vantrel::AppSettings app;
    vantrel::WordsearchDocument doc(app);
    for (int i = 0; i < 25; ++i)
        doc.setWord(i, words[i]);
    doc.setUp();
    doc.settings().size = 20;
    doc.settings().directions = 11111111;
    app.distracters = state.range(0) != 0;
    vantrel::SeededRandom random(1);
    int fitted = 0;
    for (auto _ : state) {
        auto run = doc.startMaking(random);
        run->runToEnd();
        fitted += run->fittedCount();
        benchmark::DoNotOptimize(doc.puzzle().grid.data());
    }
    state.counters["fitted"] = benchmark::Counter(fitted, benchmark::Counter::kAvgIterations);
}

void BM_MakeWordsearch20x20AllDirections(benchmark::State& state)
{
    makeWordsearch20x20(state, kWords);
}
BENCHMARK(BM_MakeWordsearch20x20AllDirections)->ArgName("distracters")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The same making over a Greek list: every word goes through the Unicode case
// tables and the fill draws from the Greek alphabet.
const char* const kGreekWords[25] = {"γάτα",        "σκύλος",     "άλογο",     "ελέφαντας",     "καμηλοπάρδαλη",
                                     "ζέβρα",       "λιοντάρι",   "τίγρη",     "πιγκουίνος",    "καγκουρό",
                                     "κροκόδειλος", "πεταλούδα",  "κάμπια",    "σκαντζόχοιρος", "σκίουρος",
                                     "κουνέλι",     "χελώνα",     "δελφίνι",   "χταπόδι",       "φλαμίνγκο",
                                     "ρινόκερος",   "αλιγάτορας", "χιμπατζής", "ιπποπόταμος",   "μυρμήγκι"};

void BM_MakeGreekWordsearch20x20AllDirections(benchmark::State& state)
{
    makeWordsearch20x20(state, kGreekWords);
}
BENCHMARK(BM_MakeGreekWordsearch20x20AllDirections)
    ->ArgName("distracters")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// Letter scrambling of a 2,000-character passage of short sentences holding
// twenty runs that can never change ("ll", "zz", one letter before a hyphen).
// Each such run is kept at once, so the whole scramble stays far below the
// time a user would notice.
#include <benchmark/benchmark.h>

#include <string>

#include "core/random.h"
#include "textscrambler/textscrambler_scramble.h"

namespace {

std::string passage()
{
    // Every sentence holds exactly one unchangeable run.
    const char* sentences[] = {
        "The ll stays here. ",
        "We saw an x-ray today. ",
        "A zz sound is fun. ",
        "Send me an e-mail now. ",
    };
    std::string text;
    int runs = 0;
    for (int i = 0; runs < 20; ++i, ++runs)
        text += sentences[i % 4];
    const std::string filler = "Cats nap in warm sunny spots. ";
    while (text.size() + filler.size() <= 2000)
        text += filler;
    text.resize(2000, ' ');
    text.back() = '.';
    return text;
}

void BM_ScrambleLettersWithUnchangeableRuns(benchmark::State& state)
{
    const std::string text = passage();
    vantrel::SeededRandom random(42);
    vantrel::TextScrambler scrambler(random);
    for (auto _ : state) {
        vantrel::ScrambleResult result = scrambler.scrambleText(text, vantrel::ScrambleStyle::ScrambleLetters);
        benchmark::DoNotOptimize(result.scrambledText.data());
        if (!result.ok)
            state.SkipWithError("the passage was refused");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ScrambleLettersWithUnchangeableRuns)->Unit(benchmark::kMicrosecond);

}  // namespace

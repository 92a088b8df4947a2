// The Text Maze maker run to its end: a Spaced run that cannot succeed and so
// makes all 1000 attempts, and a Compact run that succeeds.
#include <benchmark/benchmark.h>

#include "core/random.h"
#include "textmaze/textmaze_maker.h"

namespace {

// Builds a string of `count` letters cycling through a to z, so 28 gives
// "abcdefghijklmnopqrstuvwxyzab".
std::string letters(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += static_cast<char>('a' + i % 26);
    return text;
}

void runToEnd(benchmark::State& state, bool spaced, int letterCount, vantrel::StepStatus expected)
{
    const std::string text = letters(letterCount);
    // The seed goes up by one each iteration, so every run draws from a different random stream,
    // starting at 1.
    std::uint64_t seed = 1;
    double attempts = 0;
    double runs = 0;
    for (auto _ : state) {
        vantrel::SeededRandom random(seed++);
        vantrel::MazeGrid grid;
        vantrel::MazeMaker maker(grid, text, 20, 20, spaced, random);
        // step() is called until it stops reporting Running; the empty body is deliberate, since
        // each step does the work.
        while (maker.step() == vantrel::StepStatus::Running) {
        }
        if (maker.status() != expected)
            state.SkipWithError("the run did not end as expected");
        attempts += maker.attemptCount();
        runs += 1;
        benchmark::DoNotOptimize(grid);
    }
    // Reports the mean number of attempts per run across all iterations.
    state.counters["attempts"] = attempts / runs;
}

void BM_SpacedFailure300Letters(benchmark::State& state)
{
    runToEnd(state, true, 300, vantrel::StepStatus::Failed);
}

void BM_CompactSuccess150Letters(benchmark::State& state)
{
    runToEnd(state, false, 150, vantrel::StepStatus::Finished);
}

}  // namespace

BENCHMARK(BM_SpacedFailure300Letters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompactSuccess150Letters)->Unit(benchmark::kMillisecond);

// Code Breaker: making a puzzle, reading its file and laying out its outputs
// for a long passage (about 20 000 characters, some 250 printed lines).
#include <benchmark/benchmark.h>

#include "codebreaker/codebreaker_document.h"
#include "codebreaker/codebreaker_file.h"
#include "codebreaker/codebreaker_output.h"
#include "core/recording_surface.h"

namespace {

using namespace vantrel;

std::string passage()
{
    std::string text;
    // Each of the 200 copies ends in a carriage return and line feed, so that line ending runs
    // through the whole passage.
    for (int i = 0; i < 200; ++i)
        text += "Les \xE9l\xE8ves lisent: the quick brown fox jumps over the lazy dog, na\xEFve Stra\xDF"
                "e!\r\n";
    return text;
}

void BM_MakePuzzle(benchmark::State& state)
{
    AppSettings app;
    CodeBreakerDocument doc(app);
    doc.setUp(passage());
    // Seeded once before the loop, so each iteration keeps drawing from the same generator rather
    // than restarting from seed 1.
    SeededRandom random(1);
    for (auto _ : state) {
        doc.makePuzzle(random);
        // Touching the coded text keeps the puzzle's work from being optimised away.
        benchmark::DoNotOptimize(doc.codedText().data());
    }
}
BENCHMARK(BM_MakePuzzle);

void BM_RandomKey(benchmark::State& state)
{
    SeededRandom random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(makeRandomKey(CodeWhat::AllLetters, true, random));
}
BENCHMARK(BM_RandomKey);

void BM_ReadFile(benchmark::State& state)
{
    AppSettings app;
    CodeBreakerDocument doc(app);
    doc.setUp(passage());
    SeededRandom random(1);
    doc.makePuzzle(random);
    // The file is written once before timing, so the loop times only readCodeFile, each time into
    // a new document with its own settings.
    const std::string bytes = writeCodeFile(doc);
    for (auto _ : state) {
        AppSettings app2;
        CodeBreakerDocument doc2(app2);
        benchmark::DoNotOptimize(readCodeFile(bytes, doc2));
    }
}
BENCHMARK(BM_ReadFile);

void BM_WorksheetAndCopy(benchmark::State& state)
{
    AppSettings app;
    app.caseMode = 1;
    CodeBreakerDocument doc(app);
    doc.setUp(passage());
    SeededRandom random(1);
    doc.makePuzzle(random);
    doc.acceptPrintChoices(true, true);
    for (auto _ : state) {
        // A new surface each iteration keeps the recording from growing across iterations; the
        // worksheet and answer bodies both land on this one.
        RecordingSurface surface;
        printCodeWorksheetBody(surface, doc);
        printCodeAnswerBody(surface, doc);
        benchmark::DoNotOptimize(copyPuzzleText(doc).size());
    }
}
BENCHMARK(BM_WorksheetAndCopy)->Unit(benchmark::kMillisecond);

}  // namespace

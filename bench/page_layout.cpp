// The wrapped-text printer on a long passage, numbered and double spaced.
#include <benchmark/benchmark.h>

#include "core/page_layout.h"
#include "core/recording_surface.h"

namespace {

void BM_PrintWrappedPassage(benchmark::State& state)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "The quick brown fox jumps over the lazy dog near the riverbank.\r\n";
    vantrel::WrapOptions options;
    options.lineStart = 1600;
    options.numberLines = true;
    options.extraLines = 1;
    for (auto _ : state) {
        // A new surface each iteration keeps earlier recorded text out of the count.
        vantrel::RecordingSurface surface;
        // The surface starts at the same x as options.lineStart, so the first line begins where
        // wrapped lines do.
        surface.setX(1600);
        vantrel::printWrapped(surface, text, options);
        benchmark::DoNotOptimize(surface.texts().size());
    }
}
BENCHMARK(BM_PrintWrappedPassage);

}  // namespace

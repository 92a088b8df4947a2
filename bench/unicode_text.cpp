// The Unicode work on the longest text a text tool takes (32,000 characters):
// checking it (UTF-8, NFC, one code point per letter, the scripts), then
// changing its case as a text and as cells. The passage mixes Polish, Czech,
// Turkish, German, Greek and Russian sentences; the decomposed variant has
// every accent typed apart from its letter, so NFC has work to do.
#include <benchmark/benchmark.h>

#include <string>

#include "core/input_rules.h"
#include "core/unicode_text.h"

namespace {

std::u32string passage(bool decomposed)
{
    const char32_t* sentences[] = {
        U"Zażółć gęślą jaźń, powiedział kot. ", U"Příliš žluťoučký kůň úpěl ďábelské ódy. ",
        U"Işık ağacın altında İzmir'e baktı. ", U"Die Straße über dem Fluss ist groß. ",
        U"Η γλώσσα μας είναι ωραία τον Μάιο. ", U"Съешь же ещё этих мягких булок. ",
    };
    std::u32string text;
    for (int i = 0; text.size() < vantrel::kTextBoxLimit; ++i)
        text += sentences[i % 6];
    text.resize(vantrel::kTextBoxLimit);
    if (!decomposed)
        return text;
    // ż, ó, ł ... typed as a letter and a combining accent where Unicode has
    // such a form: a few of each language's letters are enough to make
    // every sentence need normalising.
    std::u32string out;
    for (char32_t c : text) {
        switch (c) {
        case U'ż':
            out += U"z\u0307";
            break;
        case U'ó':
            out += U"o\u0301";
            break;
        case U'ř':
            out += U"r\u030C";
            break;
        case U'ğ':
            out += U"g\u0306";
            break;
        case U'ü':
            out += U"u\u0308";
            break;
        case U'ώ':
            out += U"\u03C9\u0301";
            break;
        case U'ё':
            out += U"\u0435\u0308";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void BM_CheckText(benchmark::State& state)
{
    const std::string text = vantrel::encodeUtf8(passage(state.range(0) != 0));
    for (auto _ : state) {
        vantrel::CheckedText checked = vantrel::checkText(text);
        benchmark::DoNotOptimize(checked.codePoints.data());
        if (!checked.ok() || checked.codePoints.size() != vantrel::kTextBoxLimit)
            state.SkipWithError("the passage was refused");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(vantrel::kTextBoxLimit));
}
BENCHMARK(BM_CheckText)->Arg(0)->Arg(1)->ArgName("decomposed")->Unit(benchmark::kMicrosecond);

void BM_UpperAndLowerText(benchmark::State& state)
{
    const std::string text = vantrel::encodeUtf8(passage(false));
    for (auto _ : state) {
        std::string upper = vantrel::upperText(text, vantrel::CaseLanguage::Turkish);
        std::string lower = vantrel::lowerText(upper, vantrel::CaseLanguage::Turkish);
        benchmark::DoNotOptimize(lower.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(vantrel::kTextBoxLimit));
}
BENCHMARK(BM_UpperAndLowerText)->Unit(benchmark::kMicrosecond);

// The whole passage as one run of cells. With a ǰ at its end (a letter with
// no one-letter capital) the mapping of the whole run changes its length, so
// the slow path maps it word by word.
void BM_UpperCells(benchmark::State& state)
{
    std::u32string cells = passage(false);
    if (state.range(0) != 0)
        cells.back() = U'ǰ';
    for (auto _ : state) {
        std::u32string upper = vantrel::upperCells(cells, vantrel::CaseLanguage::General);
        benchmark::DoNotOptimize(upper.data());
        if (upper.size() != cells.size())
            state.SkipWithError("a cell was lost");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(cells.size()));
}
BENCHMARK(BM_UpperCells)->Arg(0)->Arg(1)->ArgName("word_by_word")->Unit(benchmark::kMicrosecond);

}  // namespace

#pragma once

#include <string>
#include <vector>

#include "core/app_settings.h"
#include "core/random.h"
#include "wordsearch/wordsearch_document.h"
#include "wordsearch/wordsearch_generator.h"

namespace vantrel::test {

// The draw that makes Random::below(n) give k.
inline double drawFor(int k, int n)
{
    return (k + 0.5) / n;
}

// Always the same draw, counting how many were asked for.
class ConstantRandom : public Random {
public:
    explicit ConstantRandom(double value = 0.0) : value_(value) {}
    double next() override
    {
        ++calls;
        return value_;
    }
    long calls = 0;

private:
    double value_;
};

// A document with the given words in rows 0, 1, 2 ...
struct WordsearchFixture {
    AppSettings app;
    WordsearchDocument doc{app};

    explicit WordsearchFixture(const std::vector<std::string>& words = {}, std::int16_t size = 20,
                               std::int32_t directions = 1111)
    {
        for (std::size_t i = 0; i < words.size(); ++i)
            doc.setWord(static_cast<int>(i), words[i]);
        doc.setUp();
        doc.settings().size = size;
        doc.settings().directions = directions;
    }

    StepStatus make(Random& random)
    {
        auto run = doc.startMaking(random);
        return run ? run->runToEnd() : StepStatus::Cancelled;
    }

    int cells() const { return doc.settings().size * doc.settings().size; }
    int code(int row, int col) const
    {
        return doc.puzzle().grid[static_cast<std::size_t>(row * doc.settings().size + col)];
    }
    int mark(int row, int col) const
    {
        return doc.puzzle().marks[static_cast<std::size_t>(row * doc.settings().size + col)];
    }
};

}  // namespace vantrel::test

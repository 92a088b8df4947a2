#pragma once

#include <cstdint>
#include <vector>

namespace vantrel {

// A uniform source of doubles in [0, 1). Generators take one by reference so
// that the program can seed it from the clock, the CLI from --seed, and tests
// can script the exact draws.
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;

    // int(next() * n): a whole number in 0 .. n - 1 for n > 0.
    int below(int n) { return static_cast<int>(next() * n); }
};

// A repeatable generator: xoshiro256** over a state spread from the seed by
// splitmix64. It is small and fast, which matters because a wordsearch with
// distracters draws some twenty thousand numbers.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) { reseed(seed); }
    double next() final;
    void reseed(std::uint64_t seed);

private:
    std::uint64_t state_[4] = {};
};

// Seeded from the clock, as the program does.
class ClockRandom : public SeededRandom {
public:
    ClockRandom();
};

// Returns the given draws in order, for tests. Running out of draws is a test
// failure: it throws std::out_of_range.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}
    double next() override;
    std::size_t used() const { return next_; }
    std::size_t remaining() const { return draws_.size() - next_; }

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
};

}  // namespace vantrel

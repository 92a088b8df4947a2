/*
 * Implements the seeded, clock-seeded and scripted sources of doubles. SeededRandom keeps four
 * 64-bit words of state: reseed fills them, and each next() reads one of them and then moves all
 * four on.
 */
#include "core/random.h"

#include <chrono>
#include <stdexcept>

namespace vantrel {

namespace {

std::uint64_t rotl(std::uint64_t x, int k)
{
    // Rotation left; the callers pass k as 7 and 45.
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void SeededRandom::reseed(std::uint64_t seed)
{
    // Each word is the next splitmix64 output, from a seed advanced once per word, so the four
    // words differ even for neighbouring seeds.
    for (auto& word : state_) {
        seed += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        word = z ^ (z >> 31);
    }
}

double SeededRandom::next()
{
    // The result comes from state_[1] as it was before this draw; the lines below only prepare the
    // next one.
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    // 53 random bits scaled into [0, 1).
    return static_cast<double>(result >> 11) * 0x1.0p-53;
}

ClockRandom::ClockRandom()
    : SeededRandom(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

double ScriptedRandom::next()
{
    if (next_ >= draws_.size())
        throw std::out_of_range("scripted random draws exhausted");
    return draws_[next_++];
}

}  // namespace vantrel

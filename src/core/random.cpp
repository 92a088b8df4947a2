#include "core/random.h"

#include <chrono>
#include <stdexcept>

namespace vantrel {

double SeededRandom::next()
{
    // 53 random bits scaled into [0, 1).
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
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

/*
 * Steps a 64-bit state and derives bounded integers and fractions from it.
 */
#include "platform/base/random.h"

#include <algorithm>
#include <random>

namespace pf {

uint64_t Random::freshSeed() {
    std::random_device device;
    return uint64_t{device()} << 32 | device();
}

// SplitMix64.
uint64_t Random::next() {
    uint64_t value = _state += 0x9E3779B97F4A7C15;
    value = (value ^ value >> 30) * 0xBF58476D1CE4E5B9;
    value = (value ^ value >> 27) * 0x94D049BB133111EB;
    return value ^ value >> 31;
}

int Random::between(int first, int second) {
    const int64_t low = std::min(first, second);
    // Worked out in 64 bits, so even the full range of int does not overflow. For 5 and 2, `low`
    // is 2 and `count` 4, giving 2 to 5.
    const auto count = static_cast<uint64_t>(std::max(first, second) - low + 1);
    return static_cast<int>(low + static_cast<int64_t>(next() % count));
}

double Random::unit() {
    // Keeps 53 bits, which a double holds exactly, so the result cannot round up to 1.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

}  // namespace pf

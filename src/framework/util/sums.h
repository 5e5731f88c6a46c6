// Sums of numbers that a server sends: they hold at the type's bounds rather than wrap before they are shown.
#pragma once

#include <concepts>
#include <limits>

namespace fw {

/// `a + b`, or the type's largest or smallest value where the sum does not fit.
template <std::integral Integer>
constexpr Integer saturatingAdd(Integer a, Integer b) {
    Integer sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

}  // namespace fw

/*
 * Adds in 64 bits, where two ints cannot overflow, then clamps: 2147483647 + 1 stays 2147483647.
 */
#include "framework/util/counts.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fw {

int addSaturating(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace fw

// The game's random generator: one seed gives the same numbers on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace pf {

class Random {
public:
    explicit Random(uint64_t seed = 1) : _state(seed) {}

    /// A seed that differs from run to run.
    static uint64_t freshSeed();

    uint64_t next();
    /// A whole number from one bound to the other, both included, given in either order.
    int between(int first, int second);
    /// From 0 up to, but not including, 1.
    double unit();

    template <class List>
    void shuffle(List& list) {
        for (size_t count = list.size(); count > 1; --count) std::swap(list[count - 1], list[next() % count]);
    }

private:
    uint64_t _state;
};

}  // namespace pf

// What the process holds at one moment, so that a long run can show that it gives back what it takes.
#pragma once

#include <cstddef>
#include <string>

namespace test {

struct LiveObjects {
    int nodes = 0;
    int bindings = 0;  ///< Every registered callback: bindings, event and message handlers.
    int timers = 0;
    std::size_t heapBytes = 0;      ///< Allocated and not yet freed.
    std::size_t residentBytes = 0;  ///< In memory, as the system counts it.

    static LiveObjects now();

    /// Whether the resident figure follows the heap. Under the address sanitizer it does only with
    /// ASAN_OPTIONS=quarantine_size_mb=0: otherwise freed memory is held back for a while to catch late uses.
    static bool residentFollowsHeap();

    std::string describe() const;
};

}  // namespace test

/*
 * Takes a snapshot of live engine objects and process memory and puts it into words. Object counts
 * come from the engine's and the framework's own counters, memory from the allocator and the
 * system. A build with the address sanitizer replaces the allocator, so the heap is then asked of
 * the sanitizer.
 */
#include "support/live_objects.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

#include "framework/live_counts.h"
#include "platform/nodes/node.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STARMIST_ADDRESS_SANITIZER 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace test {
namespace {

std::size_t heapInUse() {
#ifdef STARMIST_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto info = mallinfo2();
    // Large blocks are mapped outside the arenas and counted apart, so both figures are needed.
    return info.uordblks + info.hblkhd;
#endif
}

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    // The file counts in pages, and the total size comes first: it is read only to reach the
    // resident figure. If reading fails, the answer is 0.
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

LiveObjects LiveObjects::now() {
    return {.nodes = pf::Node::liveCount(),
            .bindings = fw::liveSubscriptionCount(),
            .timers = fw::liveTimerCount(),
            .heapBytes = heapInUse(),
            .residentBytes = test::residentBytes()};
}

bool LiveObjects::residentFollowsHeap() {
#ifdef STARMIST_ADDRESS_SANITIZER
    const char* options = std::getenv("ASAN_OPTIONS");
    return options && std::string_view(options).find("quarantine_size_mb=0") != std::string_view::npos;
#else
    return true;
#endif
}

std::string LiveObjects::describe() const {
    return fmt::format("{} nodes, {} bindings, {} timers, {:.1f} MB of heap, {:.1f} MB resident", nodes, bindings,
                       timers, heapBytes / 1e6, residentBytes / 1e6);
}

}  // namespace test

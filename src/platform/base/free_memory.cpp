#include "platform/base/free_memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pf {
namespace {

/// Every thread takes its blocks from the one heap of the process, set as the program is loaded, before any thread
/// starts. The C library would give each thread that allocates at the same time as another a heap of its own; the
/// threads that decode pictures come and go, each left heap keeps pages that it once used, and a second round of
/// the same play held more than the first.
[[maybe_unused]] const bool ONE_HEAP = [] {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
    return true;
}();

}  // namespace

void mapLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LARGE_BLOCK));
#endif
}

void returnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace pf

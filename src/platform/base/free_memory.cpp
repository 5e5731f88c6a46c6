#include "platform/base/free_memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pf {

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

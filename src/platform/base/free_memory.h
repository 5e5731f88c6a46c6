// Handing freed memory back to the system, so that the resident size falls once large pictures have gone.
#pragma once

#include <cstddef>

namespace pf {

/// Blocks of at least this size are mapped on their own, and unmapped when freed.
inline constexpr std::size_t LARGE_BLOCK = 1 << 20;

/// Has every later block of `LARGE_BLOCK` or more mapped apart: decoded pictures and the driver's copies of textures
/// then give their memory back as they go, where the C library would otherwise keep it among smaller blocks.
void mapLargeBlocksApart();
/// The C library keeps the pages of freed blocks for later; this gives back those that are wholly free.
void returnFreePages();

}  // namespace pf

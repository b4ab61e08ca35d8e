#pragma once

#include <malloc.h>

namespace desktop {

/// Pictures come and go by the megabyte with every level. Left to itself the allocator starts to keep such
/// blocks, in every thread that has decoded one, and the game ends up several times its size.
inline void returnLargeBlocksToTheSystem() {
  constexpr int largeBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, largeBlock);
  mallopt(M_ARENA_MAX, 1);
}

}  // namespace desktop

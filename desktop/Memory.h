#pragma once

#include <malloc.h>

namespace desktop {

/// Pictures come and go by the megabyte with every level. Left to itself the allocator starts to keep such
/// blocks, and a heap for every thread that decodes, and the game ends up several times its size.
inline void returnLargeBlocksToTheSystem() {
  constexpr int kibibyte = 1024;
  mallopt(M_MMAP_THRESHOLD, 128 * kibibyte);
  mallopt(M_TRIM_THRESHOLD, 1024 * kibibyte);
  mallopt(M_ARENA_MAX, 1);
}

}  // namespace desktop

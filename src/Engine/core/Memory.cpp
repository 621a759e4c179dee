/*
 * Reads and tunes glibc's malloc; under AddressSanitizer the figure comes from the sanitizer and
 * the tuning calls do nothing.
 */
#include "Engine/core/Memory.h"

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMO_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LUMO_ASAN 1
#endif

#if defined(LUMO_ASAN)
#include <sanitizer/allocator_interface.h>
#endif

namespace engine {

int64_t HeapBytesInUse() {
#if defined(LUMO_ASAN)
  // The sanitizer's allocator replaces the C library's, whose statistics then stay empty.
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  struct mallinfo2 info = mallinfo2();
  // Blocks mapped directly from the system are counted apart from those in the arenas, so both are
  // added.
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
#endif
}

void ReturnLargeBlocksToTheSystem() {
#if !defined(LUMO_ASAN)
  constexpr int kLargeBlock = 1 << 20;
  // Setting a threshold by hand also stops glibc from adjusting it.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 4 * kLargeBlock);
#endif
}

void ReturnFreePages() {
#if !defined(LUMO_ASAN)
  malloc_trim(0);
#endif
}

}  // namespace engine

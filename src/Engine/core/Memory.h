#pragma once

// What the process's own allocations take, for developer read-outs.

#include <cstdint>

namespace engine {

// Bytes currently allocated on the heap and not yet freed.
int64_t HeapBytesInUse();

}  // namespace engine

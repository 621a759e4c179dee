#pragma once

// What the process's own allocations take, for developer read-outs.

#include <cstdint>

namespace engine {

// Bytes currently allocated on the heap and not yet freed.
int64_t HeapBytesInUse();

// Large blocks (a picture being decoded or uploaded) come from the system and go back to it when freed, instead
// of the heap raising its threshold for them after the first one and keeping each freed one resident.
void ReturnLargeBlocksToTheSystem();

}  // namespace engine

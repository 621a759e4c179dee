#pragma once

// What the process's own allocations take, for developer read-outs.

#include <cstdint>

namespace engine {

// Bytes currently allocated on the heap and not yet freed.
int64_t HeapBytesInUse();

// Large blocks (a picture being decoded or uploaded) come from the system and go back to it when freed, instead
// of the heap raising its threshold for them after the first one and keeping each freed one resident.
void ReturnLargeBlocksToTheSystem();

// Gives the system back the free pages inside the heap, which it keeps otherwise: what a closed window or a left
// scene freed leaves holes that trimming at the top of the heap never reaches. Walks the heap's free lists.
void ReturnFreePages();

}  // namespace engine

/*
 * Checks that HeapBytesInUse grows by at least a large block's size while it lives, and falls back
 * once it is freed.
 */
#include "Engine/core/Memory.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

TEST(MemoryTest, HeapBytesInUseFollowAllocations) {
  constexpr int64_t kBlock = 8 << 20;
  int64_t before = HeapBytesInUse();
  auto block = std::make_unique<char[]>(kBlock);
  block[kBlock - 1] = 1;
  EXPECT_GE(HeapBytesInUse() - before, kBlock);
  block.reset();
  EXPECT_LT(HeapBytesInUse() - before, kBlock);
}

}  // namespace
}  // namespace engine

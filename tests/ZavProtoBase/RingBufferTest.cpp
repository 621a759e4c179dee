/*
 * Checks a byte ring that either has a fixed size or grows when a push does not fit. The tests
 * push counted byte runs and fetch them back, so lost, repeated or reordered bytes show up in the
 * comparison. One byte of the storage always stays free, which enters into each size below.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "ZavProtoBase/BLogger.h"
#include "ZavProtoBase/RingBuffer.h"

namespace {

std::vector<uint8_t> Seq(int n, uint8_t from = 1) {
  std::vector<uint8_t> v(static_cast<size_t>(n));
  std::iota(v.begin(), v.end(), from);
  return v;
}

std::vector<uint8_t> FetchAll(RingBuffer& ring, int n) {
  std::vector<uint8_t> out(static_cast<size_t>(n));
  // Cuts the result to the number of bytes really fetched, so asking for more than the ring holds
  // is fine.
  out.resize(static_cast<size_t>(ring.FetchData(out.data(), 0, n)));
  return out;
}

}  // namespace

TEST(RingBuffer, KeepsOneByteFree) {
  RingBuffer ring(8, false);
  EXPECT_TRUE(ring.PushData(Seq(7).data(), 0, 7));
  EXPECT_EQ(ring.GetDataLen(), 7);
  EXPECT_FALSE(ring.PushData(Seq(1).data(), 0, 1));
  EXPECT_EQ(FetchAll(ring, 10), Seq(7));
  EXPECT_FALSE(ring.Init(0, false));
}

TEST(RingBuffer, WrapsAround) {
  RingBuffer ring(8, false);
  ring.PushData(Seq(5).data(), 0, 5);
  EXPECT_EQ(FetchAll(ring, 3), Seq(3));
  // Bytes 4 and 5 remain, and the five new ones run past the end of the storage to its start.
  // Together they read 4 to 10.
  ring.PushData(Seq(5, 6).data(), 0, 5);
  EXPECT_EQ(ring.GetDataLen(), 7);
  EXPECT_EQ(FetchAll(ring, 10), Seq(7, 4));
  EXPECT_EQ(FetchAll(ring, 10), std::vector<uint8_t>{});
}

TEST(RingBuffer, GrowsToAMultipleOfItsSize) {
  struct Case {
    int held, added, size;
  };
  // Holding 7 and adding 9 needs 17 with the free byte, so the size becomes 24; 4 and 4 need 9,
  // which gives 16.
  for (const auto& c : std::vector<Case>{{7, 9, 24}, {4, 4, 16}}) {
    RingBuffer ring(8, true);
    ring.PushData(Seq(3).data(), 0, 3);
    FetchAll(ring, 3);  // the data now starts mid-storage
    ring.PushData(Seq(c.held).data(), 0, c.held);
    EXPECT_TRUE(ring.PushData(Seq(c.added, uint8_t(c.held + 1)).data(), 0, c.added));
    EXPECT_EQ(ring.GetMaxSize(), c.size);
    EXPECT_EQ(FetchAll(ring, 100), Seq(c.held + c.added));
  }
}

TEST(RingBuffer, ClearKeepsTheGrownSize) {
  RingBuffer ring(8, true);
  ring.PushData(Seq(20).data(), 0, 20);
  ring.Clear();
  EXPECT_EQ(ring.GetDataLen(), 0);
  EXPECT_EQ(ring.GetMaxSize(), 24);
}

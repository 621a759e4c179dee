/*
 * Checks the byte images that the write buffer produces and how the read buffer takes them back.
 * Both keep a position that successful calls move forward, and most calls return 0 or a negative
 * PbError code. A read that runs short is the exception to watch: for numbers it still returns 0
 * and is noticed through ranShort. Strings carry a length that counts their closing zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ZavProtoBase/PbBuf.h"

namespace {

std::vector<uint8_t> Written(const PbWriteBuf& w) { return {w.used().begin(), w.used().end()}; }

}  // namespace

TEST(PbBuf, NumbersAreBigEndian) {
  PbWriteBuf w(32);
  EXPECT_EQ(w.writeUInt16(0x0102), 0);
  EXPECT_EQ(w.writeInt32(-2), 0);
  EXPECT_EQ(w.writeUInt64(0x0102030405060708ull), 0);
  EXPECT_EQ(w.writeFloat(1.0f), 0);
  // The value -2 is written in two's complement as FF FF FF FE, and 1.0f by its IEEE bits 3F 80 00
  // 00.
  EXPECT_EQ(Written(w), (std::vector<uint8_t>{1, 2, 0xFF, 0xFF, 0xFF, 0xFE, 1, 2, 3, 4, 5, 6, 7, 8, 0x3F, 0x80, 0, 0}));

  PbReadBuf r(w.used());
  uint16_t a = 0;
  int32_t b = 0;
  uint64_t c = 0;
  float f = 0;
  EXPECT_EQ(r.readUInt16(a) | r.readInt32(b) | r.readUInt64(c) | r.readFloat(f), 0);
  EXPECT_EQ(a, 0x0102);
  EXPECT_EQ(b, -2);
  EXPECT_EQ(c, 0x0102030405060708ull);
  EXPECT_EQ(f, 1.0f);
  EXPECT_FALSE(r.ranShort());
}

TEST(PbBuf, WritesReportRoomAndMissingArray) {
  PbWriteBuf none;
  EXPECT_EQ(none.writeInt32(1), PbError::PB_ERR_ARG_IS_NULL);
  PbWriteBuf w(3);
  EXPECT_EQ(w.writeInt32(1), PbError::PB_ERR_WRITE_BUFF_INSUFFIX);
  EXPECT_EQ(w.getUsedSize(), 0);
  // Reserving takes the room: after these 3 bytes nothing is left, so one more byte fails while
  // zero bytes still pass.
  EXPECT_EQ(w.reserve(3), 0);
  EXPECT_EQ(w.reserve(0), 0);
  EXPECT_EQ(w.reserve(1), PbError::PB_ERR_WRITE_BUFF_INSUFFIX);
  // With a position given, the value goes there and not to the end. At 2 it would need bytes 2 and
  // 3 of a 3-byte array; at 1 it fits, even though all room is used.
  EXPECT_EQ(w.writeUInt16(7, 2), PbError::PB_ERR_WRITE_BUFF_INSUFFIX);
  EXPECT_EQ(w.writeUInt16(0x0A0B, 1), 0);
  EXPECT_EQ(w.getBeginPtr()[1], 0x0A);
}

TEST(PbBuf, ShortReadGivesZeroAndKeepsPosition) {
  const uint8_t bytes[] = {9, 8, 7};
  PbReadBuf r(bytes, 3);
  int32_t v = 5;
  EXPECT_EQ(r.readInt32(v), 0);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(r.getUsedSize(), 0);
  EXPECT_TRUE(r.ranShort());
  uint8_t b = 0;
  // The failed read moved nothing, so a smaller read still gets the first byte.
  EXPECT_EQ(r.readUInt8(b), 0);
  EXPECT_EQ(b, 9);
  PbReadBuf none;
  EXPECT_EQ(none.readUInt8(b), PbError::PB_ERR_ARG_IS_NULL);
}

TEST(PbBuf, SetUsedSizeRefusesTheEnd) {
  const uint8_t bytes[] = {1, 2};
  PbReadBuf r(bytes, 2);
  r.setUsedSize(1);
  // A position equal to the size is ignored, so the 1 set before remains.
  r.setUsedSize(2);
  EXPECT_EQ(r.getUsedSize(), 1);
  r.setUsedSize(0);
  EXPECT_EQ(r.getUsedSize(), 0);
}

TEST(PbBuf, StringImages) {
  struct Case {
    std::string text;
    int32_t bound;
    int result;
    std::vector<uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"abc", 64, 0, {0, 0, 0, 4, 'a', 'b', 'c', 0}},
      {"", 64, 0, {0, 0, 0, 1, 0}},
      {std::string("ab\0", 3), 64, 0, {0, 0, 0, 3, 'a', 'b', 0}},  // brings its own terminator
      {std::string(64, 'x'), 64, PbError::PB_ERR_STR_LEN_TOO_BIG, {}},
  };
  for (const auto& c : cases) {
    PbWriteBuf w(128);
    EXPECT_EQ(w.writeString(c.text, c.bound), c.result) << c.text;
    // A string over the bound is refused before its length is written, so the buffer stays empty.
    EXPECT_EQ(Written(w), c.bytes) << c.text;
  }
  PbWriteBuf w(128);
  // The bound includes the closing zero: 63 letters make 64 and pass, 64 letters make 65 and fail.
  // Four length bytes bring the total to 68.
  EXPECT_EQ(w.writeString(std::string(63, 'x'), 64), 0);
  EXPECT_EQ(w.getUsedSize(), 68);
}

TEST(PbBuf, EmptyStringWithFourBytesLeftFailsOnTheZero) {
  PbWriteBuf w(4);
  EXPECT_EQ(w.writeString("", 64), PbError::PB_ERR_WRITE_BUFF_INSUFFIX);
  // The length field was already written when the zero found no room, and it is not taken back.
  EXPECT_EQ(w.getUsedSize(), 4);
}

TEST(PbBuf, ReadStringErrors) {
  struct Case {
    std::vector<uint8_t> bytes;
    int32_t bound;
    int result;
    int32_t position;
  };
  const std::vector<Case> cases = {
      {{0, 0}, 64, PbError::PB_ERR_STR_LEN_TOO_SMALL, 0},                         // no length field
      {{0, 0, 0, 0}, 64, PbError::PB_ERR_STR_LEN_TOO_SMALL, 4},                   // length 0
      {{0, 0, 0, 65, 'a'}, 64, PbError::PB_ERR_STR_LEN_TOO_BIG, 4},               // over the bound
      {{0, 0, 0, 9, 'a', 'b'}, 64, PbError::PB_ERR_STR_LEN_TOO_SMALL, 4},         // promises more than is there
      {{0, 0, 0, 4, 'a', 'b', 'c', 'd'}, 64, PbError::PB_ERR_INVALID_FORMAT, 4},  // no terminator: not "abc"
  };
  for (const auto& c : cases) {
    PbReadBuf r(c.bytes);
    // Starts with old text to show that a failed read empties the string.
    std::string s = "old";
    EXPECT_EQ(r.readString(s, c.bound), c.result);
    EXPECT_EQ(s, "");
    // After a failure the position stands behind the length field, or at 0 if that field could not
    // be read.
    EXPECT_EQ(r.getUsedSize(), c.position);
  }
  const uint8_t ok[] = {0, 0, 0, 3, 'h', 'i', 0};
  PbReadBuf r(ok, 7);
  std::string s;
  EXPECT_EQ(r.readString(s, 3), 0);
  EXPECT_EQ(s, "hi");
  EXPECT_EQ(r.getLeftSize(), 0);
}

TEST(PbBuf, ErrorNames) {
  // A code without a name comes back as its number in text.
  EXPECT_EQ(PbError::getErrorString(-7), "PB_ERR_REF_LEN_TOO_BIG");
  EXPECT_EQ(PbError::getErrorString(-2), "-2");
}

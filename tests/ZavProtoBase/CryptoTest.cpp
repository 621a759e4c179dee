/*
 * Checks the CRC-32 and the XXTEA cipher that the frames are built on. The checksum is compared
 * with its well-known check value, computed at once and in pieces. The cipher works in place on a
 * range of a buffer, so the tests keep or rebuild the plain bytes to compare with.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "ZavProtoBase/Crc32.h"
#include "ZavProtoBase/FastXXTEA.h"

namespace {

std::vector<uint8_t> Bytes(size_t n) {
  std::vector<uint8_t> v(n);
  std::iota(v.begin(), v.end(), uint8_t{1});
  return v;
}

}  // namespace

TEST(Crc32, KnownValues) {
  const std::string check = "123456789";
  EXPECT_EQ(Crc32::ComputeChecksum({reinterpret_cast<const uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
  EXPECT_EQ(Crc32::ComputeChecksum({}), 0u);
  Crc32 c;
  c.StartComputed();
  // The arguments are data, offset and length. Pieces of 4 and 5 bytes must give the same sum as
  // all 9 at once, and an empty piece changes nothing.
  c.AppendData(reinterpret_cast<const uint8_t*>(check.data()), 0, 4);
  c.AppendData(reinterpret_cast<const uint8_t*>(check.data()), 4, 5);
  c.AppendData(nullptr, 0, 0);
  c.Finish();
  EXPECT_EQ(c.crc(), 0xCBF43926u);
}

TEST(FastXXTEA, WordsAreLittleEndian) {
  const std::vector<uint8_t> five = {1, 2, 3, 4, 5};
  EXPECT_EQ(FastXXTEA::ToUInt32Array(five, false), (std::vector<uint32_t>{0x04030201, 0x05}));
  // The flag appends the byte length as a last word, which tells the real 5 bytes from the zeros
  // that fill the second word.
  EXPECT_EQ(FastXXTEA::ToUInt32Array(five, true), (std::vector<uint32_t>{0x04030201, 0x05, 5}));
}

TEST(FastXXTEA, OnlyWholeBlocksAreEnciphered) {
  const auto key = FastXXTEA::KeyFromText("frame-key");
  const auto plain = Bytes(40);
  auto data = plain;
  // Blocks are 16 bytes, so 40 bytes hold two of them, and the last 8 stay plain. A range of 15
  // holds none and is left unchanged.
  FastXXTEA::DoxxV2(data.data(), 0, 40, key);
  EXPECT_NE(std::vector(data.begin(), data.begin() + 32), std::vector(plain.begin(), plain.begin() + 32));
  EXPECT_EQ(std::vector(data.begin() + 32, data.end()), std::vector(plain.begin() + 32, plain.end()));
  FastXXTEA::DexxV2(data.data(), 0, 40, key);
  EXPECT_EQ(data, plain);

  auto shortRange = Bytes(15);
  FastXXTEA::DoxxV2(shortRange.data(), 0, 15, key);
  EXPECT_EQ(shortRange, Bytes(15));
}

TEST(FastXXTEA, RangeStartsAtItsOffset) {
  const auto key = FastXXTEA::KeyFromText("k");
  auto data = Bytes(22);
  // The range covers bytes 6 to 21; the six before it must not change.
  FastXXTEA::DoxxV2(data.data(), 6, 16, key);
  EXPECT_EQ(std::vector(data.begin(), data.begin() + 6), std::vector(Bytes(6)));
  FastXXTEA::DexxV2(data.data(), 6, 16, key);
  EXPECT_EQ(data, Bytes(22));
}

TEST(FastXXTEA, KeyTextUsesItsFirstSixteenBytes) {
  const auto plain = Bytes(32);
  auto cipher = [&](const FastXXTEA::Key& k) {
    auto d = plain;
    FastXXTEA::DoxxV2(d.data(), 0, 32, k);
    return d;
  };
  EXPECT_EQ(cipher(FastXXTEA::KeyFromText("ABCDEFGHIJKLMNOPQRST")), cipher(FastXXTEA::KeyFromText("ABCDEFGHIJKLMNOP")));
  // A shorter text is filled up with zero bytes, so 8 letters equal the same 8 followed by 8
  // zeros.
  EXPECT_EQ(cipher(FastXXTEA::KeyFromText("ABCDEFGH")),
            cipher(FastXXTEA::KeyFromText(std::string("ABCDEFGH") + std::string(8, '\0'))));
  EXPECT_NE(cipher(FastXXTEA::KeyFromText("ABCDEFGH")), cipher(FastXXTEA::KeyFromText("ABCDEFGX")));
}

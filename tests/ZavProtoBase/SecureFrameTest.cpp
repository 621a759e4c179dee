/*
 * Checks how a package is wrapped into a secure frame and opened again, by XXTEA or by XOR. A
 * frame starts with a plain magic and its total length, 6 bytes in all; checksum, sequence number
 * and package follow in enciphered form. Open deciphers the buffer in place and reports an
 * outcome, so a frame that is needed again must be copied first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ZavProtoBase/SecureFrame.h"

namespace {

// A short package of n bytes: magic 12868, command, length, version 1, then filler.
std::vector<uint8_t> Package(uint32_t n, uint16_t cmd = 2009) {
  // The header written below takes 10 bytes, so n must be at least 10; the rest keeps the filler.
  std::vector<uint8_t> p(n, 0xAB);
  PbWriteBuf w(p.data(), static_cast<int32_t>(n));
  w.writeUInt16(12868);
  w.writeUInt16(cmd);
  w.writeUInt32(n);
  w.writeUInt16(1);
  return p;
}

const auto kKey = FastXXTEA::KeyFromText("0123456789abcdef");
constexpr uint32_t kXor = 0x11223344;

}  // namespace

TEST(SecureFrame, Sizes) {
  // Checksum and sequence add 6 bytes to the package. For 30 bytes that makes 36, which XXTEA
  // rounds up to 48, and the head brings it to 54. XOR needs no blocks and gives 42. A package of
  // 10 makes exactly 16, so both forms give 22.
  EXPECT_EQ(SecureFrame::BuildXxtea(Package(30), 0, kKey).size(), 54u);
  EXPECT_EQ(SecureFrame::BuildXor(Package(30), 0, kXor).size(), 42u);
  EXPECT_EQ(SecureFrame::BuildXxtea(Package(10), 0, kKey).size(), 22u);
  EXPECT_EQ(SecureFrame::BuildXor(Package(10), 0, kXor).size(), 22u);
}

TEST(SecureFrame, HeadIsPlain) {
  auto frame = SecureFrame::BuildXxtea(Package(30), 0, kKey);
  // The magic 12869 is 0x3245, and the length 54 is 0x36.
  EXPECT_EQ(std::vector(frame.begin(), frame.begin() + 6), (std::vector<uint8_t>{0x32, 0x45, 0, 0, 0, 0x36}));
}

TEST(SecureFrame, XorTakesTheKeyMostSignificantByteFirst) {
  const auto pkg = Package(10);
  auto zero = SecureFrame::BuildXor(pkg, 0, 0);
  auto keyed = SecureFrame::BuildXor(pkg, 0, kXor);
  // Building with key 0 leaves the bytes plain, so the difference of the two frames is the key
  // itself. It starts behind the head at byte 6 and repeats every four bytes, so byte 10 meets
  // 0x11 again.
  EXPECT_EQ(keyed[6] ^ zero[6], 0x11);
  EXPECT_EQ(keyed[9] ^ zero[9], 0x44);
  EXPECT_EQ(keyed[10] ^ zero[10], 0x11);
  EXPECT_EQ(keyed[0], 0x32);
  EXPECT_EQ(keyed[1], 0x46);
}

TEST(SecureFrame, OpensWhatItBuilds) {
  const auto pkg = Package(30);
  for (bool isXor : {false, true}) {
    auto frame = isXor ? SecureFrame::BuildXor(pkg, 7, kXor) : SecureFrame::BuildXxtea(pkg, 7, kKey);
    auto o = SecureFrame::Open(frame.data(), static_cast<int32_t>(frame.size()), 1024, kKey, kXor);
    ASSERT_EQ(o.outcome, SecureFrame::Outcome::Good) << SecureFrame::Describe(o);
    EXPECT_EQ(o.isXor, isXor);
    EXPECT_EQ(o.cmd, 2009);
    EXPECT_EQ(o.pkgLen, 30);
    // Reads the frame after Open has deciphered it in place; the package lies behind 12 bytes of
    // head, checksum and sequence.
    EXPECT_EQ(std::vector(frame.begin() + 12, frame.begin() + 42), pkg);
    EXPECT_EQ(frame[10] << 8 | frame[11], 7);  // Seq
    if (!isXor) {
      EXPECT_EQ(frame.back(), 0);  // the XXTEA frame pads with zeros
    }
  }
}

TEST(SecureFrame, WaitsForAWholeFrame) {
  auto frame = SecureFrame::BuildXxtea(Package(30), 0, kKey);
  EXPECT_EQ(SecureFrame::Open(frame.data(), 12, 1024, kKey, 0).outcome, SecureFrame::Outcome::Wait);
  // The frame has 54 bytes, so one missing byte is enough to wait.
  EXPECT_EQ(SecureFrame::Open(frame.data(), 53, 1024, kKey, 0).outcome, SecureFrame::Outcome::Wait);
}

TEST(SecureFrame, RefusesBadFrames) {
  using O = SecureFrame::Outcome;
  auto frame = SecureFrame::BuildXor(Package(30), 0, kXor);
  // Takes the frame by value, because Open changes its buffer and the cases below start from the
  // same frame.
  auto open = [&](std::vector<uint8_t> f, int32_t limit = 1024) {
    return SecureFrame::Open(f.data(), static_cast<int32_t>(f.size()), limit, kKey, kXor).outcome;
  };
  auto badMagic = frame;
  badMagic[1] = 0x47;
  EXPECT_EQ(open(badMagic), O::InvalidMagic);
  EXPECT_EQ(open(frame, 42), O::InvalidLength);  // not below the receive buffer
  auto oddLength = frame;
  oddLength.resize(41);
  // Byte 5 is the lowest byte of the length. Buffer and length field are both cut to 41, so that
  // Open does not just wait for the missing byte.
  oddLength[5] = 41;
  EXPECT_EQ(open(oddLength), O::InvalidEncLength);
  auto flipped = frame;
  // Byte 20 lies inside the package, so a single changed bit there must break the checksum.
  flipped[20] ^= 1;
  EXPECT_EQ(open(flipped), O::CrcMismatch);
}

TEST(SecureFrame, PackageLongerThanItsFrameNeverMatches) {
  // Zero checksum and a package length past the frame: no checksum is computed, so nothing can match.
  std::vector<uint8_t> frame(22, 0);
  PbWriteBuf w(frame.data(), 22);
  w.writeInt16(SecureFrame::kXorMagic);
  w.writeInt32(22);
  w.writeInt32(0);
  w.writeInt16(0);
  w.writeUInt16(12868);
  w.writeUInt16(1);
  w.writeUInt32(500);
  // Key 0 leaves the XOR frame as written. The computed value stays 0 and equals the stored
  // checksum, yet the outcome must still be a mismatch.
  auto o = SecureFrame::Open(frame.data(), 22, 1024, kKey, 0);
  EXPECT_EQ(o.outcome, SecureFrame::Outcome::CrcMismatch);
  EXPECT_EQ(o.computed, 0u);
}

TEST(SecureFrame, ShortFramesReadNothingPastTheirLength) {
  // Each frame sits in a buffer of exactly its length, so that a read past it is a heap overflow.
  std::vector<uint8_t> sent{0x32, 0x45, 0x00, 0x00, 0x00, 0x0f, 0x00, 0x1b, 0x5d, 0xc6, 0xf1, 0x2c, 0x1b, 0x00, 0xff};
  auto o = SecureFrame::Open(sent.data(), 15, 1024, kKey, kXor);
  EXPECT_EQ(o.outcome, SecureFrame::Outcome::CrcMismatch);
  EXPECT_EQ(o.cmd, 0);
  for (int16_t magic : {SecureFrame::kXxteaMagic, SecureFrame::kXorMagic}) {
    // The package length sits in frame bytes 16 to 19, so a frame under 20 bytes cannot hold it.
    for (int32_t len = SecureFrame::kMinFrame; len < 20; ++len) {
      std::vector<uint8_t> frame(static_cast<size_t>(len), 0x5A);
      PbWriteBuf w(frame.data(), len);
      w.writeInt16(magic);
      w.writeInt32(len);
      const auto outcome = SecureFrame::Open(frame.data(), len, 1024, kKey, kXor).outcome;
      EXPECT_TRUE(outcome == SecureFrame::Outcome::CrcMismatch || outcome == SecureFrame::Outcome::InvalidEncLength)
          << magic << " " << len;
    }
  }
}

TEST(SecureFrame, FrameRecordsPackTwelveBytes) {
  CSSecPkgPartEx part;
  part.create();
  part.Head.PkgLen = 54;
  part.Body = {static_cast<int32_t>(0xDEADBEEF), 3};
  // Exactly the packed size: 2 bytes of magic, 4 of length, 4 of checksum and 2 of sequence.
  PbWriteBuf w(12);
  ASSERT_EQ(part.pack(w), 0);
  PbReadBuf r(w.used());
  CSSecPkgPartEx back;
  ASSERT_EQ(back.unpack(r), 0);
  // The test never sets the magic, so this value comes from create().
  EXPECT_EQ(back.Head.Magic, 12869);
  EXPECT_EQ(back.Head.PkgLen, 54);
  EXPECT_EQ(back.Body.Crc, part.Body.Crc);
  EXPECT_EQ(back.Body.Seq, 3);
}

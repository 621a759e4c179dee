#include "ZavProtoBase/SecureFrame.h"

#include <cstring>

#include "Support/Format.h"
#include "ZavProtoBase/Crc32.h"

int CSSecHeadEx::pack(PbWriteBuf& buf) const {
  int r = buf.writeInt16(Magic);
  return r != 0 ? r : buf.writeInt32(PkgLen);
}

int CSSecHeadEx::unpack(PbReadBuf& buf) {
  int r = buf.readInt16(Magic);
  return r != 0 ? r : buf.readInt32(PkgLen);
}

int CSSecBody::pack(PbWriteBuf& buf) const {
  int r = buf.writeInt32(Crc);
  return r != 0 ? r : buf.writeInt16(Seq);
}

int CSSecBody::unpack(PbReadBuf& buf) {
  int r = buf.readInt32(Crc);
  return r != 0 ? r : buf.readInt16(Seq);
}

int CSSecPkgPartEx::pack(PbWriteBuf& buf) const {
  int r = Head.pack(buf);
  return r != 0 ? r : Body.pack(buf);
}

int CSSecPkgPartEx::unpack(PbReadBuf& buf) {
  int r = Head.unpack(buf);
  return r != 0 ? r : Body.unpack(buf);
}

namespace SecureFrame {
namespace {

int64_t RoundUp(int64_t v, int64_t m) { return (v + m - 1) / m * m; }

void XorRegion(uint8_t* data, int64_t len, uint32_t key) {
  for (int64_t i = 0; i < len; ++i) data[kHeadSize + i] ^= static_cast<uint8_t>(key >> (8 * (3 - i % 4)));
}

// Head, checksum, counter and package; the padding stays zero.
std::vector<uint8_t> Prefixed(std::span<const uint8_t> pkg, int16_t magic, int16_t seq, int64_t frameSize) {
  std::vector<uint8_t> frame(static_cast<size_t>(frameSize), 0);
  CSSecPkgPartEx part;
  part.Head = {magic, static_cast<int32_t>(frameSize)};
  part.Body = {static_cast<int32_t>(Crc32::ComputeChecksum(pkg)), seq};
  PbWriteBuf w(frame.data(), kPrefixSize);
  part.pack(w);
  if (!pkg.empty()) std::memcpy(frame.data() + kPrefixSize, pkg.data(), pkg.size());
  return frame;
}

uint32_t ReadU32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

}  // namespace

int64_t XxteaFrameSize(int64_t pkgLen) { return kHeadSize + RoundUp(pkgLen + 6, 16); }
int64_t XorFrameSize(int64_t pkgLen) { return kHeadSize + RoundUp(pkgLen + 6, 4); }

std::vector<uint8_t> BuildXxtea(std::span<const uint8_t> pkg, int16_t seq, const FastXXTEA::Key& key) {
  const int64_t size = XxteaFrameSize(static_cast<int64_t>(pkg.size()));
  auto frame = Prefixed(pkg, kXxteaMagic, seq, size);
  FastXXTEA::DoxxV2(frame.data(), kHeadSize, static_cast<int32_t>(size - kHeadSize), key);
  return frame;
}

std::vector<uint8_t> BuildXor(std::span<const uint8_t> pkg, int16_t seq, uint32_t xorKey) {
  const int64_t size = XorFrameSize(static_cast<int64_t>(pkg.size()));
  auto frame = Prefixed(pkg, kXorMagic, seq, size);
  XorRegion(frame.data(), size - kHeadSize, xorKey);
  return frame;
}

namespace {

// The package must bring a whole head of its kind and end inside the frame. Nothing is read past the frame's
// length, which the caller has received whole: a frame of 13 to 15 bytes has no command yet.
void CheckContent(const uint8_t* data, Opened& o) {
  o.crc = ReadU32(data + 6);
  if (o.frameLen >= 16) o.cmd = static_cast<uint16_t>(data[14] << 8 | data[15]);
  if (o.frameLen < 17 + 3) return;  // not even the package's length field is there
  const int64_t len = ReadU32(data + 16);
  const uint16_t pkgMagic = static_cast<uint16_t>(data[12] << 8 | data[13]);
  const int64_t minHead = pkgMagic == 12867 ? 18 : 10;
  if (len < minHead || kPrefixSize + len > o.frameLen) return;
  o.computed = Crc32::ComputeChecksum({data + kPrefixSize, static_cast<size_t>(len)});
  if (o.computed == o.crc) {
    o.pkgLen = static_cast<int32_t>(len);
    o.outcome = Outcome::Good;
  }
}

}  // namespace

Opened Open(uint8_t* data, int32_t buffered, int32_t recvBufferSize, const FastXXTEA::Key& key, uint32_t xorKey) {
  Opened o;
  if (buffered < kMinFrame) return o;
  CSSecHeadEx head;
  PbReadBuf r(data, buffered);
  head.unpack(r);
  o.magic = head.Magic;
  o.frameLen = head.PkgLen;
  if (head.Magic != kXorMagic && head.Magic != kXxteaMagic) return o.outcome = Outcome::InvalidMagic, o;
  o.isXor = head.Magic == kXorMagic;
  if (head.PkgLen < kMinFrame || head.PkgLen >= recvBufferSize) return o.outcome = Outcome::InvalidLength, o;
  if (buffered < head.PkgLen) return o;
  o.encLen = head.PkgLen - kHeadSize;
  if (o.isXor) {
    if (o.encLen < 1 || o.encLen % 4 != 0) return o.outcome = Outcome::InvalidEncLength, o;
    XorRegion(data, o.encLen, xorKey);
  } else {
    FastXXTEA::DexxV2(data, kHeadSize, o.encLen, key);
  }
  o.outcome = Outcome::CrcMismatch;
  CheckContent(data, o);
  return o;
}

std::string Describe(const Opened& o) {
  switch (o.outcome) {
    case Outcome::InvalidLength:
      return lumo::Format("invalid pkg buff len: {0}", o.frameLen);
    case Outcome::InvalidEncLength:
      return lumo::Format("invalid pkg enc body len: {0}", o.encLen);
    case Outcome::CrcMismatch:
      return lumo::Format(o.isXor ? "Simple Pkg Crc not match: {0}, {1}, bodyLen[{2}] Cmd[{3}]"
                                  : "Complex Pkg Crc not match: {0}, {1}, bodyLen[{2}] Cmd[{3}]",
                          o.crc, o.computed, o.encLen, o.cmd);
    case Outcome::InvalidMagic:
      return lumo::Format("invalid pkg magic: {0}", o.magic);
    default:
      return {};
  }
}

}  // namespace SecureFrame

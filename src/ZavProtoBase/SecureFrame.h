#pragma once

// The secure frame around every package: a 6-byte plain head (magic, frame length), then an enciphered region
// holding the package's CRC-32, the sender's frame counter, the package and zero padding.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ZavProtoBase/FastXXTEA.h"
#include "ZavProtoBase/PbBuf.h"

struct CSSecHeadEx {
  int16_t Magic = 0;
  int32_t PkgLen = 0;

  void create() { Magic = 12869; }
  int pack(PbWriteBuf& buf) const;
  int unpack(PbReadBuf& buf);
};

struct CSSecBody {
  int32_t Crc = 0;
  int16_t Seq = 0;

  int pack(PbWriteBuf& buf) const;
  int unpack(PbReadBuf& buf);
};

struct CSSecPkgPartEx {
  CSSecHeadEx Head;
  CSSecBody Body;

  void create() { Head.create(); }
  int pack(PbWriteBuf& buf) const;
  int unpack(PbReadBuf& buf);
};

namespace SecureFrame {

constexpr int16_t kXxteaMagic = 12869;
constexpr int16_t kXorMagic = 12870;
constexpr int32_t kHeadSize = 6;
constexpr int32_t kPrefixSize = 12;
// Frame offset 12 + 4: both package heads keep their length there, and their command at offset 2.
constexpr int32_t kMinFrame = 13;

// Sizes of a frame around a package of pkgLen bytes.
int64_t XxteaFrameSize(int64_t pkgLen);
int64_t XorFrameSize(int64_t pkgLen);

std::vector<uint8_t> BuildXxtea(std::span<const uint8_t> pkg, int16_t seq, const FastXXTEA::Key& key);
// The XOR key's four bytes, most significant first, are applied in turn to the enciphered region.
std::vector<uint8_t> BuildXor(std::span<const uint8_t> pkg, int16_t seq, uint32_t xorKey);

enum class Outcome { Wait, Good, InvalidMagic, InvalidLength, InvalidEncLength, CrcMismatch };

struct Opened {
  Outcome outcome = Outcome::Wait;
  bool isXor = false;
  int16_t magic = 0;
  int32_t frameLen = 0;   // the head's PkgLen once read
  int32_t encLen = 0;     // E, the enciphered length
  uint32_t crc = 0;       // the frame's checksum field
  uint32_t computed = 0;  // the checksum of the package, 0 when its length does not fit the frame
  uint16_t cmd = 0;
  int32_t pkgLen = 0;  // L, the package's own length, valid when Good
};

// Looks at the frame at the start of the buffered bytes and, once whole, deciphers it in place and checks it. A
// frame length must lie below recvBufferSize. On Good the package is the pkgLen bytes from offset 12.
Opened Open(uint8_t* data, int32_t buffered, int32_t recvBufferSize, const FastXXTEA::Key& key, uint32_t xorKey);

// The message of a failed outcome, for the frame layer's report.
std::string Describe(const Opened& opened);

}  // namespace SecureFrame

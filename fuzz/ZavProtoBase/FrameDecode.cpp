// Opens arbitrary bytes as a secure frame; and wraps them as a package in both frame kinds, which must open again
// to the same package.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ZavProtoBase/SecureFrame.h"

namespace {

const auto kKey = FastXXTEA::KeyFromText("fuzz-key");
constexpr uint32_t kXor = 0x01020304;

void OpenRaw(std::vector<uint8_t> bytes) {
  auto opened = SecureFrame::Open(bytes.data(), static_cast<int32_t>(bytes.size()), 1 << 16, kKey, kXor);
  SecureFrame::Describe(opened);
}

void RoundTrip(std::vector<uint8_t> pkg) {
  PbWriteBuf w(pkg.data(), static_cast<int32_t>(pkg.size()));
  w.writeUInt16(12868);
  w.reserve(2);
  w.writeUInt32(static_cast<uint32_t>(pkg.size()));
  for (bool isXor : {false, true}) {
    auto frame = isXor ? SecureFrame::BuildXor(pkg, 1, kXor) : SecureFrame::BuildXxtea(pkg, 1, kKey);
    auto opened = SecureFrame::Open(frame.data(), static_cast<int32_t>(frame.size()), 1 << 20, kKey, kXor);
    if (opened.outcome != SecureFrame::Outcome::Good || opened.pkgLen != static_cast<int32_t>(pkg.size()) ||
        !std::equal(pkg.begin(), pkg.end(), frame.begin() + SecureFrame::kPrefixSize))
      __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  OpenRaw(bytes);
  if (size >= 10 && size < (1 << 16)) RoundTrip(bytes);
  return 0;
}

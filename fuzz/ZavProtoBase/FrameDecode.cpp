// Opens arbitrary bytes as a secure frame, in both kinds, and decodes the text of any frame that opens.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ZavProtoBase/SecureFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  const auto key = FastXXTEA::KeyFromText("fuzz-key");
  auto opened = SecureFrame::Open(bytes.data(), static_cast<int32_t>(bytes.size()), 1 << 16, key, 0x01020304);
  SecureFrame::Describe(opened);
  if (opened.outcome == SecureFrame::Outcome::Good) {
    PbReadBuf r(bytes.data() + SecureFrame::kPrefixSize, opened.pkgLen);
    std::string s;
    while (r.getLeftSize() > 0 && r.readString(s, 4096) == 0) {
    }
  }
  return 0;
}

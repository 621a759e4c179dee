/*
 * Writes a packed record as lowercase hex, two digits a byte, and reads it back strictly, so that
 * a damaged text is refused rather than half read.
 */
#include "devserver/frame/KeptState.h"

#include <span>
#include <vector>

namespace devserver {

namespace {

constexpr int32_t kFirstRecordBuffer = 4096;
constexpr int32_t kKeptRecordLimit = 1 << 20;

std::string KeptHex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (uint8_t byte : bytes) {
    // High half first: byte 0x2f becomes "2f".
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

int KeptHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  // Uppercase digits are refused too, since KeptHex writes none.
  return -1;
}

}  // namespace

std::string PackedHex(const std::function<int(PbWriteBuf&)>& pack) {
  // Most records are small: the buffer grows only for one that does not fit.
  for (int32_t size = kFirstRecordBuffer; size <= kKeptRecordLimit; size *= 2) {
    PbWriteBuf out(size);
    if (pack(out) == 0) return KeptHex(out.used());
  }
  // Nine sizes, 4096 doubled up to 1048576, have failed by now; UnpackHex refuses this empty text.
  return {};
}

bool UnpackHex(const std::string& hex, const std::function<int(PbReadBuf&)>& unpack) {
  if (hex.empty() || hex.size() % 2 != 0) return false;
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = KeptHexDigit(hex[i]);
    const int low = KeptHexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes.push_back(static_cast<uint8_t>(high << 4 | low));
  }
  PbReadBuf in(bytes);
  // Bytes left over after the record also count as a failure.
  return unpack(in) == 0 && in.getUsedSize() == in.getTotalSize();
}

}  // namespace devserver

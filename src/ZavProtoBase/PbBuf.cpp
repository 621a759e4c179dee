#include "ZavProtoBase/PbBuf.h"

#include <bit>
#include <cstring>

PbWriteBuf::PbWriteBuf(int32_t len) : owned_(static_cast<size_t>(len > 0 ? len : 0)) {
  begin_ = owned_.empty() ? nullptr : owned_.data();
  length_ = static_cast<int32_t>(owned_.size());
}

void PbWriteBuf::set(uint8_t* ptr, int32_t len) {
  begin_ = ptr;
  position_ = 0;
  length_ = ptr ? len : 0;
}

void PbWriteBuf::reset() { set(nullptr, 0); }

int PbWriteBuf::reserve(int32_t gap) {
  if (position_ > length_ || gap < 0 || length_ - position_ < gap) return PbError::PB_ERR_WRITE_BUFF_INSUFFIX;
  position_ += gap;
  return 0;
}

int PbWriteBuf::writeFloat(float v) { return writeInt32(std::bit_cast<int32_t>(v)); }

int PbWriteBuf::writeString(const std::string& src, int32_t maxStrSize) {
  if (src.empty()) {
    int r = writeInt32(1);
    return r != 0 ? r : writeUInt8(0);
  }
  // A text that already ends in a zero byte brings its own terminator.
  const bool hasTerminator = src.back() == '\0';
  const int64_t n = static_cast<int64_t>(src.size()) + (hasTerminator ? 0 : 1);
  if (n > maxStrSize) return PbError::PB_ERR_STR_LEN_TOO_BIG;
  if (!begin_ || position_ > length_ || length_ - position_ < 4) return PbError::PB_ERR_WRITE_BUFF_INSUFFIX;
  const int32_t start = position_;
  if (length_ - position_ - 4 < n) return PbError::PB_ERR_WRITE_BUFF_INSUFFIX;
  position_ += 4;
  std::memcpy(begin_ + position_, src.data(), src.size());
  if (!hasTerminator) begin_[position_ + src.size()] = 0;
  position_ += static_cast<int32_t>(n);
  return writeInt32(static_cast<int32_t>(n), start);
}

void PbReadBuf::set(const uint8_t* ptr, int32_t len) {
  begin_ = ptr;
  position_ = 0;
  length_ = ptr ? len : 0;
  ranShort_ = false;
}

void PbReadBuf::setUsedSize(int32_t pos) {
  if (pos >= 0 && pos < length_) position_ = pos;
}

int PbReadBuf::readFloat(float& d) {
  int32_t bits = 0;
  int r = readInt32(bits);
  d = std::bit_cast<float>(bits);
  return r;
}

int PbReadBuf::readString(std::string& dest, int32_t maxStrSize) {
  dest.clear();
  int32_t len = 0;
  if (int r = readInt32(len); r != 0) return r;
  if (len < 1) return PbError::PB_ERR_STR_LEN_TOO_SMALL;
  if (len > maxStrSize) return PbError::PB_ERR_STR_LEN_TOO_BIG;
  // A length that promises more bytes than are left is refused rather than read past the end.
  if (getLeftSize() < len) {
    ranShort_ = true;
    return PbError::PB_ERR_STR_LEN_TOO_SMALL;
  }
  // A text without its terminator is refused rather than cut by a byte: "abcd" is not read as "abc".
  if (begin_[position_ + len - 1] != 0) return PbError::PB_ERR_INVALID_FORMAT;
  dest.assign(reinterpret_cast<const char*>(begin_ + position_), static_cast<size_t>(len - 1));
  position_ += len;
  return 0;
}

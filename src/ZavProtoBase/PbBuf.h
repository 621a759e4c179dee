#pragma once

// The big-endian byte cursors under every generated record: PbWriteBuf appends values, PbReadBuf takes them back
// in the same order. Text travels as UTF-8 behind an Int32 length that counts a terminating zero byte.

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "ZavProtoBase/PbError.h"

namespace pb {

// Host order to big-endian and back; one instruction where the compiler has one.
template <class U>
constexpr U ToBigEndian(U u) {
  if constexpr (sizeof(U) == 1) {
    return u;
  } else if constexpr (sizeof(U) == 2) {
    return static_cast<U>(__builtin_bswap16(u));
  } else if constexpr (sizeof(U) == 4) {
    return static_cast<U>(__builtin_bswap32(u));
  } else {
    return static_cast<U>(__builtin_bswap64(u));
  }
}

}  // namespace pb

class PbWriteBuf {
 public:
  PbWriteBuf() = default;
  PbWriteBuf(uint8_t* ptr, int32_t len) { set(ptr, len); }
  explicit PbWriteBuf(int32_t len);
  PbWriteBuf(const PbWriteBuf&) = delete;
  PbWriteBuf& operator=(const PbWriteBuf&) = delete;

  void set(uint8_t* ptr, int32_t len);
  void reset();
  void clearUsedData() { position_ = 0; }
  int32_t getUsedSize() const { return position_; }
  int32_t getTotalSize() const { return length_; }
  uint8_t* getBeginPtr() const { return begin_; }
  std::span<const uint8_t> used() const { return {begin_, static_cast<size_t>(position_)}; }
  int reserve(int32_t gap);

  int writeUInt8(uint8_t v) { return writeInt(v); }
  int writeInt16(int16_t v) { return writeInt(v); }
  int writeUInt16(uint16_t v) { return writeInt(v); }
  int writeInt32(int32_t v) { return writeInt(v); }
  int writeUInt32(uint32_t v) { return writeInt(v); }
  int writeInt64(int64_t v) { return writeInt(v); }
  int writeUInt64(uint64_t v) { return writeInt(v); }
  int writeFloat(float v);
  int writeString(const std::string& src, int32_t maxStrSize);

  // Positional forms: store at pos and leave the position; they patch a length or version already written.
  int writeUInt16(uint16_t v, int32_t pos) { return writeAt(v, pos); }
  int writeInt16(int16_t v, int32_t pos) { return writeAt(v, pos); }
  int writeUInt32(uint32_t v, int32_t pos) { return writeAt(v, pos); }
  int writeInt32(int32_t v, int32_t pos) { return writeAt(v, pos); }

  template <class T>
  int writeInt(T v) {
    if (!begin_) return PbError::PB_ERR_ARG_IS_NULL;
    if (static_cast<int64_t>(length_) - position_ < static_cast<int64_t>(sizeof(T)))
      return PbError::PB_ERR_WRITE_BUFF_INSUFFIX;
    store(v, position_);
    position_ += sizeof(T);
    return 0;
  }

 private:
  template <class T>
  int writeAt(T v, int32_t pos) {
    if (!begin_) return PbError::PB_ERR_ARG_IS_NULL;
    if (pos < 0 || static_cast<int64_t>(length_) - pos < static_cast<int64_t>(sizeof(T)))
      return PbError::PB_ERR_WRITE_BUFF_INSUFFIX;
    store(v, pos);
    return 0;
  }
  template <class T>
  void store(T v, int32_t pos) {
    auto u = pb::ToBigEndian(static_cast<std::make_unsigned_t<T>>(v));
    std::memcpy(begin_ + pos, &u, sizeof(T));
  }

  std::vector<uint8_t> owned_;
  uint8_t* begin_ = nullptr;
  int32_t position_ = 0;
  int32_t length_ = 0;
};

class PbReadBuf {
 public:
  PbReadBuf() = default;
  PbReadBuf(const uint8_t* ptr, int32_t len) { set(ptr, len); }
  explicit PbReadBuf(std::span<const uint8_t> bytes) { set(bytes.data(), static_cast<int32_t>(bytes.size())); }

  void set(const uint8_t* ptr, int32_t len);
  int32_t getUsedSize() const { return position_; }
  int32_t getTotalSize() const { return length_; }
  int32_t getLeftSize() const { return length_ - position_; }
  const uint8_t* getBeginPtr() const { return begin_; }
  void setUsedSize(int32_t pos);
  // Moves the position forward by n bytes, at most to the end of the data.
  void advance(int32_t n) { position_ += n < 0 ? 0 : (n > getLeftSize() ? getLeftSize() : n); }

  // True once any read met fewer bytes than it needed. Such reads still give 0 with success, as peers expect of
  // messages; readers of whole files use this to refuse a truncated record.
  bool ranShort() const { return ranShort_; }
  void clearRanShort() { ranShort_ = false; }

  int readUInt8(uint8_t& d) { return readInt(d); }
  int readInt16(int16_t& d) { return readInt(d); }
  int readUInt16(uint16_t& d) { return readInt(d); }
  int readInt32(int32_t& d) { return readInt(d); }
  int readUInt32(uint32_t& d) { return readInt(d); }
  int readInt64(int64_t& d) { return readInt(d); }
  int readUInt64(uint64_t& d) { return readInt(d); }
  int readFloat(float& d);
  int readString(std::string& dest, int32_t maxStrSize);

  int readUInt16(uint16_t& d, int32_t pos) { return readAt(d, pos); }
  int readInt16(int16_t& d, int32_t pos) { return readAt(d, pos); }
  int readUInt32(uint32_t& d, int32_t pos) { return readAt(d, pos); }
  int readInt32(int32_t& d, int32_t pos) { return readAt(d, pos); }

  template <class T>
  int readInt(T& d) {
    // The common case, with the whole value there, reads it in one go; short and null buffers take the slow way.
    const int32_t pos = position_;
    if (begin_ != nullptr && pos >= 0 && length_ - pos >= static_cast<int32_t>(sizeof(T))) [[likely]] {
      std::make_unsigned_t<T> u;
      std::memcpy(&u, begin_ + pos, sizeof(T));
      position_ = pos + static_cast<int32_t>(sizeof(T));
      d = static_cast<T>(pb::ToBigEndian(u));
      return 0;
    }
    int r = readAt(d, pos);
    if (r == 0 && !lastShort_) position_ += sizeof(T);
    return r;
  }

 private:
  template <class T>
  int readAt(T& d, int32_t pos) {
    d = 0;
    lastShort_ = false;
    if (!begin_) return PbError::PB_ERR_ARG_IS_NULL;
    if (pos < 0 || static_cast<int64_t>(length_) - pos < static_cast<int64_t>(sizeof(T))) {
      lastShort_ = ranShort_ = true;
      return PbError::PB_ERR_READ_BUFF_INSUFFIX;
    }
    std::make_unsigned_t<T> u;
    std::memcpy(&u, begin_ + pos, sizeof(T));
    d = static_cast<T>(pb::ToBigEndian(u));
    return 0;
  }

  const uint8_t* begin_ = nullptr;
  int32_t position_ = 0;
  int32_t length_ = 0;
  bool ranShort_ = false;
  bool lastShort_ = false;
};

// The element at i, or a zeroed element past the end, for code that reads a counted array past its count.
template <class T>
const T& AtOrEmpty(const std::vector<T>& v, size_t i) {
  static const T empty{};
  return i < v.size() ? v[i] : empty;
}

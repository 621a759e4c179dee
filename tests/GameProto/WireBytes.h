#pragma once

// Test helpers for message records: packing to bytes, unpacking from them, and writing the bytes a record
// should produce by hand, field by field, so that a test states the wire order independently of the schema.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "ZavProtoBase/PbBuf.h"

namespace wire {

using Bytes = std::vector<uint8_t>;

// Big-endian bytes, written in the order a test lists them.
class Writer {
 public:
  Writer& u8(uint8_t v) { return put(v, 1); }
  Writer& u16(uint16_t v) { return put(v, 2); }
  Writer& u32(uint32_t v) { return put(v, 4); }
  Writer& i32(int32_t v) { return put(static_cast<uint32_t>(v), 4); }
  Writer& u64(uint64_t v) { return put(v, 8); }
  Writer& i64(int64_t v) { return put(static_cast<uint64_t>(v), 8); }
  Writer& f32(float v) { return put(std::bit_cast<uint32_t>(v), 4); }
  Writer& str(const std::string& s) {
    i32(static_cast<int32_t>(s.size() + 1));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return u8(0);
  }
  Writer& zeros(size_t n) {
    bytes_.insert(bytes_.end(), n, 0);
    return *this;
  }
  Writer& raw(const Bytes& b) {
    bytes_.insert(bytes_.end(), b.begin(), b.end());
    return *this;
  }
  const Bytes& bytes() const { return bytes_; }
  operator Bytes() const { return bytes_; }

 private:
  Writer& put(uint64_t v, int width) {
    for (int i = width - 1; i >= 0; --i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  Bytes bytes_;
};

// The bytes a record packs into, checking the pack result.
template <class T>
Bytes Pack(const T& rec, int expect = 0, int32_t capacity = 1 << 20) {
  PbWriteBuf w(capacity);
  EXPECT_EQ(rec.pack(w), expect) << T::kName;
  return {w.used().begin(), w.used().end()};
}

// Unpacks bytes into a record, returning the result code.
template <class T>
int Unpack(const Bytes& bytes, T& into) {
  PbReadBuf r(bytes);
  return into.unpack(r);
}

// Packs and unpacks into a fresh record, which must take every byte.
template <class T>
T RoundTrip(const T& rec) {
  Bytes bytes = Pack(rec);
  PbReadBuf r(bytes);
  T back;
  EXPECT_EQ(back.unpack(r), 0) << T::kName;
  EXPECT_EQ(r.getLeftSize(), 0) << T::kName;
  return back;
}

// Unpacks bytes into a fresh record, returning the result code.
template <class T>
int UnpackFresh(const Bytes& bytes) {
  T rec;
  return Unpack(bytes, rec);
}

// Packs, unpacks into a fresh record and checks that everything came back, whole and alone.
template <class T>
void ExpectRoundTrip(const T& rec) {
  Bytes bytes = Pack(rec);
  PbReadBuf r(bytes);
  T back;
  EXPECT_EQ(back.unpack(r), 0) << T::kName;
  EXPECT_EQ(r.getLeftSize(), 0) << T::kName;
  EXPECT_FALSE(r.ranShort()) << T::kName;
  EXPECT_EQ(back, rec) << T::kName;
}

// One row of a table of decoding limits: these bytes, read as this record, give this result.
struct UnpackCase {
  const char* what;
  Bytes bytes;
  int (*unpack)(const Bytes&);
  int result;
};

template <class T>
int UnpackAs(const Bytes& bytes) {
  T rec;
  return Unpack(bytes, rec);
}

inline void ExpectResults(std::initializer_list<UnpackCase> cases) {
  for (const auto& c : cases) EXPECT_EQ(c.unpack(c.bytes), c.result) << c.what;
}

}  // namespace wire

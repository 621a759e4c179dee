/*
 * Enciphers and deciphers a byte range in place with a four-word key. The range is loaded into
 * words, mixed as one XXTEA block over several rounds and stored back; DexxV2 undoes DoxxV2 for
 * the same range and key.
 */
#include "ZavProtoBase/FastXXTEA.h"

namespace FastXXTEA {
namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;

// Built byte by byte, so neither the host's byte order nor the pointer's alignment matters.
uint32_t Load(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void Store(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Since e is 0 to 3, the key index stays in that range: p = 5 and e = 2 give 1 ^ 2 = 3.
uint32_t Mx(uint32_t sum, uint32_t y, uint32_t z, uint32_t p, uint32_t e, const Key& k) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

std::vector<uint32_t> Words(const uint8_t* data, uint32_t n) {
  std::vector<uint32_t> v(n);
  for (uint32_t i = 0; i < n; ++i) v[i] = Load(data + 4 * i);
  return v;
}

void PutWords(uint8_t* data, const std::vector<uint32_t>& v) {
  for (size_t i = 0; i < v.size(); ++i) Store(data + 4 * i, v[i]);
}

}  // namespace

// Five bytes 01 02 03 04 05 become 0x04030201 and 0x00000005, plus a third word 5 when the length
// is included.
std::vector<uint32_t> ToUInt32Array(std::span<const uint8_t> data, bool includeLength) {
  std::vector<uint32_t> out((data.size() + 3) / 4 + (includeLength ? 1 : 0), 0);
  for (size_t i = 0; i < data.size(); ++i) out[i / 4] |= uint32_t(data[i]) << (8 * (i % 4));
  if (includeLength) out.back() = static_cast<uint32_t>(data.size());
  return out;
}

Key KeyFromWords(std::span<const uint32_t> words) {
  Key k{};
  for (size_t i = 0; i < k.size() && i < words.size(); ++i) k[i] = words[i];
  return k;
}

Key KeyFromText(std::string_view text) {
  auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  return KeyFromWords(ToUInt32Array(bytes, false));
}

void DoxxV2(uint8_t* textData, int32_t startPos, int32_t length, const Key& k) {
  if (!textData || length < 16) return;
  // A length of 40 holds two whole blocks, so n is 8 and the rounds below number 6 + 52 / 8 = 12.
  const uint32_t n = 4 * static_cast<uint32_t>(length / 16);
  auto v = Words(textData + startPos, n);
  uint32_t z = v[n - 1], sum = 0;
  for (uint32_t q = 6 + 52 / n; q > 0; --q) {
    sum += kDelta;
    const uint32_t e = (sum >> 2) & 3;
    for (uint32_t p = 0; p < n; ++p) {
      const uint32_t y = v[(p + 1) % n];
      z = v[p] += Mx(sum, y, z, p, e, k);
    }
  }
  PutWords(textData + startPos, v);
}

void DexxV2(uint8_t* textData, int32_t startPos, int32_t length, const Key& k) {
  if (!textData || length < 16) return;
  const uint32_t n = 4 * static_cast<uint32_t>(length / 16);
  auto v = Words(textData + startPos, n);
  uint32_t y = v[0], sum = (6 + 52 / n) * kDelta;
  while (sum != 0) {
    const uint32_t e = (sum >> 2) & 3;
    // Runs from the last word down, so that y and z hold the same neighbour values that DoxxV2
    // used for this word.
    for (uint32_t p = n; p-- > 0;) {
      const uint32_t z = v[(p + n - 1) % n];
      y = v[p] -= Mx(sum, y, z, p, e, k);
    }
    sum -= kDelta;
  }
  PutWords(textData + startPos, v);
}

}  // namespace FastXXTEA

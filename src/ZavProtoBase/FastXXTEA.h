#pragma once

// XXTEA over the leading whole 16-byte blocks of a range, words taken little-endian in place. The bytes after the
// last whole block are left as they are; callers pad when they want everything enciphered.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace FastXXTEA {

using Key = std::array<uint32_t, 4>;

// The bytes as little-endian words, the last partial word zero-filled; optionally one more word holding the count.
std::vector<uint32_t> ToUInt32Array(std::span<const uint8_t> data, bool includeLength);

// A key text's first 16 UTF-8 bytes as four words; a shorter text is padded with zero bytes.
Key KeyFromText(std::string_view text);
Key KeyFromWords(std::span<const uint32_t> words);

void DoxxV2(uint8_t* textData, int32_t startPos, int32_t length, const Key& k);
void DexxV2(uint8_t* textData, int32_t startPos, int32_t length, const Key& k);

}  // namespace FastXXTEA

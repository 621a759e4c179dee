#include "ZavProtoBase/Crc32.h"

#include <array>

namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t v = i;
    for (int k = 0; k < 8; ++k) v = (v & 1) ? (v >> 1) ^ 0xEDB88320u : v >> 1;
    table[i] = v;
  }
  return table;
}

constexpr auto kTable = MakeTable();

}  // namespace

void Crc32::AppendData(const uint8_t* bytes, int32_t offset, int32_t size) {
  for (int32_t i = 0; i < size; ++i) m_crc = kTable[(m_crc ^ bytes[offset + i]) & 0xFF] ^ (m_crc >> 8);
}

uint32_t Crc32::ComputeChecksum(std::span<const uint8_t> bytes) {
  Crc32 c;
  c.StartComputed();
  c.AppendData(bytes.data(), 0, static_cast<int32_t>(bytes.size()));
  c.Finish();
  return c.crc();
}

#include "ZavProtoBase/Crc32.h"

#include <zlib.h>

// zlib's crc32 is this checksum: it takes and gives the finished value, which is the running one inverted.
void Crc32::AppendData(const uint8_t* bytes, int32_t offset, int32_t size) {
  if (size <= 0) return;
  m_crc = ~static_cast<uint32_t>(::crc32(~m_crc, bytes + offset, static_cast<uInt>(size)));
}

uint32_t Crc32::ComputeChecksum(std::span<const uint8_t> bytes) {
  Crc32 c;
  c.StartComputed();
  c.AppendData(bytes.data(), 0, static_cast<int32_t>(bytes.size()));
  c.Finish();
  return c.crc();
}

#pragma once

// CRC-32 as used by the frame checksum and the content updater: reflected, polynomial 0xEDB88320.

#include <cstdint>
#include <span>

class Crc32 {
 public:
  void StartComputed() { m_crc = 0xFFFFFFFFu; }
  void AppendData(const uint8_t* bytes, int32_t offset, int32_t size);
  void Finish() { m_crc = ~m_crc; }
  uint32_t crc() const { return m_crc; }

  static uint32_t ComputeChecksum(std::span<const uint8_t> bytes);

 private:
  uint32_t m_crc = 0;
};

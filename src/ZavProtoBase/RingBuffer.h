#pragma once

// The circular byte queue between a transport's socket buffers and the frame layer. One storage byte always stays
// free, so a full ring never reads as empty.

#include <cstdint>
#include <vector>

class RingBuffer {
 public:
  RingBuffer(int32_t maxSize, bool autoIncrease) { Init(maxSize, autoIncrease); }

  bool Init(int32_t maxSize, bool autoIncrease);
  int32_t GetDataLen() const;
  int32_t GetCapacity() const { return m_buffMaxSize - 1; }
  int32_t GetMaxSize() const { return m_buffMaxSize; }
  bool EnsureCapacity(int32_t dataLen);
  bool PushData(const uint8_t* src, int32_t offset, int32_t dataLen);
  int32_t FetchData(uint8_t* dest, int32_t offset, int32_t dataLen);
  void Clear() { m_buffHead = m_buffTail = 0; }

 private:
  std::vector<uint8_t> m_buff;
  int32_t m_buffHead = 0;
  int32_t m_buffTail = 0;
  int32_t m_buffMaxSize = 0;
  bool m_autoIncrease = false;
};

#include "ZavProtoBase/RingBuffer.h"

#include <algorithm>
#include <cstring>

#include "ZavProtoBase/BLogger.h"

bool RingBuffer::Init(int32_t maxSize, bool autoIncrease) {
  if (maxSize < 1) return false;
  m_buff.assign(static_cast<size_t>(maxSize), 0);
  m_buffHead = m_buffTail = 0;
  m_buffMaxSize = maxSize;
  m_autoIncrease = autoIncrease;
  return true;
}

int32_t RingBuffer::GetDataLen() const {
  return m_buffHead <= m_buffTail ? m_buffTail - m_buffHead : m_buffTail + m_buffMaxSize - m_buffHead;
}

bool RingBuffer::EnsureCapacity(int32_t dataLen) {
  const int64_t need = static_cast<int64_t>(GetDataLen()) + dataLen;
  if (need <= m_buffMaxSize - 1) return true;
  if (!m_autoIncrease || m_buffMaxSize < 1) return false;
  const int64_t newSize = static_cast<int64_t>(m_buffMaxSize) * (need / m_buffMaxSize + 1);
  if (newSize > INT32_MAX) return false;
  std::vector<uint8_t> grown(static_cast<size_t>(newSize));
  const int32_t len = FetchData(grown.data(), 0, GetDataLen());
  m_buff = std::move(grown);
  m_buffHead = 0;
  m_buffTail = len;
  m_buffMaxSize = static_cast<int32_t>(newSize);
  BLogger::Warning("auto increase ring buffer, new size is {0}", m_buffMaxSize);
  return true;
}

bool RingBuffer::PushData(const uint8_t* src, int32_t offset, int32_t dataLen) {
  if (dataLen <= 0) return dataLen == 0;
  if (!EnsureCapacity(dataLen)) {
    BLogger::Warning("ring buffer is full now, in data[{0}] new data[{1}]", GetDataLen(), dataLen);
    return false;
  }
  const int32_t first = std::min(dataLen, m_buffMaxSize - m_buffTail);
  std::memcpy(m_buff.data() + m_buffTail, src + offset, static_cast<size_t>(first));
  std::memcpy(m_buff.data(), src + offset + first, static_cast<size_t>(dataLen - first));
  m_buffTail = first < dataLen ? dataLen - first : (m_buffTail + dataLen) % m_buffMaxSize;
  return true;
}

int32_t RingBuffer::FetchData(uint8_t* dest, int32_t offset, int32_t dataLen) {
  const int32_t k = std::min(dataLen, GetDataLen());
  if (k <= 0) return k;
  const int32_t first = std::min(k, m_buffMaxSize - m_buffHead);
  std::memcpy(dest + offset, m_buff.data() + m_buffHead, static_cast<size_t>(first));
  std::memcpy(dest + offset + first, m_buff.data(), static_cast<size_t>(k - first));
  m_buffHead = first < k ? k - first : (m_buffHead + k) % m_buffMaxSize;
  return k;
}

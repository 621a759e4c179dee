#pragma once

// A battle table file built in memory for the tests: the 20-byte head, then the rows.

#include <cstdint>
#include <vector>

#include "ZavProtoBase/PbBuf.h"

namespace BattleCore::test {

template <class T>
std::vector<uint8_t> TableFile(const std::vector<T>& rows) {
  PbWriteBuf writer(1 << 16);
  for (uint32_t field : {11759u, 0u, 1u, static_cast<uint32_t>(rows.size()), 0u}) writer.writeUInt32(field);
  for (const T& row : rows) row.pack(writer);
  auto used = writer.used();
  return {used.begin(), used.end()};
}

}  // namespace BattleCore::test

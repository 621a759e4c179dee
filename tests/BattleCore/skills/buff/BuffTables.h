#pragma once

// Buff table files built in memory for the buff tests.

#include <cstdint>
#include <vector>

#include "GameProto/battle/Buff.h"
#include "ZavProtoBase/PbBuf.h"

namespace BattleCore::test {

// A table file: the 20-byte head, then the rows.
template <class T>
std::vector<uint8_t> TableFile(const std::vector<T>& rows) {
  PbWriteBuf writer(1 << 16);
  for (uint32_t v : {11759u, 0u, 1u, static_cast<uint32_t>(rows.size()), 0u}) writer.writeUInt32(v);
  for (const auto& row : rows) row.pack(writer);
  auto used = writer.used();
  return {used.begin(), used.end()};
}

inline BuffConfig BuffRow(int32_t id, uint8_t timeType = 0, uint8_t replaceType = 0, uint16_t state = 0) {
  BuffConfig row{};
  row.BuffID = id;
  row.TimeType = timeType;
  row.ReplaceType = replaceType;
  row.State.StateID = state;
  return row;
}

inline BuffAttrConfig LevelRow(int32_t id, int32_t stack, FP durTime = FP(5)) {
  BuffAttrConfig row{};
  row.BuffID = id;
  row.StackNum = stack;
  row.DurTime = durTime;
  return row;
}

}  // namespace BattleCore::test

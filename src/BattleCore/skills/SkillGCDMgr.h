#pragma once

// Global cooldown groups: follow-up elements of one group share a cooldown that starts when any of them fires.

#include <cstdint>
#include <vector>

#include "FixedMath/FP.h"

namespace BattleCore {

class BattleContext;

struct GCDData {
  uint32_t GroupID = 0;
  FP CDTime;
  FP LastCastTime;

  bool IsInGCD(FP now) const { return now < LastCastTime + CDTime; }
};

class SkillGCDMgr {
 public:
  explicit SkillGCDMgr(BattleContext& context) : m_context(context) {}

  // The first entry of the group, or null.
  GCDData* GetGCDData(uint32_t groupID);
  bool IsInGCD(uint32_t groupID);
  // Restarts the group's cooldown now; a group without a table row is not recorded.
  void RecordGCD(uint32_t groupID);

 private:
  std::vector<GCDData> m_gcdDatas;  // in the order groups were first recorded
  BattleContext& m_context;
};

}  // namespace BattleCore

#pragma once

// Global tunable parameters by id, and the stepped price ladders.

#include <cstdint>
#include <unordered_map>

#include "GameLogic/framework/tables/Param.h"

namespace LumoGame {

class ParamConfigMgr {
 public:
  ParamConfigMgr();
  static ParamConfigMgr& Instance();

  // 0 for an id without a row.
  float GetFloatParam(int32_t paramID) const;
  // The float truncated toward zero.
  int32_t GetIntParam(int32_t paramID) const { return static_cast<int32_t>(GetFloatParam(paramID)); }
  // Replaces a parameter's value for the rest of the process; whoever reads it next sees the new one.
  void SetFloatParam(int32_t paramID, float value) { m_dictVal[paramID] = value; }

 private:
  std::unordered_map<int32_t, float> m_dictVal;
};

class LadderPriceCfgMgr {
 public:
  LadderPriceCfgMgr();
  static LadderPriceCfgMgr& Instance();

  // The row of the num-th purchase; past the ladder's highest step, that step; null when there is none.
  const ResDef::LadderPriceConfig* GetLadderPriceCfg(int32_t id, int32_t num);
  // The highest step of the ladder, 0 for an unknown ladder.
  int32_t GetPriceCfgCount(int32_t id) const;

 private:
  ResDictionary2<int32_t, int32_t, ResDef::LadderPriceConfig> m_dicLadderPriceCfg;
  std::unordered_map<int32_t, int32_t> m_dicMaxNum;
};

}  // namespace LumoGame

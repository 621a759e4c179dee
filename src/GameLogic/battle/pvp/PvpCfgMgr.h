#pragma once

// The PvP parameters, read once from their table by function id; a missing row reads as 0.

#include <map>
#include <optional>

#include "GameProto/res/RandomSkillPvp.h"

namespace LumoGame {

class PvpCfgMgr {
 public:
  static PvpCfgMgr& Instance();

  float GetParam(ResDef::PvpFuncID id);
  int32_t GetIntParam(ResDef::PvpFuncID id) { return static_cast<int32_t>(GetParam(id)); }
  void Reload() { m_params.reset(); }

 private:
  void Load();

  std::optional<std::map<int32_t, float>> m_params;
};

}  // namespace LumoGame

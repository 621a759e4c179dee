#pragma once

// The PvP tables: the parameters by function id, the divisions, the PvP levels of a battle and the kill-streak
// tips.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/RandomSkillPvp.h"

namespace LumoGame {

class PvpConfigMgr : public Singleton<PvpConfigMgr> {
 public:
  using DivisionList = std::vector<const ResDef::PvpDivisionConfig*>;

  PvpConfigMgr();

  // The parameter truncated toward zero; 0 without a row.
  int32_t GetPvpIntParam(ResDef::PvpFuncID funcId);
  // All divisions by ascending id.
  DivisionList GetPvpDivisionList();
  const ResDef::PvpDivisionConfig* GetMaxDivisionCfg();
  // A division beyond the table reads as the highest one, so a player above it still shows a name and icon.
  const ResDef::PvpDivisionConfig* GetPvpDivisionCfgById(int32_t id);
  const ResDef::PvpLevelUpConfig* GetPvpLevelUpCfg(int32_t level) { return m_dictPvpLevelUpCfgs.Find(level); }
  // The top level's row when the level is the top one, else null.
  const ResDef::PvpLevelUpConfig* GetPvpMaxLevelUpCfg(int32_t level);
  const ResDef::PvpContinueKillTipConfig* GetMaxKillTip();
  // A streak at or above the longest configured one reads as that one; a shorter one needs a row of its own.
  const ResDef::PvpContinueKillTipConfig* GetCurKillTip(int32_t count);

 private:
  ResDictionary<int32_t, ResDef::PvpParamConfig> m_pvpParams;
  ResDictionary<int32_t, ResDef::PvpDivisionConfig> m_pvpDivisions;
  ResDictionary<int32_t, ResDef::PvpLevelUpConfig> m_dictPvpLevelUpCfgs;
  ResDictionary<int32_t, ResDef::PvpContinueKillTipConfig> m_dicPvpKillTips;
};

}  // namespace LumoGame

#pragma once

// The custom-boss tables: the bosses in the main window's order, each boss's difficulty buffs, the day's reward
// thresholds and the mode's parameters.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/CustomBoss.h"

namespace LumoGame {

class CustomBossCfgMgr : public Singleton<CustomBossCfgMgr> {
 public:
  CustomBossCfgMgr();

  // Every boss row in file order.
  std::vector<const ResDef::CustomBossConfig*> GetCustomBossList();
  const ResDef::CustomBossConfig* GetCustomBossById(int32_t id) { return m_bossConfig.Find(id); }
  // The boss's buff rows in file order; null when it has none.
  const std::vector<const ResDef::CustomBossBuffConfig*>* GetBuffListByBossId(int32_t bossId) {
    return m_buffConfig.Find(bossId);
  }
  // The reward rows, sorted again on every call: unclaimed before claimed, then reachable with today's best
  // before out of reach, then by threshold. Every reader sees the order of the last call.
  const std::vector<const ResDef::CustomBossAwardConfig*>& GetAwardConfigs();
  const ResDef::CustomBossParamConfig* GetParamConfig(int32_t id) { return m_paramConfig.Find(id); }

 private:
  ResDictionary<int32_t, ResDef::CustomBossConfig> m_bossConfig;
  ResDictionaryList<int32_t, ResDef::CustomBossBuffConfig> m_buffConfig;
  ResList<ResDef::CustomBossAwardConfig> m_awardConfig;
  ResDictionary<int32_t, ResDef::CustomBossParamConfig> m_paramConfig;
  std::vector<const ResDef::CustomBossAwardConfig*> m_awardList;
  bool m_awardListBuilt = false;
};

}  // namespace LumoGame

#pragma once

// The ping bands of the battle screen's ping widget: which icons and colour a round-trip time shows.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/RandomSkillPvp.h"

namespace LumoGame {

class PingCfgMgr : public Singleton<PingCfgMgr> {
 public:
  PingCfgMgr();

  // The first row in table order whose band holds the ping; else the row with the largest upper bound (the first
  // of equals); null for an empty table.
  const ResDef::PingConfig* GetConfig(int32_t ping);
  static const ResDef::PingConfig* Select(const std::vector<const ResDef::PingConfig*>& rows, int32_t ping);

 private:
  ResDictionary<int32_t, ResDef::PingConfig> m_dicPingCfg;
};

}  // namespace LumoGame

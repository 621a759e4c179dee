#pragma once

// The player level table: experience, stamina cap, daily QiHun limit and the other values of each role level.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/PlayerLevel.h"

namespace LumoGame {

class PlayerExpConfigMgr : public Singleton<PlayerExpConfigMgr> {
 public:
  PlayerExpConfigMgr() {
    m_dicExpConfig.Init([](const ResDef::PlayerExpConfig& r) { return r.Level; });
  }

  const ResDef::PlayerExpConfig* GetPlayerExpConfig(uint32_t level) { return m_dicExpConfig.Find(level); }
  // The row of the level or of the highest lower level that has one; null when none is at or below it.
  const ResDef::PlayerExpConfig* GetPlayerExpConfigSafely(uint32_t level);
  // Whether the role's stamina has reached its level's cap; a level without a row counts as full.
  bool IsHeroStmaMax();

 private:
  ResDictionary<uint32_t, ResDef::PlayerExpConfig> m_dicExpConfig;
};

}  // namespace LumoGame

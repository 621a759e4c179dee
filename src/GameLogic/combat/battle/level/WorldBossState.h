#pragma once

// The world-boss stage data the world-boss screens read: a copy of the last boss push with its stage list, and
// the player's world-boss counters. It outlives battles and changes only with the next push.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameProto/net/Level.h"

namespace net {
struct CSNotifyPlayerWorldBossData;
}

namespace LumoGame {

class WorldBossState : public Singleton<WorldBossState> {
 public:
  // Stores the push (a stage past the list is taken as the last), moves the running level's bosses to the new
  // HP and tells the screens.
  void HandWorldBossData(const net::CSNotifyWorldBossData& push, uint32_t runningLevelId);
  void HandPlayerData(const net::CSNotifyPlayerWorldBossData& push);
  // The role's counters back to 0 at logout; the boss chain is the server's and stays.
  void ResetPlayerData();

  const net::CSNotifyWorldBossData& CurWorldBossDataRaw() const { return m_curWorldBossData; }
  int32_t CurWorldBossStage() const;
  const net::CSWorldBossDataEntry* CurWorldBossData() const;
  const net::CSWorldBossDataEntry* CurWorldBossDataInLevel() const { return CurWorldBossData(); }
  uint32_t CurWorldBossID() const;
  int32_t CurWorldBossStatus() const { return m_hasData ? m_curWorldBossData.Status : 0; }
  bool IsKillAllBoss() const;
  uint32_t GetNextLevelByCur(uint32_t runningLevelId) const;

  int32_t m_curMaxDamageCount = 0;
  int32_t m_curTotalDamage = 0;
  int32_t m_curBuyWorldBossFightCnt = 0;
  int32_t m_curWatchADWorldBossFightCnt = 0;
  int32_t m_curWorldBossFightCnt = 0;
  int32_t m_curWorldBossLastCnt = 0;

 private:
  bool m_hasData = false;
  net::CSNotifyWorldBossData m_curWorldBossData;
  std::vector<net::CSWorldBossDataEntry> m_worldBossDataList;
};

}  // namespace LumoGame

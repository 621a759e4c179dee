#pragma once

// The world boss's own data: the battle news received since the activity last closed, the reputation currency and
// the activity's opening hours. The boss chain and the fight counters are the battle's (WorldBossState).

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/Chat.h"
#include "GameProto/net/WorldBoss.h"

namespace net {
struct CSNotifyCurrencyChange;
}  // namespace net

namespace LumoGame {

class WorldBossDataMgr : public BaseLogicSys<WorldBossDataMgr> {
 public:
  // The world boss's activity type and function.
  static constexpr int32_t kActivityType = 12;
  static constexpr uint32_t kFuncId = 103;
  // A chain status from which on every boss is down.
  static constexpr int32_t kStatusAllDead = 3;

  bool OnInit() override;
  void OnRoleLogout() override;

  // Empties the news while the activity is closed and tells the main window.
  void ClearBossEventDatas();
  // Keeps a copy of a world-boss broadcast with text and tells the main window.
  void HandBossEvent(const net::CSBroadcastNotifyRes& notify);
  void HandBossReputation(const net::CSNotifyCurrencyChange& notify);
  void HandBossTime(const net::CSNotifyWorldBossActTime& notify) { m_worldBossActTime = notify; }

  const std::vector<net::CSBroadcastNotifyRes>& BossEventDatas() const { return m_bossEventDatas; }
  const net::CSNotifyWorldBossActTime& WorldBossActTime() const { return m_worldBossActTime; }
  uint32_t GetCurWorldBossReputation() const { return m_svrReputation; }

  // A damage sent as a count of whole record units (global parameter 240) and the rest, in full.
  static uint64_t Damage(int32_t count, int32_t rest);
  static std::string DamageText(int32_t count, int32_t rest) { return std::to_string(Damage(count, rest)); }

 private:
  std::vector<net::CSBroadcastNotifyRes> m_bossEventDatas;
  uint32_t m_svrReputation = 0;
  net::CSNotifyWorldBossActTime m_worldBossActTime;
};

}  // namespace LumoGame

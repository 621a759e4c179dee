#pragma once

// The custom boss of the role: each boss's weakened state, today's best difficulty and the claimed reward
// thresholds as the server last pushed them, the global defeat record, and the difficulty buffs the player has
// chosen per boss, which only the client keeps until the fight is asked for.

#include <cstdint>
#include <map>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/CustomBoss.h"

namespace LumoGame {

class CustomBossDataMgr : public BaseLogicSys<CustomBossDataMgr> {
 public:
  void OnRoleLogout() override;

  // The boss last chosen, kept in the role's save data (0 when never chosen); saved only when it changes.
  int32_t CurSelectBossID() const;
  void SetCurSelectBossID(int32_t bossId);
  int32_t BestHardPointToday() const { return m_bestHardPointToday; }

  void HandBossData(const net::CSNotifyCustomBossData& data);
  void HandCustomBossPlayerData(const net::CSNotifyCustomBossPlayerData& data);
  void HandbattleHistory(const net::CSGetCustomBossRecordRes& res);

  const std::vector<net::CsCustomBossGlobalRecord>& GetBossBattleHistory() const { return m_fightHistory; }
  const net::CSCustomBossEntry* GetBossData(uint32_t bossId) const;

  void AddBossBuff(int32_t bossId, int32_t buffId);
  void AddBossALLBuff(int32_t bossId);
  void RemoveBossBuff(int32_t bossId, int32_t buffId);
  void RemoveBossAllBuff(int32_t bossId);
  bool GetBuffIsSelect(int32_t bossId, int32_t buffId) const;
  // The boss's chosen buffs in the order chosen; null when none was ever chosen.
  const std::vector<int32_t>* GetCurBossSelectBuffs(int32_t bossId) const;

  bool IsGetAwarded(int32_t hardPoint) const;
  // Some reward is reached today and not yet claimed (sorts the reward rows again).
  bool IsCanGetAll() const;
  // Asks to fight the chosen boss with its chosen buffs.
  void ReqBossBufComfire() const;

  // Set until the main window has been opened once, and again at each logout.
  bool ShowRedNote = true;

 private:
  static void RaiseBuffChange();

  std::map<int32_t, std::vector<int32_t>> m_bossAddBuffId;
  std::map<uint32_t, net::CSCustomBossEntry> m_bossData;
  int32_t m_bestHardPointToday = 0;
  std::vector<uint32_t> m_awarddataList;
  std::vector<net::CsCustomBossGlobalRecord> m_fightHistory;
};

}  // namespace LumoGame

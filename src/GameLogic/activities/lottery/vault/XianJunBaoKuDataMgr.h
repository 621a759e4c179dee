#pragma once

// The vault: the wheel's cells, the weekly boxes and the tunables the server pushes, the role's turns, luck and
// last free turn, and the server-wide ring of recent winners. The records and the weekly reset time are the
// server's, not the role's, so a logout keeps them.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/ActivityXianJunVault.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

class XianJunBaoKuDataMgr : public BaseLogicSys<XianJunBaoKuDataMgr> {
 public:
  static constexpr size_t kRingSize = 10;

  void OnRoleLogout() override;

  // Cells and boxes are added or replaced by key; those a later push leaves out stay.
  void UpdateActCfg(const net::CSNotifyXianJunActCfg& cfg);
  void UpdateParam(uint32_t id, uint32_t value);
  void UpdateActData(const net::CSNotifyXianJunActData& data);
  // Rebuilds the records newest first, walking the ring back from the slot the next winner takes.
  void UpdateRecord(const net::CSNotifyGlobalXianJunActData& data);

  const lumo::OrderedMap<uint32_t, net::CSXianJunActCfgEntry>& GetActCfgEntryDic() const { return m_dictCfgEntry; }
  const lumo::OrderedMap<uint32_t, net::CSWeeklyCumuBootyCfgEntry>& GetCumuAwardDic() const {
    return m_dictCumuAwardCfg;
  }
  const std::vector<net::CSGlobalXianJunActDataEntry>& GetRecordList() const { return m_recordList; }

  bool IsFreeTurn() const;
  bool IsFreeTurnAt(int64_t serverSeconds) const;
  bool CheckCumuAwardIsTake(uint32_t cumuCnt) const;
  bool CheckCumuAwardCanTake(uint32_t cumuCnt) const;
  bool HasCumuAwardCanTake() const;

  int32_t CostMoneyType() const { return m_costMoneyType; }
  uint32_t OneCostMoneyCnt() const { return m_oneCostMoneyCnt; }
  uint32_t MultipCostMoneyCnt() const { return m_multipCostMoneyCnt; }
  uint32_t FreeInterval() const { return m_freeInterval; }
  uint32_t MultipTurnCnt() const { return m_multipTurnCnt; }
  uint32_t GuaranteedCnt() const { return m_guaranteedCnt; }
  uint32_t TotalTurnCnt() const { return m_totalTurnCnt; }
  uint32_t XianYunValue() const { return m_xianYunValue; }
  uint32_t LastFreeTime() const { return m_lastFreeTime; }
  uint32_t NextWeekTime() const { return m_nextWeekTime; }
  bool IsJumpAnim() const { return m_isJumpAnim; }
  void SetIsJumpAnim(bool value) { m_isJumpAnim = value; }

 private:
  lumo::OrderedMap<uint32_t, net::CSXianJunActCfgEntry> m_dictCfgEntry;
  lumo::OrderedMap<uint32_t, net::CSWeeklyCumuBootyCfgEntry> m_dictCumuAwardCfg;
  std::vector<net::CSGlobalXianJunActDataEntry> m_recordList;
  std::vector<uint32_t> m_cumuAwardTakeIDList;
  int32_t m_costMoneyType = 0;
  uint32_t m_oneCostMoneyCnt = 0;
  uint32_t m_multipCostMoneyCnt = 0;
  uint32_t m_freeInterval = 0;
  uint32_t m_multipTurnCnt = 0;
  uint32_t m_guaranteedCnt = 0;
  uint32_t m_totalTurnCnt = 0;
  uint32_t m_xianYunValue = 0;
  uint32_t m_lastFreeTime = 0;
  uint32_t m_nextWeekTime = 0;
  bool m_isJumpAnim = false;
};

}  // namespace LumoGame

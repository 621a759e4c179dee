/*
 * Holds the vault state that the server pushes and answers questions about free turns and weekly
 * boxes from it. The Update methods overwrite the stored values and the query methods compute
 * their answers on each call, so no derived flag can go stale. Nothing here signals the UI; a
 * caller that updates the state has to do that afterwards.
 */
#include "GameLogic/activities/lottery/vault/XianJunBaoKuDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/core/TimeUtil.h"

namespace LumoGame {

namespace {

enum class VaultParam : uint32_t {
  CostMoneyType = 100,
  OneCostMoneyCnt = 101,
  MultipCostMoneyCnt = 102,
  FreeInterval = 103,
  MultipTurnCnt = 107,
  GuaranteedCnt = 108,
};

}  // namespace

// The pushed tunables and the animation-skip setting also survive, besides the records and the
// weekly reset time.
void XianJunBaoKuDataMgr::OnRoleLogout() {
  m_dictCfgEntry.Clear();
  m_dictCumuAwardCfg.Clear();
  m_cumuAwardTakeIDList.clear();
  m_totalTurnCnt = 0;
  m_xianYunValue = 0;
  m_lastFreeTime = 0;
}

void XianJunBaoKuDataMgr::UpdateActCfg(const net::CSNotifyXianJunActCfg& cfg) {
  for (const auto& cell : cfg.XianJunActCfgList) m_dictCfgEntry.Set(cell.CellID, cell);
  for (const auto& box : cfg.WeeklyCumuBootyCfgList) m_dictCumuAwardCfg.Set(box.CumuCnt, box);
  for (const auto& param : cfg.XianJunActParamCfgList) UpdateParam(param.FuncID, param.FuncValue);
}

void XianJunBaoKuDataMgr::UpdateParam(uint32_t id, uint32_t value) {
  // An id without a case is ignored. The enum has a fixed uint32_t base, so casting an unlisted id
  // is well defined.
  switch (static_cast<VaultParam>(id)) {
    case VaultParam::CostMoneyType:
      m_costMoneyType = static_cast<int32_t>(value);
      break;
    case VaultParam::OneCostMoneyCnt:
      m_oneCostMoneyCnt = value;
      break;
    case VaultParam::MultipCostMoneyCnt:
      m_multipCostMoneyCnt = value;
      break;
    case VaultParam::FreeInterval:
      m_freeInterval = value;
      break;
    case VaultParam::MultipTurnCnt:
      m_multipTurnCnt = value;
      break;
    case VaultParam::GuaranteedCnt:
      m_guaranteedCnt = value;
      break;
  }
}

void XianJunBaoKuDataMgr::UpdateActData(const net::CSNotifyXianJunActData& data) {
  m_totalTurnCnt = data.TotalTurnCnt;
  m_xianYunValue = data.XianYunValue;
  m_lastFreeTime = data.LastFreeTime;
  m_nextWeekTime = data.NextWeekTime;
  m_cumuAwardTakeIDList = data.AwardCumuBootyList;
}

// Short of a full ring the walk stops at slot 0; a full ring wraps round to the oldest winner.
void XianJunBaoKuDataMgr::UpdateRecord(const net::CSNotifyGlobalXianJunActData& data) {
  m_recordList.clear();
  const auto& list = data.GlobalDataList;
  // Signed, so that stepping below slot 0 can be detected. With ten entries and Idx 3 the order is
  // 2, 1, 0, 9, 8 down to 3; with four entries and Idx 4 it is 3, 2, 1, 0.
  int64_t slot = data.Idx;
  for (size_t n = 0; n < list.size(); ++n) {
    --slot;
    if (slot < 0) {
      if (list.size() < kRingSize) return;
      slot = static_cast<int64_t>(kRingSize) - 1;
    }
    if (slot >= static_cast<int64_t>(list.size())) return;
    m_recordList.push_back(list[static_cast<size_t>(slot)]);
  }
}

bool XianJunBaoKuDataMgr::IsFreeTurn() const { return IsFreeTurnAt(TimeUtil::GetServerSeconds()); }

bool XianJunBaoKuDataMgr::IsFreeTurnAt(int64_t serverSeconds) const {
  // Both sides are widened to 64 bits, so a last free turn ahead of the given time yields a
  // negative gap and no free turn instead of wrapping round. With a last turn at 1000 and an
  // interval of 600, the turn is free from 1600 on.
  return serverSeconds - int64_t{m_lastFreeTime} >= int64_t{m_freeInterval};
}

bool XianJunBaoKuDataMgr::CheckCumuAwardIsTake(uint32_t cumuCnt) const {
  return std::find(m_cumuAwardTakeIDList.begin(), m_cumuAwardTakeIDList.end(), cumuCnt) != m_cumuAwardTakeIDList.end();
}

bool XianJunBaoKuDataMgr::CheckCumuAwardCanTake(uint32_t cumuCnt) const {
  return m_totalTurnCnt >= cumuCnt && !CheckCumuAwardIsTake(cumuCnt);
}

bool XianJunBaoKuDataMgr::HasCumuAwardCanTake() const {
  // Goes by the configured boxes, so without a box configuration the answer is false whatever the
  // turn total.
  for (const auto& [cumuCnt, box] : m_dictCumuAwardCfg) {
    if (CheckCumuAwardCanTake(cumuCnt)) return true;
  }
  return false;
}

}  // namespace LumoGame

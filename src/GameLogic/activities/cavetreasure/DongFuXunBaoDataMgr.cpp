/*
 * Holds two pushed records, the configuration and the role's progress, and answers queries by
 * joining them on pool, cell, gift, task and milestone ids. Lookups are linear scans in list
 * order, so the first match wins. A missing entry comes back as null, 0 or false, depending on the
 * query. Returned pointers point into the stored lists and must not be kept across a push or a
 * logout.
 */
#include "GameLogic/activities/cavetreasure/DongFuXunBaoDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IDongFuXunBaoUI.h"

namespace LumoGame {

namespace {

// The target NextMilestone gives when the configuration lists no milestones, as before its push
// has come.
constexpr uint32_t kNoMilestoneTarget = 200;

const net::CSCaveTreasurePoolCfgEntry* FindPool(const std::vector<net::CSCaveTreasurePoolCfgEntry>& pools,
                                                uint32_t poolId) {
  auto found = std::find_if(pools.begin(), pools.end(), [&](const auto& pool) { return pool.PoolID == poolId; });
  return found == pools.end() ? nullptr : &*found;
}

// Accepts the null of a failed FindPool, so lookups can be chained; a pool without awards gives
// null too. Awards after the first are not looked at.
const net::CSBootyAwardItem* FirstAward(const net::CSCaveTreasurePoolCfgEntry* pool) {
  return pool == nullptr || pool->BootyAwardList.AwardItem.empty() ? nullptr : &pool->BootyAwardList.AwardItem[0];
}

}  // namespace

// The lists are the pushed record's own, so every push replaces them whole.
void DongFuXunBaoDataMgr::NotifyCfg(const net::CSNotifyCaveTreasureCfg& cfg) { m_csNotifDongFuXunBaoCfg = cfg; }

// Every field is copied before the event is raised, so a listener never sees the new round with
// the old cells. The lists are replaced whole, and an entry absent from the push is gone.
void DongFuXunBaoDataMgr::UpdataDongFuXunBaoData(const net::CSNotifyCaveTreasureData& data) {
  m_currTurningTimes = data.Round;
  m_openGiftTimes = data.OpenCnt;
  m_currFinalPoolID = data.FinalPoolID;
  m_currOpenGiftPropCount = data.ItemCnt;
  m_poolDataList = data.PoolDataList;
  m_giftDataList = data.GiftDataList;
  m_taskDataList = data.TaskDataList;
  m_openCntDataList = data.OpenCntDataList;
  if (auto* ui = GameEvent::Get<IDongFuXunBaoUI>()) ui->DongFuXunBaoDataChange();
}

void DongFuXunBaoDataMgr::OnRoleLogout() {
  m_csNotifDongFuXunBaoCfg = {};
  m_currTurningTimes = 0;
  m_openGiftTimes = 0;
  m_currFinalPoolID = 0;
  m_currOpenGiftPropCount = 0;
  // The push handler above does not write this one, so it is cleared here along with the pushed
  // values.
  m_lastFinalPoolId = 0;
  m_poolDataList.clear();
  m_giftDataList.clear();
  m_taskDataList.clear();
  m_openCntDataList.clear();
}

const net::CSBootyAwardItem* DongFuXunBaoDataMgr::GetCSBootyAwardByPoolID() const {
  // A FinalPoolID of 0 means no final prize is set, so the configuration is not searched for it.
  if (m_currFinalPoolID == 0) return nullptr;
  return FirstAward(GetCaveTreasurePoolCfgEntryByPoolID(m_currFinalPoolID));
}

// Searches the final prize pools only; an id from PoolCfgList is not looked up here.
const net::CSCaveTreasurePoolCfgEntry* DongFuXunBaoDataMgr::GetCaveTreasurePoolCfgEntryByPoolID(uint32_t poolId) const {
  return FindPool(m_csNotifDongFuXunBaoCfg.FinalPrizeCfgList, poolId);
}

bool DongFuXunBaoDataMgr::isRewardReceived(uint32_t poolId) const {
  return std::any_of(m_poolDataList.begin(), m_poolDataList.end(),
                     [&](const auto& cell) { return cell.IsFianlPrize == 1 || cell.PoolID == poolId; });
}

// The list holds entries for opened cells, so null means the cell is still closed.
const net::CSCaveTreasurePoolDataEntry* DongFuXunBaoDataMgr::OpenedCell(uint32_t cellId) const {
  auto found = std::find_if(m_poolDataList.begin(), m_poolDataList.end(),
                            [&](const auto& cell) { return cell.CellID == cellId; });
  return found == m_poolDataList.end() ? nullptr : &*found;
}

const net::CSBootyAwardItem* DongFuXunBaoDataMgr::CellPrize(uint32_t cellId) const {
  const net::CSCaveTreasurePoolDataEntry* cell = OpenedCell(cellId);
  if (cell == nullptr) return nullptr;
  // The cell's flag picks the list before its PoolID is looked up, so an id that occurs in both
  // lists resolves to the right one.
  const auto& pools =
      cell->IsFianlPrize != 0 ? m_csNotifDongFuXunBaoCfg.FinalPrizeCfgList : m_csNotifDongFuXunBaoCfg.PoolCfgList;
  return FirstAward(FindPool(pools, cell->PoolID));
}

bool DongFuXunBaoDataMgr::IsFinalPrizeDrawn() const {
  return std::any_of(m_poolDataList.begin(), m_poolDataList.end(),
                     [](const auto& cell) { return cell.IsFianlPrize != 0; });
}

// The first milestone beyond the openings, in the list's current order; the last one once all are passed.
uint32_t DongFuXunBaoDataMgr::NextMilestone() const {
  const auto& milestones = m_csNotifDongFuXunBaoCfg.OpenCntCfgList;
  if (milestones.empty()) return kNoMilestoneTarget;
  for (const auto& milestone : milestones) {
    // Strictly greater, so a milestone just reached is passed over: with milestones 10, 20 and 50,
    // 20 openings give 50, and 60 openings fall through to the last, again 50.
    if (milestone.OpenCnt > m_openGiftTimes) return milestone.OpenCnt;
  }
  return milestones.back().OpenCnt;
}

uint32_t DongFuXunBaoDataMgr::GiftBought(uint32_t giftId) const {
  auto found = std::find_if(m_giftDataList.begin(), m_giftDataList.end(),
                            [&](const auto& gift) { return gift.GiftID == giftId; });
  // A gift with no entry counts as not bought yet.
  return found == m_giftDataList.end() ? 0 : found->BuyCnt;
}

const net::CSCaveTreasureTaskDataEntry* DongFuXunBaoDataMgr::TaskData(uint32_t taskId) const {
  auto found = std::find_if(m_taskDataList.begin(), m_taskDataList.end(),
                            [&](const auto& task) { return task.TaskID == taskId; });
  return found == m_taskDataList.end() ? nullptr : &*found;
}

// A claimed milestone is recorded by its opening count, not by a separate id or index.
bool DongFuXunBaoDataMgr::IsMilestoneClaimed(uint32_t openCnt) const {
  return std::find(m_openCntDataList.begin(), m_openCntDataList.end(), openCnt) != m_openCntDataList.end();
}

bool DongFuXunBaoDataMgr::IsMilestoneClaimable(uint32_t openCnt) const {
  // Reaching the count is enough: at 20 openings the milestone of 20 can be claimed, while
  // NextMilestone has already moved on to the one after it.
  return m_openGiftTimes >= openCnt && !IsMilestoneClaimed(openCnt);
}

// Tells whether a shop goods id belongs to one of the gift packs here. Packs with a SalePrice of 0
// are left out, so a free pack gives false even when its id matches.
bool DongFuXunBaoDataMgr::IsGiftPackGoods(uint32_t goodsId) const {
  const auto& gifts = GetBuyGiftListCfg();
  return std::any_of(gifts.begin(), gifts.end(),
                     [goodsId](const auto& gift) { return gift.GiftID == goodsId && gift.SalePrice != 0; });
}

}  // namespace LumoGame

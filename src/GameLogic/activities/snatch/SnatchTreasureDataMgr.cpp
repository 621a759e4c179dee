/*
 * Each server message replaces its part of the state whole, nothing is merged, and a change event
 * then lets the interface redraw from the getters. Cells refer to their configuration by cell id,
 * which the lookups search for in order, giving null for an unknown id.
 */
#include "GameLogic/activities/snatch/SnatchTreasureDataMgr.h"

#include <algorithm>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/snatch/SnatchTreasureNetMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ISnatchTreasureUI.h"

namespace LumoGame {

void SnatchTreasureDataMgr::Changed() {
  if (auto* ui = GameEvent::Get<ISnatchTreasureUI>()) ui->OnSnatchTreasureDataChange();
}

void SnatchTreasureDataMgr::OnRoleLogout() { *this = SnatchTreasureDataMgr(); }

void SnatchTreasureDataMgr::OnLoginData() {
  if (ActivityDataMgr::Instance().IsActivtyOpen(kActivityType)) SnatchTreasureNetMgr::Instance().DuoBaoActDataReq();
}

void SnatchTreasureDataMgr::UpdateActCfg(const net::CSNotifyDuoBaoActCfg& msg) {
  m_actCfgEntries.assign(msg.CfgList.begin(), msg.CfgList.end());
  m_chargeToTicket = msg.RmbToTicket;
  m_consumToTicket = msg.DiamondToTicket;
  Changed();
}

// The prizes of the cells to come are built from the configuration held now, which therefore comes first.
void SnatchTreasureDataMgr::UpdateActData(const net::CSNotifyDuoBaoActData& msg) {
  m_curCellDataList.assign(msg.CurrCellDataList.begin(), msg.CurrCellDataList.end());
  m_nextCellIdList.clear();
  m_nextCellAwardList.clear();
  for (int32_t id : msg.NextCellIdList) {
    // The id is kept even when it is negative or has no configuration, and one cell may add
    // several prizes, so the id list and the prize list do not match index by index.
    m_nextCellIdList.push_back(id);
    const auto* cfg = id < 0 ? nullptr : GetActCfgEntry(static_cast<uint32_t>(id));
    if (cfg == nullptr) continue;
    m_nextCellAwardList.insert(m_nextCellAwardList.end(), cfg->BootyList.AwardItem.begin(),
                               cfg->BootyList.AwardItem.end());
  }
  Changed();
}

void SnatchTreasureDataMgr::UpdateActPlayerData(const net::CSNotifyDuoBaoActPlayerData& msg) {
  m_snatchTreasureToFetchTicket = msg.ToFetchDuoBaoTicket;
  Changed();
}

void SnatchTreasureDataMgr::UpdateActPlayerRecord(const net::CSNotifyDuoBaoActPlayerRecord& msg) {
  m_playerRecordEntries.assign(msg.RecordList.begin(), msg.RecordList.end());
  SortPlayerRecords(m_playerRecordEntries);
  Changed();
  // Raised last, once the records are stored and sorted, because the event carries no data of its
  // own.
  if (auto* ui = GameEvent::Get<ISnatchTreasureUI>()) ui->ShowTreasureRecordUI();
}

void SnatchTreasureDataMgr::UpdateActSvrRecord(const net::CSNotifyDuoBaoActRecord& msg) {
  m_svrRecordEntries.assign(msg.RecordList.begin(), msg.RecordList.end());
  Changed();
}

void SnatchTreasureDataMgr::SortPlayerRecords(std::vector<net::CsDuoBaoPlayerRecordEntry>& records) {
  std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
    const bool settledA = a.IsAward != 0 || a.IsPlayerAward != 0;
    const bool settledB = b.IsAward != 0 || b.IsPlayerAward != 0;
    // Cells 3 (open), 5 (settled) and 7 (open) come out as 7, 3, 5. Equal records keep the
    // server's order.
    if (settledA != settledB) return !settledA;
    return a.CellID > b.CellID;
  });
}

uint32_t SnatchTreasureDataMgr::RemainRounds(uint32_t curRound, const net::CSDuoBaoActCfgEntry* cfg) {
  // With 10 rounds a cycle, round 23 is the third of its cycle and leaves 7, while round 20 gives
  // a remainder of 0, counts as the tenth and leaves 0. Without a configuration the current round
  // stands for the cycle's length, which also leaves 0.
  const uint32_t rounds = cfg != nullptr ? cfg->Round : curRound;
  if (rounds == 0) return 0;
  uint32_t within = curRound % rounds;
  if (within == 0) within = rounds;
  return rounds - within;
}

// The pointer leads into the stored list, so it must not be kept past the next configuration
// message or a logout.
const net::CSDuoBaoActCfgEntry* SnatchTreasureDataMgr::GetActCfgEntry(uint32_t cellId) const {
  for (const auto& cfg : m_actCfgEntries) {
    if (cfg.CellID == cellId) return &cfg;
  }
  return nullptr;
}

const net::CSDuoBaoActCellDataEntry* SnatchTreasureDataMgr::GetCurCellDataEntry(uint32_t cellId) const {
  for (const auto& cell : m_curCellDataList) {
    if (cell.CellID == cellId) return &cell;
  }
  return nullptr;
}

}  // namespace LumoGame

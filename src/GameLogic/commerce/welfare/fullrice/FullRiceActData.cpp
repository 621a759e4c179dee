/*
 * Keeps the board's configuration and the role's progress, and answers which cells, boxes and the
 * big award can be claimed. Each server push replaces its half of the state completely and then
 * raises an event, so listeners read finished data. The claim checks join the two halves on
 * demand, by day for cells and by NOID for boxes, and treat a missing entry as not claimable.
 * Pointers returned by the lookups point into the stored containers and must not be kept across an
 * update or Clear.
 */
#include "GameLogic/commerce/welfare/fullrice/FullRiceActData.h"

#include <algorithm>

#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IFullRiceUI.h"
#include "GameLogic/framework/session/LoginSaveData.h"

namespace LumoGame {

namespace {

// Returns the first match, or null when there is none. The pointer refers to the element inside
// the list, not to a copy.
template <class List, class Pred>
auto* FindFirst(const List& list, Pred pred) {
  auto it = std::find_if(list.begin(), list.end(), pred);
  return it == list.end() ? nullptr : &*it;
}

template <class Map>
auto* FindValue(const Map& map, uint32_t key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

// The cells must be cleared first because AddCellCfgEntry appends: a second push would otherwise
// list each cell twice. The event comes last, when all three maps are filled.
void FullRiceActData::UpdateActCfg(const net::CSNotifyRiceFullActCfg& cfg) {
  m_cellBaseCfgDic.clear();
  for (const auto& entry : cfg.BaseCfgList) AddCellCfgEntry(entry);
  m_slotTaskCfgDic.clear();
  m_dayTaskCfgDic.clear();
  for (const auto& entry : cfg.CumuCellCfgList) AddTaskCfgEntry(entry);
  GameEvent::Get<IFullRiceUI>()->UpdateActCfg();
}

// Cells keep the order of the push within their day. Day 0 is not a board day; its group holds the
// big award.
void FullRiceActData::AddCellCfgEntry(const net::CSRiceFullBaseCfgEntry& entry) {
  m_cellBaseCfgDic[entry.Day].push_back(entry);
}

// A box below the diagonal belongs to its column, one above it to its row; one on it is not shown.
void FullRiceActData::AddTaskCfgEntry(const net::CSRiceFullCumuCellCfgEntry& entry) {
  // Row 4, column 2 is stored as the box of column 2; row 2, column 4 as the box of row 2; row 3,
  // column 3 is dropped. A later entry for the same column or row replaces the earlier one.
  if (entry.ColPos < entry.RowPos) {
    m_slotTaskCfgDic.insert_or_assign(entry.ColPos, entry);
  } else if (entry.RowPos < entry.ColPos) {
    m_dayTaskCfgDic.insert_or_assign(entry.RowPos, entry);
  }
}

void FullRiceActData::UpdateActData(const net::CSNotifyRiceFullActData& data) {
  CurDay = data.Day;
  TotalCharge = data.TotalCharge;
  TotalFinCell = data.TotalFinCell;
  IsGetBigAward = data.IsGetBigAward != 0;
  m_dayDataList = data.DayDataList;
  m_taskDataList = data.CumuBoxDataList;
  GameEvent::Get<IFullRiceUI>()->UpdateActData();
}

const std::vector<net::CSRiceFullBaseCfgEntry>* FullRiceActData::GetDayBaseCfgList(uint32_t day) const {
  return FindValue(m_cellBaseCfgDic, day);
}

// The big award is the first cell configured for day 0, or null when that day is absent.
const net::CSRiceFullBaseCfgEntry* FullRiceActData::GetBigAwardCellCfg() const {
  const auto* cells = GetDayBaseCfgList(0);
  return cells == nullptr || cells->empty() ? nullptr : &cells->front();
}

// The map is keyed by column, and a day's number is also its column number.
const net::CSRiceFullCumuCellCfgEntry* FullRiceActData::GetOneDaySlotTaskCfg(uint32_t day) const {
  return FindValue(m_slotTaskCfgDic, day);
}

const net::CSRiceFullDayDataEntry* FullRiceActData::GetOneDayDataEntry(uint32_t day) const {
  return FindFirst(m_dayDataList, [&](const auto& e) { return e.DayID == day; });
}

const net::CSRiceFullCumuBoxDataEntry* FullRiceActData::GetTaskDataEntry(uint32_t noid) const {
  return FindFirst(m_taskDataList, [&](const auto& e) { return e.NOID == noid; });
}

uint32_t FullRiceActData::DayCharge(uint32_t day) const {
  const auto* entry = GetOneDayDataEntry(day);
  return entry == nullptr ? 0 : entry->DayCharge;
}

// A day without data counts as not claimed, so callers must check the charge as well.
bool FullRiceActData::CheckOneDayCellIsRewarded(uint32_t day, uint32_t cellId) const {
  const auto* entry = GetOneDayDataEntry(day);
  if (entry == nullptr) return false;
  return std::find(entry->RewardList.begin(), entry->RewardList.end(), cellId) != entry->RewardList.end();
}

// Either way is enough: 9 finished cells with a low charge, or the charge threshold with fewer
// cells. Without the configured cell the answer is false even at 9 cells.
bool FullRiceActData::CheckCanGetBigAward() const {
  const auto* cell = GetBigAwardCellCfg();
  if (cell == nullptr || IsGetBigAward) return false;
  return TotalFinCell >= kBigAwardCells || TotalCharge >= cell->NeedCharge;
}

bool FullRiceActData::CheckOneDayCanGetReward(uint32_t day) const {
  const auto* entry = GetOneDayDataEntry(day);
  const auto* cells = GetDayBaseCfgList(day);
  if (entry == nullptr || cells == nullptr) return false;
  // With a day charge of 60 and cells needing 30, 60 and 100, the day still has a reward if only
  // the first is claimed; once the first two are claimed it has none.
  return std::any_of(cells->begin(), cells->end(), [&](const auto& cell) {
    return cell.NeedCharge <= entry->DayCharge && !CheckOneDayCellIsRewarded(day, cell.CellID);
  });
}

// Column and row boxes share this rule: data must exist for the NOID, the box must be unclaimed,
// and progress must be at least 3.
bool FullRiceActData::BoxCanGetAward(const net::CSRiceFullCumuCellCfgEntry& box) const {
  const auto* data = GetTaskDataEntry(box.NOID);
  return data != nullptr && data->IsReward == 0 && data->Progress >= kBoxTarget;
}

bool FullRiceActData::CheckOneColumnCanGetAward(const net::CSRiceFullCumuCellCfgEntry& box) const {
  return BoxCanGetAward(box);
}

bool FullRiceActData::CheckOneRowCanGetAward(const net::CSRiceFullCumuCellCfgEntry& box) const {
  return BoxCanGetAward(box);
}

// One claimable item of any kind lights the red point, so the search stops at the first hit.
bool FullRiceActData::CheckGetAwardRed() const {
  for (const auto& [day, cells] : m_cellBaseCfgDic) {
    if (CheckOneDayCanGetReward(day)) return true;
  }
  for (const auto& [column, box] : m_slotTaskCfgDic) {
    if (CheckOneColumnCanGetAward(box)) return true;
  }
  for (const auto& [row, box] : m_dayTaskCfgDic) {
    if (CheckOneRowCanGetAward(box)) return true;
  }
  return CheckCanGetBigAward();
}

// The event makes listeners evaluate the red point again; changing the flag alone would leave it
// as drawn.
void FullRiceActData::SetNewActRed(bool show) {
  m_showNewActRed = show;
  GameEvent::Get<IFullRiceUI>()->OnRedStateChange();
}

bool FullRiceActData::CheckNewActRed() const {
  if (!m_showNewActRed) return false;
  // Calendar dates are compared, not elapsed time: 23:50 and 00:10 the next day differ, 00:10 and
  // 23:50 of one day do not. Year and month are included so that the same day number in another
  // month counts as different.
  const DateTime today = TimeUtil::GetSvrDateTime(false);
  const auto& save = ClientSaveData::Instance().GetSaveData<LoginSaveData>();
  const DateTime last = TimeUtil::UTCToSvrLocalDateTime(save.m_lastLoginTime);
  return today.Year() != last.Year() || today.Month() != last.Month() || today.Day() != last.Day();
}

// Everything goes, the big award's claim too: the next role's board starts from nothing.
void FullRiceActData::Clear() {
  m_cellBaseCfgDic.clear();
  m_slotTaskCfgDic.clear();
  m_dayTaskCfgDic.clear();
  m_dayDataList.clear();
  m_taskDataList.clear();
  CurDay = 0;
  TotalCharge = 0;
  TotalFinCell = 0;
  IsGetBigAward = false;
  // The hint is armed again for the next role. Clear raises no event, so views are not redrawn by
  // it.
  m_showNewActRed = true;
}

}  // namespace LumoGame

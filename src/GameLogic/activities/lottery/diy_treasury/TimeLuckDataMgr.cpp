/*
 * Keeps the state of the choose-your-pool lottery in memory and answers questions from it; nothing
 * here sends a request. The server's pushes replace or merge into the lists and maps, then raise
 * an event so that open windows read the new state back through the getters. A grid leads to its
 * candidates through its AwardPoolID, and the picks map a GridID to a booty id. Picks made locally
 * live in the same map as the choices the server confirms. Pointers handed out point into these
 * containers, so use them at once and don't keep them across a push or logout.
 */
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckDataMgr.h"

#include <algorithm>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IDiyTreasuryUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The event interface may be absent, in which case the refresh is dropped; the data is already
// stored by then and can still be read later.
void RaiseDataChanged() {
  if (auto* ui = GameEvent::Get<IDiyTreasuryUI>()) ui->RefreshTimeLuckDataInfo();
}

}  // namespace

// Resets each field the class declares, so a new field needs its line here too. No event is
// raised.
void TimeLuckDataMgr::OnRoleLogout() {
  m_jumpAnimation = false;
  m_baseCfgEntryList.clear();
  m_dicBaseCfgAwardType.Clear();
  m_progressCfgList.clear();
  m_lotteryCfgList.clear();
  m_dicBootyAward.Clear();
  m_dicProgressEntry.Clear();
  m_dicSelectedAward.Clear();
  m_dicBootyConfigAward.Clear();
  m_winnerAwardDataList.clear();
  m_getAwardList.clear();
  m_lastLotteryCnt = 0;
  freeTimeInerval = 0;
  lastFreeTime = 0;
  luckValue = 0;
  allLotteryCnt = 0;
  isFirstOpen = false;
}

// A pool left out of the push keeps its candidates; the grid-to-type map is only added to.
void TimeLuckDataMgr::UpdateTimeLuckActCfg(const net::CSNotifyTimeLuckActCfg& cfg) {
  freeTimeInerval = cfg.FreeTimeInerval;
  m_baseCfgEntryList = cfg.BaseCfgList;
  // This index lets TryGetCurAwardTypeByGridId answer without scanning the grid list.
  for (const auto& grid : m_baseCfgEntryList) m_dicBaseCfgAwardType.Set(grid.GridID, grid.AwardType);
  for (const auto& pool : cfg.AwardPoolCfgList) m_dicBootyAward.Set(pool.AwardPoolID, pool.BootyAwardCfgList);
  m_progressCfgList = cfg.ProgressAwardCfgList;
  m_lotteryCfgList = cfg.LotteryTypeCfgList;
  RaiseDataChanged();
}

// A total push replaces the choices and progress, the player's unsent picks with them; any other push adds.
void TimeLuckDataMgr::UpdateTimeLuckActData(const net::CSNotifyTimeLuckActData& data) {
  lastFreeTime = data.LastFreeTime;
  luckValue = data.LuckValue;
  allLotteryCnt = data.AllLotteryCnt;
  // The flag stays true until a data push arrives with a non-zero IsClick.
  isFirstOpen = data.IsClick == 0;
  if (data.IsTotal == 1) {
    m_dicProgressEntry.Clear();
    m_dicSelectedAward.Clear();
    m_dicBootyConfigAward.Clear();
  }
  for (const auto& choice : data.BaseDataList) {
    // One choice fills two maps: the first says which booty a grid holds, the second which items
    // that booty consists of. The second is keyed by booty id, so grids sharing a booty share one
    // item list.
    m_dicSelectedAward.Set(choice.GridID, choice.BootyID);
    m_dicBootyConfigAward.Set(choice.BootyID, choice.BootyAwardList);
  }
  // The key is the stage's draw count, the same number that GetProgressAwardStateByCnt is given
  // from the stage configuration.
  for (const auto& progress : data.ProgressAwardDataList) m_dicProgressEntry.Set(progress.LotteryCnt, progress);
  RaiseDataChanged();
}

// The winners are replaced as a whole and have an event of their own, so a new winner doesn't
// trigger the general data refresh.
void TimeLuckDataMgr::UpdateTimeLuckActGlobalData(const net::CSNotifyGlobalTimeLuckActData& data) {
  m_winnerAwardDataList = data.GlobalDataList;
  if (auto* ui = GameEvent::Get<IDiyTreasuryUI>()) ui->RefreshTimeLuckGlobalDataInfo();
}

// True for a free draw or for at least one configured stage that is reached but not yet claimed.
bool TimeLuckDataMgr::CheckHaveAwardCanGet() const {
  if (CheckIsFreeTime()) return true;
  return std::any_of(m_progressCfgList.begin(), m_progressCfgList.end(), [this](const auto& stage) {
    return GetProgressAwardStateByCnt(stage.LotteryCnt) == kStageClaimable;
  });
}

// The sum wraps as the server's 32-bit time does.
bool TimeLuckDataMgr::CheckIsFreeTime() const {
  // With a last free draw at 1000 and an interval of 600, the next one is due at 1600; the draw is
  // free from second 1600 itself, not only after it.
  const uint32_t next = lastFreeTime + freeTimeInerval;
  return static_cast<int64_t>(next) <= static_cast<int64_t>(TimeUtil::GetServerSeconds());
}

int64_t TimeLuckDataMgr::FreeTimeLeft() const {
  const uint32_t next = lastFreeTime + freeTimeInerval;
  // The subtraction is done in signed 64 bits, so a due time in the past gives a negative number
  // that the clamp turns into 0. Due at 1600, the result is 100 at second 1500 and 0 at second
  // 1700.
  return std::max<int64_t>(0, static_cast<int64_t>(next) - TimeUtil::GetServerSeconds());
}

// A stage without an entry, or with a CompleteTime of 0, is not reached. After that HaveReceive
// decides: 1 is claimed, 0 is claimable, and any other value falls back to not reached.
int32_t TimeLuckDataMgr::GetProgressAwardStateByCnt(uint32_t cnt) const {
  const auto* entry = m_dicProgressEntry.Find(cnt);
  if (entry == nullptr || entry->CompleteTime == 0) return kStageNotReached;
  if (entry->HaveReceive == 1) return kStageClaimed;
  return entry->HaveReceive == 0 ? kStageClaimable : kStageNotReached;
}

const net::CSTimeLuckProgressCfgEntry* TimeLuckDataMgr::GetCurProgressAward() const {
  if (m_progressCfgList.empty()) return nullptr;
  // The number of progress entries serves as the index of the stage to show. With five stages, two
  // entries give index 2, the third stage; five or more entries stay on index 4, the last. The
  // empty check above keeps size() - 1 from wrapping.
  const size_t index = std::min(m_dicProgressEntry.Size(), m_progressCfgList.size() - 1);
  return &m_progressCfgList[index];
}

// Returns 0 when the activity has no entry.
uint32_t TimeLuckDataMgr::GetActivityEndTime() const {
  const auto* entry = ActivityDataMgr::Instance().GetActivityEntry(kActivityType);
  return entry == nullptr ? 0 : entry->EndTime;
}

std::vector<net::CSTimeLuckActBaseCfgEntry> TimeLuckDataMgr::GetBaseCfgEntryByAwardType(uint32_t awardType) const {
  std::vector<net::CSTimeLuckActBaseCfgEntry> grids;
  for (const auto& grid : m_baseCfgEntryList) {
    if (grid.AwardType == awardType) grids.push_back(grid);
  }
  // Callers rely on this order: the first element is the type's lowest grid id. Grids with equal
  // ids keep their configuration order.
  std::stable_sort(grids.begin(), grids.end(), [](const auto& a, const auto& b) { return a.GridID < b.GridID; });
  return grids;
}

// For grids 7, 3 and 5 of one type this returns 3; 0 means the type has no grid.
uint32_t TimeLuckDataMgr::GetCurGridIdByAwardType(uint32_t awardType) const {
  const auto grids = GetBaseCfgEntryByAwardType(awardType);
  return grids.empty() ? 0 : grids.front().GridID;
}

std::optional<uint32_t> TimeLuckDataMgr::TryGetCurAwardTypeByGridId(uint32_t gridId) const {
  const uint32_t* type = m_dicBaseCfgAwardType.Find(gridId);
  if (type == nullptr) return std::nullopt;
  return *type;
}

// The last grid, or an id that is no grid, is followed by the first.
uint32_t TimeLuckDataMgr::GetNextGridIdByCurGridId(uint32_t curGridId) const {
  // Follows the configuration order, not the numeric one. With grids listed as 4, 9, 2, the grid
  // after 4 is 9 and the one after 2 is 4. An empty board gives 0.
  if (m_baseCfgEntryList.empty()) return 0;
  for (size_t i = 0; i + 1 < m_baseCfgEntryList.size(); ++i) {
    if (m_baseCfgEntryList[i].GridID == curGridId) return m_baseCfgEntryList[i + 1].GridID;
  }
  return m_baseCfgEntryList.front().GridID;
}

// Looks up by pool id, not by award type; CandidatesOfAwardType does the step from type to pool.
// Null means no push has listed the pool.
const std::vector<net::CSTimeLuckActBootyAwardEntry>* TimeLuckDataMgr::GetBaseSelectAwardListByAwardType(
    uint32_t poolId) const {
  return m_dicBootyAward.Find(poolId);
}

const std::vector<net::CSTimeLuckActBootyAwardEntry>* TimeLuckDataMgr::CandidatesOfAwardType(uint32_t awardType) const {
  const auto grids = GetBaseCfgEntryByAwardType(awardType);
  return grids.empty() ? nullptr : GetBaseSelectAwardListByAwardType(grids.front().AwardPoolID);
}

// A result of 0 stands for a grid without a pick.
uint32_t TimeLuckDataMgr::GetBaseSelectAwardByGridId(uint32_t gridId) const {
  const uint32_t* booty = m_dicSelectedAward.Find(gridId);
  return booty == nullptr ? 0 : *booty;
}

// The map is keyed by grid, so finding a booty means walking its values.
bool TimeLuckDataMgr::CheckOptionalAwawrdIsSelected(uint32_t bootyId) const {
  for (const auto& [grid, booty] : m_dicSelectedAward) {
    if (booty == bootyId) return true;
  }
  return false;
}

// Overwrites an earlier pick of the same grid. Nothing is sent and no event is raised.
void TimeLuckDataMgr::AddSelectAwardInDic(uint32_t gridId, uint32_t bootyId) {
  m_dicSelectedAward.Set(gridId, bootyId);
}

// Comparing counts works because a grid has one entry at most: changing a pick leaves the count as
// it was.
bool TimeLuckDataMgr::CheckAllOptionalAwardIsSelected() const {
  return m_dicSelectedAward.Size() >= m_baseCfgEntryList.size();
}

// One choice per board grid, in grid order; picks under ids that are no grid, or grids past the board, stay home.
std::vector<net::CSTimeLuckActChooseGridDataList> TimeLuckDataMgr::GetSelectedAwardArray() const {
  std::vector<net::CSTimeLuckActChooseGridDataList> choices;
  const size_t board = std::min(m_baseCfgEntryList.size(), kBoardGridCount);
  for (size_t i = 0; i < board; ++i) {
    const auto& grid = m_baseCfgEntryList[i];
    // Grids without a pick are skipped, so the result can be shorter than the board.
    if (const uint32_t* booty = m_dicSelectedAward.Find(grid.GridID)) {
      choices.push_back({.GridID = grid.GridID, .BootyID = *booty});
    }
  }
  return choices;
}

// Filled from data pushes only: a booty picked locally has no item list here unless a push has
// named it.
const net::CSBootyAwardList* TimeLuckDataMgr::GetBootyConfigAward(uint32_t bootyId) const {
  return m_dicBootyConfigAward.Find(bootyId);
}

const net::CSTimeLuckActBaseCfgEntry* TimeLuckDataMgr::GridById(uint32_t gridId) const {
  auto found = std::find_if(m_baseCfgEntryList.begin(), m_baseCfgEntryList.end(),
                            [gridId](const auto& grid) { return grid.GridID == gridId; });
  return found == m_baseCfgEntryList.end() ? nullptr : &*found;
}

// An award type outside the three named ones gets an empty name.
std::string TimeLuckDataMgr::GetTabNameByAwardType(uint32_t awardType) {
  switch (static_cast<net::AwardPoolType>(awardType)) {
    case net::AwardPoolType::Treasure:
      return G::R(TextDefine::ID_LABEL_TIME_LUCK_TXT11);
    case net::AwardPoolType::HighClass:
      return G::R(TextDefine::ID_LABEL_TIME_LUCK_TXT12);
    case net::AwardPoolType::Base:
      return G::R(TextDefine::ID_LABEL_TIME_LUCK_TXT13);
  }
  return {};
}

// Replaces the previous draw's items; they don't accumulate.
void TimeLuckDataMgr::RefreshGetAwardList(const net::CSBootyAwardList& awardList, uint32_t lotteryCnt) {
  m_getAwardList = awardList.AwardItem;
  m_lastLotteryCnt = lotteryCnt;
}

const net::CSTimeLuckLotteryTypeCfgEntry* TimeLuckDataMgr::LotteryKindOf(uint32_t count) const {
  const net::CSTimeLuckLotteryTypeCfgEntry* match = nullptr;
  for (const auto& kind : m_lotteryCfgList) {
    if (kind.LotteryCnt == count) match = &kind;
  }
  return match;
}

}  // namespace LumoGame

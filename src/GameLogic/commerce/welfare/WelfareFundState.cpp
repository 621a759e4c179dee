// The super-value fund, the grow fund and the lucky week card of WelfareDataMgr: bought offers that pay a reward
// for each login day, each role level reached or each day of the card.

#include <algorithm>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/welfare/NewActivityRedSaveData.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IWelfareUI.h"

namespace LumoGame {

namespace {

// Tracks three bought offers and answers what can be claimed from them. Both funds use the same
// helpers: pushes are merged into a map keyed by login day or role level, and the claim checks
// scan the states in that map. These results feed one shared rule for the red dot, which also
// weighs when the page was last seen. The week card is simpler: each push replaces its state, and
// a day's award is worked out from the configuration, the current day, the days taken and the
// player's picks.
constexpr uint8_t kFundClaimable = 2;
// Lower than the claimable value, so states have to be compared for equality, not by size.
constexpr uint8_t kFundClaimed = 1;

template <class Map>
void MergeFundData(Map& map, bool total, const auto& entries, auto key) {
  // A total push replaces everything, a partial one only overwrites the keys it names. With days 1
  // to 3 held, a partial push of day 2 leaves three entries, a total one leaves just day 2.
  if (total) map.clear();
  for (const auto& entry : entries) map[key(entry)] = entry;
}

// False for an empty map, so nothing can be claimed before data has arrived.
template <class Map>
bool AnyState(const Map& map, uint8_t state) {
  return std::any_of(map.begin(), map.end(), [&](const auto& e) { return e.second.State == state; });
}

// True for an empty map as well. A fund without data therefore counts as fully claimed, and
// CanFundBeSeen keeps its dot off until entries arrive.
template <class Map>
bool AllClaimed(const Map& map) {
  return std::all_of(map.begin(), map.end(), [](const auto& e) { return e.second.State == kFundClaimed; });
}

}  // namespace

// ---- Funds ----

void WelfareDataMgr::UpdateSuperValueFundCfg(const net::CSNotifySuperValueFundCfg& cfg) {
  m_superValueFundCfg = cfg;
  m_superValueFundCfgList = cfg.SuperValueFundCfg;
  GameEvent::Get<IWelfareUI>()->UpdateSuperValueFundCfg();
}

void WelfareDataMgr::UpdateSuperValueFundData(const net::CSNotifySuperValueFundData& data) {
  MergeFundData(m_superValueFundDataDic, data.IsTotal != 0, data.SuperValueFundData,
                [](const auto& e) { return e.LoginDay; });
  m_superFundCurDay = data.CurrDayCnt;
  m_isBuySuperValueFund = data.IsBuySuperValueFund != 0;
  GameEvent::Get<IWelfareUI>()->UpdateSuperValueFundData();
}

// Null for a day that no push has named since the last total one. The pointer is into the map, and
// a total push ends it.
const net::CSSuperFundAwardDataEntry* WelfareDataMgr::GetSuperFundAwardDataEntry(int32_t day) const {
  auto it = m_superValueFundDataDic.find(day);
  return it == m_superValueFundDataDic.end() ? nullptr : &it->second;
}

const net::CSSuperFundAwardCfgEntry* WelfareDataMgr::GetSuperFundAwardCfgEntry(int32_t day) const {
  auto it = std::find_if(m_superValueFundCfgList.begin(), m_superValueFundCfgList.end(),
                         [day](const auto& e) { return e.LoginDay == day; });
  return it == m_superValueFundCfgList.end() ? nullptr : &*it;
}

bool WelfareDataMgr::CheckCanSuperFundGetAward() const { return AnyState(m_superValueFundDataDic, kFundClaimable); }
bool WelfareDataMgr::CheckAllSuperFundRewarded() const { return AllClaimed(m_superValueFundDataDic); }

void WelfareDataMgr::UpdateGrowFundCfg(const net::CSNotifyGrowFundCfg& cfg) {
  m_growFundParamCfg = cfg.GrowFundParam;
  m_growFundCfgList = cfg.GrowFundCfg;
  GameEvent::Get<IWelfareUI>()->UpdateGrowFundCfg();
}

void WelfareDataMgr::UpdateGrowFundData(const net::CSNotifyGrowFundData& data) {
  // Same merge as the super-value fund, keyed by role level instead of login day.
  MergeFundData(m_growFundDataDic, data.IsTotal != 0, data.GrowFundData, [](const auto& e) { return e.RoleLevel; });
  m_growFundCurLevel = data.CurrRoleLevel;
  m_isBuyGrowValueFund = data.IsBuyGrowFund != 0;
  GameEvent::Get<IWelfareUI>()->UpdateGrowFundData();
}

const net::CSGrowFundAwardDataEntry* WelfareDataMgr::GetGrowFundAwardDataEntry(int32_t level) const {
  auto it = m_growFundDataDic.find(level);
  return it == m_growFundDataDic.end() ? nullptr : &it->second;
}

const net::CSGrowFundAwardCfgEntry* WelfareDataMgr::GetGrowFundAwardCfgEntry(int32_t level) const {
  auto it = std::find_if(m_growFundCfgList.begin(), m_growFundCfgList.end(),
                         [level](const auto& e) { return e.RoleLevel == level; });
  return it == m_growFundCfgList.end() ? nullptr : &*it;
}

bool WelfareDataMgr::CheckCanGrowFundGetAward() const { return AnyState(m_growFundDataDic, kFundClaimable); }
bool WelfareDataMgr::CheckAllGrowFundRewarded() const { return AllClaimed(m_growFundDataDic); }

// The dot looks up its record under this key, so code that records a visit has to build the key
// the same way.
std::string WelfareDataMgr::FundSeenKey(int32_t activityType) { return NewActivityRedSaveData::Key(activityType); }

// A fund lights its dot until its page is seen in this run of the activity, then while a reward can be claimed.
// An activity open without an open time has no entry, and then only the claim decides.
bool WelfareDataMgr::CanFundBeSeen(int32_t activityType, bool allClaimed, bool canClaim) const {
  // Comes first, so a closed activity or a fully claimed fund shows no dot even if its page was
  // never seen.
  if (!ActivityDataMgr::Instance().IsActivtyOpen(activityType) || allClaimed) return false;
  const auto& save = ClientSaveData::Instance().GetSaveData<NewActivityRedSaveData>();
  auto seen = save.m_recordDic.find(FundSeenKey(activityType));
  // No record at all means the page has never been seen.
  if (seen == save.m_recordDic.end()) return true;
  const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(activityType);
  // A visit before the present opening belongs to an earlier run. With an open time of 5000, one
  // at 4800 lights the dot again, while one at 5000 or 5100 leaves the decision to canClaim.
  if (entry != nullptr && static_cast<int64_t>(seen->second) < static_cast<int64_t>(entry->OpenTime)) return true;
  return canClaim;
}

bool WelfareDataMgr::CheckCanOperateSuperValueFund() const {
  return CanFundBeSeen(static_cast<int32_t>(WelfareActivity::SuperValueFund), CheckAllSuperFundRewarded(),
                       CheckCanSuperFundGetAward());
}

bool WelfareDataMgr::CheckCanOperateGrowFund() const {
  return CanFundBeSeen(static_cast<int32_t>(WelfareActivity::GrowFund), CheckAllGrowFundRewarded(),
                       CheckCanGrowFundGetAward());
}

// ---- Lucky week card ----

void WelfareDataMgr::UpdateLuckyWeekCardCfg(const net::CSNotifyLuckyWeekCardCfg& cfg) {
  LuckyWeekCardCfg = cfg;
  GameEvent::Get<IWelfareUI>()->OnLuckyWeekCardChange();
}

void WelfareDataMgr::UpdateLuckyWeekCardData(const net::CSNotifyLuckyWeekCardData& data) {
  // Picks are replaced, not merged, so a day absent from the push goes back to having none.
  m_luckyWeekCardOptBoxDataDic.clear();
  for (const auto& box : data.OptBoxData) m_luckyWeekCardOptBoxDataDic[box.Day] = box.BootyID;
  m_luckyWeekCardAwardDayList = data.AwardList;
  LuckyWeekCardActEndTime = data.ActEndTime;
  LuckyWeekCardNowDay = data.NowDay;
  LuckyWeekCardIsBuy = data.IsBuyWeekCard != 0;
  LuckyWeekCardDailyClick = data.IsClick;
  GameEvent::Get<IWelfareUI>()->OnLuckyWeekCardChange();
}

void WelfareDataMgr::ClearLuckyWeekCardData() {
  LuckyWeekCardCfg = {};
  LuckyWeekCardNowDay = 0;
  LuckyWeekCardIsBuy = false;
  // An end time of 0 also makes CheckLuckyWeekCardIsOpen answer false.
  LuckyWeekCardActEndTime = 0;
  m_luckyWeekCardAwardDayList.clear();
  m_luckyWeekCardOptBoxDataDic.clear();
}

bool WelfareDataMgr::CheckLuckyWeekCardHasTaked(int32_t day) const {
  return std::find(m_luckyWeekCardAwardDayList.begin(), m_luckyWeekCardAwardDayList.end(), day) !=
         m_luckyWeekCardAwardDayList.end();
}

// Earlier days stay claimable: on day 5 of a bought card, day 3 can still be taken if it is not in
// the taken list, while day 6 cannot.
bool WelfareDataMgr::CheckLuckyWeekCardCanTakeAward(int32_t day) const {
  return !CheckLuckyWeekCardHasTaked(day) && LuckyWeekCardNowDay >= day && LuckyWeekCardIsBuy;
}

bool WelfareDataMgr::HaveAwardGet() const {
  const auto& days = LuckyWeekCardCfg.CardList;
  // Goes by the configured days, so the answer is false until a configuration is there.
  return std::any_of(days.begin(), days.end(), [this](const auto& d) { return CheckLuckyWeekCardCanTakeAward(d.Day); });
}

// 0 stands for no pick, which GetLuckyWeekCardAwardItem relies on.
uint32_t WelfareDataMgr::GetLuckyWeekCardDayBootyID(int32_t day) const {
  auto it = m_luckyWeekCardOptBoxDataDic.find(static_cast<uint32_t>(day));
  return it == m_luckyWeekCardOptBoxDataDic.end() ? 0 : it->second;
}

const net::CSLuckyWeekCardCfgEntry* WelfareDataMgr::GetIsOptionalWeekCardCfgEntry() const {
  const auto& days = LuckyWeekCardCfg.CardList;
  // Matches only if the day in LuckyWeekCardChangeDay is an optional one; for a fixed day the
  // result is null.
  auto it = std::find_if(days.begin(), days.end(),
                         [this](const auto& d) { return d.IsOptional == 1 && d.Day == LuckyWeekCardChangeDay; });
  return it == days.end() ? nullptr : &*it;
}

// Finds the item to show for a day: the first item of the picked box, or of the first box if the
// day is fixed. The pointer is into the stored configuration and ends with the next one.
const net::CSBootyAwardItem* WelfareDataMgr::GetLuckyWeekCardAwardItem(int32_t day) const {
  const auto& days = LuckyWeekCardCfg.CardList;
  auto it = std::find_if(days.begin(), days.end(), [day](const auto& d) { return d.Day == day; });
  // Checked before front() is used, which needs at least one box.
  if (it == days.end() || it->BootyData.empty()) return nullptr;
  const uint32_t picked = GetLuckyWeekCardDayBootyID(day);
  const net::CSLuckyWeekCardBootyEntry* box = &it->BootyData.front();
  if (picked != 0) {
    auto chosen = std::find_if(it->BootyData.begin(), it->BootyData.end(),
                               [picked](const auto& b) { return b.BootyID == picked; });
    // A pick that the configuration no longer offers gives null, not the first box. With boxes 501
    // and 502, pick 502 gives 502 and pick 900 gives nothing.
    if (chosen == it->BootyData.end()) return nullptr;
    box = &*chosen;
  } else if (it->IsOptional == 1) {
    // An optional day without a pick has no award to show yet; only a fixed day falls back to the
    // first box.
    return nullptr;
  }
  return box->BootyList.AwardItem.empty() ? nullptr : &box->BootyList.AwardItem.front();
}

// The end is exclusive: at the very second of the end time the card is already closed.
bool WelfareDataMgr::CheckLuckyWeekCardIsOpen() const { return TimeUtil::GetServerSeconds() < LuckyWeekCardActEndTime; }

}  // namespace LumoGame

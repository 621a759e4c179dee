/*
 * Stores the carnival's configuration and state pushes and answers queries from them. A state push
 * is either whole, which empties the kept lists first, or partial, which merges entries by their
 * key. Each part raises its event as soon as it is stored, before the parts after it are updated,
 * so a listener should read only the part its event stands for. The queries compute their answers
 * from the stored data on each call, and the login ones need both the configured days and the
 * state.
 */
#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"

#include <algorithm>
#include <utility>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ITribalCarnivalUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/res/Activity.h"

namespace LumoGame {

// The header states the activity type as a plain number and needs no resource enum; a mismatch
// between the two stops the build here.
static_assert(TribalCarnivalDataMgr::kActivityType ==
              static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_TRIBAL_CARNIVAL_ACT));

namespace {

// Events go nowhere before the event bus is up.
template <class... A, class... B>
void Raise(void (ITribalCarnivalUI::*event)(A...), B&&... args) {
  if (auto* ui = GameEvent::Get<ITribalCarnivalUI>()) (ui->*event)(std::forward<B>(args)...);
}

// A const list yields a const pointer. The pointer goes into the list itself and must not be kept
// past the next change of that list.
template <class List, class Pred>
auto FindIn(List& list, Pred pred) -> decltype(&list.front()) {
  auto found = std::find_if(list.begin(), list.end(), pred);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

// Configuration goes along with the state, so the next role needs both pushes again. No event is
// raised here, and a new member that belongs to the role has to be cleared here too.
void TribalCarnivalDataMgr::OnRoleLogout() {
  m_loginCfg = {};
  m_dicloginList.clear();
  m_loginList.clear();
  m_actLoginCurrentDay = 0;
  m_giftCfg = {};
  m_giftData.clear();
  m_hasGiftRedPoint = false;
  m_lotteryCfg = {};
  m_lotteryEntry.clear();
  m_taskCfgEntry.clear();
  m_lotteryData.reset();
  m_milestoneEntry.clear();
  m_taskEntry.clear();
  m_cstcExchangeAwardCfg.clear();
  m_cstcExchangeAwardData.clear();
  m_exchangeScore = 0;
  m_paramCfg.clear();
}

// ---- Configuration ----

void TribalCarnivalDataMgr::UpdateTribalCarnivalCfg(const net::CSNotifyTribalCarnivalCfg& cfg) {
  UpdateTribalCarnivalLoginCfg(cfg.LoginCfg);
  UpdateTribalCarnivalGiftCfg(cfg.GiftCfg);
  UpdateTribalCarnivalLotteryCfg(cfg.LotteryCfg);
  UpdateTribalCarnivalExchangeCfg(cfg.ExchangeBootyCfg);
  UpdateTribalCarnivalParamCfg(cfg.ParamList);
}

void TribalCarnivalDataMgr::UpdateTribalCarnivalLoginCfg(const net::CSTCLoginCfg& cfg) {
  m_loginCfg = cfg;
  Raise(&ITribalCarnivalUI::OnTribalCarnivalLoginDataChanged);
}

// The gift page does not listen to the login event; the main window refreshes its red points on it.
void TribalCarnivalDataMgr::UpdateTribalCarnivalGiftCfg(const net::CSTCGiftCfg& cfg) {
  m_giftCfg = cfg;
  Raise(&ITribalCarnivalUI::OnTribalCarnivalLoginDataChanged);
}

void TribalCarnivalDataMgr::UpdateTribalCarnivalLotteryCfg(const net::CSTCLotteryCfg& cfg) {
  m_lotteryEntry = cfg.GridList;
  // The task window sorts this copy in place, while m_lotteryCfg keeps the order the server sent.
  m_taskCfgEntry = cfg.TaskList;
  m_lotteryCfg = cfg;
  Raise(&ITribalCarnivalUI::OnTribalCarnivalLotteryCfgChanged);
}

void TribalCarnivalDataMgr::UpdateTribalCarnivalExchangeCfg(const net::CSTCExchangeBootyCfg& cfg) {
  m_cstcExchangeAwardCfg = cfg.AwardList;
  Raise(&ITribalCarnivalUI::OnTribalCarnivalExchangeInfoChanged);
}

void TribalCarnivalDataMgr::UpdateTribalCarnivalParamCfg(const std::vector<net::CSTCParamCfg>& params) {
  m_paramCfg = params;
}

// ---- State ----

void TribalCarnivalDataMgr::UpdateTribalCarnivalData(const net::CSNotifyTribalCarnivalData& data) {
  const bool isAll = data.bIsAll == 1;
  // Set before the parts below raise their events, so that a listener already reads the new flag.
  m_hasGiftRedPoint = data.bGfitRed == 1;
  UpdateTribalCarnivalLoginData(data.LoginData, isAll);
  UpdateTribalCarnivalGiftData(data.GiftData, isAll);
  UpdateTribalCarnivalLotteryData(data.LotteryData, isAll);
  UpdateTribalCarnivalExchangeData(data.ExchangeBootyData, isAll);
}

// Only configured days enter the list; an entry for another day stays in the map alone.
void TribalCarnivalDataMgr::UpdateTribalCarnivalLoginData(const net::CSTCLoginData& data, bool isAll) {
  if (isAll) m_dicloginList.clear();
  for (const auto& entry : data.LoginSignList) m_dicloginList[entry.LoginDay] = entry;
  m_loginList.clear();
  // The list is built from the configured days, so the configuration has to be there before the
  // state; without it the list is empty and the current day stays as it was.
  for (const auto& day : m_loginCfg.LoginDayList) {
    auto found = m_dicloginList.find(day.LoginDays);
    if (found != m_dicloginList.end()) m_loginList.push_back(found->second);
  }
  std::stable_sort(m_loginList.begin(), m_loginList.end(),
                   [](const auto& a, const auto& b) { return a.LoginDay < b.LoginDay; });
  // The sort puts the latest day last: entries for days 1, 2 and 3 make day 3 the current one.
  if (!m_loginList.empty()) m_actLoginCurrentDay = static_cast<uint32_t>(m_loginList.back().LoginDay);
  Raise(&ITribalCarnivalUI::OnTribalCarnivalLoginDataChanged);
}

void TribalCarnivalDataMgr::UpdateTribalCarnivalGiftData(const net::CSTCGiftData& data, bool isAll) {
  if (isAll) m_giftData.clear();
  for (const auto& gift : data.GiftList) {
    // A whole state has just emptied the list, so its gifts are appended without a search. In a
    // partial one a known gift takes over only the count and the boxes; its other fields stay as
    // first received.
    auto* kept = isAll ? nullptr : FindIn(m_giftData, [&](const auto& g) { return g.GiftID == gift.GiftID; });
    if (kept == nullptr) {
      m_giftData.push_back(gift);
    } else {
      kept->BuyCnt = gift.BuyCnt;
      kept->BootyBoxList = gift.BootyBoxList;
    }
  }
  Raise(&ITribalCarnivalUI::OnTribalCarnivalGiftDataChanged);
}

void TribalCarnivalDataMgr::UpdateTribalCarnivalLotteryData(const net::CSTCLotteryData& data, bool isAll) {
  // This replaces the previous push even when partial, so its own milestone and task lists hold
  // just the latest entries. The merged ones are m_milestoneEntry and m_taskEntry.
  m_lotteryData = data;
  if (PlayerData* player = CurPlayerData()) {
    // The clamp comes before the cast, since -1 would turn into 4294967295 as an unsigned count.
    player->UpdateTribalCarnivalLottery(static_cast<uint32_t>(std::max(0, data.LotteryTicket)));
  }
  if (isAll) {
    m_milestoneEntry.clear();
    m_taskEntry.clear();
  }
  for (const auto& box : data.MilestoneList) {
    if (auto* kept = FindIn(m_milestoneEntry, [&](const auto& m) { return m.Milestone == box.Milestone; })) {
      kept->HaveReceive = box.HaveReceive;
    } else {
      m_milestoneEntry.push_back(box);
    }
  }
  for (const auto& task : data.TaskList) {
    // Tasks missing from a partial push keep their last progress and claim state.
    if (auto* kept = FindIn(m_taskEntry, [&](const auto& t) { return t.TaskID == task.TaskID; })) {
      kept->CompleteTime = task.CompleteTime;
      kept->HaveReceive = task.HaveReceive;
      kept->Progress = task.Progress;
    } else {
      m_taskEntry.push_back(task);
    }
  }
  Raise(&ITribalCarnivalUI::OnTribalCarnivalLotteryDataChanged);
}

// The score reaches the player model only with a whole state.
void TribalCarnivalDataMgr::UpdateTribalCarnivalExchangeData(const net::CSTCExchangeBootyData& data, bool isAll) {
  // The score is a total that replaces the old one, with partial pushes as well.
  m_exchangeScore = data.ExchangeScore;
  if (isAll) {
    if (PlayerData* player = CurPlayerData()) {
      player->UpdateTribalCarnivalScore(static_cast<uint32_t>(std::max(0, data.ExchangeScore)));
    }
    m_cstcExchangeAwardData.clear();
  }
  // Counts are overwritten, not added: an entry of 2 after an entry of 1 means two exchanges in
  // all.
  for (const auto& entry : data.ExchangeBootyList) m_cstcExchangeAwardData[entry.BootyID] = entry.ExchangeCnt;
  Raise(&ITribalCarnivalUI::OnTribalCarnivalExchangeInfoChanged);
}

// ---- Queries ----

const net::CSTCLoginEntry* TribalCarnivalDataMgr::GetLoginDataByDay(int32_t day) const {
  // This searches the map and not m_loginList, so a day outside the configuration is found too.
  auto found = m_dicloginList.find(day);
  return found == m_dicloginList.end() ? nullptr : &found->second;
}

int32_t TribalCarnivalDataMgr::GetLoginStateByDay(int32_t day) const {
  // An entry from the server wins over any comparison of days. Without entries and with current
  // day 3, day 2 gives 0 (kMissed), day 3 gives kCurrentDay and day 4 gives kLaterDay.
  if (const auto* entry = GetLoginDataByDay(day)) return entry->Status;
  // Widened to a signed type because comparing an int32_t with a uint32_t would turn a negative
  // day into a huge one.
  const auto current = static_cast<int64_t>(m_actLoginCurrentDay);
  if (day < current) return 0;
  return day == current ? kCurrentDay : kLaterDay;
}

int32_t TribalCarnivalDataMgr::GetCurrentGotLoginDay() const {
  return static_cast<int32_t>(
      std::count_if(m_loginCfg.LoginDayList.begin(), m_loginCfg.LoginDayList.end(), [this](const auto& day) {
        const int32_t state = GetLoginStateByDay(day.LoginDays);
        // Missed days count as well as claimed ones: day 1 claimed, day 2 missed and day 3 current
        // without an entry give 2.
        return state != kLaterDay && state != kCurrentDay;
      }));
}

// A missed day (which a retroactive sign recovers), a day ready to claim or any unknown state lights the tab.
bool TribalCarnivalDataMgr::CheckSevenLoginRedPoint() const {
  return std::any_of(m_loginCfg.LoginDayList.begin(), m_loginCfg.LoginDayList.end(), [this](const auto& day) {
    const int32_t state = GetLoginStateByDay(day.LoginDays);
    return state != kCurrentDay && state != kLaterDay && state != kClaimed;
  });
}

const net::CSTCGiftEntry* TribalCarnivalDataMgr::GetGiftEntry(int32_t giftId) const {
  // The result points into m_giftData, so the next gift push can leave it dangling; look the gift
  // up again after each change.
  return FindIn(m_giftData, [&](const auto& g) { return g.GiftID == giftId; });
}

const net::CSTCGiftBootyCfgEntry* TribalCarnivalDataMgr::GetTribalCarnivalGiftBootyData(int32_t bootyId) const {
  return FindIn(m_giftCfg.BootyBoxList, [&](const auto& box) { return box.BootyBoxID == bootyId; });
}

bool TribalCarnivalDataMgr::IsMilestoneAwardGotten(int32_t milestone) const {
  const auto* box = FindIn(m_milestoneEntry, [&](const auto& m) { return m.Milestone == milestone; });
  // A milestone the server has sent no entry for counts as not taken.
  return box != nullptr && box->HaveReceive == 1;
}

net::CSTCTaskEntry TribalCarnivalDataMgr::GetTaskDataByTaskId(int32_t taskId) const {
  const auto* task = FindIn(m_taskEntry, [&](const auto& t) { return t.TaskID == taskId; });
  // An unknown task gives a blank entry, so callers need no null check but cannot tell it from a
  // task without progress.
  return task == nullptr ? net::CSTCTaskEntry{} : *task;
}

bool TribalCarnivalDataMgr::CheckTaskRedPoint() const {
  return std::any_of(m_taskEntry.begin(), m_taskEntry.end(),
                     [](const auto& t) { return t.CompleteTime >= 1 && t.HaveReceive == 0; });
}

bool TribalCarnivalDataMgr::HaveLotteryRed() const {
  if (!m_lotteryData) return false;
  return m_lotteryData->LotteryTicket >= 1 || CheckTaskRedPoint();
}

int32_t TribalCarnivalDataMgr::GetTCExchangeCntByRwardID(int32_t bootyId) const {
  auto found = m_cstcExchangeAwardData.find(bootyId);
  return found == m_cstcExchangeAwardData.end() ? 0 : found->second;
}

bool TribalCarnivalDataMgr::HaveExchangeReward() const {
  return std::any_of(m_cstcExchangeAwardCfg.begin(), m_cstcExchangeAwardCfg.end(), [this](const auto& award) {
    // Both conditions must hold: with score 100, a reward that costs 80 and is limited to 2 counts
    // after one exchange but not after two.
    return m_exchangeScore >= award.NeedScore && GetTCExchangeCntByRwardID(award.BootyID) < award.ExchangeCnt;
  });
}

int32_t TribalCarnivalDataMgr::GetExchangeActivitySurplusTime() const {
  auto& activities = ActivityDataMgr::Instance();
  if (!activities.IsActivtyOpen(TribalCarnivalDataMgr::kActivityType)) return 0;
  const auto* entry = activities.GetActivityEntry(TribalCarnivalDataMgr::kActivityType);
  if (entry == nullptr) return 0;
  // Subtracted in 64 bits so that an end already past gives a negative number, which the clamp
  // turns into 0. A closed activity gives 0 too.
  const int64_t left = static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
  return static_cast<int32_t>(std::max<int64_t>(0, left));
}

int32_t TribalCarnivalDataMgr::GetParamCfgByFundID(net::TribalCarnivalParam funcId) const {
  const auto* param = FindIn(m_paramCfg, [&](const auto& p) { return p.FuncID == static_cast<int32_t>(funcId); });
  // kNoParam keeps a missing parameter apart from one configured as 0. It is the largest int32_t,
  // so adding to it would overflow.
  return param == nullptr ? kNoParam : param->FuncValue;
}

}  // namespace LumoGame

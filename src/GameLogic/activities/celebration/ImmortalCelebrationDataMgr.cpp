/*
 * Stores the pushed configuration and data as copies and works out the pages' answers from them
 * when asked. The sign, task, archery and gift data pushes write one shared pair of open and end
 * times, so the latest push decides it. Each of them raises its event last, so that listeners
 * already read the new state. Configuration pushes raise no event: the archery one sets the score
 * limits at once, while the task one takes effect in the display list with the next task data.
 */
#include "GameLogic/activities/celebration/ImmortalCelebrationDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IImmortalCelebrationUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame {

namespace {

IImmortalCelebrationUI& Ui() { return *GameEvent::Get<IImmortalCelebrationUI>(); }

// The display order: tasks without progress first, then unclaimed before claimed, finished before unfinished,
// then by id.
struct TaskOrderKey {
  bool hasEntry;
  bool drawn;
  bool unfinished;
  uint32_t taskId;
  // The defaulted comparison goes through the members in declaration order, with false before
  // true, so moving a member changes the display order.
  auto operator<=>(const TaskOrderKey&) const = default;
};

TaskOrderKey OrderKey(const ImmortalCelebrationDataMgr& data, const net::CSXianJieActTaskCfgEntry& task) {
  const net::CSXianJieActTaskDataEntry* entry = data.GetTaskEntry(task.Stage, task.TaskID);
  if (entry == nullptr) return {false, false, false, task.TaskID};
  // The sign is tested first because a negative Progress cast to unsigned would become huge and
  // count as finished.
  const bool finished = entry->Progress >= 0 && static_cast<uint32_t>(entry->Progress) >= task.MaxProgress;
  // With a MaxProgress of 5, an unclaimed task at 5 gives {true, false, false, id} and sorts
  // before one at 3, {true, false, true, id}. Once claimed it becomes {true, true, false, id} and
  // falls behind both.
  return {true, entry->HaveDrawn != 0, !finished, task.TaskID};
}

}  // namespace

// A role's celebration is its own: the next role sees none of it before its own pushes.
void ImmortalCelebrationDataMgr::OnRoleLogout() {
  // The instance outlives the role, so a new member that holds role data needs its own reset here.
  m_signCfg = {};
  // Unset means that no sign data has arrived and gives no red point. An empty list means that no
  // day is signed and can give one.
  m_signList.reset();
  m_actOpenTime = kNoTime;
  m_actEndTime = kNoTime;
  m_actSignCurrentDay = 0;
  m_taskCfg = {};
  m_taskData = {};
  m_displayTaskCfgList.clear();
  m_archeryCfg = {};
  m_archeryData = {};
  m_archeryAwardList = {};
  m_score = 0;
  m_archeryMinScore = 0;
  m_archeryMaxScore = 0;
  m_giftCfg = {};
  m_giftData = {};
}

void ImmortalCelebrationDataMgr::SetActTime(uint32_t open, uint32_t end) {
  m_actOpenTime = open;
  m_actEndTime = end;
}

void ImmortalCelebrationDataMgr::UpdateImmortalCelebrationSignCfg(const net::CSNotifyXianJieActSignCfg& cfg) {
  m_signCfg = cfg;
}

void ImmortalCelebrationDataMgr::UpdateImmortalCelebrationSignData(const net::CSNotifyXianJieActSignData& data) {
  m_signList = data.DataList;
  SetActTime(data.ActOpenTime, data.ActEndTime);
  m_actSignCurrentDay = data.Day;
  Ui().OnImmortalCelebrationSignDataChanged();
}

// The list fills only once the configuration is there: a later configuration waits for the next data push.
void ImmortalCelebrationDataMgr::UpdateImmortalCelebrationTaskCfg(const net::CSNotifyXianJieActTaskCfg& cfg) {
  m_taskCfg = cfg;
}

void ImmortalCelebrationDataMgr::UpdateImmortalCelebrationTaskData(const net::CSNotifyXianJieActTaskData& data) {
  m_taskData = data;
  SetActTime(data.ActOpenTime, data.ActEndTime);
  // The sort keys are looked up in m_taskData, so the new data has to be stored before this call.
  RefreshDisplayList();
  Ui().OnImmortalCelebrationTaskDataChanged();
}

// Every task of every stage reached so far stays listed, in the display order.
void ImmortalCelebrationDataMgr::RefreshDisplayList() {
  for (const auto& task : m_taskCfg.CfgList) {
    // The list is added to and not rebuilt, so the id check keeps a second push from listing a
    // task twice. At stage 2 the tasks of stages 1 and 2 enter, and those of stage 3 wait.
    if (task.Stage <= m_taskData.Stage && !IsTaskIdContain(task.TaskID)) m_displayTaskCfgList.push_back(task);
  }
  // Sorting is needed even when nothing was added, because new progress or a claim changes a
  // task's key.
  std::stable_sort(m_displayTaskCfgList.begin(), m_displayTaskCfgList.end(),
                   [this](const auto& a, const auto& b) { return OrderKey(*this, a) < OrderKey(*this, b); });
}

void ImmortalCelebrationDataMgr::NotifyShotArrowCfg(const net::CSNotifyXianJieActArcheryCfg& cfg) {
  m_archeryCfg = cfg;
  SetLimitScore();
}

// The limits come from the first and last ring without a search, which relies on the pushed list
// running from the lowest Score to the highest.
void ImmortalCelebrationDataMgr::SetLimitScore() {
  const auto& rings = m_archeryCfg.CfgList;
  m_archeryMinScore = rings.empty() ? 0 : rings.front().Score;
  if (!rings.empty()) m_archeryMaxScore = rings.back().Score;
}

void ImmortalCelebrationDataMgr::NotifyShotArrowData(const net::CSNotifyXianJieActArcheryData& data) {
  m_archeryData = data;
  SetActTime(data.ActOpenTime, data.ActEndTime);
  Ui().OnImmortalCelebrationArcheryDataChanged();
}

void ImmortalCelebrationDataMgr::UpdateGiftCfg(const net::CSNotifyXianJieActGiftCfg& cfg) { m_giftCfg = cfg; }

void ImmortalCelebrationDataMgr::UpdateGiftData(const net::CSNotifyXianJieActGiftData& data) {
  m_giftData = data;
  SetActTime(data.ActOpenTime, data.ActEndTime);
  Ui().OnImmortalCelebrationGiftDataChanged();
}

// The accumulated score and the boxes change only with the archery data push.
void ImmortalCelebrationDataMgr::UpdateArcheryOneShot(const net::CSBootyAwardList& awards, uint32_t score) {
  // Awards and score are stored before the animation starts, so its handler can read them from
  // here.
  m_archeryAwardList = awards;
  m_score = score;
  Ui().StartShotArrowAnimation();
}

bool ImmortalCelebrationDataMgr::IsImmortalCelebrationOpen() const {
  const int64_t now = TimeUtil::GetServerSeconds();
  // Before the first push the end is kNoTime, -1, which is not later than the server time, so the
  // celebration counts as closed.
  return m_actEndTime > now && now >= m_actOpenTime;
}

int64_t ImmortalCelebrationDataMgr::SecondsLeft() const { return m_actEndTime - TimeUtil::GetServerSeconds(); }

bool ImmortalCelebrationDataMgr::IsSignAwarded(uint32_t day) const {
  if (!m_signList) return false;
  auto entry = std::find_if(m_signList->begin(), m_signList->end(), [day](const auto& e) { return e.Days == day; });
  return entry != m_signList->end() && entry->HaveDrawn == 1;
}

// The result points into m_taskData, so it must not be kept past the next task data push or a
// logout. Null means that the server sent no entry for this task.
const net::CSXianJieActTaskDataEntry* ImmortalCelebrationDataMgr::GetTaskEntry(uint32_t stage, uint32_t taskId) const {
  for (const auto& entry : m_taskData.DataList) {
    if (entry.Stage == stage && entry.TaskID == taskId) return &entry;
  }
  return nullptr;
}

bool ImmortalCelebrationDataMgr::IsTaskIdContain(uint32_t taskId) const {
  return std::any_of(m_displayTaskCfgList.begin(), m_displayTaskCfgList.end(),
                     [taskId](const auto& task) { return task.TaskID == taskId; });
}

bool ImmortalCelebrationDataMgr::IsScoreCanHaveDrawn(uint32_t threshold) const {
  for (const auto& entry : m_archeryData.DataList) {
    if (entry.ScoreCnt == threshold) return entry.HaveDrawn == 0;
  }
  // A box without an entry counts as unclaimed. The role's score is not compared here, so a caller
  // has to test separately whether the threshold is reached.
  return true;
}

bool ImmortalCelebrationDataMgr::isReceived(uint32_t threshold) const {
  return std::any_of(m_archeryData.DataList.begin(), m_archeryData.DataList.end(),
                     [threshold](const auto& entry) { return entry.ScoreCnt == threshold; });
}

bool ImmortalCelebrationDataMgr::IsLargeLastScore(uint32_t score) const {
  // The last box is taken as the highest one. Without boxes every score counts as past the end.
  if (m_archeryCfg.RewardCfgList.empty()) return true;
  return score >= m_archeryCfg.RewardCfgList.back().ScoreCnt;
}

bool ImmortalCelebrationDataMgr::CheckHaveShotArrow() const {
  const PlayerData* player = CurPlayerData();
  // ArcheryType serves as the item id to count in the role's items, and 0 is treated as no item
  // set.
  return player != nullptr && m_archeryCfg.ArcheryType != 0 &&
         player->GetItemCountByItemId(m_archeryCfg.ArcheryType) > 0;
}

// The pointer goes into m_giftData and ends with the next gift data push or a logout.
const net::CSXianJieActGiftDataEntry* ImmortalCelebrationDataMgr::GetRankEntry(uint32_t giftRank) const {
  for (const auto& entry : m_giftData.DataList) {
    if (entry.GiftRank == giftRank) return &entry;
  }
  return nullptr;
}

// Some day up to today is not signed yet.
bool ImmortalCelebrationDataMgr::CheckSevenSignRedPoint() const {
  if (!m_signList) return false;
  // Entries are counted without looking at their days. With 7 configured days, 2 entries on day 3
  // give a red point as 2 < 3. On day 9 the bound stays 7, so 7 entries clear it.
  return m_signList->size() < std::min<size_t>(m_signCfg.ConfigCnt(), m_actSignCurrentDay);
}

// In the display order the first task with progress is a claimable one whenever any is.
bool ImmortalCelebrationDataMgr::CheckTaskRedPoint() const {
  for (const auto& task : m_displayTaskCfgList) {
    const net::CSXianJieActTaskDataEntry* entry = GetTaskEntry(task.Stage, task.TaskID);
    // Tasks without an entry sort to the front and cannot be claimed, so they are passed over
    // until the deciding one.
    if (entry == nullptr) continue;
    return entry->Progress >= 0 && static_cast<uint32_t>(entry->Progress) >= task.MaxProgress && entry->HaveDrawn == 0;
  }
  return false;
}

bool ImmortalCelebrationDataMgr::CheckShotArrowRedPoint() const {
  if (CheckHaveShotArrow()) return true;
  const uint32_t score = m_archeryData.Score;
  const auto reached = std::count_if(m_archeryCfg.RewardCfgList.begin(), m_archeryCfg.RewardCfgList.end(),
                                     [score](const auto& box) { return box.ScoreCnt <= score; });
  const auto claimed = std::count_if(m_archeryData.DataList.begin(), m_archeryData.DataList.end(),
                                     [score](const auto& e) { return e.ScoreCnt <= score && e.HaveDrawn == 1; });
  // Both counts stop at the same score. With boxes at 10, 20 and 30 and a score of 25, two are
  // reached, so one claim leaves the red point on and two clear it.
  return claimed < reached;
}

// Only the first free gift decides.
bool ImmortalCelebrationDataMgr::CheckGiftRedPoint() const {
  auto gift =
      std::find_if(m_giftCfg.CfgList.begin(), m_giftCfg.CfgList.end(), [](const auto& g) { return g.SalePrice == 0; });
  if (gift == m_giftCfg.CfgList.end()) return false;
  const net::CSXianJieActGiftDataEntry* entry = GetRankEntry(gift->GiftRank);
  // No entry means that the gift was not taken yet. With a LimitCnt of 1, a BuyCnt of 0 gives the
  // red point and 1 clears it.
  return entry == nullptr || entry->BuyCnt < gift->LimitCnt;
}

bool ImmortalCelebrationDataMgr::AnyRedPoint() const {
  return CheckSevenSignRedPoint() || CheckShotArrowRedPoint() || CheckTaskRedPoint() || CheckGiftRedPoint();
}

}  // namespace LumoGame

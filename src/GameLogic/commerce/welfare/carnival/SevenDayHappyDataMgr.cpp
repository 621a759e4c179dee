/*
 * Stores the pushed carnival tables and the role's progress, and answers queries from them.
 * Configuration and progress arrive separately and are joined only at query time, by task and
 * sub-task ID, so either may be absent and the lookups then return null, zero, false or an empty
 * container. Red points build upwards: a sub-task decides, a task asks its sub-tasks, a day asks
 * its tasks. The total flag for the entrance is computed on a progress push and stored.
 */
#include "GameLogic/commerce/welfare/carnival/SevenDayHappyDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IWelfareUI.h"

namespace LumoGame {

void SevenDayHappyDataMgr::UpdateTaskData(const net::CSNotifyCarnivalTaskData& data) {
  m_taskCompleteCnt = data.TaskProgressCnt;
  m_curDay = data.ActDayIdx;
  m_startTime = data.ActOpenTime;
  m_endTime = data.ActEndTime;
  // A full list replaces the former progress; other pushes are merged. A partial push with only
  // sub-task 2 of task 5 overwrites that one record and keeps the rest.
  if (data.FullList == 1) {
    m_taskData.clear();
    m_giftBuyNum.clear();
    m_taskCntAwardTaken.clear();
  }
  for (const auto& entry : data.TaskList) m_taskData[entry.TaskID][entry.TaskSubID] = entry;
  for (const auto& gift : data.GiftRecord) m_giftBuyNum[gift.GiftID] = gift.BuyCnt;
  for (const auto& award : data.AwardRecord)
    m_taskCntAwardTaken[static_cast<int32_t>(award.TaskCnt)] = award.HaveDrawn != 0;
  // Has to follow the merges above, because it reads all three maps, and to precede the event, so
  // that listeners calling ShowRed() get the new result.
  m_showRed = ComputeShowRed();
  GameEvent::Get<IWelfareUI>()->CheckSevenDayEntrance();
}

void SevenDayHappyDataMgr::UpdateSubTaskCfg(const net::CSNotifyCarnivalSubTaskCfg& cfg) {
  m_subTaskCfgs.clear();
  for (const auto& entry : cfg.CfgList) m_subTaskCfgs[entry.TaskID][entry.TaskSubID] = entry;
}

void SevenDayHappyDataMgr::UpdateTaskCfg(const net::CSNotifyCarnivalTaskCfg& cfg) {
  // Both maps are rebuilt together, since m_tasksByDay holds IDs that are looked up in m_taskCfgs.
  // Pointers handed out by GetTaskCfg end here.
  m_taskCfgs.clear();
  m_tasksByDay.clear();
  for (const auto& entry : cfg.CfgList) {
    m_taskCfgs[entry.TaskID] = entry;
    auto& day = m_tasksByDay[entry.Days];
    day.push_back(entry.TaskID);
    // Keeps a day's IDs ascending whatever the push order: 30, 10, 20 become 10, 20, 30. The
    // window opens a newly chosen day on the first of them.
    std::sort(day.begin(), day.end());
  }
}

void SevenDayHappyDataMgr::UpdateTaskAwardCfg(const net::CSNotifyCarnivalTaskCntAwardCfg& cfg) {
  m_taskCntAwards.clear();
  for (const auto& entry : cfg.CfgList) m_taskCntAwards.emplace_back(entry.TaskCnt, entry.BootyList);
}

void SevenDayHappyDataMgr::UpdateIconCfg(const net::CSNotifyCarnivalIconCfg& cfg) {
  // Merged without clearing, so a day that the push leaves out keeps its icon.
  for (const auto& entry : cfg.CfgList) m_dayIcons[entry.Day] = entry.IconName;
}

std::vector<int32_t> SevenDayHappyDataMgr::GetTaskIDListByDay(int32_t day) const {
  auto it = m_tasksByDay.find(day);
  return it == m_tasksByDay.end() ? std::vector<int32_t>{} : it->second;
}

const net::CSCarnivalTaskCfgEntry* SevenDayHappyDataMgr::GetTaskCfg(int32_t taskID) const {
  auto it = m_taskCfgs.find(taskID);
  return it == m_taskCfgs.end() ? nullptr : &it->second;
}

// Returns a copy, which stays usable when a later push rebuilds the table; an unknown task gives
// an empty map.
SevenDayHappyDataMgr::SubTaskMap SevenDayHappyDataMgr::GetSubTaskCfgDic(uint32_t taskID) const {
  auto it = m_subTaskCfgs.find(taskID);
  return it == m_subTaskCfgs.end() ? SubTaskMap{} : it->second;
}

const net::CSCarnivalSubTaskCfgEntry* SevenDayHappyDataMgr::GetSubTaskCfgEntry(uint32_t taskID,
                                                                               uint32_t subTaskID) const {
  auto task = m_subTaskCfgs.find(taskID);
  if (task == m_subTaskCfgs.end()) return nullptr;
  auto sub = task->second.find(subTaskID);
  return sub == task->second.end() ? nullptr : &sub->second;
}

// The pointer refers into m_taskData and is good only until a full list clears it. Null means that
// no progress was pushed for this sub-task.
const net::CSCarnivalTaskDataEntry* SevenDayHappyDataMgr::GetTaskDataEntry(uint32_t taskID, uint32_t subTaskID) const {
  auto task = m_taskData.find(taskID);
  if (task == m_taskData.end()) return nullptr;
  auto sub = task->second.find(subTaskID);
  return sub == task->second.end() ? nullptr : &sub->second;
}

uint32_t SevenDayHappyDataMgr::GetGiftBuyNum(uint32_t giftID) const {
  auto it = m_giftBuyNum.find(giftID);
  return it == m_giftBuyNum.end() ? 0 : it->second;
}

bool SevenDayHappyDataMgr::TaskCntAwardIsTaked(int32_t count) const {
  auto it = m_taskCntAwardTaken.find(count);
  return it != m_taskCntAwardTaken.end() && it->second;
}

bool SevenDayHappyDataMgr::CheckActivityIsOpen() const {
  const int64_t now = TimeUtil::GetServerSeconds();
  // Both ends are exclusive: a start of 1000 and an end of 2000 mean open from 1001 to 1999.
  // Before the first push both are 0, which reads as closed.
  return static_cast<int64_t>(m_startTime) < now && now < static_cast<int64_t>(m_endTime);
}

int64_t SevenDayHappyDataMgr::GetLastTime() const {
  // Subtracts in 64-bit signed arithmetic, so a passed end gives 0 rather than a wrapped unsigned
  // number.
  return std::max<int64_t>(0, static_cast<int64_t>(m_endTime) - TimeUtil::GetServerSeconds());
}

bool SevenDayHappyDataMgr::DayReached(int32_t taskID) const {
  const net::CSCarnivalTaskCfgEntry* task = GetTaskCfg(taskID);
  // An unknown task counts as not reached. A task of day 3 is reached on day 3 and stays reached
  // on later days.
  return task != nullptr && static_cast<int64_t>(m_curDay) >= task->Days;
}

// An ordinary task lights once complete from its day on, until taken; a free gift lights from its day on while it
// can still be had. A priced gift never lights.
bool SevenDayHappyDataMgr::CheckSubTaskHasRed(uint32_t taskID, uint32_t subTaskID) const {
  if (GetTaskCfg(static_cast<int32_t>(taskID)) == nullptr) return false;
  const bool dayReached = DayReached(static_cast<int32_t>(taskID));
  // Records with a gift ID skip this block and are judged below by their purchases.
  if (const auto* data = GetTaskDataEntry(taskID, subTaskID); data != nullptr && data->GiftID == 0) {
    if (data->HaveDrawn != 0) return false;
    // A complete task whose day has not come falls through; with no gift rewards configured it
    // then ends as not red.
    if (data->CompleteTime != 0 && dayReached) return true;
  }
  const auto* cfg = GetSubTaskCfgEntry(taskID, subTaskID);
  if (cfg == nullptr || cfg->GiftBootyList.AwardItem.empty() || cfg->SalePrice != 0) return false;
  // With a limit of 1, a free gift lights at 0 purchases and goes out at 1; a limit of 0 never
  // lights.
  return static_cast<int64_t>(GetGiftBuyNum(cfg->GiftID)) < cfg->LimitCnt && dayReached;
}

bool SevenDayHappyDataMgr::CheckTaskHasRed(int32_t taskID) const {
  auto task = m_subTaskCfgs.find(static_cast<uint32_t>(taskID));
  if (task == m_subTaskCfgs.end()) return false;
  return std::any_of(task->second.begin(), task->second.end(),
                     [&](const auto& sub) { return CheckSubTaskHasRed(static_cast<uint32_t>(taskID), sub.first); });
}

bool SevenDayHappyDataMgr::CheckDayTaskRed(int32_t day) const {
  // Days still ahead are dark whatever their tasks say.
  if (static_cast<int64_t>(day) > static_cast<int64_t>(m_curDay)) return false;
  const auto tasks = GetTaskIDListByDay(day);
  return std::any_of(tasks.begin(), tasks.end(), [&](int32_t id) { return CheckTaskHasRed(id); });
}

// Two sources light the entrance: a red task of a day already reached, or a count award that is
// reached and not taken. With 12 completed and awards at 10 and 20, it lights until the award at
// 10 is taken.
bool SevenDayHappyDataMgr::ComputeShowRed() const {
  for (const auto& [id, task] : m_taskCfgs) {
    if (static_cast<int64_t>(task.Days) <= static_cast<int64_t>(m_curDay) && CheckTaskHasRed(id)) return true;
  }
  return std::any_of(m_taskCntAwards.begin(), m_taskCntAwards.end(), [&](const auto& award) {
    return !TaskCntAwardIsTaked(award.first) && m_taskCompleteCnt >= award.first;
  });
}

const std::string* SevenDayHappyDataMgr::DayIcon(int32_t day) const {
  auto it = m_dayIcons.find(day);
  return it == m_dayIcons.end() ? nullptr : &it->second;
}

}  // namespace LumoGame

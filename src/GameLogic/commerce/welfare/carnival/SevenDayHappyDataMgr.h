#pragma once

// The seven-day carnival: which tasks belong to each activity day, the sub-tasks of each task (ordinary tasks with
// a reward, or gifts for sale), the rewards for a number of completed sub-tasks, the role's progress and the
// activity's times. All of it comes by push; this class answers the window's queries and the red points of the
// home icon, the day buttons and the task tabs.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/EventCarnival.h"

namespace LumoGame {

class SevenDayHappyDataMgr : public BaseLogicSys<SevenDayHappyDataMgr> {
 public:
  using SubTaskMap = std::map<uint32_t, net::CSCarnivalSubTaskCfgEntry>;

  std::string SystemName() const override { return "SevenDayHappyDataMgr"; }
  // The next role starts from nothing: no progress, purchases, count awards, day or red point.
  void OnRoleLogout() override { *this = SevenDayHappyDataMgr(); }

  void UpdateTaskData(const net::CSNotifyCarnivalTaskData& data);
  void UpdateSubTaskCfg(const net::CSNotifyCarnivalSubTaskCfg& cfg);
  void UpdateTaskCfg(const net::CSNotifyCarnivalTaskCfg& cfg);
  void UpdateTaskAwardCfg(const net::CSNotifyCarnivalTaskCntAwardCfg& cfg);
  void UpdateIconCfg(const net::CSNotifyCarnivalIconCfg& cfg);

  std::vector<int32_t> GetTaskIDListByDay(int32_t day) const;
  const net::CSCarnivalTaskCfgEntry* GetTaskCfg(int32_t taskID) const;
  SubTaskMap GetSubTaskCfgDic(uint32_t taskID) const;
  const net::CSCarnivalSubTaskCfgEntry* GetSubTaskCfgEntry(uint32_t taskID, uint32_t subTaskID) const;
  const net::CSCarnivalTaskDataEntry* GetTaskDataEntry(uint32_t taskID, uint32_t subTaskID) const;
  // Count to its rewards, in the order of the push.
  const std::vector<std::pair<int32_t, net::CSBootyAwardList>>& GetTaskCntAwardDic() const { return m_taskCntAwards; }
  uint32_t GetGiftBuyNum(uint32_t giftID) const;
  bool TaskCntAwardIsTaked(int32_t count) const;
  bool CheckActivityIsOpen() const;
  int64_t GetLastTime() const;
  bool CheckSubTaskHasRed(uint32_t taskID, uint32_t subTaskID) const;
  bool CheckTaskHasRed(int32_t taskID) const;
  bool CheckDayTaskRed(int32_t day) const;
  const std::string* DayIcon(int32_t day) const;

  int32_t TaskCompleteCnt() const { return m_taskCompleteCnt; }
  uint32_t CurDay() const { return m_curDay; }
  uint32_t EndTime() const { return m_endTime; }
  bool ShowRed() const { return m_showRed; }

 private:
  bool ComputeShowRed() const;
  // Whether the role's day has reached the task's day.
  bool DayReached(int32_t taskID) const;

  std::map<int32_t, net::CSCarnivalTaskCfgEntry> m_taskCfgs;
  std::map<int32_t, std::vector<int32_t>> m_tasksByDay;
  std::map<uint32_t, SubTaskMap> m_subTaskCfgs;
  std::vector<std::pair<int32_t, net::CSBootyAwardList>> m_taskCntAwards;
  std::map<int32_t, std::string> m_dayIcons;
  std::map<uint32_t, std::map<uint32_t, net::CSCarnivalTaskDataEntry>> m_taskData;
  std::map<uint32_t, uint32_t> m_giftBuyNum;
  std::map<int32_t, bool> m_taskCntAwardTaken;
  int32_t m_taskCompleteCnt = 0;
  uint32_t m_curDay = 0;
  uint32_t m_startTime = 0;
  uint32_t m_endTime = 0;
  bool m_showRed = false;
};

}  // namespace LumoGame

#pragma once

// The beginner task chain: the task definitions and the current task's state as the server pushed them, and the
// daily first click on the task icon. The click mark lives as long as the process, across logouts.

#include <cstdint>
#include <map>
#include <optional>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/tables/PlayerLevel.h"
#include "GameProto/net/ActivityVipService.h"

namespace LumoGame {

class BeginnerGuideDataMgr : public BaseLogicSys<BeginnerGuideDataMgr> {
 public:
  void OnRoleLogout() override { ClearTaskData(); }

  void UpdateNewGuideTaskCfg(const net::CSNotifyNewGuidTaskCfg& cfg);
  // Replaces the current task's state and raises IGuideTaskUI::RefreshGuideTaskData.
  void UpdateNewGuideTaskData(const net::CSNotifyNewGuidTaskData& data);
  const net::CSNewGuidTaskCfgEntry* GetTaskInfoById(int32_t taskId) const;
  // The current task and its definition, or null while either is missing.
  const net::CSNewGuidTaskCfgEntry* GetCurTaskInfo() const;
  const net::CSNotifyNewGuidTaskData* GetCurGuideTaskData() const {
    return m_csNotifyNewGuidTaskData ? &*m_csNotifyNewGuidTaskData : nullptr;
  }
  // The current task is complete and its reward not yet taken.
  bool CheckTaskAwardIsHave() const;
  bool IsTodayFirstClick() const;
  bool Clicked() const { return m_clicked; }
  void SetClicked() { m_clicked = true; }
  void ClearTaskData();
  size_t TaskCount() const { return m_taskCfgDict.size(); }

  // The progress shown for a completed task: the table's ShowProgress when it has one, else the current progress.
  int32_t ShownProgress(const net::CSNotifyNewGuidTaskData& data);

 private:
  std::map<int32_t, net::CSNewGuidTaskCfgEntry> m_taskCfgDict;
  std::optional<net::CSNotifyNewGuidTaskData> m_csNotifyNewGuidTaskData;
  ResDictionary<int32_t, ResDef::NewGuideTaskConfig> m_newGuideTaskConfig;
  bool m_tableBound = false;
  bool m_clicked = false;
};

}  // namespace LumoGame

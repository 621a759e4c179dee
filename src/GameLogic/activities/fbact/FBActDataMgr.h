#pragma once

// The social-network task event: the configured tasks (sorted by SortID) with the window's portrait, the role's
// progress per task, and the rules behind the home button, its red point and the task rows.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameProto/net/EventStoreReview.h"

namespace LumoGame {

class FBActDataMgr : public DataCenterModule<FBActDataMgr> {
 public:
  void OnRoleLogout() override;

  void UpdateActCfg(const net::CSFbActCfg& cfg);
  void UpdateActData(const net::CSFbActData& data);

  const std::vector<net::CSFbActConfigEntry>& CfgEntryList() const { return m_fbCfgEntryList; }
  const net::CSFbActTaskEntry* GetTaskDataEntry(uint32_t taskID) const;
  bool HasTaskRecved(uint32_t taskID) const;
  bool CheckCanTaskGetAward(uint32_t taskID, uint32_t needCnt) const;
  bool CheckHasCanGetTask() const;
  bool CheckAllTaskReved() const;
  bool CheckFBActRedPoint() const;
  // The home button shows while the feature and activity are open and some task is still to claim.
  bool IsButtonShown() const;
  bool IsFBActOpen() const { return m_isFBActOpen; }
  // Tells the server that the task was started and, in channel-SDK builds, hands its link to the SDK.
  void GoToFBPage(const net::CSFbActConfigEntry& entry) const;
  // Records that the window was seen now, for the red point.
  void RecordView() const;

  const std::string& PortraitSrc() const { return m_portraitSrc; }
  uint32_t PortraitX() const { return m_portraitX; }
  uint32_t PortraitY() const { return m_portraitY; }

 private:
  std::vector<net::CSFbActConfigEntry> m_fbCfgEntryList;
  std::vector<net::CSFbActTaskEntry> m_fbDataList;
  bool m_isFBActOpen = false;
  std::string m_portraitSrc;
  uint32_t m_portraitX = 0;
  uint32_t m_portraitY = 0;
};

}  // namespace LumoGame

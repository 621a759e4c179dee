#pragma once

// Which time-limited activities are open: the server pushes the whole list, and every query is answered from
// that list and the server clock. Nothing is raised when an activity opens or ends by the clock alone; callers
// compute their countdowns from the entry's times.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameProto/CSPkg.h"
#include "GameProto/net/Task.h"

namespace LumoGame {

class ActivityDataMgr : public Singleton<ActivityDataMgr> {
 public:
  // The push of the whole list: replaces it and raises ICommUI::OnActivityOpenChg.
  void OnActivityOpenConfig(int32_t result, net::CSPkg* msg);
  void OnActivityOpenConfig(const net::CSNotifyActivityOpenConfig& notify);

  // The first entry of the type decides; an entry that opens at 0 is always open.
  bool IsActivtyOpen(int32_t type) const;
  // As IsActivtyOpen, with the end moved past the grace period.
  bool IsActivtyOpenAndDelay(int32_t type) const;
  // The first entry of the type that is open now and opens at a set time, or null.
  const net::CSActivityOpenEntry* GetActivityEntry(int32_t type) const;
  // Whether some entry of the type has ended and has a grace period.
  bool IsActivityDelayDisappear(int32_t type) const { return GetDelayActivityEntry(type) != nullptr; }
  const net::CSActivityOpenEntry* GetDelayActivityEntry(int32_t type) const;

  void OnRoleLogout() { m_listOpenActivityList.clear(); }
  const std::vector<net::CSActivityOpenEntry>& OpenActivityList() const { return m_listOpenActivityList; }

 private:
  const net::CSActivityOpenEntry* FirstOfType(int32_t type) const;
  bool IsOpenUntil(int32_t type, bool withDelay) const;

  std::vector<net::CSActivityOpenEntry> m_listOpenActivityList;
};

}  // namespace LumoGame

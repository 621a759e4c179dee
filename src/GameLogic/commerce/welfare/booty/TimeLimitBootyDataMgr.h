#pragma once

// The time-limited booty: the announcement of a limited-time activity that the server pushes (its titles,
// description, rewards and where they are earned), and whether the home screen's pop-up has shown it since the
// role logged in. The "not today" toggle lives in the role's save data.

#include <optional>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventThreeDay.h"

namespace LumoGame {

class TimeLimitBootyDataMgr : public BaseLogicSys<TimeLimitBootyDataMgr> {
 public:
  std::string SystemName() const override { return "TimeLimitBootyDataMgr"; }
  void OnRoleLogout() override;
  void UpdateTimeLimitBootyConfig(const net::CSNotifyTimelimitBootyCfg& config);
  const net::CSNotifyTimelimitBootyCfg* GetTimeLimitBooty() const {
    return m_timeLimitBootyConfig ? &*m_timeLimitBootyConfig : nullptr;
  }
  // The saved "not today" time lies on an earlier local day than now (a saved 0 always does).
  static bool CheckIsNewDay();

  bool IsOpen = false;

 private:
  std::optional<net::CSNotifyTimelimitBootyCfg> m_timeLimitBootyConfig;
};

class TimeLimitBootyNetMgr : public DataCenterModule<TimeLimitBootyNetMgr>, public NetMgrBase {
 public:
  void Init() override;

 private:
  void NotifyTimeLimitBootyConfig(const net::CSNotifyTimelimitBootyCfg& push);
};

}  // namespace LumoGame

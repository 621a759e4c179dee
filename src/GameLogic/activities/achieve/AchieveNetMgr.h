#pragma once

// The achievement protocol: the progress push, and the claims of one achievement and of all that are due. Its
// push is registered once at start-up; the claims' rewards show in the common reward window, and the new state
// comes with the server's next push.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Task.h"

namespace LumoGame {

class AchieveNetMgr : public Singleton<AchieveNetMgr>, public NetMgrBase {
 public:
  void RegCmdHandle();

  void RequestDrawnAchieveAward(uint32_t id);
  void RequestAchieveAllAward();

  void HandleAchieveData(const net::CSAchieveNotifyRes& push);
  void HandleDrawnAchieveAward(const net::CSDrawnAchieveAwardRes& res);
  void HandleAchieveAllAward(const net::CSAchieveAllAwardRes& res);
};

}  // namespace LumoGame

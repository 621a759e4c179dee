#pragma once

// The store review guide's two pushes (its configuration and the role's state) and its two requests: the review
// was made, and the reward. A reply changes nothing here; the next state push does.

#include <vector>

#include "GameLogic/framework/core/CoroutineMgr.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventShare.h"

namespace LumoGame {

class StoreCommentNetMgr : public DataCenterModule<StoreCommentNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void OnRoleLogout() override { StopCommentedWaits(); }

  void ReqStoreCommented();
  // Tells the server of the review after the wait, even when the window closes meanwhile; each press waits on its
  // own. The waits are the role's, and a logout ends them.
  void ReqStoreCommentedAfter(float seconds);
  void ReqStoreCommentGetAward();

 private:
  void OnConfig(const net::CSStoreCommentGuideConfigNotify& push);
  void OnData(const net::CSStoreCommentGuideDataNotify& push);
  void StopCommentedWaits();

  std::vector<GameCoroutine> m_commentedWaits;
};

}  // namespace LumoGame

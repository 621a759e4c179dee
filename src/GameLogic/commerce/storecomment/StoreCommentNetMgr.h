#pragma once

// The store review guide's two pushes (its configuration and the role's state) and its two requests: the review
// was made, and the reward. A reply changes nothing here; the next state push does.

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventShare.h"

namespace LumoGame {

class StoreCommentNetMgr : public DataCenterModule<StoreCommentNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void ReqStoreCommented();
  void ReqStoreCommentGetAward();

 private:
  void OnConfig(const net::CSStoreCommentGuideConfigNotify& push);
  void OnData(const net::CSStoreCommentGuideDataNotify& push);
};

}  // namespace LumoGame

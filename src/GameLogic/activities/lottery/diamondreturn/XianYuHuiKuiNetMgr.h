#pragma once

// The diamond return's protocol: the configuration and state pushes and the feedback award claim.

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivityReturnDiamond.h"

namespace LumoGame {

class XianYuHuiKuiNetMgr : public DataCenterModule<XianYuHuiKuiNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void ReqTakeAward();

 private:
  void NotifyReturnDiamondConfig(const net::CSNotifyReturnDiamondActConfig& cfg);
  void NotifyReturnDiamondData(const net::CSNotifyReturnDiamondActData& data);
};

}  // namespace LumoGame

#pragma once

// The treasure hunt's protocol: the configuration and data pushes, the find, whose answer comes as a push after
// the data push of the find, and the exchange answer.

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventTreasureHunt.h"

namespace LumoGame {

class MysticalTreasureNetMgr : public DataCenterModule<MysticalTreasureNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void HandleTreasureFindReq();

 private:
  void HandleNotifyTreasureCfg(const net::CSNotifyJiangHuActCfg& msg);
  void HandleNotifyTreasureData(const net::CSNotifyJiangHuActData& msg);
  void HandleTreasureFindRes(const net::CSJiangHuActFindRes& res);
  void HandleTreasureExchangeRes(const net::CSJiangHuActExchangeRes& res);
};

}  // namespace LumoGame

#pragma once

// The five-element token push and the level-up request; the reply only reports a refusal.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ElementToken.h"

namespace LumoGame {

class WuXingLingNetMgr : public DataCenterModule<WuXingLingNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void ReqFiveElemTokenUpLevel(int32_t type);

 private:
  // Kept by the role's model, which goes at logout.
  void NotifyFiveElemTokenData(const net::CSNotifyFiveElemTokenData& push);
};

}  // namespace LumoGame

#pragma once

// The five-element token push and the level-up request; the reply only reports a refusal.

#include <cstdint>

#include "GameLogic/model/DataCenterModule.h"
#include "GameLogic/session/NetMgrBase.h"
#include "GameLogic/wuxingling/WuXingLingData.h"
#include "GameProto/net/ElementToken.h"

namespace LumoGame {

class WuXingLingNetMgr : public DataCenterModule<WuXingLingNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  // The role's tokens go with the role.
  void OnRoleLogout() override { m_wuxinglingData = {}; }
  WuXingLingData& Data() { return m_wuxinglingData; }
  void ReqFiveElemTokenUpLevel(int32_t type);

 private:
  void NotifyFiveElemTokenData(const net::CSNotifyFiveElemTokenData& push);

  WuXingLingData m_wuxinglingData;
};

}  // namespace LumoGame

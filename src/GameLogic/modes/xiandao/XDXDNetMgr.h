#pragma once

// The rotating levels' link to the game server: the mode's push, handed to XDXDDataMgr, and the purchase of
// challenges, whose new counts come with the next push.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/RotatingLevel.h"

namespace LumoGame {

class XDXDNetMgr : public DataCenterModule<XDXDNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void XianDaoBuyChallengeCntReq(int32_t buyCnt);

 private:
  void NotifyXianDaoData(const net::CSNotifyXianDaoData& push);
  void XianDaoBuyChallengeCntRes(const net::CSXianDaoBuyChallengeCntRes&) {}
};

}  // namespace LumoGame

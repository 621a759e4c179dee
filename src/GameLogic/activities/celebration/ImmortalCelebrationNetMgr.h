#pragma once

// The immortal celebration's link to the game server: the eight configuration and data pushes, handed to
// ImmortalCelebrationDataMgr, and the six requests of its pages. A claim's reply shows its rewards or the
// server's text; the state itself changes only with the next push.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"

namespace LumoGame {

class ImmortalCelebrationNetMgr : public DataCenterModule<ImmortalCelebrationNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void SendImmortalCelebrationSignReq(uint32_t day);
  void SendImmortalCelebrationTaskReq(uint32_t taskId, uint32_t stage);
  void SendActArcheryReq();
  void SendActArcheryAwardReq(uint32_t scoreCnt);
  // A free gift, or one priced in diamonds; the festival and cellar gift packs claim their free goods here too.
  void SendImmortalCelebrationBuyGiftReq(uint32_t giftRank);
  // A gift paid in money: the reply's goods id starts the shop's charge.
  void XianJieActGiftAwardPreReq(uint32_t giftRank);
};

}  // namespace LumoGame

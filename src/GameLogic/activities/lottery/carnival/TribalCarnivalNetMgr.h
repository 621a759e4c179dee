#pragma once

// The tribal carnival's link to the game server: the configuration and state pushes, handed to
// TribalCarnivalDataMgr, and the requests of its pages. A reply shows its rewards or the server's text; the state
// itself changes only with the next state push.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivityTribalCarnival.h"

namespace LumoGame {

class TribalCarnivalNetMgr : public DataCenterModule<TribalCarnivalNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void TribalCarnivalSuppSignReq(int32_t loginDay);
  void TribalCarnivalRecvSignReq(int32_t loginDay);
  void TribalCarnivalSetBootyBoxReq(int32_t giftId, int32_t bootyBoxId, int32_t bootyId);
  void TribalCarnivalBuyGiftReq(int32_t giftId);
  void TribalCarnivalLotteryReq(uint32_t lotteryCnt);
  void TribalCarnivalRecvTaskReq(int32_t taskId);
  void TribalCarnivalExchangeReq(int32_t bootyId);
  void TribalCarnivalMilestoneReq(int32_t milestone);
  void SendTribalCarnivalGiftClickReq();

 private:
  void NotifyTribalCarnivalCfg(const net::CSNotifyTribalCarnivalCfg& cfg);
  void NotifyTribalCarnivalData(const net::CSNotifyTribalCarnivalData& data);
};

}  // namespace LumoGame

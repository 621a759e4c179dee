#pragma once

// The festival event's link to the game server: the pushes of every strand's configuration and state, handed to
// HolidayActDataMgr, and the claims, purchases and exchanges. A reply shows its rewards or the server's refusal;
// the new state comes with the server's next pushes.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivityLevelGift.h"

namespace LumoGame {

class HolidayActNetMgr : public DataCenterModule<HolidayActNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  // The festival state belongs to the role: the next role starts from nothing.
  void OnRoleLogout() override;

  void SendGetCumuChargeConfReq();
  void SendGetCumuChargeDataReq();
  void SendGetCumuChargeAwardReq(int32_t money);
  void CumuConsumeAwardReq(int32_t costLevel);
  void SendLevelLimitGiftBuyReq(uint32_t dangwei);
  void SendFestivalExchangeExchangeReq(uint32_t dangwei, uint32_t exchangeCnt);

 private:
  void OnLevelLimitGiftBuy(const net::CSFestLevelLimitGiftBuyRes& res);
};

}  // namespace LumoGame

#pragma once

// The spring festival's link to the game server: the pushes of every activity's configuration and state, handed
// to SpringActivityDataMgr, and the wishes, receipts, gift purchases, sign-ins and word exchanges. A reply shows
// its rewards or the server's refusal; the new state comes with the server's next pushes.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventXinChun.h"
#include "GameProto/net/EventXinChunWish.h"

namespace LumoGame {

class SpringActivityNetMgr : public DataCenterModule<SpringActivityNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void SendFestivalExchangeExchangeReq(uint32_t dangwei);
  void SendFestivalSignActSignReq(uint32_t day);
  void SpringWishChangeReq(const std::vector<net::BootyEntry>& picks, int32_t day);
  void SpringWishRecRewardReq();
  void SpringWisCumuGiftCfgReq();
  void SpringWisGiftBuyReq(int32_t day);
  void XinChunWishAwardCfgReq();
  void XinChunFestivalSignActCfgReq();
  void XinChunLimitGiftCfgReq();
  void XinChunJiziCfgReq();

 private:
  void NotifyXinChunGiftBuySuccAward(const net::CSNotifyXinChunGiftBuySuccAward& notify);
};

}  // namespace LumoGame

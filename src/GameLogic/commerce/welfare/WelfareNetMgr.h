#pragma once

// The welfare activities' link to the game server: every push of their configuration and state, handed to
// WelfareDataMgr, and a send for every claim, purchase and draw. A successful claim shows its rewards; a refusal
// shows the server's text and changes nothing, the new state coming with the server's next push.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivityAstrology.h"
#include "GameProto/net/ActivityChargeGift.h"
#include "GameProto/net/ActivityCumulative.h"
#include "GameProto/net/ActivityCustomBag.h"
#include "GameProto/net/ActivityFund.h"
#include "GameProto/net/ActivityLevelGift.h"
#include "GameProto/net/ActivityLuckyBag.h"
#include "GameProto/net/ActivityThemeMall.h"
#include "GameProto/net/EventCarnival.h"
#include "GameProto/net/EventCommunity.h"
#include "GameProto/net/EventDailySign.h"
#include "GameProto/net/EventFestival.h"
#include "GameProto/net/EventIslandGift.h"
#include "GameProto/net/Shop.h"

namespace LumoGame {

class WelfareNetMgr : public DataCenterModule<WelfareNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void SignInDailyReq(int32_t signDay);
  void SignInTotalReq(int32_t signDay);
  void CumuConsumeAwardReq(int32_t cumuMoneyLevel);
  void SendFirstChargeGiftAwardReq();
  void LianXuAwardReq(bool isDaily, int32_t day, int32_t diamond);
  void SendLevelLimitGiftBuyReq(uint32_t dangWei);
  void SendGetDailySuperValueFreeGiftReq();
  void SendFestivalSignActSignReq(int32_t day);
  void SendFestivalExchangeExchangeReq(uint32_t dangWei);
  void SendGetCumuChargeConfReq();
  void SendGetCumuChargeDataReq();
  void SendGetCumuChargeAwardReq(int32_t cumuMoney);
  void IslandGiftDrawReq();
  void ReqMergeServerUnlockFudai();
  void ReqMergeServerGetAward(uint8_t day);
  void BuyTargetGiftReq(uint32_t giftId);
  void SendSecondChargeGiftAwardReq();
  void GetNewLianXuChargeDayRewardReq(int32_t day);
  void ReqJoinGroupActClick();
  void SendGetSuperValueFundAwardReq(int32_t loginDay);
  void SendGetGrowFundAwardReq(int32_t roleLevel);
  void SendSpecialSaleGiftBuyReq();
  void ChangeLuckyWeekCardReq(uint32_t day, uint32_t bootyId);
  void LuckyWeekCardAwardReq(int32_t day);
  void ClickLuckyWeekReq(uint8_t reserve);
  void ReqDrawnCarnivalTaskAward(uint32_t taskID, uint32_t taskSubID);
  void ReqDrawnCarnivalTaskCntAward(int32_t taskCnt);
  void ReqBuyCarnivalGift(uint32_t taskID, uint32_t taskSubID, uint32_t giftID);
  void CustomBagDataReq();
  void ChangeCustomBagReq(uint32_t bag, uint32_t box, uint32_t booty, int32_t boxType);
  void GetFreeReq(uint32_t giftId);
  // The diamond DIY's answers (10202, 10204, 10206, 10209) also come as pushes: each is handled once, there.
  void DiamondDiyConfigReq();
  void DiamondDiyDataReq();
  void DiamondDiyChangeReq(uint32_t bag, uint32_t box, uint32_t booty, int32_t boxType);
  void DiamondDiyFreeDataReq(uint32_t giftId);
  void RiceFullActCellReq(uint32_t cellId);
  void RiceFullActCumuBoxReq(uint32_t noid);

  // The day of the last daily sign-in request, read by its reply.
  int32_t SignDay() const { return m_singDay; }

 private:
  void RegisterChargePushes();
  void RegisterEventPushes();
  void RegisterFundPushes();
  void RegisterCarnivalPushes();
  void RegisterDiyPushes();
  void OnDiamondChange(int32_t result, net::CSPkg* msg);
  void OnIslandGiftDraw(const net::CSIslandGiftDrawRes& res);
  void OnChargeBooty(const net::CSNotifyChargeBooty& push);

  int32_t m_singDay = 0;
};

}  // namespace LumoGame

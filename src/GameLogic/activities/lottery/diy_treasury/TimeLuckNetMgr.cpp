/*
 * Connects the lottery's server messages with TimeLuckDataMgr and the windows. Init binds the
 * pushes, which go straight to the data manager. A draw reply is stored there first and then
 * shown, either through the board's animation or at once, depending on the skip flag. A claim
 * reply goes directly to the common reward window.
 */
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckNetMgr.h"

#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryAgainOffer.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckDataMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/commonui/currency/CurrencyDiplayBlockMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IDiyTreasuryUI.h"

namespace LumoGame {

void TimeLuckNetMgr::Init() {
  OnPush<net::CSNotifyTimeLuckActCfg>(&TimeLuckNetMgr::NotifytTimeLuckActCfg);
  OnPush<net::CSNotifyTimeLuckActData>(&TimeLuckNetMgr::NotifytTimeLuckActData);
  OnPush<net::CSNotifyGlobalTimeLuckActData>(&TimeLuckNetMgr::NotifytTimeLuckActGlobalData);
}

// The push handlers raise no events themselves, because the data manager does so once it has
// stored the push.
void TimeLuckNetMgr::NotifytTimeLuckActCfg(const net::CSNotifyTimeLuckActCfg& cfg) {
  TimeLuckDataMgr::Instance().UpdateTimeLuckActCfg(cfg);
}

void TimeLuckNetMgr::NotifytTimeLuckActData(const net::CSNotifyTimeLuckActData& data) {
  TimeLuckDataMgr::Instance().UpdateTimeLuckActData(data);
}

void TimeLuckNetMgr::NotifytTimeLuckActGlobalData(const net::CSNotifyGlobalTimeLuckActData& data) {
  TimeLuckDataMgr::Instance().UpdateTimeLuckActGlobalData(data);
}

// No reply handler is passed, and the local picks are left as they are.
void TimeLuckNetMgr::TimeLuckChooseAwardReq(const std::vector<net::CSTimeLuckActChooseGridDataList>& dataList) {
  Request<net::CSTimeLuckActChooseAwardRes>(net::CSTimeLuckActChooseAwardReq{.ChooseDataList = dataList});
}

void TimeLuckNetMgr::TimeLuckActLotteryReq(uint32_t lotteryCnt) {
  Request<net::CSTimeLuckActLotteryRes>(
      net::CSTimeLuckActLotteryReq{.LotteryCnt = lotteryCnt},
      {this, [this, lotteryCnt](const net::CSTimeLuckActLotteryRes& res) { TimeLuckActLotteryRes(lotteryCnt, res); }});
}

// Currency gains stay hidden until the draw window closes. Unless skipped, the board animates the hits and then
// opens the reward window itself.
void TimeLuckNetMgr::TimeLuckActLotteryRes(uint32_t lotteryCnt, const net::CSTimeLuckActLotteryRes& res) {
  CurrencyDiplayBlockMgr::Instance().SetCurrencyEffectType(CurrencyEffectType::Hide);
  auto& data = TimeLuckDataMgr::Instance();
  // Must come before the branch: the check below reads the stored items, and the animated path
  // returns early.
  data.RefreshGetAwardList(res.BootyAwardList, lotteryCnt);
  if (!data.JumpAnimation()) {
    GameEvent::Get<IDiyTreasuryUI>()->ShowDiyTreasuryAwardResult(res.HitGridData.HitGridCnt(),
                                                                 res.HitGridData.HitGridList);
    return;
  }
  // With the animation skipped the offer opens right away, but a draw without items opens nothing.
  if (!data.GetAwardList().empty()) ShowDiyTreasuryAgainOffer();
}

// Unlike a draw, a claim stores nothing in the data manager and leaves the currency effect setting
// alone.
void TimeLuckNetMgr::TimeLuckActRecvAwardReq(uint32_t lotteryCnt) {
  Request<net::CSTimeLuckActRecvAwardRes>(net::CSTimeLuckActRecvAwardReq{.LotteryCnt = lotteryCnt},
                                          {this, [](const net::CSTimeLuckActRecvAwardRes& res) {
                                             GameEvent::Get<ICommUI>()->ShowGetRewardUI(res.BootyAwardList, false,
                                                                                        false, AdType::AD_TYPE_SIGN);
                                           }});
}

void TimeLuckNetMgr::TimeLuckActClickReq(uint8_t reserve) {
  Request<net::CSTimeLuckActClickRes>(net::CSTimeLuckActClickReq{.Reserve = reserve});
}

}  // namespace LumoGame

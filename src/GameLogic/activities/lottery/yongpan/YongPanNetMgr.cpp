/*
 * Routes the layered wheel's server traffic. Init subscribes three pushes that go straight into
 * YongPanDataMgr, while the two request methods pair a request with its reply handler. Replies
 * reach the window as IWelfareUI events, so nothing here holds a pointer to a window.
 */
#include "GameLogic/activities/lottery/yongpan/YongPanNetMgr.h"

#include "GameLogic/activities/lottery/yongpan/YongPanDataMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"

namespace LumoGame {

void YongPanNetMgr::Init() {
  OnPush<net::CSNotifyPeakActCfg>(&YongPanNetMgr::NotifyYongPanCfg);
  OnPush<net::CSNotifyPeakActData>(&YongPanNetMgr::NotifyYongPanData);
  OnPush<net::CSNotifyPeakActRoundsCfg>(&YongPanNetMgr::NotifyYongPanRoundsAwardCfg);
}

void YongPanNetMgr::NotifyYongPanCfg(const net::CSNotifyPeakActCfg& cfg) {
  YongPanDataMgr::Instance().UpdateYongPanCfgs(cfg);
}

void YongPanNetMgr::NotifyYongPanData(const net::CSNotifyPeakActData& data) {
  YongPanDataMgr::Instance().UpdateYongPanDatas(data);
}

void YongPanNetMgr::NotifyYongPanRoundsAwardCfg(const net::CSNotifyPeakActRoundsCfg& cfg) {
  YongPanDataMgr::Instance().UpdateYongPangRoundsCfg(cfg);
}

// A draw also registers a refusal handler. The window disables its close button before calling
// this, and a refused draw starts no presentation that would enable it again.
void YongPanNetMgr::PeakActDrawReq(uint32_t drawCnt) {
  Request<net::CSPeakActDrawRes>(net::CSPeakActDrawReq{.DrawCnt = drawCnt}, {this, &YongPanNetMgr::PeakActDrawRes},
                                 true, {this, &YongPanNetMgr::PeakActDrawRefused});
}

// The close button stays disabled until the presentation ends; the window hides the top effects meanwhile.
void YongPanNetMgr::PeakActDrawRes(const net::CSPeakActDrawRes& res) {
  auto& data = YongPanDataMgr::Instance();
  // Flag and prizes are stored before the event is sent: the layer's StartTurn returns at once
  // when the flag is not set, and its ending reads the stored prizes.
  data.SetIsFindingAward(true);
  data.UpdateBootyAward(res);
  GameEvent::Get<IWelfareUI>()->YongPanStartTurn();
}

void YongPanNetMgr::PeakActDrawRefused() { GameEvent::Get<IWelfareUI>()->SetYongPanCloseBtnOn(true); }

void YongPanNetMgr::TakeRoundsAwardReq(int32_t round) {
  Request<net::CSPeakActRoundsRes>(net::CSPeakActRoundsReq{.Rounds = round},
                                   {this, &YongPanNetMgr::TakeRoundsAwardRes});
}

// The taken list and the rounds change only with the server's next data push.
void YongPanNetMgr::TakeRoundsAwardRes(const net::CSPeakActRoundsRes& res) {
  // The strip is redrawn from the data already held, then the rewards carried by the reply itself
  // are shown.
  GameEvent::Get<IWelfareUI>()->UpdateYongPanRoundAwardData();
  GameEvent::Get<ICommUI>()->ShowGetRewardUI(res.BootyAwardList, false, false, AdType::AD_TYPE_SIGN);
}

}  // namespace LumoGame

/*
 * Passes the diamond return's two pushes to XianYuHuiKuiDataMgr and tells the UI about each, and
 * sends the claim for the feedback award. Init has to run before the pushes arrive, since it
 * registers their handlers.
 */
#include "GameLogic/activities/lottery/diamondreturn/XianYuHuiKuiNetMgr.h"

#include "GameLogic/activities/lottery/diamondreturn/XianYuHuiKuiDataMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"

namespace LumoGame {

namespace {

// Does nothing when no receiver for the welfare events is available.
void RaiseChange() {
  if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->OnXianYuHuiKuiChange();
}

}  // namespace

void XianYuHuiKuiNetMgr::Init() {
  OnPush<net::CSNotifyReturnDiamondActConfig>(&XianYuHuiKuiNetMgr::NotifyReturnDiamondConfig);
  OnPush<net::CSNotifyReturnDiamondActData>(&XianYuHuiKuiNetMgr::NotifyReturnDiamondData);
}

// The new counts come with the next state push.
void XianYuHuiKuiNetMgr::ReqTakeAward() {
  Request<net::CSAwardReturnDiamondActRes>(net::CSAwardReturnDiamondActReq{},
                                           {this, [](const net::CSAwardReturnDiamondActRes& res) {
                                              // The reward popup is filled from the reply itself;
                                              // the stored counts are not touched here.
                                              if (auto* comm = GameEvent::Get<ICommUI>()) {
                                                comm->ShowGetRewardUI(res.BootyAwardList, false, false,
                                                                      AdType::AD_TYPE_SIGN);
                                              }
                                            }});
}

void XianYuHuiKuiNetMgr::NotifyReturnDiamondConfig(const net::CSNotifyReturnDiamondActConfig& cfg) {
  // The data is stored before the event is raised, because listeners read the manager when they
  // redraw; the state push below keeps the same order.
  XianYuHuiKuiDataMgr::Instance().UpdateCfg(cfg);
  RaiseChange();
}

void XianYuHuiKuiNetMgr::NotifyReturnDiamondData(const net::CSNotifyReturnDiamondActData& data) {
  XianYuHuiKuiDataMgr::Instance().UpdateData(data);
  RaiseChange();
}

}  // namespace LumoGame

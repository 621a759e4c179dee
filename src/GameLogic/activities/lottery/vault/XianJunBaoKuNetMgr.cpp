/*
 * Carries the vault's traffic between the server, XianJunBaoKuDataMgr and the IWelfareUI
 * listeners. Each push is stored in the manager before its change event goes out, because
 * listeners such as the boxes page re-read the manager when the event arrives. Turn and box
 * answers take another path: their results go straight to the UI and are not stored here.
 */
#include "GameLogic/activities/lottery/vault/XianJunBaoKuNetMgr.h"

#include "GameLogic/activities/lottery/vault/XianJunBaoKuDataMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/commonui/TopEffectUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

namespace {

void SetCloseOn(bool isOn) {
  if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->OnSetXianJunClose(isOn);
}

}  // namespace

void XianJunBaoKuNetMgr::Init() {
  OnPush<net::CSNotifyXianJunActCfg>(&XianJunBaoKuNetMgr::NotifyXianJunActCfg);
  OnPush<net::CSNotifyXianJunActData>(&XianJunBaoKuNetMgr::NotifyXianJunActData);
  OnPush<net::CSNotifyGlobalXianJunActData>(&XianJunBaoKuNetMgr::NotifyXianJunBaoKuRecord);
}

// The close button is disabled before the request leaves. The last callback enables it again when
// the turn is refused; HandleXianJunActTurn does not, so after a successful turn that is left to
// whoever shows the result.
void XianJunBaoKuNetMgr::ReqXianJunActTurn(uint32_t turnCount) {
  SetCloseOn(false);
  Request<net::CSXianJunActTurnRes>(net::CSXianJunActTurnReq{.TurnCnt = turnCount},
                                    {this, &XianJunBaoKuNetMgr::HandleXianJunActTurn}, true,
                                    {this, [] { SetCloseOn(true); }});
}

// The answer just opens the reward window. It does not mark the box as taken: that state comes
// from the taken list in the role data push, which also refreshes the boxes page.
void XianJunBaoKuNetMgr::ReqGetXianJunActBoxAward(uint32_t NeedTurnCnt) {
  Request<net::CSGetXianJunActBoxAwardRes>(net::CSGetXianJunActBoxAwardReq{.CumuCnt = NeedTurnCnt},
                                           {this, [](const net::CSGetXianJunActBoxAwardRes& res) {
                                              if (auto* comm = GameEvent::Get<ICommUI>()) {
                                                comm->ShowGetRewardUI(res.BootyAwardList, false, false,
                                                                      AdType::AD_TYPE_SIGN);
                                              }
                                            }});
}

void XianJunBaoKuNetMgr::NotifyXianJunActCfg(const net::CSNotifyXianJunActCfg& cfg) {
  XianJunBaoKuDataMgr::Instance().UpdateActCfg(cfg);
  if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->OnXianJunBaoKuActCfgChange();
}

// This event makes the boxes page recompute greying, glow and bar fill from the manager, so
// raising it before UpdateActData would redraw the old totals.
void XianJunBaoKuNetMgr::NotifyXianJunActData(const net::CSNotifyXianJunActData& data) {
  XianJunBaoKuDataMgr::Instance().UpdateActData(data);
  if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->OnXianJunBaoKuActDataChange();
}

void XianJunBaoKuNetMgr::NotifyXianJunBaoKuRecord(const net::CSNotifyGlobalXianJunActData& data) {
  XianJunBaoKuDataMgr::Instance().UpdateRecord(data);
  if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->OnXianJunbaoKuActRecordChange();
}

// The effect layer stays hidden while the wheel turns, unless the turn is shown at once.
void XianJunBaoKuNetMgr::HandleXianJunActTurn(const net::CSXianJunActTurnRes& res) {
  if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->OnXianJunBaoKuTurnResult(res);
  // The result has already been handed to the UI, so leaving here skips just the hiding of
  // effects. The layer is also left alone when no TopEffectUI window is found.
  if (XianJunBaoKuDataMgr::Instance().IsJumpAnim()) return;
  if (auto* effects = UISys::Mgr().GetWindow<TopEffectUI>()) effects->SetLayerActive(false);
}

}  // namespace LumoGame

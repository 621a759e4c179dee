/*
 * Keeps the state of the account-binding event from two server pushes and one platform callback,
 * and asks the window to redraw after each change. The reward list, the claim time and the binding
 * flag arrive independently of each other, so each handler stores its own part and raises the same
 * refresh. Logout resets all three without a refresh.
 */
#include "GameLogic/commerce/bindaccount/BindAccountActNetMgr.h"

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBindAccountActUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/platform/SDKCallback.h"

namespace LumoGame {

namespace {

void RaiseRefresh() {
  if (auto* ui = GameEvent::Get<IBindAccountActUI>()) ui->RefreshBindAccountActUI();
}

}  // namespace

void BindAccountActNetMgr::Init() {
  OnPush<net::CSNotifyAccountBindActCfg>(&BindAccountActNetMgr::HandleBindActCfg);
  OnPush<net::CSNotifyAccountBindActData>(&BindAccountActNetMgr::HandleBindActData);
  SDKCallback::BindAccountSuccessAction.Add({this, &BindAccountActNetMgr::OnBindAccountSuccess});
}

// The binding reported by the platform belongs to the role that bound, so the next role starts unbound.
void BindAccountActNetMgr::OnRoleLogout() {
  m_BindActAwardList.clear();
  m_getAwardTime = 0;
  m_bindSuccess = false;
}

void BindAccountActNetMgr::ReqGetBindActAward() {
  Request<net::CSGetAccountBindActAwardRes>(net::CSGetAccountBindActAwardReq{},
                                            {this, &BindAccountActNetMgr::HandleGetBindActAwardRes});
}

void BindAccountActNetMgr::HandleBindActCfg(const net::CSNotifyAccountBindActCfg& cfg) {
  m_BindActAwardList = cfg.BootyLists.AwardItem;
  RaiseRefresh();
}

void BindAccountActNetMgr::HandleBindActData(const net::CSNotifyAccountBindActData& data) {
  m_getAwardTime = data.AwardTime;
  RaiseRefresh();
}

// The answer shows the rewards but leaves the claim time alone. That value comes with the data
// push, so the refresh here still draws the old time if the push has not arrived yet.
void BindAccountActNetMgr::HandleGetBindActAwardRes(const net::CSGetAccountBindActAwardRes& res) {
  if (auto* comm = GameEvent::Get<ICommUI>()) {
    comm->ShowGetRewardUI(res.BootyAwardList, false, false, AdType::AD_TYPE_SIGN);
  }
  RaiseRefresh();
}

void BindAccountActNetMgr::OnBindAccountSuccess() {
  m_bindSuccess = true;
  RaiseRefresh();
}

}  // namespace LumoGame

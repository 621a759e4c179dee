/*
 * Caches what the server says about the activity and tells the window to redraw. The configuration
 * reply fills the reward, open flag, wait and address, while the push fills the progress. Each
 * handler stores first and raises the refresh last, because the window reads the values back
 * through the getters.
 */
#include "GameLogic/commerce/yybact/YYBActNetMgr.h"

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IYYBActUI.h"
#include "GameLogic/framework/platform/ZZavLib.h"

namespace LumoGame {

namespace {

// The event carries no data, so the fields must already hold their new values when it is raised.
void RaiseRefresh() {
  if (auto* ui = GameEvent::Get<IYYBActUI>()) ui->RefreshYYBActUI();
}

}  // namespace

void YYBActNetMgr::Init() { OnPush<net::CSYYBPrivilegeData>(&YYBActNetMgr::HandleYYBActData); }

// Puts each field back to its initial value, so the next role does not start with this one's
// reward or progress.
void YYBActNetMgr::OnRoleLogout() {
  m_YYBActAwardList.clear();
  m_actState = 0;
  m_url.clear();
  m_delayTime = 0;
  m_isYYBActOpen = false;
}

// Only the store's channel asks for the activity.
void YYBActNetMgr::OnLoginData() {
  if (ZZavLib::IsYsdkChannel()) ReqGetYYBCfg();
}

void YYBActNetMgr::ReqGetYYBCfg() {
  Request<net::CSYYBPrivilegeConfigRes>(net::CSYYBPrivilegeConfigReq{}, {this, &YYBActNetMgr::HandleYYBActCfg});
}

void YYBActNetMgr::ReqGetYYBAward(uint8_t opType) {
  Request<net::CSYYBPrivilegeOpRes>(net::CSYYBPrivilegeOpReq{.Op = opType},
                                    {this, &YYBActNetMgr::HandleGetYYBAwardRes});
}

void YYBActNetMgr::HandleYYBActData(const net::CSYYBPrivilegeData& push) {
  m_actState = push.State;
  RaiseRefresh();
}

void YYBActNetMgr::HandleYYBActCfg(const net::CSYYBPrivilegeConfigRes& res) {
  m_YYBActAwardList = res.Booty.AwardItem;
  // Only 1 counts as open; any other value reads as closed.
  m_isYYBActOpen = res.IsOpen == 1;
  m_delayTime = res.ResidenceTime;
  m_url = res.Url;
  RaiseRefresh();
}

// A refused claim stops at its tip (the request base shows it); a granted one shows what it paid.
void YYBActNetMgr::HandleGetYYBAwardRes(const net::CSYYBPrivilegeOpRes& res) {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(res.Booty, false, false, AdType::AD_TYPE_SIGN);
  // This reply leaves m_actState alone, so the redraw uses the progress of the latest push.
  RaiseRefresh();
}

}  // namespace LumoGame

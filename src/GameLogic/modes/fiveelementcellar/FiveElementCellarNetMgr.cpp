/*
 * Carries the cellar's traffic between the server and the data manager. Pushes go into the data
 * manager, which then raises the events that redraw the window, while a turned card and the final
 * award go from their replies straight to the UI. Several requests have no reply handler, since
 * their effect arrives as a push, so Init has to register the push handlers before any of this is
 * of use.
 */
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarNetMgr.h"

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFiveElementCellarUI.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarDataMgr.h"

namespace LumoGame {

namespace {

FiveElementCellarDataMgr& NetCellarData() { return FiveElementCellarDataMgr::Instance(); }

}  // namespace

void FiveElementCellarNetMgr::Init() {
  OnPush<net::CSNotifyWXDungeonFloorShowData>(&FiveElementCellarNetMgr::NotifyShowData);
  OnPush<net::CSNotifyWXDungeonFloorData>(&FiveElementCellarNetMgr::NotifyFloorData);
  OnPush<net::CSNotifyWXDungeonGiftData>(&FiveElementCellarNetMgr::NotifyGiftData);
  // The floor's news answers the window's ask, and comes unasked when a hero comes onto the floor or leaves it.
  OnPush<net::CSGetWXDungeonRecordRes>(&FiveElementCellarNetMgr::OnBroadInfo);  // a refusal shows its tip
}

void FiveElementCellarNetMgr::NotifyShowData(const net::CSNotifyWXDungeonFloorShowData& push) {
  // The parsed fields come first, because the next call raises the redraw event. Swapped, the
  // window would draw the new card list beside the previous boss.
  NetCellarData().UpdateFiveElemInfo(&push);
  NetCellarData().UpdtaFiveElemShowData(push);
}

void FiveElementCellarNetMgr::NotifyFloorData(const net::CSNotifyWXDungeonFloorData& push) {
  // The same order matters here: the redraw picks its card list by the exploring flag, so a stale
  // flag would show the preview's cards after the start.
  NetCellarData().UpdateFiveElemInfo(&push);
  NetCellarData().UpdtaFiveElemFloorData(push);
}

void FiveElementCellarNetMgr::NotifyGiftData(const net::CSNotifyWXDungeonGiftData& push) {
  NetCellarData().UpdtaFiveElemBuyGiftData(push);
}

// A success of the start comes back as a floor-state push.
void FiveElementCellarNetMgr::FiveElemStartExploreReq() {
  Request<net::CSWXDungeonBeginExploreRes>(net::CSWXDungeonBeginExploreReq{});
}

void FiveElementCellarNetMgr::FiveElemExploreReq(int32_t index) {
  Request<net::CSExploreWXDungeonRes>(net::CSExploreWXDungeonReq{.EventIndex = index},
                                      {this, &FiveElementCellarNetMgr::OnExplore});
}

void FiveElementCellarNetMgr::OnExplore(const net::CSExploreWXDungeonRes& res) {
  // The turned card is not written into the stored floor data. A later full redraw shows it from
  // what the last floor-state push holds.
  if (auto* ui = GameEvent::Get<IFiveElementCellarUI>()) ui->FiveElemCellarOpenCard(res.EventIndex, res.Event);
}

void FiveElementCellarNetMgr::FiveElemNextFloorReq() {
  Request<net::CSEnterWXDungeonNextFloorRes>(net::CSEnterWXDungeonNextFloorReq{},
                                             {this, &FiveElementCellarNetMgr::OnNextFloor});
}

// The news and the player count belong to one floor, so they are fetched again after going down.
// The reply's own content is not used.
void FiveElementCellarNetMgr::OnNextFloor(const net::CSEnterWXDungeonNextFloorRes&) { FiveElemGetBroadInfoReq(); }

// The new count comes by push.
void FiveElementCellarNetMgr::FiveElemBuyExploreItemReq(int32_t count) {
  Request<net::CSBuyWXDungeonExploreItemRes>(net::CSBuyWXDungeonExploreItemReq{.BuyCount = count});
}

void FiveElementCellarNetMgr::FiveElemGetFinalRewardReq() {
  Request<net::CSAwardWXDungeonFinalBossRes>(net::CSAwardWXDungeonFinalBossReq{},
                                             {this, &FiveElementCellarNetMgr::OnFinalReward});
}

void FiveElementCellarNetMgr::OnFinalReward(const net::CSAwardWXDungeonFinalBossRes& res) {
  // Only the reward popup is opened here; the flag that the award was taken changes with a
  // floor-state push.
  if (auto* comm = GameEvent::Get<ICommUI>())
    comm->ShowGetRewardUI(res.BootyAwardList, false, false, AdType::AD_TYPE_SIGN);
}

// This is a plain send without a reply handler: the answer lands in OnBroadInfo, the same way as
// news that comes unasked.
void FiveElementCellarNetMgr::FiveElemGetBroadInfoReq() { Send(net::CSGetWXDungeonRecordReq{}); }

void FiveElementCellarNetMgr::OnBroadInfo(const net::CSGetWXDungeonRecordRes& res) {
  NetCellarData().UpdtaFiveElemBroadData(res);
}

}  // namespace LumoGame

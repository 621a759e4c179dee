/*
 * Sends the cellar's requests and routes what comes back. Pushes go into the data manager, which
 * holds the state, while the replies to exploring and to the final reward go straight to the UI
 * through its event interfaces. Moving to the next floor starts a second request, for the records,
 * whose reply is stored too.
 */
#include "GameLogic/fiveelementcellar/FiveElementCellarNetMgr.h"

#include "GameLogic/core/GameEvent.h"
#include "GameLogic/events/ICommUI.h"
#include "GameLogic/events/IFiveElementCellarUI.h"
#include "GameLogic/fiveelementcellar/FiveElementCellarDataMgr.h"
#include "GameLogic/shop/AdType.h"

namespace LumoGame {

namespace {

FiveElementCellarDataMgr& Data() { return FiveElementCellarDataMgr::Instance(); }

}  // namespace

// Until this has run, the three pushes reach no handler here, and the start and buy requests,
// which pass no reply handler, would leave the data unchanged.
void FiveElementCellarNetMgr::Init() {
  OnPush<net::CSNotifyWXDungeonFloorShowData>(&FiveElementCellarNetMgr::NotifyShowData);
  OnPush<net::CSNotifyWXDungeonFloorData>(&FiveElementCellarNetMgr::NotifyFloorData);
  OnPush<net::CSNotifyWXDungeonGiftData>(&FiveElementCellarNetMgr::NotifyGiftData);
}

void FiveElementCellarNetMgr::NotifyShowData(const net::CSNotifyWXDungeonFloorShowData& push) {
  // Both floor pushes go through UpdateFiveElemInfo first and then through the update for their
  // own kind; the gift push needs just one call.
  Data().UpdateFiveElemInfo(&push);
  Data().UpdtaFiveElemShowData(push);
}

void FiveElementCellarNetMgr::NotifyFloorData(const net::CSNotifyWXDungeonFloorData& push) {
  Data().UpdateFiveElemInfo(&push);
  Data().UpdtaFiveElemFloorData(push);
}

void FiveElementCellarNetMgr::NotifyGiftData(const net::CSNotifyWXDungeonGiftData& push) {
  Data().UpdtaFiveElemBuyGiftData(push);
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
  // The card is opened from the index and event in the reply, not from the index that was sent,
  // and nothing is stored here. Without a registered UI the reply has no effect.
  if (auto* ui = GameEvent::Get<IFiveElementCellarUI>()) ui->FiveElemCellarOpenCard(res.EventIndex, res.Event);
}

void FiveElementCellarNetMgr::FiveElemNextFloorReq() {
  Request<net::CSEnterWXDungeonNextFloorRes>(net::CSEnterWXDungeonNextFloorReq{},
                                             {this, &FiveElementCellarNetMgr::OnNextFloor});
}

// The reply's content is not used; its arrival is the cue to fetch the records again, which
// OnBroadInfo then stores.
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
  // The reward list is shown directly from the reply and does not pass through the data manager.
  if (auto* comm = GameEvent::Get<ICommUI>())
    comm->ShowGetRewardUI(res.BootyAwardList, false, false, AdType::AD_TYPE_SIGN);
}

void FiveElementCellarNetMgr::FiveElemGetBroadInfoReq() {
  Request<net::CSGetWXDungeonRecordRes>(net::CSGetWXDungeonRecordReq{}, {this, &FiveElementCellarNetMgr::OnBroadInfo},
                                        false);
}

void FiveElementCellarNetMgr::OnBroadInfo(const net::CSGetWXDungeonRecordRes& res) {
  Data().UpdtaFiveElemBroadData(res);
}

}  // namespace LumoGame

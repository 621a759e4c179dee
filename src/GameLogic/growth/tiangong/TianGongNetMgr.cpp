/*
 * Carries the TianGong requests to the server and brings its state back. The push is written into
 * the role's data first and the change event is raised afterwards, because the pages read that
 * data when the event reaches them. Requests alter nothing locally, so a new level or star shows
 * only once a push has brought it.
 */
#include "GameLogic/growth/tiangong/TianGongNetMgr.h"

#include "GameLogic/framework/events/ITianGongUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/tiangong/TianGongData.h"

namespace LumoGame {

namespace {

void SendDataChange() {
  // Nothing is raised when no event sender is available.
  if (auto* ui = GameEvent::Get<ITianGongUI>()) ui->TianGongDataChange();
}

}  // namespace

void TianGongNetMgr::Init() { OnPush<net::CSNotifyTianGongData>(&TianGongNetMgr::NotifyTianGongData); }

// A push that arrives without a role has nowhere to go.
void TianGongNetMgr::NotifyTianGongData(const net::CSNotifyTianGongData& push) {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  player->TianGongData().UpdateTianGongData(push);
  SendDataChange();
}

template <class Res>
void TianGongNetMgr::OnDone(const Res&) {
  SendDataChange();
}

void TianGongNetMgr::ActivateTianGongReq(uint32_t tianGongType) {
  Request<net::CSActivateTianGongRes>(net::CSActivateTianGongReq{.TianGongType = tianGongType},
                                      {this, &TianGongNetMgr::OnDone<net::CSActivateTianGongRes>});
}

void TianGongNetMgr::WearTianGongReq(uint32_t tianGongType) {
  Request<net::CSWearTianGongRes>(net::CSWearTianGongReq{.TianGongType = tianGongType},
                                  {this, &TianGongNetMgr::OnDone<net::CSWearTianGongRes>});
}

void TianGongNetMgr::UnWearTianGongReq(uint32_t tianGongType) {
  Request<net::CSUnWearTianGongRes>(net::CSUnWearTianGongReq{.TianGongType = tianGongType},
                                    {this, &TianGongNetMgr::OnDone<net::CSUnWearTianGongRes>});
}

// The level-up, advance and linked-bonus replies only report a refusal.
void TianGongNetMgr::TianGongUpLvReq(uint32_t tianGongType) {
  Request<net::CSTianGongUpLvRes>(net::CSTianGongUpLvReq{.TianGongType = tianGongType});
}

void TianGongNetMgr::TianGongUpStarLvReq(uint32_t tianGongType) {
  Request<net::CSTianGongUpStarLvRes>(net::CSTianGongUpStarLvReq{.TianGongType = tianGongType});
}

void TianGongNetMgr::LianXieActivateReq(uint32_t lianXieID) {
  Request<net::CSLianXieActivateRes>(net::CSLianXieActivateReq{.LianXieID = lianXieID});
}

}  // namespace LumoGame

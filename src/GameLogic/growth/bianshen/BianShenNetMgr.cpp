/*
 * Carries form changes between the server and the windows. Init ties two pushes to handlers that
 * first write the player's BianShenData and then raise an IBianShenUI event, so listeners that
 * read the data see the new state. The request methods fill one message each and name a handler
 * for its reply. The replies' contents are not stored; their handlers raise UpdateBianShenData,
 * which makes listeners redraw from the data held at that moment.
 */
#include "GameLogic/growth/bianshen/BianShenNetMgr.h"

#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBianShenUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/bianshen/BianShenData.h"

namespace LumoGame {

namespace {

// Callers pass unsigned ids while some message fields are signed. The cast has to be explicit
// because braced initialisation rejects an implicit narrowing. An id above 2147483647 would come
// out negative.
int32_t Signed(uint32_t id) { return static_cast<int32_t>(id); }

IBianShenUI* Ui() { return GameEvent::Get<IBianShenUI>(); }

}  // namespace

void BianShenNetMgr::Init() {
  OnPush<net::CSNotifyBianShenData>(&BianShenNetMgr::NotifyBianShenData);
  OnPush<net::CSNotifyBianShenFightData>(&BianShenNetMgr::NotifyBianShenFightData);
}

// A push that arrives without a role changes nothing but still tells the windows.
void BianShenNetMgr::NotifyBianShenData(const net::CSNotifyBianShenData& push) {
  if (PlayerData* player = CurPlayerData()) player->BianShenData().UpdateBianShenData(&push);
  if (auto* ui = Ui()) ui->UpdateBianShenData();
}

void BianShenNetMgr::NotifyBianShenFightData(const net::CSNotifyBianShenFightData& push) {
  // Same order as above, data before event, but with an event of its own: listeners of
  // UpdateBianShenData are not called for a slot push.
  if (PlayerData* player = CurPlayerData()) player->BianShenData().UpdateBianShenFightData(push);
  if (auto* ui = Ui()) ui->UpdateBianShenFightData();
}

// Shared by all the replies; the template parameter only lets one body fit each reply type, and
// the reply goes unread.
template <class Res>
void BianShenNetMgr::OnDone(const Res&) {
  if (auto* ui = Ui()) ui->UpdateBianShenData();
}

void BianShenNetMgr::OnActivated(const net::CSActivateBianShenRes& res) {
  UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_QYL_ACTIVED_SUC);
  OnDone(res);
}

void BianShenNetMgr::ActivateBianShenReq(uint32_t bianShenType) {
  Request<net::CSActivateBianShenRes>(net::CSActivateBianShenReq{.BianShenType = Signed(bianShenType)},
                                      {this, &BianShenNetMgr::OnActivated});
}

void BianShenNetMgr::WearBianShenReq(uint32_t bianShenType, uint32_t slotIndex) {
  Request<net::CSWearBianShenRes>(net::CSWearBianShenReq{.BianShenType = Signed(bianShenType), .iIdx = slotIndex},
                                  {this, &BianShenNetMgr::OnDone<net::CSWearBianShenRes>});
}

void BianShenNetMgr::UnWearBianShenReq(uint32_t bianShenType) {
  Request<net::CSUnWearBianShenRes>(net::CSUnWearBianShenReq{.BianShenType = Signed(bianShenType)},
                                    {this, &BianShenNetMgr::OnDone<net::CSUnWearBianShenRes>});
}

void BianShenNetMgr::BianShenUpLvReq(uint32_t bianShenType) {
  Request<net::CSBianShenUpLvRes>(net::CSBianShenUpLvReq{.BianShenType = Signed(bianShenType)},
                                  {this, &BianShenNetMgr::OnDone<net::CSBianShenUpLvRes>});
}

// Skill positions count from 1 as the skill page passes them, unlike the slot index of
// WearBianShenReq.
void BianShenNetMgr::BianShenSkillUpLvReq(uint32_t bianShenType, uint32_t skillPos) {
  Request<net::CSBianShenSkillUpLvRes>(
      net::CSBianShenSkillUpLvReq{.BianShenType = Signed(bianShenType), .SkillPos = Signed(skillPos)},
      {this, &BianShenNetMgr::OnDone<net::CSBianShenSkillUpLvRes>});
}

void BianShenNetMgr::BianShenUpStarLvReq(uint32_t bianShenType, uint32_t itemId) {
  Request<net::CSBianShenUpStarLvRes>(
      net::CSBianShenUpStarLvReq{.BianShenType = Signed(bianShenType), .UseItemID = itemId},
      {this, &BianShenNetMgr::OnDone<net::CSBianShenUpStarLvRes>});
}

}  // namespace LumoGame

#pragma once

// The sample configuration of the collection events, and the pushes and handlers of the cave treasure and the
// gathering of heroes.

#include "GameProto/net/EventCaveTreasure.h"
#include "GameProto/net/EventGatheringOfHeroes.h"
#include "GameProto/net/EventStoreReview.h"
#include "devserver/activities/EventsStore.h"
#include "devserver/frame/GameService.h"

namespace devserver {

inline constexpr uint32_t kCaveKey = 89001;
inline constexpr uint32_t kHeroFragment = 89002;
inline constexpr uint32_t kScratchTicket = 89003;
inline constexpr uint32_t kCavePackGoods = 89001;
inline constexpr uint32_t kHeroPackGoods = 89002;

const net::CSFbActCfg& FbTasks();
const net::CSBootyAwardList& BindAwards();
const net::CSNotifyCaveTreasureCfg& CaveConfig();

struct GatheringConfig {
  net::CSSendGlobalRepairProgressCfg stages;
  net::CSSendSelfRepairProgressCfg milestones;
  net::CSSendScratchTicketCfg cards;
  net::CSSendScratchTicketChargeCfg chargeTiers;
  net::CSSendScratchTicketCntCfg countBoxes;
  net::CSSendGatheringOfHeroesGiftCfg gifts;
  net::CSSendGatheringOfHeroesSignCfg signDays;
  net::CSSendGatheringOfHeroesParamCfg params;
};
const GatheringConfig& HeroesConfig();

// Callers hold the events mutex.
void PushCaveTreasure(GameContext& context, const StoredRole& role, const EventsRoleState& state);
void PushGathering(GameContext& context, const StoredRole& role, const EventsRoleState& state);
void AddCaveTreasureHandlers(GameService& service);
void AddGatheringHandlers(GameService& service);
void OnCaveCharge(GameContext& context, EventsRoleState& state, uint32_t goodsId);
void OnGatheringCharge(GameContext& context, EventsRoleState& state, uint32_t amount);
void OnGatheringGoodsBought(GameContext& context, EventsRoleState& state, uint32_t goodsId);
// A paid gift of the cave or the gathering bought as often as its limit allows is not sold again.
int32_t CaveChargeRefusal(const EventsRoleState& state, uint32_t goodsId, uint32_t waiting);
int32_t GatheringChargeRefusal(const EventsRoleState& state, uint32_t goodsId, uint32_t waiting);

}  // namespace devserver

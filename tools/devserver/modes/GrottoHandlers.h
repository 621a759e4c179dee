#pragma once

// The grotto on the development server: the run of each role, its requests (9131 to 9146), its push (9130) and
// its boss battle's start block and pay.

#include <cstdint>

#include "GameProto/net/Grotto.h"
#include "GameProto/net/LevelFlow.h"
#include "devserver/store/AccountStore.h"

namespace net {
struct CSNotifyActivityOpenConfig;
}  // namespace net

namespace devserver {

class GameService;
struct GameContext;

net::CSNotifyMysticalGrottoData GrottoPush(const StoredGrotto& grotto, uint8_t dirty);

// A level that some grotto cell holds as its boss.
bool IsGrottoLevel(uint32_t levelId);
// Fills the grotto block of the entering battle; a refusal text when the level is not the run's found, unbeaten
// boss. Other levels pass with 0.
int32_t StartGrottoBattle(GameContext& context, uint32_t levelId, net::CSNotifyEnterLevel& push);
// What a re-run grotto battle gives: a win beats the tier's boss and pays crystals.
void SettleGrottoBattle(GameContext& context, StoredRole& role, bool win);
// A paid gift delivered by the charge counts as bought.
void OnGrottoCharge(GameContext& context, uint32_t goodsId);
// A paid gift bought as often as its limit allows is not sold again.
int32_t GrottoChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting);

// The role's value on the grotto board: the tier its run has reached.
int32_t GrottoBoardValue(const StoredRole& role);

void AddGrottoHandlers(GameService& service);
void PushGrottoAtLogin(GameContext& context, const StoredRole& role);
void AddGrottoActivity(net::CSNotifyActivityOpenConfig& activities, uint32_t now);

}  // namespace devserver

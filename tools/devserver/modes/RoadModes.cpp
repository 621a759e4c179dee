/*
 * Fans settlement, handler registration and login pushes out to the rotating levels, the hero road
 * and the secret realm.
 */
#include "devserver/modes/RoadModes.h"

#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/GameService.h"

namespace devserver {

void SettleRoadModeBattle(GameContext& context, StoredRole& role, const ServerBattle& battle,
                          const net::CSBattlePlayerRunData& own, net::CSFinLevelRes& res) {
  if (IsXianDaoLevel(battle.levelId)) SettleXianDaoBattle(role, battle, own, res);
  if (IsSecretRealmLevel(battle.levelId)) SettleSecretRealmBattle(context, role, own, res);
  // Runs for any level, unlike the two above; it takes the answer as const, so it can't change the
  // result or rewards.
  SettleHeroRoadBattle(context, role, battle, res);
}

void AddRoadModeHandlers(GameService& service) {
  AddXianDaoHandlers(service);
  AddHeroRoadHandlers(service);
  // Also registers the reported scores as state kept with the role.
  AddSecretRealmHandlers(service);
}

void PushRoadModesAtLogin(GameContext& context, const StoredRole& role) {
  PushXianDaoAtLogin(context, role);
  PushHeroRoadAtLogin(context, role);
  PushSecretRealmAtLogin(context, role);
}

}  // namespace devserver

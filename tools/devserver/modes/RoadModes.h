#pragma once

// The rotating levels, the hero road and the secret realm on the development server: their per-role counts, the
// pushes at login, the requests of each, and what a battle of theirs pays once its re-run confirmed it.

#include <cstdint>

#include "GameProto/net/LevelFlow.h"
#include "GameProto/net/Task.h"
#include "devserver/store/AccountStore.h"

namespace devserver {

class GameService;
struct GameContext;
struct ServerBattle;

// Whether a level is one of the rotating levels' or the secret realm's, by the type of its chapter.
bool IsXianDaoLevel(uint32_t levelId);
bool IsSecretRealmLevel(uint32_t levelId);

// Counts the challenge of the entering battle and pushes the mode's counts; a refusal text (nothing changed) when
// the level is not the current rotation's or no challenge is left.
int32_t StartXianDaoBattle(GameContext& context, StoredRole& role, uint32_t levelId);
int32_t StartSecretRealmBattle(GameContext& context, StoredRole& role, uint32_t levelId);

// What a verified battle of these modes gives, added to the answer `res` (whose IsWin is the re-run's): the
// rotation's reward and the stage reached, the hero value of a listed level, the secret realm's score.
void SettleRoadModeBattle(GameContext& context, StoredRole& role, const ServerBattle& battle,
                          const net::CSBattlePlayerRunData& own, net::CSFinLevelRes& res);

// The value of a role on the secret-realm board (its best score of the day) and its place there, 0 unplaced.
int32_t SecretRealmBoardValue(const StoredRole& role);
uint16_t SecretRealmPlace(const StoredRole& role);
// The secret realm's activity, open for the day.
void AddRoadModeActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now);

void AddRoadModeHandlers(GameService& service);
void PushRoadModesAtLogin(GameContext& context, const StoredRole& role);

// Each mode's own part of the above.
void SettleXianDaoBattle(StoredRole& role, const ServerBattle& battle, const net::CSBattlePlayerRunData& own,
                         net::CSFinLevelRes& res);
void AddXianDaoHandlers(GameService& service);
void PushXianDaoAtLogin(GameContext& context, const StoredRole& role);
void SettleHeroRoadBattle(GameContext& context, StoredRole& role, const ServerBattle& battle,
                          const net::CSFinLevelRes& res);
void AddHeroRoadHandlers(GameService& service);
void PushHeroRoadAtLogin(GameContext& context, const StoredRole& role);
void SettleSecretRealmBattle(GameContext& context, StoredRole& role, const net::CSBattlePlayerRunData& own,
                             net::CSFinLevelRes& res);
void AddSecretRealmHandlers(GameService& service);
void PushSecretRealmAtLogin(GameContext& context, const StoredRole& role);

}  // namespace devserver

#pragma once

// The endless waves and the world boss on the development server: their daily counts, purchases and re-rolls,
// the shared boss chain, the start block of their battles and what a re-run battle of theirs pays.

#include <cstdint>
#include <utility>

#include "GameProto/net/Account.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/net/Task.h"
#include "devserver/store/AccountStore.h"

namespace devserver {

class GameService;
struct GameContext;
struct ServerBattle;

enum class PveMode { None, Endless, WorldBoss };

// The mode of a level, by the type of its chapter in the client's tables.
PveMode ModeOfLevel(uint32_t levelId);

// Counts the fight and fills the mode's start block of the entering battle; a refusal text (nothing changed) when
// the role has no fight left or the boss chain is down. Keeps the role.
int32_t StartModeBattle(GameContext& context, uint32_t levelId, net::CSNotifyEnterLevel& push);

// What a battle of a mode gives once its re-run confirmed the report: the result block, the new best wave or the
// damage on the boss chain, and their pushes.
void SettleModeBattle(GameContext& context, StoredRole& role, const ServerBattle& battle,
                      const net::CSBattlePlayerRunData& own, net::CSFinLevelRes& res);

// The shared boss chain from the boss library again, every boss whole; and the current boss's HP set to `bars`
// bars with `hp` on the last one, for a developer who wants to see a boss fall.
void ResetWorldBossChain();
void SetWorldBossHp(int32_t bars, int32_t hp);

// The value of a role on the endless board (its best wave) and on the world-boss board (its damage).
int32_t EndlessBoardValue(const StoredRole& role);
int32_t WorldBossBoardValue(const StoredRole& role);
// A world-boss damage as the client reads it on a board or a result: whole record units and the rest.
std::pair<int32_t, int32_t> SplitWorldBossDamage(uint64_t damage);

void AddPveModeHandlers(GameService& service);
void PushPveModesAtLogin(GameContext& context, const StoredRole& role);
// The role's world-boss reputation, as the client's currency push.
net::CSNotifyCurrencyChange ReputationPush(const StoredRole& role);
// The world boss's activity, open for the day.
void AddPveActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now);

}  // namespace devserver

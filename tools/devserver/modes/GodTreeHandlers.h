#pragma once

// The god tree on the development server: each role's war ShenJi and skill, award tickets, skill selections and
// achievements, the mode's requests (6305 to 6317) and pushes (6300 to 6304, 6315), the start block of its battle
// and what a re-run god-tree battle pays.

#include <cstdint>

#include <nlohmann/json.hpp>

#include "GameProto/net/GodTree.h"
#include "GameProto/net/LevelFlow.h"
#include "devserver/store/AccountStore.h"

namespace net {
struct CSNotifyActivityOpenConfig;
}  // namespace net

namespace devserver {

class GameService;
struct GameContext;
struct ServerBattle;

nlohmann::json GodTreeJson(const StoredGodTree& godTree);
// Reads the "godTree" object of a role record; a record without one keeps the defaults.
void ReadGodTree(const nlohmann::json& record, StoredGodTree& godTree);

// A level that a difficulty of some god-tree map plays.
bool IsGodTreeLevel(uint32_t levelId);
// Fills the god-tree block of the entering battle from the running map's row of the level and difficulty; a
// refusal text when the activity's map has no such row. Other levels pass with 0.
int32_t StartGodTreeBattle(GameContext& context, uint32_t levelId, int32_t difficulty, net::CSNotifyEnterLevel& push);
// The player's own god-tree data in battle: its team seat, its war skill and its war ShenJi.
net::CSBattleGodTreePlayerData GodTreePlayerOf(const StoredRole& role);
// What a re-run god-tree battle gives: a win pays the difficulty's rewards once and again for every ticket used,
// and moves the achievements on; the foes felled and the war machines built count won or lost.
void SettleGodTreeBattle(GameContext& context, StoredRole& role, const ServerBattle& battle, uint64_t kills,
                         uint32_t machines, bool win, net::CSFinLevelRes& res);

// The role's value on the god-tree board: its achievement value.
int32_t GodTreeBoardValue(const StoredRole& role);

void AddGodTreeHandlers(GameService& service);
void PushGodTreeAtLogin(GameContext& context, const StoredRole& role);
void AddGodTreeActivity(net::CSNotifyActivityOpenConfig& activities, uint32_t now);

}  // namespace devserver

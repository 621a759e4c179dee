#pragma once

// The custom boss, the element team and the five-element cellar on the development server: their requests,
// login pushes and activities, and the start and pay of their battles.

#include <cstdint>
#include <deque>

#include "GameProto/net/ElementDungeon.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/net/Task.h"
#include "devserver/store/AccountStore.h"

namespace devserver {

class GameService;
struct GameContext;
struct ServerBattle;

// A level of an element-team tower: only today's tower may be fought, and the fight is counted (a refusal text
// id otherwise; 0 for a level of no tower).
int32_t StartElementModeBattle(GameContext& context, uint32_t levelId, uint64_t battleGid);
// A level of an element-team tower, or the five-element cellar's boss level: levels that their own modes open.
bool IsElementTeamLevel(uint32_t levelId);
bool IsCellarBossLevel(uint32_t levelId);
// What a custom-boss or element-team battle gives once its re-run confirmed the report: a won custom boss
// raises today's best difficulty and joins the defeat record; a tower battle records its floors; a won cellar boss
// falls for the floor and pays its rewards into the answer.
void SettleElementModeBattle(GameContext& context, StoredRole& role, const ServerBattle& battle, bool win,
                             net::CSFinLevelRes& res);

void AddElementModeHandlers(GameService& service);
void PushElementModesAtLogin(GameContext& context, const StoredRole& role);
// The custom boss (32) and the five-element cellar (50), open for the day.
void AddElementModeActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now);
// A paid cellar gift: counts the purchase and pushes the gifts again.
void OnCellarCharge(GameContext& context, uint32_t goodsId);
// A paid cellar gift bought as often as its limit allows is not sold again.
int32_t CellarChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting);
// A free cellar gift claimed through the celebration's gift request (10269, the goods id as its gift rank):
// answered here and true; false for any other gift.
bool ClaimCellarGift(GameContext& context, uint32_t goodsId);

// The parts of each mode, in their own files.
void AddCustomBossHandlers(GameService& service);
void PushCustomBossAtLogin(GameContext& context, const StoredRole& role);
void SettleCustomBossBattle(GameContext& context, StoredRole& role, const ServerBattle& battle, bool win);
void AddElementTeamHandlers(GameService& service);
void PushElementTeamAtLogin(GameContext& context, const StoredRole& role);
// A tower's battle in a team: each member online starts it as alone, with a skill event of its own battle.
int32_t TowerStartRefusal(uint32_t levelId);
int32_t StartTowerBattle(GameContext& context, uint32_t levelId, uint64_t battleGid);
void SettleTowerBattle(GameContext& context, StoredRole& role, const ServerBattle& battle, bool win);
// Gives back the tower battle that a team battle counted on server day `day` and that was lost unplayed; nothing
// once that day is over, when the day's count began anew.
void GiveBackTowerBattle(StoredRole& role, uint32_t day);
void AddCellarHandlers(GameService& service);
void PushCellarAtLogin(GameContext& context, const StoredRole& role);
int32_t StartCellarBattle(GameContext& context, uint32_t levelId, uint64_t battleGid);
void SettleCellarBattle(GameContext& context, StoredRole& role, const ServerBattle& battle, bool win,
                        net::CSFinLevelRes& res);
// The players' cellar boss defeats, oldest first, that the news of every floor shows after the samples: shared by
// the whole process, as the other feeds are.
std::deque<net::CSWuXingDungeonRecord> CellarDefeats();
void SetCellarDefeats(std::deque<net::CSWuXingDungeonRecord> defeats);

// The server day of a time: days begin at 21:00 UTC, as for the other modes.
uint32_t ElementModeDay(uint32_t seconds);
uint32_t ElementModeNow();

}  // namespace devserver

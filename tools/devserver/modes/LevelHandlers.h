#pragma once

// The level flow of the development server: start (4251, answered by 4252 and the enter push 4253), relive,
// re-roll, and the finish report (4254), which is re-run on the kernel and paid once if it comes out the same. A battle
// of one player is kept with its role's states (`battle`, see KeptBattle.h), so that a restarted server settles it.

#include <functional>
#include <optional>

#include "GameProto/net/LevelFlow.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/GameService.h"

namespace devserver {

// Settles a finish report: re-runs it, pays a matching battle once (with the push 2021) and gives the answer
// 4255. A report of an unknown battle, another role's or one that does not match gets a failing result.
net::CSFinLevelRes SettleFinLevel(GameContext& context);

// At a role's login (not a reconnect that resumes its play): the battle of one player that the role left running,
// its game closed under it or the server restarted under it, is announced (4124). A client still in the battle goes
// on with it (4147); one that is not, whose battle was lost with its game, gives it up (4256), which ends it unpaid.
// A co-op battle is the team's to end: a fresh login ends the one its member left with the game.
void TellOfUnfinishedLevel(GameContext& context);

// Starts a battle that a mode's own request asks for rather than the level start: the server's battle of the level
// for the role, marked by `mark` with what the mode settles it by, and its enter push. False when the battle tables
// do not know the level.
bool StartModeLevel(GameContext& context, const StoredRole& role, uint32_t levelId,
                    const std::function<void(ServerBattle&)>& mark);

// What other battle starts share with the level start: the sample build of a role, a fresh seed, and whether the
// battle tables know a level.
net::CSActorBattleData SampleBattlePlayer(const StoredRole& role);
// A team battle won while teaching a much weaker teammate pays the role its battle's gold `LeadStudentAwardCount`
// times more, on the first `LeadStudentDailyMaxCount` such battles of the day: the extra gold, counted on the role;
// 0 for another battle.
int32_t TeachingGold(const GameContext& context, const StoredRole& role, const net::CSNotifyEnterLevel& enter,
                     int32_t gold);
int32_t NewBattleSeed();
bool IsKnownLevel(uint32_t levelId);
// Starts a level that the server itself opens (a mode's fight asked by another request): the enter push 4253
// goes out and the battle is settled like any other. Answers its battle id, 0 for an unknown level or no role.
uint64_t StartServerLevel(GameContext& context, uint32_t levelId);

// Keeps a battle of the world that a start elsewhere made (a member's part of a co-op battle) under a new id, with
// the level's type and the enter push that a client coming back enters it by, to be settled like any other battle;
// answers the id.
uint64_t KeepServerBattle(const AccountStore& world, ServerBattle battle, const net::CSNotifyEnterLevel& enter);

// The battles are a world's: the role of `world` (its account store) is meant, for a process may run several
// worlds, whose roles share ids.
// The number the next relive of the role's running battle would have (1 for the first), or none without one; and
// counting that relive once it is paid.
std::optional<int32_t> NextRelive(const AccountStore& world, uint64_t roleId);
void CountRelive(const AccountStore& world, uint64_t roleId);

// The id of the role's running battle, or none; and a change to the server's record of that battle (what its
// re-run starts from), false without one.
std::optional<uint64_t> RunningBattleOf(const AccountStore& world, uint64_t roleId);
// The level of the role's running battle, or none.
std::optional<uint32_t> RunningLevelOf(const AccountStore& world, uint64_t roleId);

// The connection's role leaves the co-op battle it still has running, as a give-up (4256) leaves it: the battle ends
// unpaid, its relay room and its team are done with the member, and the teammates still online are told. False when
// no such battle runs, or its report is being checked (the check settles it).
bool LeaveCoopBattle(GameContext& context);
// A co-op battle's relay room has closed, its wait for the players who left it over: every member whose battle still
// ran there has left it, as one that gives it up, unpaid. The check of a report under way settles its own member.
void EndCoopBattlesOfRoom(const AccountStore& world, uint32_t roomId);
bool MarkRunningBattle(const AccountStore& world, uint64_t roleId, const std::function<void(ServerBattle&)>& mark);

}  // namespace devserver

#pragma once

// The team-boss chapters and the ranked boss challenge on the development server: the chapters' progress and the
// world's first passes with their boards, the award claims, the ranked ladder of each boss with its challenges,
// purchases, gifts and records, and what a re-run battle of either mode settles.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "GameProto/net/Account.h"
#include "GameProto/net/Rank.h"
#include "GameProto/net/Task.h"
#include "devserver/AccountStore.h"

namespace devserver {

class GameService;
struct GameContext;
struct ServerBattle;

// The refusal of a level start for a team-boss level whose chapter the role has not opened; 0 otherwise.
int32_t CheckTeamModeStart(const StoredRole& role, uint32_t levelId);
// Adds the open team-boss chapters to the role's chapter progress, as the main road's are listed.
void AppendTeamBossProgress(const StoredRole& role, net::CSLevelData& data);
// What a re-run battle of the modes settles: a team-boss win may be the world's first pass, a ranked battle won
// takes the place challenged. Pushes what changed.
void SettleTeamModeBattle(GameContext& context, StoredRole& role, const ServerBattle& battle, bool win);
// The board of a team-boss level (the teams in the order they passed it, each with its pass time), or none for
// another board.
std::optional<net::CSGetPlayerRankRes> TeamBossBoard(const GameContext& context, int32_t board, int32_t topCount);

void AddTeamModeHandlers(GameService& service);

// The two modes' halves of the above.
void SettleTeamBossWin(GameContext& context, const StoredRole& role, uint32_t levelId);
void SettleRankedBattle(GameContext& context, StoredRole& role, const ServerBattle& battle, bool win);
void AddTeamBossHandlers(GameService& service);
// A sample friend's invitation to the team-boss level that a player alone has just picked, as a friend online would
// send it, at most once a minute, from the first sample player within the team's level gap of the player; nothing
// for a level of another mode or when no sample player is near enough. A player in a team gets none: its window
// would show it beside the team it has.
void InviteAloneToTeamBossLevel(GameContext& context, int32_t levelId);
// The widest level gap between two players of a team, as the client's table gives it (0 is none), and whether two
// levels lie further apart than that: a sample player's invitation obeys it as a player's does.
int32_t MostTeamLevelGap();
bool LevelsTooFarApart(uint32_t one, uint32_t other);
// A sample player (by its place in the samples) as teams and invitations show it: named as a sample, with its level
// and fight value.
net::CSRoleBaseShowData SamplePlayerShowData(size_t index);
void AddRankedBossHandlers(GameService& service);
void PushTeamBossAtLogin(GameContext& context, const StoredRole& role);
void PushRankedBossAtLogin(GameContext& context, const StoredRole& role);
void PushTeamModesAtLogin(GameContext& context, const StoredRole& role);
// The ranked boss challenge's activity, open for the week.
void AddTeamModeActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now);

}  // namespace devserver

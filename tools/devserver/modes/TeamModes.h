#pragma once

// The team-boss chapters and the ranked boss challenge on the development server: the chapters' progress and the
// world's first passes with their boards, the award claims, the ranked ladder of each boss with its challenges,
// purchases, gifts and records, and what a re-run battle of either mode settles.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "GameProto/net/Account.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/Rank.h"
#include "GameProto/net/Task.h"
#include "devserver/store/AccountStore.h"

namespace devserver {

class GameConnection;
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
// A win records the role's pass of the level in the world and in the role, which keeps it.
void SettleTeamBossWin(GameContext& context, StoredRole& role, uint32_t levelId);
void SettleRankedBattle(GameContext& context, StoredRole& role, const ServerBattle& battle, bool win);
void AddTeamBossHandlers(GameService& service);
// A sample friend's invitation to the team-boss level that a player alone has just picked, as a friend online would
// send it, at most once a minute, from the first sample player within the team's level gap of the player; none
// for a level of another mode or when no sample player is near enough. A player in a team gets none: its window
// would show it beside the team it has.
std::optional<net::CSNotifyInviteBattle> SampleInvitationToTeamBossLevel(GameContext& context, int32_t levelId);
// The refusals of a member's start of the team's battle and of his choice of its level, which only the captain makes
// (texts of the client's table by number).
inline constexpr int32_t kErrOnlyCaptainStarts = 20270081;
inline constexpr int32_t kErrOnlyCaptainChooses = 20270082;
// How long after the server sent an invitation its accept is still taken, in the server's seconds: the invitee's time
// to answer (after which its client refuses by itself) and the answer's way.
uint32_t TeamInvitationSeconds();
// A sample player's invitation (by its place in the samples) to a player of the world to the level.
net::CSNotifyInviteBattle SampleInvitation(size_t sample, int32_t worldId, int32_t levelId, int32_t levelDiffcult);
// The first sample player whose level lies within a team's level gap of the given level, or none.
std::optional<size_t> SampleFriendNear(uint32_t level);
// Sends the invitation of the first sample player near the level of the role of a connection here, as the server
// sends its sample friends' own, so that its accept is taken: for the tests of a team with a sample player. Answers
// the sample player's role id, or 0 when no sample player is near enough. On the service's loop, as in a handler.
uint64_t InviteFromSample(GameConnection& invited, int32_t levelId, int32_t levelDiffcult);
// Whether the server holds an invitation of the inviter to the role of a connection here that waits for its answer. A
// refusal has no answer, and the server reads it when it comes to it: a test that sends the same inviter's next
// invitation first waits for this to turn false, or the late refusal takes the new one. On the service's loop.
bool HoldsInvitation(GameConnection& invited, uint64_t inviter);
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

// PvP matching: the development server has no other players online, so a match is formed of the player alone as
// soon as matching starts; confirming it opens a relay room and enters the battle (6407). Cancelling ends the
// matching, and so does a confirm without a found match.

#include <atomic>
#include <map>

#include "GameProto/net/Pvp.h"
#include "GameProto/net/PvpMatch.h"
#include "devserver/GameService.h"
#include "devserver/LevelHandlers.h"

namespace devserver {

namespace {

// Answers both a start from a connection without a role and a confirm without a found match.
constexpr int32_t kErrNoMatch = 51;
// This is 1048576. Both kinds of room go to the same relay, which keys its rooms by id, and the
// co-op counter starts at 1, so a shared range would give two rooms one id.
constexpr uint32_t kFirstPvpRoom = 1u << 20;  // apart from the co-op rooms

std::atomic<uint32_t> g_nextPvpRoom{kFirstPvpRoom};

using net::MatchPlayerStatus;
using net::MatchTeamPlayerStatus;

// Shared by the three handlers: a start adds the entry, a confirm or a cancel removes it. A second
// start by the same role replaces its entry.
struct Matching {
  std::map<uint64_t, net::MatchPlayerData> found;  // role id → its found match (the player alone)
};

void PushStatus(const GameContext& context, MatchPlayerStatus status) {
  context.Push(net::CSNotifyMatchPlayerStatus{.Status = static_cast<int32_t>(status)});
}

net::MatchPlayerData MatchPlayerOf(const GameContext& context) {
  net::MatchPlayerData player;
  player.RoleBaseShowData.RoleID = context.connection.roleId;
  player.RoleBaseShowData.WorldID = static_cast<uint16_t>(context.connection.worldId);
  // When the store has no such role, the name and level keep their defaults and the match still
  // goes on.
  if (auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId)) {
    player.RoleBaseShowData.RoleName = role->name;
    player.RoleBaseShowData.Level = role->level;
  }
  return player;
}

// The reply goes first, then the matching status, the team status and the found match, all within
// the one request. Role id 0 is refused before anything is stored.
void StartMatch(Matching& matching, GameContext& context) {
  net::CSPvpStartMatchRes res;
  if (context.connection.roleId == 0) res.Result.Ret = kErrNoMatch;
  context.Reply(res);
  if (res.Result.Ret != 0) return;
  PushStatus(context, MatchPlayerStatus::MATCH_PLAYER_STATUS_MATCH);
  net::MatchPlayerData player = MatchPlayerOf(context);
  matching.found[context.connection.roleId] = player;
  net::CSPvpNotifyMatchSucc succ;
  succ.TeamData.PlayerData.push_back(
      {.PlayerData = player,
       .Status = static_cast<int32_t>(MatchTeamPlayerStatus::MATCH_TEAM_PLAYER_STATUS_TEAM_NOT_CONFIRM)});
  PushStatus(context, MatchPlayerStatus::MATCH_PLAYER_STATUS_TEAM);
  context.Push(std::move(succ));
}

void ConfirmMatch(GameService& service, Matching& matching, GameContext& context) {
  auto found = matching.found.find(context.connection.roleId);
  net::CSPvpConfirmMatchRes res;
  if (found == matching.found.end()) res.Result.Ret = kErrNoMatch;
  context.Reply(res);
  if (res.Result.Ret != 0) return;
  // Copied before the erase, which invalidates the iterator and its data. With the entry gone, a
  // second confirm is refused with kErrNoMatch.
  const net::MatchPlayerData player = found->second;
  matching.found.erase(found);

  net::CSPvpNotifyMatchTeamData states;
  states.PlayerStatus.PlayerData.push_back(
      {.RoleID = player.RoleBaseShowData.RoleID,
       .Status = static_cast<int32_t>(MatchTeamPlayerStatus::MATCH_TEAM_PLAYER_STATUS_TEAM_CONFIRMED)});
  context.Push(std::move(states));

  const uint32_t roomId = g_nextPvpRoom++;
  // The room is opened before the push that tells the client its address, or a prompt login would
  // meet no room.
  service.Relay().OpenRoom({.roomId = roomId, .roomSeq = 1, .roleIds = {player.RoleBaseShowData.RoleID}});
  net::CSPvpNotifyEnterBattle enter;
  enter.RandSeed = NewBattleSeed();
  enter.PlayerData.push_back(player);
  enter.RelayRoomInfo = {
      .RoomID = roomId, .RoomSeq = 1, .RelaySvrHost = "127.0.0.1", .RelaySvrPort = service.Relay().Port()};
  context.Push(std::move(enter));
  PushStatus(context, MatchPlayerStatus::MATCH_PLAYER_STATUS_FREE);
}

void CancelMatch(Matching& matching, GameContext& context) {
  // Cancelling without a match still succeeds and pushes the free status; only the team cancel
  // depends on a removed entry.
  const bool had = matching.found.erase(context.connection.roleId) > 0;
  context.Reply(net::CSPvpCancelMatchRes{});
  if (had) context.Push(net::CSPvpNotifyMatchTeamCancel{});
  PushStatus(context, MatchPlayerStatus::MATCH_PLAYER_STATUS_FREE);
}

}  // namespace

void AddPvpHandlers(GameService& service) {
  // The handlers' captures keep this state alive after the function returns.
  auto matching = std::make_shared<Matching>();
  service.Handle(net::CSPvpStartMatchReq::kCmd, [matching](GameContext& context) { StartMatch(*matching, context); });
  service.Handle(net::CSPvpConfirmMatchReq::kCmd,
                 [matching, &service](GameContext& context) { ConfirmMatch(service, *matching, context); });
  service.Handle(net::CSPvpCancelMatchReq::kCmd, [matching](GameContext& context) { CancelMatch(*matching, context); });
}

}  // namespace devserver

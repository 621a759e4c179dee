// The co-op team: the development server has no other players online, so an invitation is accepted as sent, and
// a team is formed when the player accepts an invitation (the inviter leads it). Kicking, leaving and changing the
// level push the team again; a request that needs a team it does not have fails.

#include <algorithm>
#include <map>

#include <atomic>
#include <ctime>

#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "devserver/GameService.h"
#include "devserver/LevelHandlers.h"
#include "devserver/StageProgress.h"

namespace devserver {

namespace {

constexpr int32_t kErrNoTeam = 41;
constexpr int32_t kErrNoSuchMember = 42;
constexpr int32_t kErrBadInvite = 43;
constexpr int32_t kErrNoRole = 44;
constexpr int32_t kErrNoLevel = 45;

std::atomic<uint32_t> g_nextRoom{1};
std::atomic<uint64_t> g_nextCoopGid{(static_cast<uint64_t>(std::time(nullptr)) << 20) | (1u << 19)};

struct Team {
  int32_t levelId = 0;
  int32_t levelDiffcult = 0;
  std::vector<net::CSBattleTeamPlayerEntry> members;  // the player included
};

class Teams {
 public:
  Team* Of(const GameConnection& connection) {
    auto found = teams_.find(connection.roleId);
    return found == teams_.end() ? nullptr : &found->second;
  }
  Team& Form(const GameConnection& connection) { return teams_[connection.roleId] = Team{}; }
  void Disband(const GameConnection& connection) { teams_.erase(connection.roleId); }

 private:
  std::map<uint64_t, Team> teams_;
};

net::CSBattleTeamPlayerEntry Member(const GameContext& context, uint64_t roleId, int32_t worldId, bool captain,
                                    int32_t seat) {
  net::CSBattleTeamPlayerEntry entry;
  entry.RoleBaseData.RoleID = roleId;
  entry.RoleBaseData.WorldID = static_cast<uint16_t>(worldId);
  entry.RoleBaseData.Level = 1;
  entry.RoleBaseData.RoleName = "Role " + std::to_string(roleId);
  if (roleId == context.connection.roleId) {
    if (auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId)) {
      entry.RoleBaseData.RoleName = role->name;
      entry.RoleBaseData.Level = role->level;
      entry.RoleBaseData.BodyType = static_cast<uint8_t>(role->bodyType);
    }
  }
  entry.IsCaptain = captain ? 1 : 0;
  entry.TeamIndex = seat;
  return entry;
}

void PushTeam(const GameContext& context, const Team* team) {
  net::CSNotifyTeamPlayerData push;
  if (team != nullptr) {
    push.LevelID = team->levelId;
    push.LevelDiffcult = team->levelDiffcult;
    push.TeamPlayerData = team->members;
  }
  context.Push(std::move(push));
}

template <class Res>
void ReplyResult(const GameContext& context, int32_t ret) {
  Res res;
  res.Result.Ret = ret;
  context.Reply(std::move(res));
}

void Invite(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSInviteFriendBattleReq>();
  bool valid = req != nullptr && req->RoleCnt() > 0 &&
               std::none_of(req->RoleList.begin(), req->RoleList.end(), [&](const net::CSInviteFriendEntry& entry) {
                 return entry.RoleID == 0 || entry.RoleID == context.connection.roleId;
               });
  ReplyResult<net::CSInviteFriendBattleRes>(context, valid ? 0 : kErrBadInvite);
}

void Accept(Teams& teams, GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSAccpetInviteBattleReq>();
  if (req == nullptr || req->RoleID == 0 || req->RoleID == context.connection.roleId) {
    ReplyResult<net::CSAccpetInviteBattleRes>(context, kErrBadInvite);
    return;
  }
  Team& team = teams.Form(context.connection);
  team.levelId = req->LevelID;
  team.levelDiffcult = req->LevelDiffcult;
  team.members = {Member(context, req->RoleID, req->WorldID, true, 0),
                  Member(context, context.connection.roleId, context.connection.worldId, false, 1)};
  ReplyResult<net::CSAccpetInviteBattleRes>(context, 0);
  PushTeam(context, &team);
}

void Kick(Teams& teams, GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSKickBattleTeamPlayerReq>();
  Team* team = teams.Of(context.connection);
  if (team == nullptr || req == nullptr) {
    ReplyResult<net::CSKickBattleTeamPlayerRes>(context, kErrNoTeam);
    return;
  }
  auto& members = team->members;
  auto found = std::find_if(members.begin(), members.end(), [&](const net::CSBattleTeamPlayerEntry& entry) {
    return entry.RoleBaseData.RoleID == req->RoleID && req->RoleID != context.connection.roleId;
  });
  if (found == members.end()) {
    ReplyResult<net::CSKickBattleTeamPlayerRes>(context, kErrNoSuchMember);
    return;
  }
  members.erase(found);
  ReplyResult<net::CSKickBattleTeamPlayerRes>(context, 0);
  PushTeam(context, team);
}

void Leave(Teams& teams, GameContext& context) {
  if (teams.Of(context.connection) == nullptr) {
    ReplyResult<net::CSLeaveBattleTeamRes>(context, kErrNoTeam);
    return;
  }
  teams.Disband(context.connection);
  ReplyResult<net::CSLeaveBattleTeamRes>(context, 0);
  PushTeam(context, nullptr);
}

void ChangeLevel(Teams& teams, GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSTeamChangeSelectLevelReq>();
  Team* team = teams.Of(context.connection);
  if (req == nullptr) {
    ReplyResult<net::CSTeamChangeSelectLevelRes>(context, kErrNoTeam);
    return;
  }
  if (team == nullptr) {  // a player alone chooses for himself
    ReplyResult<net::CSTeamChangeSelectLevelRes>(context, 0);
    return;
  }
  team->levelId = req->LevelID;
  team->levelDiffcult = req->LevelDiffcult;
  ReplyResult<net::CSTeamChangeSelectLevelRes>(context, 0);
}

// A teammate as the battle gets them: the sample build under the member's name, on the player's screen size.
net::CSActorBattleData TeammateOf(const net::CSBattleTeamPlayerEntry& member, const StoredRole& own) {
  StoredRole mate = own;
  mate.roleId = member.RoleBaseData.RoleID;
  mate.worldId = member.RoleBaseData.WorldID;
  mate.name = member.RoleBaseData.RoleName;
  mate.bodyType = member.RoleBaseData.BodyType;
  mate.level = static_cast<uint32_t>(std::max(1, static_cast<int32_t>(member.RoleBaseData.Level)));
  return SampleBattlePlayer(mate);
}

// The level start of a role in a team: every member enters the battle, which runs over a relay room. Only the
// player is online here, so the room holds the player alone and the teammates' actors get no commands.
void StartCoopLevel(GameService& service, Team& team, GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSStartLevelReq>();
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  const bool own = role && role->roleId == context.connection.roleId;
  net::CSStartLevelRes res;
  res.LevelID = req ? req->LevelID : 0;
  const uint32_t levelId = req ? static_cast<uint32_t>(req->LevelID) : 0;
  res.Result.Ret = !own                             ? kErrNoRole
                   : !req || !IsKnownLevel(levelId) ? kErrNoLevel
                   : !StageReached(*role, levelId)  ? kErrStageLocked
                                                    : 0;
  context.Reply(res);
  if (res.Result.Ret != 0) return;

  const uint32_t roomId = g_nextRoom++;
  service.Relay().OpenRoom({.roomId = roomId, .roomSeq = 1, .roleIds = {role->roleId}});
  net::CSNotifyEnterLevel push;
  push.LevelID = req->LevelID;
  push.LevelDiffcult = req->LevelDiffclut;
  push.BattleGID = g_nextCoopGid++;
  push.RandSeed = NewBattleSeed();
  for (const net::CSBattleTeamPlayerEntry& member : team.members) {
    const bool self = member.RoleBaseData.RoleID == role->roleId;
    push.PlayerData.push_back(self ? SampleBattlePlayer(*role) : TeammateOf(member, *role));
  }
  push.BattleStatus = static_cast<int32_t>(net::BattleStatus::BATTLE_STATUS_START_LEVEL);
  push.StartTime = static_cast<uint32_t>(std::time(nullptr));
  push.RelayRoomInfo = net::CSRoomInfo{
      .RoomID = roomId, .RoomSeq = 1, .RelaySvrHost = "127.0.0.1", .RelaySvrPort = service.Relay().Port()};
  context.Push(std::move(push));
}

}  // namespace

void AddTeamHandlers(GameService& service) {
  auto teams = std::make_shared<Teams>();
  // A level started in a team is a co-op battle over the relay; alone, the level flow's own start.
  GameHandler solo = service.HandlerOf(net::CSStartLevelReq::kCmd);
  service.Handle(net::CSStartLevelReq::kCmd, [teams, solo, &service](GameContext& context) {
    Team* team = teams->Of(context.connection);
    if (team != nullptr && team->members.size() > 1) return StartCoopLevel(service, *team, context);
    if (solo) solo(context);
  });
  service.Handle(net::CSInviteFriendBattleReq::kCmd, Invite);
  service.Handle(net::CSAccpetInviteBattleReq::kCmd, [teams](GameContext& context) { Accept(*teams, context); });
  service.Handle(net::CSKickBattleTeamPlayerReq::kCmd, [teams](GameContext& context) { Kick(*teams, context); });
  service.Handle(net::CSLeaveBattleTeamReq::kCmd, [teams](GameContext& context) { Leave(*teams, context); });
  service.Handle(net::CSTeamChangeSelectLevelReq::kCmd,
                 [teams](GameContext& context) { ChangeLevel(*teams, context); });
  // Neither is answered: the urge goes to a captain who is not online here, and a refusal to an inviter who is not.
  service.Handle(net::CSUrgeBattleStartReq::kCmd, [](GameContext&) {});
  service.Handle(net::CSRefuseInviteBattleReq::kCmd, [](GameContext&) {});
}

}  // namespace devserver

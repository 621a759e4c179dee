// The co-op team. An invitation to a player online on another connection reaches that player, and accepting it
// joins the inviter's team, which every member online then follows. An invitation from a sample player (who is
// not online here) forms a team that the inviter leads on the player's side only. Kicking, leaving and changing
// the level push the team again; a request that needs a team it does not have fails. A level that teams play,
// started in a team, is its co-op battle, whose end ends the team; any other level starts for its player alone.

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>

#include "GameProto/net/Account.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/LivePlayers.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/modes/ElementModes.h"
#include "devserver/modes/GodTreeHandlers.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/modes/TeamModes.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/social/TeamState.h"
#include "devserver/store/SampleData.h"
#include "devserver/web/DirService.h"

namespace devserver::team {

namespace {

using ResDef::TextDefine;

constexpr int32_t kErrNoTeam = Refusal(TextDefine::ID_TIPS_SRV_NO_TEAM);
constexpr int32_t kErrNoSuchMember = Refusal(TextDefine::ID_TIPS_SRV_NOT_A_TEAMMATE);
constexpr int32_t kErrBadInvite = Refusal(TextDefine::ID_TIPS_SRV_BAD_INVITE);
constexpr int32_t kErrTeamFull = Refusal(TextDefine::ID_TIPS_SRV_TEAM_FULL);
constexpr int32_t kErrInvitationClosed = Refusal(TextDefine::ID_TIPS_SRV_INVITE_CLOSED);
constexpr int32_t kErrNotCaptain = Refusal(TextDefine::ID_TIPS_TEAM_ONLY_TEAMER_CAN_KICK);
constexpr int32_t kErrOnlyCaptainInvites = Refusal(TextDefine::LabelId21180106);
constexpr size_t kMostMembers = 3;
// How long past the invitee's own time to answer an invitation still holds on the server: the push's way to the
// invitee and the answer's way back, and a finger held on Accept as the invitee's time runs out, which the client
// waits for.
constexpr uint32_t kAnswerWaySeconds = 10;

// How long an invitee has to answer an invitation, as the client's table gives it: its own client refuses the
// invitation by itself once that has passed since it came.
}  // namespace

uint32_t AnswerSeconds() {
  const auto* row = FindRow<ResDef::FuncParamConfig>(
      [](const auto& r) { return r.FuncID == static_cast<int32_t>(ResDef::FuncIdDef::TeamInviteRespondTime); });
  return row != nullptr && row->FuncVal > 0 ? static_cast<uint32_t>(row->FuncVal) : 0;
}

// A number of this server process that no other process has: a team and its battle live in the process that formed
// them, and what a role spent on a team battle is kept with the process that started it.
uint64_t NewProcessNumber() {
  std::random_device device;
  const uint64_t number =
      (static_cast<uint64_t>(device()) << 32 | device()) ^ static_cast<uint64_t>(std::time(nullptr));
  return number == 0 ? 1 : number;
}

// The role of a member who plays here: the player's own, or that of a player online on another connection.
std::optional<StoredRole> RoleHere(const GameContext& context, uint64_t roleId) {
  const GameConnection* player = roleId == context.connection.roleId ? &context.connection : LiveRole(context, roleId);
  if (player == nullptr) return std::nullopt;
  auto role = context.accounts.RoleOf(player->uin, player->worldId);
  return role && role->roleId == roleId ? role : std::nullopt;
}

// The place of a sample player among the samples, or none for any other id.
std::optional<size_t> SampleIndexOf(uint64_t roleId) {
  if (roleId < kFirstSamplePlayerId || roleId - kFirstSamplePlayerId >= Samples().rankPlayers.size()) return {};
  return static_cast<size_t>(roleId - kFirstSamplePlayerId);
}

// The level of a player who plays here or of a sample player, whose invitations obey the same gap; none for
// anybody else.
std::optional<uint32_t> LevelHere(const GameContext& context, uint64_t roleId) {
  if (auto role = RoleHere(context, roleId)) return role->level;
  if (auto sample = SampleIndexOf(roleId)) return Samples().rankPlayers[*sample].level;
  return std::nullopt;
}

// A member as the team shows it: a role that plays here with its god-tree build, a sample player as the
// samples name it, or anybody else by number.
net::CSBattleTeamPlayerEntry Member(const GameContext& context, uint64_t roleId, int32_t worldId, bool captain,
                                    int32_t seat) {
  net::CSBattleTeamPlayerEntry entry;
  entry.RoleBaseData.RoleID = roleId;
  entry.RoleBaseData.WorldID = static_cast<uint16_t>(worldId);
  entry.RoleBaseData.Level = 1;
  entry.RoleBaseData.RoleName = "Role " + std::to_string(roleId);
  if (auto sample = SampleIndexOf(roleId)) {
    entry.RoleBaseData = SamplePlayerShowData(*sample);
    entry.RoleBaseData.WorldID = static_cast<uint16_t>(worldId);
  }
  if (auto role = RoleHere(context, roleId)) {
    entry.RoleBaseData = RoleShowData(*role);  // its name, level, head and look, as its teammates' windows show it
    entry.IsWearWing = role->wing.worn ? 1 : 0;
    const net::CSBattleGodTreePlayerData build = GodTreePlayerOf(*role);
    // Each ShenJi with the refit it wears, whose body the teammates' windows show.
    for (const auto& shenJi : build.ShenJiList) {
      auto piece = role->shenJi.pieces.find(shenJi.ShenJiID);
      const uint32_t refit = piece == role->shenJi.pieces.end() ? 0 : piece->second.refit;
      entry.ShowShenJiList.push_back({.ShenJiID = shenJi.ShenJiID, .RefitID = refit});
    }
    for (const auto& skill : build.SkillList)
      entry.ShowSkillList.push_back({.SkillID = static_cast<uint32_t>(skill.SkillID)});
  }
  entry.IsCaptain = captain ? 1 : 0;
  entry.TeamIndex = seat;
  return entry;
}

net::CSNotifyTeamPlayerData TeamPush(const Team* team) {
  net::CSNotifyTeamPlayerData push;
  if (team != nullptr) {
    push.LevelID = team->levelId;
    push.LevelDiffcult = team->levelDiffcult;
    push.TeamPlayerData = team->members;
  }
  return push;
}

void PushTeam(const GameContext& context, const Team* team) { context.Push(TeamPush(team)); }

// The team to its members online on other connections.
void PushTeamToMates(const GameContext& context, const Team& team) {
  for (const net::CSBattleTeamPlayerEntry& member : team.members) {
    if (GameConnection* mate = LiveRole(context, member.RoleBaseData.RoleID)) PushTo(*mate, TeamPush(&team));
  }
}

bool IsCaptainOf(const Team& team, uint64_t roleId) {
  return std::any_of(team.members.begin(), team.members.end(), [roleId](const net::CSBattleTeamPlayerEntry& entry) {
    return entry.RoleBaseData.RoleID == roleId && entry.IsCaptain == 1;
  });
}

// Whether the role may choose the team's level and start its battle: its captain, or the one player of a team that
// sample players fill, which the sample captain, not online here, leaves to that player. A member of a team of
// players acts for nobody but himself.
bool ActsForTeam(const Team& team, uint64_t roleId) {
  if (IsCaptainOf(team, roleId)) return true;
  return std::ranges::all_of(team.members, [roleId](const net::CSBattleTeamPlayerEntry& entry) {
    return entry.RoleBaseData.RoleID == roleId || SampleIndexOf(entry.RoleBaseData.RoleID).has_value();
  });
}

// The lowest seat of a member that nobody holds.
int32_t FreeSeat(const Team& team) {
  for (int32_t seat = 1;; ++seat) {
    if (std::none_of(team.members.begin(), team.members.end(),
                     [seat](const net::CSBattleTeamPlayerEntry& entry) { return entry.TeamIndex == seat; }))
      return seat;
  }
}

template <class Res>
void ReplyResult(const GameContext& context, int32_t ret) {
  Res res;
  res.Result.Ret = ret;
  context.Reply(std::move(res));
}

// Whether two players who play here, or a sample player and one who plays here, are further apart in level than
// a team allows.
bool TooFarApart(const GameContext& context, uint64_t one, uint64_t other) {
  const auto first = LevelHere(context, one);
  const auto second = LevelHere(context, other);
  return first && second && LevelsTooFarApart(*first, *second);
}

// The refusal of a team across too wide a level gap, which says how wide a gap may be.
template <class Res>
void RefuseLevelGap(const GameContext& context) {
  Res res;
  res.Result = {.Ret = Refusal(TextDefine::ID_LABEL_TEAM_LV_LIMIT), .Params = {std::to_string(MostTeamLevelGap())}};
  context.Reply(std::move(res));
}

// The refusal of a team on a stage that one of its players has not reached on its own road; it names the player.
constexpr int32_t kErrMateStageLocked = 20270080;

// The first of the players who play here that has not reached the level on its own road, or none.
std::optional<StoredRole> FirstNotReached(const GameContext& context, const std::vector<uint64_t>& ids,
                                          uint32_t levelId) {
  for (uint64_t id : ids) {
    auto role = RoleHere(context, id);
    if (role && !StageReached(*role, levelId)) return role;
  }
  return std::nullopt;
}

net::ProtoResult StageNotReached(const StoredRole& player) {
  return {.Ret = kErrMateStageLocked, .Params = {player.name}};
}

std::vector<uint64_t> MemberIds(const Team& team) {
  std::vector<uint64_t> ids;
  for (const net::CSBattleTeamPlayerEntry& member : team.members) ids.push_back(member.RoleBaseData.RoleID);
  return ids;
}

// Sends the invitation to a player online here, who may accept it until it runs out.
void SendInvitation(Teams& teams, GameConnection& invited, const net::CSNotifyInviteBattle& invitation) {
  teams.Invited(invitation.InviteRoleBaseData.RoleID, invited.roleId,
                {.sent = Now(),
                 .levelId = invitation.LevelID,
                 .levelDiffcult = invitation.LevelDiffcult,
                 .worldId = invitation.InviteRoleBaseData.WorldID});
  PushTo(invited, invitation);
}

bool Blocks(const StoredRole& role, uint64_t other) {
  return std::ranges::find(role.friends.blackList, other) != role.friends.blackList.end();
}

net::CSNotifyRefuseInviteBattle RefusalBy(const StoredRole& role) {
  return {.RefuseRoleID = role.roleId, .RefuseRoleName = role.name};
}

// An invitation reaches every invited player online here; a sample player takes it as sent. One to a player
// further apart in level than a team allows is refused, as the player's own invitation window refuses it, and so
// is one to a stage that an invited player has not reached (an elite stage before its elite chapters open). A
// player who refuses all invitations refuses it at once; one who blocked the inviter does not hear of it, as of the
// inviter's friend applications. Only a player alone or a team's captain invites: the invitation's accept sets the
// team's level.
void Invite(Teams& teams, GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSInviteFriendBattleReq>();
  if (const Team* team = teams.Of(context.connection);
      team != nullptr && !IsCaptainOf(*team, context.connection.roleId)) {
    return ReplyResult<net::CSInviteFriendBattleRes>(context, kErrOnlyCaptainInvites);
  }
  bool valid = req != nullptr && req->RoleCnt() > 0 &&
               std::none_of(req->RoleList.begin(), req->RoleList.end(), [&](const net::CSInviteFriendEntry& entry) {
                 return entry.RoleID == 0 || entry.RoleID == context.connection.roleId;
               });
  if (valid && std::ranges::any_of(req->RoleList, [&](const net::CSInviteFriendEntry& entry) {
        return TooFarApart(context, context.connection.roleId, entry.RoleID);
      })) {
    return RefuseLevelGap<net::CSInviteFriendBattleRes>(context);
  }
  if (valid) {
    std::vector<uint64_t> ids;
    for (const net::CSInviteFriendEntry& entry : req->RoleList) ids.push_back(entry.RoleID);
    if (auto behind = FirstNotReached(context, ids, static_cast<uint32_t>(req->LevelID))) {
      return context.Reply(net::CSInviteFriendBattleRes{.Result = StageNotReached(*behind)});
    }
  }
  ReplyResult<net::CSInviteFriendBattleRes>(context, valid ? 0 : kErrBadInvite);
  if (!valid) return;
  for (const net::CSInviteFriendEntry& entry : req->RoleList) {
    GameConnection* invited = LiveRole(context, entry.RoleID);
    const std::optional<StoredRole> role = RoleHere(context, entry.RoleID);
    if (invited == nullptr || !role || Blocks(*role, context.connection.roleId)) continue;
    if (role->friends.refuseInvites) {
      context.Push(RefusalBy(*role));
      continue;
    }
    SendInvitation(teams, *invited,
                   net::CSNotifyInviteBattle{.InviteRoleBaseData = LiveShowData(context.accounts, context.connection),
                                             .LevelID = req->LevelID,
                                             .LevelDiffcult = req->LevelDiffcult});
  }
}

// A refusal of an invitation still unanswered, by the invited player or when it ran out, reaches the inviter online
// here, whose wait for that player then ends.
void Refuse(Teams& teams, const GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSRefuseInviteBattleReq>();
  if (req == nullptr || !teams.TakeInvitation(req->InviteRoleID, context.connection.roleId)) return;
  GameConnection* inviter = LiveRole(context, req->InviteRoleID);
  const std::optional<StoredRole> self = RoleHere(context, context.connection.roleId);
  if (inviter != nullptr && self) PushTo(*inviter, RefusalBy(*self));
}

// The end of a team's co-op battle ends the team: once the last of its players online here is done with the battle,
// each of them is told that it is in no team. A later level goes to whoever starts it, and a new team is formed by
// a new invitation.
void EndTeamOfBattle(GameService& service, Teams& teams, uint32_t roomId, uint64_t roleId) {
  for (uint64_t id : teams.DoneWithBattle(roomId, roleId)) {
    teams.Drop(id);
    for (GameConnection* connection : service.RoleConnections()) {
      if (connection->roleId == id) PushTo(*connection, TeamPush(nullptr));
    }
  }
}

// How a member leaves its team: by its own choice, or with its game, whose client may come back into the battle.
enum class Departure { Chosen, WithTheGame };

// Leaves the team the player is in, if any: the others see the team without the player, and a team whose captain
// left, or that holds one member, ends for everyone in it.
void Quit(Teams& teams, const GameContext& context, Departure departure = Departure::Chosen) {
  const uint64_t self = context.connection.roleId;
  // Out of the team, the member is done with its co-op battle's relay room too; one gone with its game is away from
  // the room, which waits for it.
  if (auto roomId = teams.TakeRoom(self)) {
    RelayServer& relay = context.connection.Service().Relay();
    if (departure == Departure::WithTheGame) {
      relay.DisconnectFromRoom(*roomId, self);
    } else {
      relay.FinishRoom(*roomId, self);
    }
    EndTeamOfBattle(context.connection.Service(), teams, *roomId, self);
  }
  Team* team = teams.Of(self);
  if (team == nullptr) return;
  Team rest = *team;
  const bool captain = IsCaptainOf(rest, self);
  teams.Drop(self);  // `team` may be gone now
  std::erase_if(rest.members, [self](const net::CSBattleTeamPlayerEntry& e) { return e.RoleBaseData.RoleID == self; });
  const bool ends = captain || rest.members.size() < 2;
  if (Team* shared = rest.members.empty() ? nullptr : teams.Of(rest.members.front().RoleBaseData.RoleID)) {
    shared->members = rest.members;
  }
  if (!ends) return PushTeamToMates(context, rest);
  for (const net::CSBattleTeamPlayerEntry& member : rest.members) {
    const uint64_t id = member.RoleBaseData.RoleID;
    if (GameConnection* mate = LiveRole(context, id)) {
      teams.Drop(id);
      PushTo(*mate, TeamPush(nullptr));
    }
  }
}

// Joins the team of an inviter online here, which the inviter leads from the invitation's level.
void JoinLive(Teams& teams, GameContext& context, uint64_t inviter, const Invitation& invitation) {
  const Team* joined = teams.Of(inviter);
  if (joined != nullptr && joined->members.size() >= kMostMembers) {
    ReplyResult<net::CSAccpetInviteBattleRes>(context, kErrTeamFull);
    return;
  }
  Quit(teams, context);
  Team* team = teams.Of(inviter);
  if (team == nullptr) {
    team = &teams.Form(inviter);
    team->members = {Member(context, inviter, invitation.worldId, true, 0)};
  }
  // The captain invited from the level his window shows, which the members already in the team follow too.
  team->levelId = invitation.levelId;
  team->levelDiffcult = invitation.levelDiffcult;
  team->members.push_back(
      Member(context, context.connection.roleId, context.connection.worldId, false, FreeSeat(*team)));
  teams.Join(context.connection.roleId, inviter);
  ReplyResult<net::CSAccpetInviteBattleRes>(context, 0);
  PushTeam(context, team);
  PushTeamToMates(context, *team);
}

// Forms the team that a sample player leads on the player's side.
void JoinSample(Teams& teams, GameContext& context, uint64_t inviter, const Invitation& invitation) {
  Quit(teams, context);
  Team& team = teams.Form(context.connection);
  team.levelId = invitation.levelId;
  team.levelDiffcult = invitation.levelDiffcult;
  team.members = {Member(context, inviter, invitation.worldId, true, 0),
                  Member(context, context.connection.roleId, context.connection.worldId, false, 1)};
  ReplyResult<net::CSAccpetInviteBattleRes>(context, 0);
  PushTeam(context, &team);
}

// Whether the inviter may still be joined: a player online here who has not blocked the joiner since, or a sample
// player.
bool StillInvites(const GameContext& context, uint64_t inviter, uint64_t joiner) {
  if (LiveRole(context, inviter) == nullptr) return SampleIndexOf(inviter).has_value();
  const std::optional<StoredRole> role = RoleHere(context, inviter);
  return role && !Blocks(*role, joiner);
}

// An accept is taken only for an invitation that the server sent to the player and that is still open: it joins the
// team of the invitation's level, whatever level the accept names. The invitation is used up only by the join; an
// accept refused leaves it as it was, open until it runs out or is refused, and the inviter, whom nobody refused,
// goes on waiting for the player as before.
void Accept(Teams& teams, GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSAccpetInviteBattleReq>();
  const uint64_t self = context.connection.roleId;
  if (req == nullptr || req->RoleID == 0 || req->RoleID == self) {
    ReplyResult<net::CSAccpetInviteBattleRes>(context, kErrBadInvite);
    return;
  }
  const std::optional<Invitation> invitation = teams.InvitationOf(req->RoleID, self);
  if (!invitation || !invitation->OpenAt(Now()) || !StillInvites(context, req->RoleID, self)) {
    return ReplyResult<net::CSAccpetInviteBattleRes>(context, kErrInvitationClosed);
  }
  if (TooFarApart(context, req->RoleID, self)) {
    return RefuseLevelGap<net::CSAccpetInviteBattleRes>(context);
  }
  if (FirstNotReached(context, {self}, static_cast<uint32_t>(invitation->levelId))) {
    return ReplyResult<net::CSAccpetInviteBattleRes>(context, kErrStageLocked);
  }
  teams.TakeInvitation(req->RoleID, self);
  if (LiveRole(context, req->RoleID) != nullptr) return JoinLive(teams, context, req->RoleID, *invitation);
  JoinSample(teams, context, req->RoleID, *invitation);
}

// Only the captain removes a member. A team of one left ends, as a captain's leaving does: the captain is alone
// again, and his next invitation forms a new team on its own level.
void Kick(Teams& teams, GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSKickBattleTeamPlayerReq>();
  const uint64_t self = context.connection.roleId;
  Team* team = teams.Of(context.connection);
  if (team == nullptr || req == nullptr) {
    ReplyResult<net::CSKickBattleTeamPlayerRes>(context, kErrNoTeam);
    if (team == nullptr) PushTeam(context, nullptr);  // a client that still shows a team drops it
    return;
  }
  if (!IsCaptainOf(*team, self)) {
    ReplyResult<net::CSKickBattleTeamPlayerRes>(context, kErrNotCaptain);
    return;
  }
  auto& members = team->members;
  auto found = std::find_if(members.begin(), members.end(), [&](const net::CSBattleTeamPlayerEntry& entry) {
    return entry.RoleBaseData.RoleID == req->RoleID && req->RoleID != self;
  });
  if (found == members.end()) {
    ReplyResult<net::CSKickBattleTeamPlayerRes>(context, kErrNoSuchMember);
    return;
  }
  members.erase(found);
  ReplyResult<net::CSKickBattleTeamPlayerRes>(context, 0);
  teams.Drop(req->RoleID);
  if (GameConnection* kicked = LiveRole(context, req->RoleID)) PushTo(*kicked, TeamPush(nullptr));
  if (members.size() < 2) {
    teams.Drop(self);  // `team` is gone now
    PushTeam(context, nullptr);
    return;
  }
  PushTeam(context, team);
  PushTeamToMates(context, *team);
}

void Leave(Teams& teams, GameContext& context) {
  if (teams.Of(context.connection) == nullptr) {
    ReplyResult<net::CSLeaveBattleTeamRes>(context, kErrNoTeam);
    PushTeam(context, nullptr);  // a client that still shows a team drops it
    return;
  }
  Quit(teams, context);
  ReplyResult<net::CSLeaveBattleTeamRes>(context, 0);
  PushTeam(context, nullptr);
}

// A member whose connection closes, and who plays on no other connection, leaves the team as a leave does: the
// others see the team without them, and a captain gone, or a team of one left, ends it.
void Disconnect(Teams& teams, GameContext& context) {
  if (context.connection.roleId == 0 || PlaysElsewhere(context)) return;
  Quit(teams, context, Departure::WithTheGame);
}

// The captain's level goes to the members online, whose windows follow it.
void ChangeLevel(Teams& teams, GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSTeamChangeSelectLevelReq>();
  Team* team = teams.Of(context.connection);
  if (req == nullptr) {
    ReplyResult<net::CSTeamChangeSelectLevelRes>(context, kErrNoTeam);
    return;
  }
  if (team == nullptr) {  // a player alone chooses for himself
    ReplyResult<net::CSTeamChangeSelectLevelRes>(context, 0);
    if (auto invitation = SampleInvitationToTeamBossLevel(context, req->LevelID)) {
      SendInvitation(teams, context.connection, *invitation);
    }
    return;
  }
  // A member's window that opens on the team's level asks for that level too: it is answered, and the team stays
  // as the captain chose it.
  if (!ActsForTeam(*team, context.connection.roleId)) {
    return ReplyResult<net::CSTeamChangeSelectLevelRes>(context,
                                                        req->LevelID == team->levelId ? 0 : kErrOnlyCaptainChooses);
  }
  if (auto behind = FirstNotReached(context, MemberIds(*team), static_cast<uint32_t>(req->LevelID))) {
    return context.Reply(net::CSTeamChangeSelectLevelRes{.Result = StageNotReached(*behind)});
  }
  team->levelId = req->LevelID;
  team->levelDiffcult = req->LevelDiffcult;
  ReplyResult<net::CSTeamChangeSelectLevelRes>(context, 0);
  PushTeamToMates(context, *team);
}

// A role that logs in anew (not a reconnect that resumes its play) after its game closed under it starts at home,
// out of every battle: the co-op battle of this process whose room it left with its game is over for it, as if given
// up, so that it is free to team up again at once rather than once the battle's room has closed.
void LeaveBattleLeftWithTheGame(const Teams& teams, GameContext& context) {
  if (context.request.Head.Cmd != net::CSRoleLoginReq::kCmd || teams.InRoom(context.connection.roleId)) return;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role || role->roleId != context.connection.roleId || !role->teamBattle ||
      role->teamBattle->process != teams.process)
    return;
  if (LeaveCoopBattle(context)) {
    context.connection.Service().Log("game: role " + std::to_string(role->roleId) + " left team battle " +
                                     std::to_string(role->teamBattle->levelId) + " with its game");
  }
}

// A role that logs in, or resumes its play on a new connection, is told the team it is in on this process, or that
// it is in none: a team lives in the server process that formed it and ends with the connection of a member who
// leaves, so after a restart, or a connection that closed, the client drops the seats it still shows.
void TellOfTeamAtLogin(Teams& teams, GameContext& context) {
  const uint16_t cmd = context.request.Head.Cmd;
  if ((cmd != net::CSRoleLoginReq::kCmd && cmd != net::CSActLoginReq::kCmd) || context.connection.roleId == 0) return;
  GiveBackLostTeamBattle(teams, context);
  LeaveBattleLeftWithTheGame(teams, context);
  PushTeam(context, teams.Of(context.connection));
}

// The urge reaches a captain online here.
void Urge(Teams& teams, GameContext& context) {
  const Team* team = teams.Of(context.connection);
  if (team == nullptr) return;
  for (const net::CSBattleTeamPlayerEntry& member : team->members) {
    GameConnection* captain = member.IsCaptain == 1 ? LiveRole(context, member.RoleBaseData.RoleID) : nullptr;
    if (captain != nullptr) PushTo(*captain, net::CSNotifyUrgeBattleStart{});
  }
}

// A member's seat as the team shows it now: its level, fighting value and look move with the role, so a request
// that moved them (an upgrade, a battle's award, a heartbeat after a change made elsewhere) shows the team anew to
// every member, and the teammates' windows read what the member's own home reads.
void RefreshOwnSeat(Teams& teams, GameContext& context) {
  Team* team = teams.Of(context.connection);
  if (team == nullptr || team->members.size() < 2) return;
  const uint64_t self = context.connection.roleId;
  auto seat = std::ranges::find_if(
      team->members, [self](const net::CSBattleTeamPlayerEntry& e) { return e.RoleBaseData.RoleID == self; });
  if (seat == team->members.end()) return;
  net::CSBattleTeamPlayerEntry now =
      Member(context, self, context.connection.worldId, seat->IsCaptain == 1, seat->TeamIndex);
  if (now == *seat) return;
  *seat = std::move(now);
  PushTeam(context, team);
  PushTeamToMates(context, *team);
}

// The teams of each service, for an invitation that comes from outside its requests (a test's sample invitation).
struct ServiceTeams {
  std::mutex mutex;
  std::map<const GameService*, std::weak_ptr<Teams>> teams;
};

ServiceTeams& TeamsOfServices() {
  static ServiceTeams teams;
  return teams;
}

std::shared_ptr<Teams> TeamsOf(const GameService& service) {
  ServiceTeams& all = TeamsOfServices();
  std::lock_guard lock(all.mutex);
  auto found = all.teams.find(&service);
  return found == all.teams.end() ? nullptr : found->second.lock();
}

}  // namespace devserver::team

namespace devserver {

using namespace team;

uint32_t TeamInvitationSeconds() { return AnswerSeconds() + kAnswerWaySeconds; }

int32_t MostTeamLevelGap() {
  const auto* row = FindRow<ResDef::FuncParamConfig>(
      [](const auto& r) { return r.FuncID == static_cast<int32_t>(ResDef::FuncIdDef::FriendBattleLevelMaxDiff); });
  return row != nullptr ? static_cast<int32_t>(row->FuncVal) : 0;
}

bool LevelsTooFarApart(uint32_t one, uint32_t other) {
  const int32_t gap = MostTeamLevelGap();
  return gap > 0 && std::abs(static_cast<int32_t>(one) - static_cast<int32_t>(other)) > gap;
}

uint64_t InviteFromSample(GameConnection& invited, int32_t levelId, int32_t levelDiffcult) {
  const std::shared_ptr<Teams> teams = TeamsOf(invited.Service());
  const std::optional<StoredRole> role = invited.Service().Accounts().RoleOf(invited.uin, invited.worldId);
  const std::optional<size_t> sample = role ? SampleFriendNear(role->level) : std::nullopt;
  if (teams == nullptr || !sample) return 0;
  const net::CSNotifyInviteBattle invitation = SampleInvitation(*sample, invited.worldId, levelId, levelDiffcult);
  SendInvitation(*teams, invited, invitation);
  return invitation.InviteRoleBaseData.RoleID;
}

bool HoldsInvitation(GameConnection& invited, uint64_t inviter) {
  const std::shared_ptr<Teams> teams = TeamsOf(invited.Service());
  return teams != nullptr && teams->HoldsInvitation(inviter, invited.roleId);
}

void AddTeamHandlers(GameService& service) {
  auto teams = std::make_shared<Teams>();
  {
    std::lock_guard lock(TeamsOfServices().mutex);
    TeamsOfServices().teams[&service] = teams;
  }
  service.OnStop([&service] {
    std::lock_guard lock(TeamsOfServices().mutex);
    TeamsOfServices().teams.erase(&service);
  });
  // A level that teams play, started in a team, is a co-op battle over the relay; any other level is the level
  // flow's own start for the player alone.
  GameHandler solo = service.HandlerOf(net::CSStartLevelReq::kCmd);
  service.Handle(net::CSStartLevelReq::kCmd, [teams, solo, &service](GameContext& context) {
    Team* team = teams->Of(context.connection);
    const auto* req = context.request.Body.Get<net::CSStartLevelReq>();
    if (team != nullptr && team->members.size() > 1 && req != nullptr &&
        IsTeamLevel(static_cast<uint32_t>(req->LevelID)))
      return StartCoopLevel(service, teams, *team, context);
    if (solo) solo(context);
  });
  service.Handle(net::CSInviteFriendBattleReq::kCmd, [teams](GameContext& context) { Invite(*teams, context); });
  service.Handle(net::CSAccpetInviteBattleReq::kCmd, [teams](GameContext& context) { Accept(*teams, context); });
  service.Handle(net::CSKickBattleTeamPlayerReq::kCmd, [teams](GameContext& context) { Kick(*teams, context); });
  service.Handle(net::CSLeaveBattleTeamReq::kCmd, [teams](GameContext& context) { Leave(*teams, context); });
  service.Handle(net::CSTeamChangeSelectLevelReq::kCmd,
                 [teams](GameContext& context) { ChangeLevel(*teams, context); });
  // Neither is answered: the urge goes to the captain, and a refusal to the inviter.
  service.Handle(net::CSUrgeBattleStartReq::kCmd, [teams](GameContext& context) { Urge(*teams, context); });
  service.Handle(net::CSRefuseInviteBattleReq::kCmd, [teams](GameContext& context) { Refuse(*teams, context); });
  service.OnClose([teams](GameContext& context) { Disconnect(*teams, context); });
  // A co-op battle ends with its relay room: a room closes once its wait for the members who left it is over, and
  // every member still in its battle has then left it.
  service.Relay().OnRoomClosed([&service](uint32_t roomId) {
    service.OnTheLoop([&service, roomId] { EndCoopBattlesOfRoom(service.Accounts(), roomId); });
  });
  service.AfterEachRequest([teams](GameContext& context) {
    TellOfTeamAtLogin(*teams, context);
    RefreshOwnSeat(*teams, context);
  });
}

}  // namespace devserver

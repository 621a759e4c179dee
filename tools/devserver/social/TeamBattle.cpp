// The co-op battle of a team: a level that teams play, started in a team, takes every member into one battle over
// a relay room, each paying its stamina; its end ends the team, and a battle lost with its server process gives
// back what it took.

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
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

std::atomic<uint32_t> g_nextRoom{1};

constexpr int32_t kErrTeamInBattle = Refusal(ResDef::TextDefine::ID_TEAM_ALREADY_IN_BATTLE);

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

// A member's fighter: a role that plays here with its own build, a sample player with the player's build.
net::CSActorBattleData FighterOf(const GameContext& context, const net::CSBattleTeamPlayerEntry& member,
                                 const StoredRole& own, bool godTree, int32_t teamIndex) {
  auto here = RoleHere(context, member.RoleBaseData.RoleID);
  net::CSActorBattleData fighter = here ? SampleBattlePlayer(*here) : TeammateOf(member, own);
  if (godTree) {
    fighter.PlayerData.GodTreePlayerData = GodTreePlayerOf(here ? *here : own);
    fighter.PlayerData.GodTreePlayerData.TeamIndex = teamIndex;
  }
  return fighter;
}

// The members in seat order, the captain's first: the battle's player order, which gives each player the level's
// spawn point and the god tree's beds of its seat.
std::vector<net::CSBattleTeamPlayerEntry> BySeat(std::vector<net::CSBattleTeamPlayerEntry> members) {
  std::ranges::stable_sort(members, {},
                           [](const net::CSBattleTeamPlayerEntry& e) { return e.IsCaptain == 1 ? -1 : e.TeamIndex; });
  return members;
}

// The server's own blocks of every player of the enter push, for the re-run.
std::vector<CoopMember> CoopMembersOf(const net::CSNotifyEnterLevel& push) {
  std::vector<CoopMember> members;
  for (const net::CSActorBattleData& player : push.PlayerData) {
    members.push_back({.roleId = player.PlayerData.BaseData.RoleID,
                       .shenJi = player.PlayerData.BaseData.ShenJiData,
                       .godTreePlayer = player.PlayerData.GodTreePlayerData});
  }
  return members;
}

// A member is done with its team battle (its report was settled, or it gave the battle up): what the battle took
// stays taken. Within the change that ended it.
void EndTeamBattleOf(AccountStore& accounts, uint32_t uin, uint64_t roleId) {
  for (int32_t world : {DirService::kWorldId, DirService::kWebWorldId}) {
    auto role = accounts.RoleOf(uin, world);
    if (!role || role->roleId != roleId || !role->teamBattle) continue;
    role->teamBattle.reset();
    accounts.UpdateRole(uin, *role);
  }
}

// Each member online here gets a battle of its own id, which it reports and is paid by; all of them share the
// co-op battle that the relay room's frames re-run.
// Each gets its own relay key as its room sequence.
void EnterCoopBattle(GameService& service, const std::shared_ptr<Teams>& teams, const GameContext& context,
                     net::CSNotifyEnterLevel push, const std::vector<GameConnection*>& players,
                     const std::vector<uint32_t>& keys) {
  const uint32_t roomId = push.RelayRoomInfo ? push.RelayRoomInfo->RoomID : 0;
  RelayServer& relay = service.Relay();
  std::map<uint64_t, uint32_t> uins;
  for (const GameConnection* player : players) uins[player->roleId] = player->uin;
  auto coop = std::make_shared<CoopBattle>(
      CoopMembersOf(push), [&relay, roomId] { return relay.RoomRecord(roomId); },
      [&service, &accounts = context.accounts, uins, weak = std::weak_ptr<Teams>(teams), roomId](uint64_t roleId) {
        service.Relay().FinishRoom(roomId, roleId);
        if (auto uin = uins.find(roleId); uin != uins.end()) EndTeamBattleOf(accounts, uin->second, roleId);
        if (const std::shared_ptr<Teams> held = weak.lock()) EndTeamOfBattle(service, *held, roomId, roleId);
      });
  for (size_t i = 0; i < players.size(); ++i) {
    GameConnection* player = players[i];
    if (push.RelayRoomInfo) push.RelayRoomInfo->RoomSeq = keys.at(i);
    const CoopMember* own = coop->MemberOf(player->roleId);
    ServerBattle battle{.levelId = static_cast<uint32_t>(push.LevelID),
                        .seed = push.RandSeed,
                        .roleId = player->roleId,
                        .shenJi = own->shenJi,
                        .godTreePlayer = own->godTreePlayer,
                        .difficulty = push.LevelDiffcult,
                        .coop = coop};
    if (push.HasGodTree) battle.godTree = push.GodTreeData;
    push.BattleGID = KeepServerBattle(context.accounts, std::move(battle), push);
    GameContext there = ContextOf(context, *player);
    StartTowerBattle(there, static_cast<uint32_t>(push.LevelID), push.BattleGID);  // its skill event, before it starts
    if (player == &context.connection) {
      context.Push(push);
    } else {
      PushTo(*player, push);
    }
  }
}

// Every player of a team's battle pays the stage's stamina, as a start alone does (what a player holds at most),
// and it counts into each one's season pass as alone; each is pushed what is left and its pass when it moved. What
// the battle takes (the stamina, an element tower's battle of the day) is kept with the role in the same change,
// until the battle ends for it, so that a later server process, which has lost the battle, gives it back.
void PayForTeamBattle(GameContext& context, const std::vector<GameConnection*>& players, uint32_t levelId,
                      uint64_t process) {
  const uint32_t stamina = StageStaminaCost(levelId);
  const uint32_t towerDay = IsElementTeamLevel(levelId) ? ElementModeDay(ElementModeNow()) : 0;
  for (GameConnection* player : players) {
    auto role = context.accounts.RoleOf(player->uin, player->worldId);
    if (!role) continue;
    const uint32_t spent = std::min(role->stamina, stamina);
    role->stamina -= spent;
    role->teamBattle = StoredTeamBattle{.process = process, .levelId = levelId, .stamina = spent, .towerDay = towerDay};
    const bool passMoved = spent > 0 && CountPassStamina(*role, spent);
    context.accounts.UpdateRole(player->uin, *role);
    GameContext there = ContextOf(context, *player);
    there.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
    if (passMoved) PushPass(there, *role);
  }
}

}  // namespace

// The level start of a role in a team: every member enters the battle, which runs over a relay room that holds
// the members online here; the actors of sample members get no commands. A team whose battle still runs starts no
// other before anyone pays.
void StartCoopLevel(GameService& service, const std::shared_ptr<Teams>& shared, Team& team, GameContext& context) {
  Teams& teams = *shared;
  const auto* req = context.request.Body.Get<net::CSStartLevelReq>();
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  const bool own = role && role->roleId == context.connection.roleId;
  net::CSStartLevelRes res;
  res.LevelID = req ? req->LevelID : 0;
  const uint32_t levelId = req ? static_cast<uint32_t>(req->LevelID) : 0;
  const uint32_t stamina = StageStaminaCost(levelId);
  res.Result.Ret = !own                                            ? kResultNoRole
                   : !ActsForTeam(team, context.connection.roleId) ? kErrOnlyCaptainStarts
                   : teams.InBattle(team)                          ? kErrTeamInBattle
                   : !req || !IsKnownLevel(levelId)                ? kErrNoLevel
                   : !StageReached(*role, levelId)                 ? kErrStageLocked
                   : role->stamina < stamina                       ? kErrNoStamina
                                                                   : 0;
  if (auto behind = res.Result.Ret == 0 ? FirstNotReached(context, MemberIds(team), levelId) : std::nullopt) {
    res.Result = StageNotReached(*behind);
  }
  net::CSNotifyEnterLevel push;
  if (res.Result.Ret == 0) res.Result.Ret = TowerStartRefusal(levelId);
  if (res.Result.Ret == 0) res.Result.Ret = StartGodTreeBattle(context, levelId, req->LevelDiffclut, push);
  context.Reply(res);
  if (res.Result.Ret != 0) return;

  const std::vector<net::CSBattleTeamPlayerEntry> seats = BySeat(team.members);
  std::vector<GameConnection*> players;
  std::vector<uint64_t> inRoom;
  for (const net::CSBattleTeamPlayerEntry& member : seats) {
    const uint64_t id = member.RoleBaseData.RoleID;
    GameConnection* player = id == role->roleId ? &context.connection : LiveRole(context, id);
    if (player == nullptr) continue;
    players.push_back(player);
    inRoom.push_back(id);
  }
  PayForTeamBattle(context, players, levelId, teams.process);
  const uint32_t roomId = g_nextRoom++;
  const std::vector<uint32_t> keys = service.Relay().OpenRoom({.roomId = roomId, .roleIds = inRoom});
  // A player still in the room of another co-op battle is done with it.
  for (uint64_t id : inRoom) {
    if (auto before = teams.EnterRoom(id, roomId)) service.Relay().FinishRoom(*before, id);
  }
  teams.BeginBattle(roomId, role->roleId, inRoom);
  push.LevelID = req->LevelID;
  push.LevelDiffcult = req->LevelDiffclut;
  push.RandSeed = NewBattleSeed();
  for (size_t i = 0; i < seats.size(); ++i) {
    push.PlayerData.push_back(FighterOf(context, seats[i], *role, push.HasGodTree != 0, static_cast<int32_t>(i)));
  }
  push.BattleStatus = static_cast<int32_t>(net::BattleStatus::BATTLE_STATUS_START_LEVEL);
  push.StartTime = Now();
  push.RelayRoomInfo =
      net::CSRoomInfo{.RoomID = roomId, .RelaySvrHost = "127.0.0.1", .RelaySvrPort = service.Relay().Port()};
  EnterCoopBattle(service, shared, context, std::move(push), players, keys);
}

// Whether teams play the level together: a team-boss or god-tree level, an element tower (the element team's own
// mode), or a stage of the road (whose elite chapters show the team's seats). Every other level, a mode's own above
// all (the cellar's guardian, the martial hall's ladder, the world boss), is its player's alone, with its mode's own
// block; the modes' chapters of the road's type are locked ones that the road never opens.
bool IsTeamLevel(uint32_t levelId) {
  if (IsElementTeamLevel(levelId)) return true;
  const auto* level = FindRow<ResDef::LevelBaseConfig>([levelId](const auto& r) { return r.LevelID == levelId; });
  const int32_t chapterId = level != nullptr ? level->ChapterID : 0;
  const auto* chapter = FindRow<ResDef::ChapterConfig>([chapterId](const auto& r) { return r.ChapterID == chapterId; });
  if (level == nullptr || chapter == nullptr) return false;
  switch (static_cast<ResDef::ChapterType>(chapter->ChapterType)) {
    case ResDef::ChapterType::CHAPTER_TYPE_TEAM_BOSS:
    case ResDef::ChapterType::CHAPTER_TYPE_GODTREE:
      return true;
    case ResDef::ChapterType::CHAPTER_TYPE_NORMAL:
      return chapter->IsLocked != 1;
    default:
      return false;
  }
}

// A team battle that a role paid for in another server process was lost with that process: the role gets back
// what it took, once, in the change of its login, and its client, still in the battle's scene behind the notice
// of the lost connection, is told that the server holds the battle no more, which takes it home.
void GiveBackLostTeamBattle(const Teams& teams, GameContext& context) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role || role->roleId != context.connection.roleId || !role->teamBattle ||
      role->teamBattle->process == teams.process)
    return;
  const StoredTeamBattle lost = *role->teamBattle;
  role->teamBattle.reset();
  role->stamina += lost.stamina;
  if (lost.towerDay != 0) GiveBackTowerBattle(*role, lost.towerDay);
  if (!context.accounts.UpdateRole(context.connection.uin, *role)) return;
  context.connection.Service().Log("game: role " + std::to_string(role->roleId) + " gets back " +
                                   std::to_string(lost.stamina) + " stamina of team battle " +
                                   std::to_string(lost.levelId) + ", lost with its server process");
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  if (lost.towerDay != 0) PushElementTeamAtLogin(context, *role);
  context.Push(
      net::CSNotifyLevelRoomStatus{.LevelID = static_cast<int32_t>(lost.levelId),
                                   .BattleStatus = static_cast<int32_t>(net::BattleStatus::BATTLE_STATUS_FREE)});
}

}  // namespace devserver::team

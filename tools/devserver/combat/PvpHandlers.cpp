// PvP matching: the development server has no other players online, so a match is formed of the player alone as
// soon as matching starts; confirming it opens a relay room and enters the battle (6407). Cancelling ends the
// matching, and so does a confirm without a found match. A new battle ends the one it replaces. A player who
// leaves the game leaves its matching; its battle's room waits a while for it, and a login while it waits is told
// of the battle left unfinished (6429), which it goes on with (6430) or leaves (6427).
//
// The arena standing: the veteran starts the sample season in the third division with a few battles and a battle
// record behind it; every other role starts it in the lowest division with no battle fought. The reward tables, the
// standing, the area and the battle history are pushed after the role login; claims are checked as the client checks
// them, pay their gold and diamonds, and push the standing again. The standing is kept with the role in the store.

#include <algorithm>
#include <atomic>
#include <ctime>
#include <map>
#include <mutex>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/Pvp.h"
#include "GameProto/net/PvpMatch.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"
#include "devserver/frame/LivePlayers.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/store/AccountStore.h"
#include "devserver/web/DirService.h"

namespace devserver {

namespace {

constexpr int32_t kErrNoMatch = 51;
constexpr int32_t kErrCannotPay = 6;          // the role lacks the currency
constexpr uint32_t kFirstPvpRoom = 1u << 20;  // apart from the co-op rooms

std::atomic<uint32_t> g_nextPvpRoom{kFirstPvpRoom};

using net::MatchPlayerStatus;
using net::MatchTeamPlayerStatus;

struct Matching {
  std::map<uint64_t, net::MatchPlayerData> found;  // role id → its found match (the player alone)
  // role id → the enter push of its battle, from the confirmation until the player leaves it, a new battle
  // replaces it, or its relay room has ended with its player gone.
  std::map<uint64_t, net::CSPvpNotifyEnterBattle> battles;
  std::map<uint64_t, int32_t> relives;  // role id → the relives bought in its battle
};

void PushStatus(const GameContext& context, MatchPlayerStatus status) {
  context.Push(net::CSNotifyMatchPlayerStatus{.Status = static_cast<int32_t>(status)});
}

net::MatchPlayerData MatchPlayerOf(const GameContext& context) {
  net::MatchPlayerData player;
  player.RoleBaseShowData.RoleID = context.connection.roleId;
  player.RoleBaseShowData.WorldID = static_cast<uint16_t>(context.connection.worldId);
  if (auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId)) {
    player.RoleBaseShowData.RoleName = role->name;
    player.RoleBaseShowData.Level = role->level;
  }
  return player;
}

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

// The role is done with its battle, if it has one: its relay room closes.
void EndBattle(RelayServer& relay, Matching& matching, uint64_t roleId) {
  if (auto battle = matching.battles.find(roleId); battle != matching.battles.end()) {
    relay.FinishRoom(battle->second.RelayRoomInfo.RoomID, roleId);
    matching.battles.erase(battle);
  }
  matching.relives.erase(roleId);
}

// Forgets the battles whose rooms have ended, having waited in vain for their players.
void DropEndedBattles(RelayServer& relay, Matching& matching) {
  std::erase_if(matching.battles, [&](const auto& entry) {
    if (relay.IsRoomOpen(entry.second.RelayRoomInfo.RoomID)) return false;
    matching.relives.erase(entry.first);
    return true;
  });
}

void ConfirmMatch(GameService& service, Matching& matching, GameContext& context) {
  auto found = matching.found.find(context.connection.roleId);
  net::CSPvpConfirmMatchRes res;
  if (found == matching.found.end()) res.Result.Ret = kErrNoMatch;
  context.Reply(res);
  if (res.Result.Ret != 0) return;
  const net::MatchPlayerData player = found->second;
  matching.found.erase(found);

  net::CSPvpNotifyMatchTeamData states;
  states.PlayerStatus.PlayerData.push_back(
      {.RoleID = player.RoleBaseShowData.RoleID,
       .Status = static_cast<int32_t>(MatchTeamPlayerStatus::MATCH_TEAM_PLAYER_STATUS_TEAM_CONFIRMED)});
  context.Push(std::move(states));

  EndBattle(service.Relay(), matching, player.RoleBaseShowData.RoleID);
  DropEndedBattles(service.Relay(), matching);
  const uint32_t roomId = g_nextPvpRoom++;
  const uint32_t key = service.Relay().OpenRoom({.roomId = roomId, .roleIds = {player.RoleBaseShowData.RoleID}}).at(0);
  net::CSPvpNotifyEnterBattle enter;
  enter.RandSeed = NewBattleSeed();
  enter.PlayerData.push_back(player);
  enter.RelayRoomInfo = {
      .RoomID = roomId, .RoomSeq = key, .RelaySvrHost = "127.0.0.1", .RelaySvrPort = service.Relay().Port()};
  matching.battles[player.RoleBaseShowData.RoleID] = enter;
  matching.relives[player.RoleBaseShowData.RoleID] = 0;
  context.Push(std::move(enter));
  PushStatus(context, MatchPlayerStatus::MATCH_PLAYER_STATUS_FREE);
}

void CancelMatch(Matching& matching, GameContext& context) {
  const bool had = matching.found.erase(context.connection.roleId) > 0;
  context.Reply(net::CSPvpCancelMatchRes{});
  if (had) context.Push(net::CSPvpNotifyMatchTeamCancel{});
  PushStatus(context, MatchPlayerStatus::MATCH_PLAYER_STATUS_FREE);
}

// ---- in a battle: relive, going on after a break, and leaving

// The n-th relive of a battle costs the n-th step of the PvP relive ladder; past its last step, or without one, a
// relive is free, as the relive window shows it.
int32_t PayPvpRelive(StoredRole& role, int32_t number) {
  const auto* param = FindRow<ResDef::PvpParamConfig>(
      [](const auto& r) { return r.PvpFuncID == static_cast<int32_t>(ResDef::PvpFuncID::PvpReliveLadderPriceID); });
  const auto* price = param ? LadderPrice(static_cast<int32_t>(param->FuncVal), number) : nullptr;
  if (price == nullptr || price->CurrencyNum <= 0) return 0;
  return equip::PayCurrency(role, price->CurrencyType, static_cast<int32_t>(price->CurrencyNum)) ? 0 : kErrCannotPay;
}

// A relive bought in the battle; the relay replays it. One whose pay the store does not keep is not counted.
void PvpRelive(Matching& matching, GameContext& context) {
  const uint64_t roleId = context.connection.roleId;
  ChangeRole(
      context, net::CSPvpReliveRes{},
      [&](StoredRole& role) {
        if (role.roleId != roleId || !matching.battles.contains(roleId)) return kErrNoMatch;
        int32_t& bought = matching.relives[roleId];
        const int32_t ret = PayPvpRelive(role, bought + 1);
        if (ret != 0) return ret;
        ++bought;
        WhenNotKept([&matching, roleId, before = bought - 1] {
          if (auto held = matching.relives.find(roleId); held != matching.relives.end()) held->second = before;
        });
        return 0;
      },
      [&](const StoredRole& role) { context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)}); });
}

// Going on with the battle left unfinished: its room again, as the confirmation gave it.
void ContinueBattle(const Matching& matching, GameContext& context) {
  net::CSContinuePvpBattleRes res;
  auto battle = matching.battles.find(context.connection.roleId);
  if (battle == matching.battles.end()) res.Result.Ret = kErrNoMatch;
  context.Reply(res);
  if (battle != matching.battles.end()) context.Push(battle->second);
}

void LeaveBattle(Matching& matching, GameContext& context) {
  net::CSPvpBattleLeaveRes res;
  if (!matching.battles.contains(context.connection.roleId)) res.Result.Ret = kErrNoMatch;
  // The battle is over for its one player: its relay room closes.
  EndBattle(context.connection.Service().Relay(), matching, context.connection.roleId);
  context.Reply(res);
}

// A player who leaves the game, and plays on no other connection, leaves its matching; its battle's room waits for
// it to come back.
void LeaveGame(RelayServer& relay, Matching& matching, const GameContext& context) {
  const uint64_t roleId = context.connection.roleId;
  if (roleId == 0 || PlaysElsewhere(context)) return;
  matching.found.erase(roleId);
  if (auto battle = matching.battles.find(roleId); battle != matching.battles.end())
    relay.DisconnectFromRoom(battle->second.RelayRoomInfo.RoomID, roleId);
  DropEndedBattles(relay, matching);
}

// A role that logs in while its battle's room still waits is back in the room, and its client asks the player
// whether to go on with the battle.
void TellOfUnfinishedBattle(RelayServer& relay, Matching& matching, GameContext& context) {
  DropEndedBattles(relay, matching);
  const uint64_t roleId = context.connection.roleId;
  auto battle = matching.battles.find(roleId);
  if (roleId == 0 || battle == matching.battles.end()) return;
  relay.ReturnToRoom(battle->second.RelayRoomInfo.RoomID, roleId);
  context.Push(net::CSNotifyUnfinishPvpBattleData{});
}

// ---- the arena standing

constexpr int32_t kErrCannotClaim = 52;
constexpr uint8_t kAwardDaily = 1;
constexpr uint8_t kAwardDivision = 2;
constexpr uint8_t kAwardSeasonBattle = 3;

// A role that has not fought this season: the lowest division, at its lowest score.
struct Standing {
  int32_t score = 0;
  int32_t division = 1;
  int32_t bestDivision = 1;
  int32_t dailyBattles = 0;
  uint32_t dailyDamage = 0;
  int32_t dailyKills = 0;
  int32_t dailyAssists = 0;
  int32_t seasonBattles = 0;
  std::vector<std::pair<uint32_t, uint32_t>> dailyClaimed;  // goal kind and target
  std::vector<uint32_t> divisionClaimed;
  std::vector<uint32_t> seasonClaimed;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Standing, score, division, bestDivision, dailyBattles, dailyDamage,
                                                dailyKills, dailyAssists, seasonBattles, dailyClaimed, divisionClaimed,
                                                seasonClaimed)

// The veteran's sample season: in the third division, with twelve battles fought, three of them today.
Standing VeteranStanding() {
  return {.score = 1620,
          .division = 3,
          .bestDivision = 3,
          .dailyBattles = 3,
          .dailyDamage = 18400,
          .dailyKills = 4,
          .dailyAssists = 2,
          .seasonBattles = 12};
}

bool IsVeteran(const GameContext& context) {
  const auto account = context.accounts.Account(context.connection.uin);
  return account && account->name == AccountStore::kVeteran;
}

struct Standings {
  std::mutex mutex;
  std::map<uint64_t, Standing> byRole;

  // The role's standing, begun as its account's start when the role has none yet; the mutex is held.
  Standing& Of(const GameContext& context) {
    const uint64_t roleId = context.connection.roleId;
    auto found = byRole.find(roleId);
    if (found == byRole.end())
      found = byRole.emplace(roleId, IsVeteran(context) ? VeteranStanding() : Standing{}).first;
    return found->second;
  }
};

net::CSBootyAwardList Booty(int32_t gold, int32_t diamond) {
  net::CSBootyAwardList list;
  if (gold > 0)
    list.AwardItem.push_back(
        {.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD), .AwardItemCnt = gold});
  if (diamond > 0)
    list.AwardItem.push_back(
        {.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND), .AwardItemCnt = diamond});
  return list;
}

const net::CSPvpNotifyAwardCfg& AwardCfg() {
  static const net::CSPvpNotifyAwardCfg cfg = [] {
    net::CSPvpNotifyAwardCfg c;
    c.DailyCfgList = {
        {.PvpDailyFuncID = 1, .FuncVal = 3, .FuncName = "Fight {1} battles today", .BootyAwardList = Booty(800, 0)},
        {.PvpDailyFuncID = 1, .FuncVal = 5, .FuncName = "Fight {1} battles today", .BootyAwardList = Booty(1500, 10)},
        {.PvpDailyFuncID = 2, .FuncVal = 50000, .FuncName = "Deal {1} damage today", .BootyAwardList = Booty(1200, 0)},
        {.PvpDailyFuncID = 3, .FuncVal = 3, .FuncName = "Knock out {1} rivals today", .BootyAwardList = Booty(0, 20)},
        {.PvpDailyFuncID = 5,
         .FuncVal = 10,
         .FuncName = "Take part in {1} knock-outs today",
         .BootyAwardList = Booty(1000, 15)},
    };
    for (uint32_t division = 1; division <= 6; ++division) {
      const auto d = static_cast<int32_t>(division);
      c.DivisionCfgList.push_back({.DivisionID = division, .BootyAwardList = Booty(500 * d, 10 * d)});
      c.SeasonDivisionCfgList.push_back({.DivisionID = division, .BootyAwardList = Booty(2000 * d, 50 * d)});
    }
    for (uint32_t battles : {5u, 10u, 20u, 50u}) {
      c.SeasonBattleCfgList.push_back(
          {.SeasonBattleNum = battles, .BootyAwardList = Booty(static_cast<int32_t>(battles * 100), 0)});
    }
    return c;
  }();
  return cfg;
}

net::CSPvpNotifyAwardData AwardData(const Standing& s) {
  net::CSPvpNotifyAwardData data{.Score = s.score,
                                 .DivisionID = s.division,
                                 .DailyBattleNum = s.dailyBattles,
                                 .DailyDamage = s.dailyDamage,
                                 .DailyKillNum = s.dailyKills,
                                 .DailyAssistNum = s.dailyAssists,
                                 .SeasonBattleNum = s.seasonBattles,
                                 .BestDivisionID = s.bestDivision};
  for (auto [kind, target] : s.dailyClaimed) data.DailyDataList.push_back({.FuncID = kind, .FuncValue = target});
  for (uint32_t d : s.divisionClaimed) data.DivisionDataList.push_back({.DivisionID = d});
  for (uint32_t n : s.seasonClaimed) data.SeasonBattleDataList.push_back({.SeasonBattleNum = n});
  return data;
}

net::CSPvpNotifyAreaInfo AreaInfo() {
  net::CSPvpNotifyAreaInfo area{.AreaID = 1};
  // The third world is not in the directory, so the client shows its number.
  for (int32_t world : {DirService::kWorldId, DirService::kWebWorldId, 3}) area.WorldList.push_back({.WorldID = world});
  return area;
}

// The veteran's sample battle record; another role has fought none.
net::CSPvpNotifyStatisticData Statistics(bool veteran) {
  if (!veteran) return {};
  net::CSPvpNotifyStatisticData stats{.Rank1stCnt = 4, .WinCnt = 7, .KillCnt = 38, .MaxCumuWin = 3};
  const auto now = Now();
  stats.HisBattleDataList = {
      {.KillCnt = 5, .DiedCnt = 1, .Score = 1620, .ScoreDelta = 32, .Rank = 1, .RecordTime = now - 3600},
      {.KillCnt = 2, .DiedCnt = 3, .Score = 1588, .ScoreDelta = -12, .Rank = 3, .RecordTime = now - 7200},
      {.KillCnt = 3, .DiedCnt = 2, .Score = 1600, .ScoreDelta = 8, .Rank = 2, .RecordTime = now - 9000},
      {.KillCnt = 0, .DiedCnt = 4, .Score = 1592, .ScoreDelta = -20, .Rank = 4, .RecordTime = now - 86400},
  };
  return stats;
}

int64_t DailyCount(const Standing& s, int32_t kind) {
  switch (kind) {
    case 1:
      return s.dailyBattles;
    case 2:
      return s.dailyDamage;
    case 3:
      return s.dailyKills;
    case 4:
      return s.dailyAssists;
    case 5:
      return int64_t{s.dailyKills} + s.dailyAssists;
    default:
      return -1;  // never reached
  }
}

template <class T>
bool Has(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Claims one reward when the standing allows it; adds its booty and records the claim.
bool Claim(Standing& s, uint8_t type, uint32_t param, uint32_t value, net::CSBootyAwardList& booty) {
  const net::CSPvpNotifyAwardCfg& cfg = AwardCfg();
  const net::CSBootyAwardList* found = nullptr;
  if (type == kAwardDaily) {
    for (const auto& e : cfg.DailyCfgList) {
      if (static_cast<uint32_t>(e.PvpDailyFuncID) != param || e.FuncVal != value) continue;
      if (Has(s.dailyClaimed, {param, value}) || DailyCount(s, e.PvpDailyFuncID) < int64_t{e.FuncVal}) return false;
      s.dailyClaimed.emplace_back(param, value);
      found = &e.BootyAwardList;
    }
  } else if (type == kAwardDivision) {
    for (const auto& e : cfg.DivisionCfgList) {
      if (e.DivisionID != param) continue;
      if (Has(s.divisionClaimed, param) || int64_t{s.bestDivision} < int64_t{param}) return false;
      s.divisionClaimed.push_back(param);
      found = &e.BootyAwardList;
    }
  } else if (type == kAwardSeasonBattle) {
    for (const auto& e : cfg.SeasonBattleCfgList) {
      if (e.SeasonBattleNum != param) continue;
      if (Has(s.seasonClaimed, param) || s.seasonBattles == 0 || int64_t{s.seasonBattles} < int64_t{param})
        return false;
      s.seasonClaimed.push_back(param);
      found = &e.BootyAwardList;
    }
  }
  if (!found) return false;
  AddAwards(booty, *found);
  return true;
}

// Every claimable reward of the kind.
void ClaimAll(Standing& s, uint8_t type, net::CSBootyAwardList& booty) {
  const net::CSPvpNotifyAwardCfg& cfg = AwardCfg();
  if (type == kAwardDaily) {
    for (const auto& e : cfg.DailyCfgList) Claim(s, type, static_cast<uint32_t>(e.PvpDailyFuncID), e.FuncVal, booty);
  } else if (type == kAwardDivision) {
    for (const auto& e : cfg.DivisionCfgList) Claim(s, type, e.DivisionID, 0, booty);
  } else if (type == kAwardSeasonBattle) {
    for (const auto& e : cfg.SeasonBattleCfgList) Claim(s, type, e.SeasonBattleNum, 0, booty);
  }
}

// Pays the booty's gold and diamonds to the role and tells the client.
void Pay(GameContext& context, const net::CSBootyAwardList& booty) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) return;
  for (const auto& item : booty.AwardItem) {
    if (item.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD))
      role->gold += static_cast<uint32_t>(item.AwardItemCnt);
    if (item.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND))
      role->diamond += static_cast<uint32_t>(item.AwardItemCnt);
  }
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
}

void PushStanding(Standings& standings, GameContext& context) {
  const uint64_t roleId = context.connection.roleId;
  if (roleId == 0) return;
  net::CSPvpNotifyAwardData data;
  {
    std::lock_guard lock(standings.mutex);
    data = AwardData(standings.Of(context));
  }
  context.Push(AwardCfg());
  context.Push(std::move(data));
  context.Push(AreaInfo());
  context.Push(Statistics(IsVeteran(context)));
}

// Runs the claim on the role's standing; the answer carries the booty, or the refusal when nothing was claimed.
template <class Res, class Run>
void OnClaim(Standings& standings, GameContext& context, Run run, net::CSBootyAwardList Res::* booty) {
  Res res;
  net::CSPvpNotifyAwardData data;
  {
    std::lock_guard lock(standings.mutex);
    Standing& s = standings.Of(context);
    run(s, res.*booty);
    data = AwardData(s);
  }
  if (context.connection.roleId == 0 || (res.*booty).AwardItem.empty()) res.Result.Ret = kErrCannotClaim;
  const bool paid = res.Result.Ret == 0;
  if (paid) Pay(context, res.*booty);
  context.Reply(std::move(res));
  if (paid) context.Push(std::move(data));
}

void AddStandingHandlers(GameService& service) {
  auto standings = std::make_shared<Standings>();
  service.KeepRoleState(KeepStates("arenaStanding", standings->mutex, standings->byRole));
  // The standing follows the role login's own answer.
  GameHandler login = service.HandlerOf(net::CSRoleLoginReq::kCmd);
  service.Handle(net::CSRoleLoginReq::kCmd, [login, standings](GameContext& context) {
    if (login) login(context);
    PushStanding(*standings, context);
  });
  service.Handle(net::CSPvpGetAwardReq::kCmd, [standings](GameContext& context) {
    const auto* req = context.request.Body.Get<net::CSPvpGetAwardReq>();
    OnClaim(
        *standings, context,
        [req](Standing& s, net::CSBootyAwardList& booty) {
          if (req) Claim(s, req->AwardType, req->AwardParam, req->AwardParamValue, booty);
        },
        &net::CSPvpGetAwardRes::BootyAwardList);
  });
  service.Handle(net::CSPvpAllAwardReq::kCmd, [standings](GameContext& context) {
    const auto* req = context.request.Body.Get<net::CSPvpAllAwardReq>();
    OnClaim(
        *standings, context,
        [req](Standing& s, net::CSBootyAwardList& booty) {
          if (!req) return;
          for (uint8_t type : req->AwardTypeList) ClaimAll(s, type, booty);
        },
        &net::CSPvpAllAwardRes::BootyList);
  });
}

}  // namespace

void AddPvpHandlers(GameService& service) {
  AddStandingHandlers(service);
  auto matching = std::make_shared<Matching>();
  service.Handle(net::CSPvpStartMatchReq::kCmd, [matching](GameContext& context) { StartMatch(*matching, context); });
  service.Handle(net::CSPvpConfirmMatchReq::kCmd,
                 [matching, &service](GameContext& context) { ConfirmMatch(service, *matching, context); });
  service.Handle(net::CSPvpCancelMatchReq::kCmd, [matching](GameContext& context) { CancelMatch(*matching, context); });
  service.Handle(net::CSPvpReliveReq::kCmd, [matching](GameContext& context) { PvpRelive(*matching, context); });
  service.Handle(net::CSContinuePvpBattleReq::kCmd,
                 [matching](GameContext& context) { ContinueBattle(*matching, context); });
  service.Handle(net::CSPvpBattleLeaveReq::kCmd, [matching](GameContext& context) { LeaveBattle(*matching, context); });
  service.OnClose([matching, &service](GameContext& context) { LeaveGame(service.Relay(), *matching, context); });
  GameHandler login = service.HandlerOf(net::CSRoleLoginReq::kCmd);
  service.Handle(net::CSRoleLoginReq::kCmd, [login, matching, &service](GameContext& context) {
    if (login) login(context);
    TellOfUnfinishedBattle(service.Relay(), *matching, context);
  });
}

}  // namespace devserver

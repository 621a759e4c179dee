// The element team: today's tower (the towers take turns by server day), the day's battles and each tower's best
// floors; the battle of today's tower, its in-battle skill offer (re-roll, confirm, restart) and its floors, which
// count only once the re-run confirmed the battle.

#include <algorithm>
#include <map>
#include <mutex>
#include <random>
#include <vector>

#include "GameProto/battle/RandomSkill.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/ElementTeam.h"
#include "GameProto/res/ElementTeam.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"
#include "devserver/modes/ElementModes.h"
#include "devserver/modes/HellHandlers.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

constexpr int32_t kErrNotToday = Refusal(ResDef::TextDefine::ID_TIPS_SRV_TOWER_NOT_TODAY);
constexpr int32_t kErrNoBattle = Refusal(ResDef::TextDefine::ID_TIPS_SRV_NO_BATTLE);
constexpr size_t kOfferSize = 3;

// A tower battle under way: its role, the offer of its skill event, its paid re-rolls and the skills taken.
struct TowerBattle {
  uint64_t roleId = 0;
  uint32_t levelId = 0;
  uint32_t towerId = 0;
  std::vector<int32_t> offer;
  int32_t reRolls = 0;
  bool confirmed = false;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TowerBattle, roleId, levelId, towerId, offer, reRolls, confirmed)

std::mutex g_mutex;
std::map<uint64_t, TowerBattle> g_battles;  // by battle id, kept with its role

std::vector<const ResDef::ElementTeamBaseConfig*> Towers() {
  std::vector<const ResDef::ElementTeamBaseConfig*> rows;
  for (const auto& row : ClientTable<ResDef::ElementTeamBaseConfig>()) {
    if (std::none_of(rows.begin(), rows.end(), [&](const auto* r) { return r->TowerID == row.TowerID; }))
      rows.push_back(&row);
  }
  return rows;
}

const ResDef::ElementTeamBaseConfig* TodayTower() {
  const auto towers = Towers();
  if (towers.empty()) return nullptr;
  return towers[ElementModeDay(ElementModeNow()) % towers.size()];
}

const ResDef::ElementTeamBaseConfig* TowerOfLevel(uint32_t levelId) {
  const auto* level = FindRow<ResDef::LevelBaseConfig>([levelId](const auto& r) { return r.LevelID == levelId; });
  if (level == nullptr) return nullptr;
  const int32_t chapter = level->ChapterID;
  return FindRow<ResDef::ElementTeamBaseConfig>([chapter](const auto& r) { return r.ChapterID == chapter; });
}

// The floors of a tower level: one a wave.
uint32_t FloorsOf(uint32_t levelId) {
  uint32_t floors = 0;
  for (const auto& row : ClientTable<ResDef::LevelWaveConfig>()) floors += row.LevelID == levelId ? 1 : 0;
  return floors;
}

StoredElementTeam& Today(StoredRole& role) {
  StoredElementTeam& team = role.elementModes.elementTeam;
  if (MoveToLaterDay(team.day, ElementModeDay(ElementModeNow()))) {
    team.battles = 0;
    team.bought = 0;
    for (auto& [id, floors] : team.towers) floors.dailyMaxFloor = 0;
  }
  return team;
}

net::CSNotifyElementTeamData TeamPush(StoredRole role) {
  const StoredElementTeam& team = Today(role);
  const ResDef::ElementTeamBaseConfig* today = TodayTower();
  net::CSNotifyElementTeamData push{
      .TodayTowerID = today ? today->TowerID : 0, .BuyBattleNum = team.bought, .TodayBattleNum = team.battles};
  for (const auto* tower : Towers()) {
    auto found = team.towers.find(static_cast<uint32_t>(tower->TowerID));
    const StoredTowerFloors floors = found == team.towers.end() ? StoredTowerFloors{} : found->second;
    push.TowerList.push_back({.TowerID = static_cast<uint32_t>(tower->TowerID),
                              .MaxFloor = floors.maxFloor,
                              .DailyMaxFloor = floors.dailyMaxFloor});
  }
  return push;
}

// A new offer of distinct skills from the client's random-skill table that a battle can take at its start.
std::vector<int32_t> DrawOffer(uint64_t seed) {
  std::vector<int32_t> pool;
  for (const auto& row : ClientTable<BattleCore::RandomSkillConfig>()) {
    if (!OfferableAtStart(row.RandomSkillLibraryId)) continue;
    if (std::find(pool.begin(), pool.end(), row.RandomSkillLibraryId) == pool.end())
      pool.push_back(row.RandomSkillLibraryId);
  }
  std::mt19937_64 engine{seed};
  std::shuffle(pool.begin(), pool.end(), engine);
  if (pool.size() > kOfferSize) pool.resize(kOfferSize);
  return pool;
}

// The role's tower battle that a skill event names (the event's id is the low half of the battle's), or null.
// Called with the battles locked. An older battle of the role left unsettled answers for nothing of a newer one.
TowerBattle* BattleOfEvent(uint64_t roleId, uint32_t eventGid) {
  for (auto& [gid, battle] : g_battles) {
    if (battle.roleId == roleId && static_cast<uint32_t>(gid) == eventGid) return &battle;
  }
  return nullptr;
}

int32_t Price(int32_t count, int32_t& currencyType, int32_t& amount) {
  const auto* param = FindRow<ResDef::FuncParamConfig>(
      [](const auto& r) { return r.FuncID == static_cast<int32_t>(ResDef::FuncIdDef::XyRandSkillLadderPriceID); });
  const int32_t ladder = param ? static_cast<int32_t>(param->FuncVal) : 0;
  const ResDef::LadderPriceConfig* price = nullptr;
  for (const auto& row : ClientTable<ResDef::LadderPriceConfig>()) {
    if (row.PriceID != ladder || row.Num > count) continue;
    if (price == nullptr || row.Num > price->Num) price = &row;
  }
  if (price == nullptr) return kShortOfCurrency;
  currencyType = price->CurrencyType;
  amount = price->CurrencyNum;
  return 0;
}

void ReRand(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSElementTeamReRandSkillReq>();
  net::CSElementTeamReRandSkillRes res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  std::lock_guard lock(g_mutex);
  TowerBattle* battle = role && req ? BattleOfEvent(role->roleId, req->EventGID) : nullptr;
  int32_t type = 0;
  int32_t amount = 0;
  res.Result.Ret = !req || !battle || battle->confirmed ? kErrNoBattle : Price(battle->reRolls + 1, type, amount);
  if (res.Result.Ret == 0) res.Result = PayOrShort(*role, type, amount);
  if (res.Result.Ret != 0) return context.Reply(net::CSElementTeamReRandSkillRes{.Result = res.Result});
  ++battle->reRolls;
  battle->offer = DrawOffer(role->roleId * 31 + static_cast<uint64_t>(battle->reRolls));
  context.accounts.UpdateRole(context.connection.uin, *role);
  res.EventData = {.EventGID = req->EventGID, .SkillList = battle->offer};
  res.ReRandNum = battle->reRolls;
  context.Reply(std::move(res));
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
}

// The battle learns the offer's skills where the pick held it, after its first frame: the re-run learns them there
// too. A team's battle, which no pick holds, learns them from the relay's frames, where the member's client puts
// them, and its re-run takes only these from there. A confirm sent again (a team battle's countdown) answers the
// same skills.
void Confirm(GameContext& context) {
  net::CSElementTeamConfirmSkillRes res;
  std::lock_guard lock(g_mutex);
  TowerBattle* battle =
      BattleOfEvent(context.connection.roleId, Body<net::CSElementTeamConfirmSkillReq>(context).EventGID);
  if (battle == nullptr) {
    res.Result.Ret = kErrNoBattle;
    return context.Reply(std::move(res));
  }
  if (battle->offer.empty()) battle->offer = DrawOffer(context.connection.roleId);
  if (!battle->confirmed) {
    const std::vector<uint32_t> skills(battle->offer.begin(), battle->offer.end());
    battle->confirmed = MarkRunningBattle(context.accounts, battle->roleId, [&skills](ServerBattle& run) {
      run.startSkills = skills;
      if (run.coop) run.coop->TakeStartSkills(run.roleId, skills);
    });
  }
  res.Result.Ret = battle->confirmed ? 0 : kErrNoBattle;
  if (battle->confirmed) res.SkillList = battle->offer;
  context.Reply(std::move(res));
}

void Restart(GameContext& context) {
  net::CSElementTeamRestartRes res;
  std::lock_guard lock(g_mutex);
  if (BattleOfEvent(context.connection.roleId, Body<net::CSElementTeamRestartReq>(context).EventGID) == nullptr)
    res.Result.Ret = kErrNoBattle;
  context.Reply(res);
}

}  // namespace

bool IsElementTeamLevel(uint32_t levelId) { return TowerOfLevel(levelId) != nullptr; }

int32_t TowerStartRefusal(uint32_t levelId) {
  const ResDef::ElementTeamBaseConfig* tower = TowerOfLevel(levelId);
  if (tower == nullptr) return 0;
  const ResDef::ElementTeamBaseConfig* today = TodayTower();
  return today == nullptr || today->TowerID != tower->TowerID ? kErrNotToday : 0;
}

int32_t StartTowerBattle(GameContext& context, uint32_t levelId, uint64_t battleGid) {
  const ResDef::ElementTeamBaseConfig* tower = TowerOfLevel(levelId);
  if (tower == nullptr) return 0;
  if (const int32_t refused = TowerStartRefusal(levelId)) return refused;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) return kResultNoRole;
  ++Today(*role).battles;
  context.accounts.UpdateRole(context.connection.uin, *role);
  // The battle's skill event is offered as it is entered, unasked, as the answer record of a re-roll not made.
  net::CSElementTeamReRandSkillRes offer;
  {
    std::lock_guard lock(g_mutex);
    // The new battle replaces the role's earlier one, whose offer no report settles any more.
    std::erase_if(g_battles, [&](const auto& entry) { return entry.second.roleId == role->roleId; });
    TowerBattle& battle = g_battles[battleGid];
    battle = {.roleId = role->roleId,
              .levelId = levelId,
              .towerId = static_cast<uint32_t>(tower->TowerID),
              .offer = DrawOffer(role->roleId)};
    offer.EventData = {.EventGID = static_cast<uint32_t>(battleGid), .SkillList = battle.offer};
  }
  context.Push(TeamPush(*role));
  context.Push(std::move(offer));
  return 0;
}

void GiveBackTowerBattle(StoredRole& role, uint32_t day) {
  StoredElementTeam& team = role.elementModes.elementTeam;
  if (team.day == day && team.battles > 0) --team.battles;
}

// A won battle climbed every floor of its level; a lost one none.
void SettleTowerBattle(GameContext& context, StoredRole& role, const ServerBattle& battle, bool win) {
  TowerBattle tower;
  {
    std::lock_guard lock(g_mutex);
    auto found = g_battles.find(battle.battleGid);
    if (found == g_battles.end()) return;
    tower = found->second;
    g_battles.erase(found);
  }
  const uint32_t floors = win ? FloorsOf(tower.levelId) : 0;
  StoredTowerFloors& best = Today(role).towers[tower.towerId];
  best.maxFloor = std::max(best.maxFloor, floors);
  best.dailyMaxFloor = std::max(best.dailyMaxFloor, floors);
  context.Push(TeamPush(role));
}

void AddElementTeamHandlers(GameService& service) {
  service.KeepRoleState(KeepByBattle("elementTowerBattles", g_mutex, g_battles));
  service.Handle(net::CSElementTeamReRandSkillReq::kCmd, ReRand);
  service.Handle(net::CSElementTeamConfirmSkillReq::kCmd, Confirm);
  service.Handle(net::CSElementTeamRestartReq::kCmd, Restart);
}

void PushElementTeamAtLogin(GameContext& context, const StoredRole& role) { context.Push(TeamPush(role)); }

}  // namespace devserver

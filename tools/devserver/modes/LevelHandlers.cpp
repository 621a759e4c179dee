// The level flow: a level runs on the client and its finish report is re-run here before it is paid.

#include "devserver/modes/LevelHandlers.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "FixedMath/FP.h"
#include "GameProto/net/EndlessWave.h"
#include "GameProto/net/Level.h"
#include "GameProto/res/Attr.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/TextDefine.h"
#include "GameProto/res/XianDao.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/FeatureOpening.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptBattle.h"
#include "devserver/frame/KeptState.h"
#include "devserver/frame/LivePlayers.h"
#include "devserver/martial/WuGuanHandlers.h"
#include "devserver/modes/ElementModes.h"
#include "devserver/modes/GodTreeHandlers.h"
#include "devserver/modes/GrottoHandlers.h"
#include "devserver/modes/HellHandlers.h"
#include "devserver/modes/PveModes.h"
#include "devserver/modes/TeamModes.h"
#include "devserver/rules/GrowthRules.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"
#include "devserver/rules/StageProgress.h"

namespace devserver {

namespace {

constexpr int32_t kErrNoRole = 2;
constexpr int32_t kErrNoLevel = 4101;
constexpr int32_t kErrNoBattle = 4102;
// A report that the re-run does not bear out, or one still being checked.
constexpr int32_t kErrBattleCheck = static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_SRV_BATTLE_CHECK_FAILED);
// Every handler's answer to a change its store could not keep, or to a request it failed on, is a text's id,
// which the client shows.
static_assert(kResultNotKept == static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_SRV_CHANGE_NOT_KEPT));
static_assert(kResultFailed == static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_SRV_REQUEST_FAILED));
constexpr int32_t kErrGifLocked = 4104;
constexpr int32_t kErrNoReRollLeft = static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_SRV_NO_RERAND_LEFT);
constexpr int32_t kErrStageLocked =
    static_cast<int32_t>(ResDef::TextDefine::LabelId21180031);  // an earlier stage first
constexpr int32_t kSampleMoveSpeed = 4;
constexpr uint32_t kSampleWeapon = 5001;
constexpr int32_t kWinGold = 100;
constexpr int32_t kFinishGold = 10;

// A report that waits for its battle's check: the connection it came on and the echo its answer carries.
struct WaitingReport {
  std::shared_ptr<GameConnection> connection;
  uint32_t echo = 0;
};

// A battle the server started, and what became of it.
struct LevelRun {
  ServerBattle battle;
  uint64_t world = 0;  // the serial of the world's account store: one process may run several worlds
  int32_t reRandNum = 0;
  int32_t reliveNum = 0;
  bool checking = false;                      // its report is being re-run on the worker
  std::vector<WaitingReport> waiting;         // the report and its resends, answered when the check is done
  std::optional<net::CSFinLevelRes> settled;  // the answer, paid or refused, given again to a resent report
  net::CSNotifyEnterLevel enter;              // the push that started it, for a client that enters it again
};

std::mutex g_runsMutex;
// Never destroyed: a co-op battle's re-run may hold a kernel battle, which must not be torn down at exit after
// the kernel's tables that it reads.
std::map<uint64_t, LevelRun>& g_runs = *new std::map<uint64_t, LevelRun>;
std::atomic<uint64_t> g_nextGid{static_cast<uint64_t>(std::time(nullptr)) << 20};

int32_t NewSeed() {
  static std::mutex mutex;
  static std::mt19937 engine{std::random_device{}()};
  std::lock_guard lock(mutex);
  return static_cast<int32_t>(engine() & 0x7FFFFFFF);
}

std::optional<uint8_t> LevelTypeOf(uint32_t levelId) {
  EnsureBattleTables();  // a server on its own has no kernel host until it serves one
  const BattleCore::LevelBaseConfig* row = BattleCore::LevelCfgMgr::Instance().GetLevelBaseCfg(levelId);
  if (!row) return std::nullopt;
  return row->LogicType == 0 ? uint8_t{1} : row->LogicType;
}

// The role's MP pool: the client's default attributes, none without that table.
int32_t DefaultMaxMp() {
  const std::vector<ResDef::DefaultAttConfig>& rows = ClientTable<ResDef::DefaultAttConfig>();
  return rows.empty() ? 0 : rows.front().MaxMP;
}

// An attribute's whole part, as the battle takes it.
int32_t WholeAttr(const std::map<int32_t, double>& attributes, int32_t attrId) {
  const auto found = attributes.find(attrId);
  return found == attributes.end() ? 0 : static_cast<int32_t>(found->second);
}

// The role as it enters the battle: the sample build, sized for the client's screen.
net::CSActorBattleData PlayerOf(const StoredRole& role) {
  net::CSActorBattleData data;
  auto& base = data.PlayerData.BaseData;
  base.RoleID = role.roleId;
  base.RoleName = role.name;
  base.BodyType = static_cast<uint8_t>(role.bodyType);
  // The hero wears in battle what every window draws on it. The weapon stays the battle's sample sword: the
  // battle's own equipment table knows only its sample weapons, whose skills the fight and its re-run play.
  const WornLook look = WornLookOf(role);
  base.ClothID = look.cloth;
  base.WingData.WingID = look.wing;
  base.WeaponID = kSampleWeapon;
  base.PlayerLevel = static_cast<int32_t>(role.level);
  base.WorldID = role.worldId;
  SetWornHead(base, role);
  base.ScreenData.Width = role.screenWidth;
  base.ScreenData.Height = role.screenHeight;
  auto& attr = data.PlayerData.AttrData;
  // The attributes that make the fight value are the ones the role fights with.
  const std::map<int32_t, double> attributes = RoleAttributes(role);
  attr.MaxHP = WholeAttr(attributes, kRoleHealthAttr);
  attr.Damage = BattleCore::FP(WholeAttr(attributes, kRoleDamageAttr)).RawValue();
  attr.MoveSpeed = BattleCore::FP(kSampleMoveSpeed).RawValue();
  attr.MaxMP = BattleCore::FP(DefaultMaxMp()).RawValue();
  data.PlayerData.ActorRunData.Hp = attr.MaxHP;  // every battle starts at full health
  // The two equipped moves of the battle HUD's skill buttons, left and right.
  base.ZhaoShiSkillList = {{.ZhaoShiID = 1, .Level = 1, .Pos = 1, .SkillID = 4511},
                           {.ZhaoShiID = 2, .Level = 1, .Pos = 2, .SkillID = 4512}};
  base.PetData = PetBattleEntries(role);
  data.ActorLevel = 1;
  base.ShenJiData = BattleShenJi(role);  // what the summon button's orders spawn, in the client and the re-run
  return data;
}

std::optional<StoredRole> RoleOf(GameContext& context) {
  if (context.connection.roleId == 0) return std::nullopt;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role || role->roleId != context.connection.roleId) return std::nullopt;
  return role;
}

// A role plays one battle of its own at a time, as its kept state holds one: a new battle replaces those it started
// before, running (no report settles them any more, nor does a restart keep them) or settled (kept for a resent
// report). One whose report is being checked stays for its check to answer. Called with the runs locked.
void DropEarlierSoloRuns(uint64_t world, uint64_t roleId) {
  std::erase_if(g_runs, [&](const auto& entry) {
    const LevelRun& run = entry.second;
    return run.world == world && run.battle.roleId == roleId && !run.battle.coop && !run.checking;
  });
}

// Fills the enter push of a battle that passed its checks, keeps the run and sends the push.
void EnterLevel(GameContext& context, const StoredRole& role, LevelRun run, net::CSNotifyEnterLevel push,
                int32_t levelId, int32_t difficulty) {
  if (push.HasWuJing) run.battle.wuJing = push.WuJingData;
  if (push.HasWorldBoss) run.battle.worldBoss = push.WorldBossData;
  if (push.HasWuGuan) run.battle.wuGuan = push.WuGuanData;
  if (push.HasMysticalGrotto) run.battle.mysticalGrotto = push.MysticalGrottoData;
  run.battle.difficulty = difficulty;
  push.LevelID = levelId;
  push.LevelDiffcult = difficulty;
  push.BattleGID = run.battle.battleGid;
  push.RandSeed = run.battle.seed;
  push.PlayerData.push_back(PlayerOf(role));
  run.battle.shenJi = push.PlayerData.back().PlayerData.BaseData.ShenJiData;
  if (push.HasGodTree) {
    run.battle.godTree = push.GodTreeData;
    run.battle.godTreePlayer = GodTreePlayerOf(role);
    push.PlayerData.back().PlayerData.GodTreePlayerData = run.battle.godTreePlayer;
  }
  push.BattleStatus = static_cast<int32_t>(net::BattleStatus::BATTLE_STATUS_START_LEVEL);
  push.StartTime = Now();
  run.enter = push;
  run.world = context.accounts.Serial();
  {
    std::lock_guard lock(g_runsMutex);
    DropEarlierSoloRuns(run.world, role.roleId);
    g_runs[run.battle.battleGid] = run;
  }
  context.Push(std::move(push));
}

LevelRun NewRun(const StoredRole& role, uint32_t levelId, uint8_t type) {
  LevelRun run;
  run.battle = {
      .battleGid = ++g_nextGid, .levelId = levelId, .seed = NewSeed(), .levelType = type, .roleId = role.roleId};
  return run;
}

// Takes the stage's stamina from the stored role, which the modes' starts may have changed meanwhile, counts it
// into the season pass, and pushes the role so that the home screen shows what is left.
void ChargeStamina(GameContext& context, uint32_t stamina) {
  auto role = RoleOf(context);
  if (!role) return;
  const uint32_t spent = std::min(role->stamina, stamina);
  role->stamina -= spent;
  const bool passMoved = CountPassStamina(*role, spent);
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  if (passMoved) PushPass(context, *role);
}

void StartLevel(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSStartLevelReq>();
  net::CSStartLevelRes res;
  auto role = RoleOf(context);
  std::optional<uint8_t> type = req ? LevelTypeOf(static_cast<uint32_t>(req->LevelID)) : std::nullopt;
  res.LevelID = req ? req->LevelID : 0;
  const uint32_t levelId = req ? static_cast<uint32_t>(req->LevelID) : 0;
  // A tower of the element team, the cellar's boss or a god-tree level is no stage of the road: its own mode decides.
  const bool reached = role && (StageReached(*role, levelId) || IsElementTeamLevel(levelId) ||
                                IsCellarBossLevel(levelId) || IsGodTreeLevel(levelId));
  const uint32_t stamina = StageStaminaCost(levelId);
  res.Result.Ret = !role                     ? kErrNoRole
                   : !type                   ? kErrNoLevel
                   : !reached                ? kErrStageLocked
                   : role->stamina < stamina ? kErrNoStamina
                                             : 0;
  LevelRun run;
  net::CSNotifyEnterLevel push;
  if (res.Result.Ret == 0) {
    run = NewRun(*role, levelId, *type);
    push.BattleGID = run.battle.battleGid;
    res.Result.Ret = CheckTeamModeStart(*role, levelId);
    if (res.Result.Ret == 0) res.Result.Ret = StartModeBattle(context, levelId, push);  // a mode's fights are counted
    if (res.Result.Ret == 0) res.Result.Ret = StartWuGuanBattle(context, levelId, push);
    if (res.Result.Ret == 0) res.Result.Ret = StartGrottoBattle(context, levelId, push);
    if (res.Result.Ret == 0) res.Result.Ret = StartGodTreeBattle(context, levelId, req->LevelDiffclut, push);
  }
  if (res.Result.Ret == 0) res.Result.Ret = StartElementModeBattle(context, levelId, run.battle.battleGid);
  if (res.Result.Ret == 0 && stamina > 0) ChargeStamina(context, stamina);
  context.Reply(res);
  if (res.Result.Ret != 0) return;
  const uint64_t battleGid = run.battle.battleGid;
  EnterLevel(context, *role, std::move(run), std::move(push), req->LevelID, req->LevelDiffclut);
  OfferHellSkills(context, battleGid, levelId);
}

// The running battle of the world's role, or null; called with the runs locked.
LevelRun* RunningOf(const AccountStore& world, uint64_t roleId) {
  LevelRun* found = nullptr;
  for (auto& [gid, run] : g_runs) {
    if (run.world == world.Serial() && run.battle.roleId == roleId && !run.settled) found = &run;
  }
  return found;
}

// The running battle of the connection's role, or null.
LevelRun* RunningOf(const GameContext& context) { return RunningOf(context.accounts, context.connection.roleId); }

// ---- In-battle side requests: the re-roll of a level-up offer, as the client's offer window counts and prices it:
// the battle allows the role's re-roll privilege and its level's re-rolls, and each costs one re-roll item while the
// role holds one, else the price the window shows, the price ladder's first step. The count is the battle's, kept
// with it.

int32_t SkillOfferParam(ResDef::FuncIdDef id) {
  const auto* row =
      FindRow<ResDef::FuncParamConfig>([id](const auto& r) { return r.FuncID == static_cast<int32_t>(id); });
  return row ? static_cast<int32_t>(row->FuncVal) : 0;
}

// The re-roll privilege's whole part while the season pass's token is held, as the client reads the privilege.
int32_t ReRollPrivilege(const StoredRole& role) {
  if (!HoldsXiaKeLing(role)) return 0;
  const auto* row = FindRow<ResDef::XiaKeXingPrivilegeConfig>(
      [](const auto& r) { return r.Type == static_cast<uint8_t>(ResDef::PrivilegeType::PRIVILEGE_SKILL_RERAND); });
  if (row == nullptr) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>(std::max(0.0f, row->Param) * 10000.0f + 0.5f) / 10000);
}

int32_t ReRollsAllowed(const StoredRole& role, uint32_t levelId) {
  const auto* level = FindRow<ResDef::LevelBaseConfig>([levelId](const auto& row) { return row.LevelID == levelId; });
  return ReRollPrivilege(role) + (level ? std::max(level->MaxRerandSkillCount, 0) : 0);
}

// Pays the battle's next re-roll from the role.
net::ProtoResult PayReRoll(StoredRole& role) {
  const auto item = static_cast<uint32_t>(SkillOfferParam(ResDef::FuncIdDef::RerandomSkillCostItemID));
  if (item != 0 && TakeItems(role, item, 1)) return {};
  return PayLadderStep(role, LadderPrice(SkillOfferParam(ResDef::FuncIdDef::RerandomSkillLadderPriceID), 1));
}

// The running battle's re-roll count and level, or none.
std::optional<std::pair<int32_t, uint32_t>> ReRollsOfRun(const GameContext& context) {
  std::lock_guard lock(g_runsMutex);
  const LevelRun* run = RunningOf(context);
  if (run == nullptr) return std::nullopt;
  return std::pair{run->reRandNum, run->battle.levelId};
}

// Moves the running battle's re-roll count from `from` by `step`; false when that battle no longer runs at that
// count.
bool MoveReRolls(const GameContext& context, int32_t from, int32_t step) {
  std::lock_guard lock(g_runsMutex);
  LevelRun* run = RunningOf(context);
  if (run == nullptr || run->reRandNum != from) return false;
  run->reRandNum += step;
  return true;
}

std::mutex g_reRollMutex;  // one re-roll at a time, from its check to its count

// The count comes back with a refusal too, as the battle has it.
net::ProtoResult ReRoll(GameContext& context, int32_t& count) {
  std::lock_guard lock(g_reRollMutex);
  auto role = RoleOf(context);
  if (!role) return {kErrNoRole};
  const auto rolls = ReRollsOfRun(context);
  if (!rolls) return {kErrNoBattle};
  count = rolls->first;
  if (count >= ReRollsAllowed(*role, rolls->second)) return {kErrNoReRollLeft};
  net::ProtoResult paid = PayReRoll(*role);
  if (paid.Ret != 0) return paid;
  if (!MoveReRolls(context, count, 1)) return {kErrNoBattle};
  if (!context.accounts.UpdateRole(context.connection.uin, *role)) {
    MoveReRolls(context, count + 1, -1);
    return {kResultNotKept};
  }
  count += 1;
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  return {};
}

void ReRandSkill(GameContext& context) {
  net::CSReRandLearnedSkillRes res;
  res.Result = ReRoll(context, res.ReRandNum);
  context.Reply(std::move(res));
}

// ---- In-battle side requests: expressions

// A battle expression is shown over its sender's character; the sender is the only player of a dev-server battle.
void SendGif(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSLevelSendGifReq>();
  net::CSLevelSendGifRes res;
  {
    std::lock_guard lock(g_runsMutex);
    res.Result.Ret = !req ? kErrNoRole : !RunningOf(context) ? kErrNoBattle : 0;
  }
  const auto role = RoleOf(context);
  if (res.Result.Ret == 0 && (!role || !IsExpressionOpen(*role, req->GifID))) res.Result.Ret = kErrGifLocked;
  context.Reply(res);
  if (res.Result.Ret == 0)
    context.Push(net::CSLevelNotifyGif{.GifID = req->GifID, .RoleID = context.connection.roleId});
}

// ---- In-battle side requests: the player's figures, which the server leaves to the re-run, so the report is only
// answered, for a running battle.

void ReportLevelRunData(GameContext& context) {
  net::CSReportLevelRunDataRes res;
  {
    std::lock_guard lock(g_runsMutex);
    if (!RunningOf(context)) res.Result.Ret = kErrNoBattle;
  }
  context.Reply(res);
}

// The other players of a co-op battle. A teammate who gives the battle up has left it, and each of them still online
// is told so (4275), which takes his hero out of the battle on their screens. One whose game closed has not: he may
// come back into it, or give it up when he logs in again.
std::vector<uint64_t> TeammatesOf(const GameContext& context, const LevelRun& run) {
  std::vector<uint64_t> ids;
  for (const net::CSActorBattleData& player : run.enter.PlayerData) {
    const uint64_t id = player.PlayerData.BaseData.RoleID;
    if (id != context.connection.roleId) ids.push_back(id);
  }
  return ids;
}

void TellOfLeave(const GameContext& context, const std::vector<uint64_t>& teammates) {
  for (uint64_t id : teammates) {
    if (GameConnection* live = LiveRole(context, id))
      PushTo(*live, net::CSNotifyTeammateFinLevel{.QuitRoleID = context.connection.roleId});
  }
}

// ---- Levels left unfinished: the role's running battle, which a client that came back asks about (4180, answered
// by the push 4124 when there is one), goes on with (4147), enters again (4182) or gives up (4256).

void QueryUnfinishedLevel(GameContext& context) {
  std::optional<net::CSNotifyUnFinishLevelData> unfinished;
  {
    std::lock_guard lock(g_runsMutex);
    if (const LevelRun* run = RunningOf(context)) {
      unfinished = net::CSNotifyUnFinishLevelData{.LevelID = static_cast<int32_t>(run->battle.levelId)};
    }
  }
  if (unfinished) context.Push(*unfinished);
}

// The role's running battle of one player, unless its report is being checked (the check settles it); called with
// the runs locked.
const LevelRun* UnfinishedSoloRunOf(const GameContext& context) {
  const LevelRun* run = RunningOf(context);
  return run != nullptr && !run->battle.coop && !run->checking ? run : nullptr;
}

// Going on with the battle needs nothing of the server: its run goes on as it was, and the client waits for no
// answer.
void ContinueLevel(GameContext&) {}

void ForceEnterLevel(GameContext& context) {
  std::optional<net::CSNotifyEnterLevel> enter;
  {
    std::lock_guard lock(g_runsMutex);
    if (const LevelRun* run = RunningOf(context)) enter = run->enter;
  }
  if (enter) context.Push(*enter);
}

// A battle that its player left: what is left to tell once it is gone.
struct LeftBattle {
  std::vector<uint64_t> teammates;
  std::shared_ptr<CoopBattle> coop;
};

// The battle ends unpaid, as one given up; called with the runs locked.
LeftBattle EndUnpaid(const GameContext& context, const LevelRun& run) {
  LeftBattle left{.teammates = TeammatesOf(context, run), .coop = run.battle.coop};
  g_runs.erase(run.battle.battleGid);
  return left;
}

// A member who left a co-op battle is done with it, as one whose report was answered, and the others still in it
// are told. The relay learns of the leave first: it takes the others' commands that end his hero only from then on.
void TellOfLeft(const GameContext& context, const LeftBattle& left) {
  if (left.coop) left.coop->MemberDone(context.connection.roleId);
  TellOfLeave(context, left.teammates);
}

// A battle given up ends unpaid; one whose report is being checked is settled by the check instead. A member who
// gives up a co-op battle is done with it, as one whose report was answered.
void RefuseReconnectLevel(GameContext& context) {
  const int32_t levelId = Body<net::CSRefuseReconnectLevelReq>(context).LevelID;
  net::CSRefuseReconnectLevelRes res{.LevelID = levelId};
  LeftBattle left;
  {
    std::lock_guard lock(g_runsMutex);
    const LevelRun* run = RunningOf(context);
    if (run == nullptr || static_cast<int64_t>(run->battle.levelId) != levelId) {
      res.Result.Ret = kErrNoBattle;
    } else if (run->checking) {
      res.Result.Ret = kErrBattleCheck;
    } else {
      left = EndUnpaid(context, *run);
    }
  }
  context.Reply(res);
  if (res.Result.Ret == 0) {
    context.connection.Service().Log("game: role " + std::to_string(context.connection.roleId) + " gave up level " +
                                     std::to_string(levelId) + ", unpaid");
  }
  TellOfLeft(context, left);
}

// Whether the battle was played to its end: the report says so (the time ran out, or every monster fell), and
// the re-run did not end it otherwise. A battle the player left, or lost with the hero, was not.
bool PlayedOut(const net::CSFinLevelReq& req, const RerunResult& rerun) {
  return req.IsFin != 0 && (!rerun.ended || rerun.playedOut);
}

// What the verified battle gives: the gold it gathered, and a sum for playing it to its end, larger for a win. A
// battle left or lost keeps only the gold gathered, as its leave question says.
int32_t GoldOf(const net::CSBattlePlayerRunData& own, const net::CSFinLevelReq& req, const RerunResult& rerun) {
  int32_t gold = rerun.win ? kWinGold : PlayedOut(req, rerun) ? kFinishGold : 0;
  for (const auto& item : own.BootyAwardList.AwardItem) {
    if (item.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD)) gold += item.AwardItemCnt;
  }
  return gold;
}

float TeachParam(ResDef::FuncIdDef id) {
  const auto* row =
      FindRow<ResDef::FuncParamConfig>([id](const auto& r) { return r.FuncID == static_cast<int32_t>(id); });
  return row != nullptr ? row->FuncVal : 0;
}

// Whether a teammate of the battle, a role of this world, fights at most 1 / (difference + 1) of the role's value,
// as the invitation row that offers the teaching reward measures it.
bool TeachesInBattle(const GameContext& context, const StoredRole& role, const net::CSNotifyEnterLevel& enter) {
  const double fight = RoleFight(role);
  const double ratio = TeachParam(ResDef::FuncIdDef::LeadStudentFightValDiff) + 1.0;
  return std::ranges::any_of(enter.PlayerData, [&](const net::CSActorBattleData& player) {
    const uint64_t id = player.PlayerData.BaseData.RoleID;
    const std::optional<WorldRole> mate = id == role.roleId ? std::nullopt : OtherWorldRole(context, id);
    const uint32_t mateFight = mate ? RoleFight(mate->role) : 0;
    return mateFight != 0 && fight / mateFight >= ratio;
  });
}

// The kills that the report counts for one player of the battle; 0 for a player it does not name.
int32_t KillsOf(const net::CSFinLevelReq& req, uint64_t roleId) {
  for (const auto& player : req.ClientData.PlayerRunCheckData.PlayerRunData) {
    if (player.RoleID == roleId) return static_cast<int32_t>(player.KillMonsterNum);
  }
  return 0;
}

// A row for every player the battle started with, so that a co-op result lists the whole team: the reporting
// role's own first, from its stored role, then its teammates in the start's order.
std::vector<net::CSFinLevelStatDataEntry> PlayerRows(const net::CSNotifyEnterLevel& enter,
                                                     const net::CSFinLevelReq& req, const StoredRole& role) {
  std::vector<net::CSFinLevelStatDataEntry> rows;
  for (const net::CSActorBattleData& player : enter.PlayerData) {
    const auto& base = player.PlayerData.BaseData;
    if (base.RoleID == role.roleId) continue;
    rows.push_back({.RoleID = base.RoleID,
                    .RoleName = base.RoleName,
                    .BodyType = base.BodyType,
                    .Head = base.Head,
                    .HeadSex = base.HeadSex,
                    .HeadURL = base.HeadURL,
                    .HeadFrame = base.HeadFrame,
                    .WorldID = base.WorldID,
                    .KillMonsterNum = KillsOf(req, base.RoleID)});
  }
  net::CSFinLevelStatDataEntry own{.RoleID = role.roleId,
                                   .RoleName = role.name,
                                   .BodyType = static_cast<uint8_t>(role.bodyType),
                                   .WorldID = role.worldId,
                                   .KillMonsterNum = KillsOf(req, role.roleId)};
  SetWornHead(own, role);
  rows.insert(rows.begin(), std::move(own));
  return rows;
}

net::CSFinLevelRes Refusal(int32_t ret, uint32_t levelId) {
  net::CSFinLevelRes res;
  res.LevelID = levelId;
  res.Result.Ret = ret;
  return res;
}

net::CSFinLevelRes PayOnce(GameContext& context, LevelRun& run, const net::CSFinLevelReq& req,
                           const RerunResult& rerun) {
  const bool win = rerun.win;
  net::CSFinLevelRes res;
  res.LevelID = run.battle.levelId;
  res.IsWin = win ? 1 : 0;
  res.BattleDurationTime = req.ClientData.LastTime;
  const net::CSBattlePlayerRunData* own = nullptr;
  for (const auto& player : req.ClientData.PlayerRunCheckData.PlayerRunData) {
    if (player.RoleID == run.battle.roleId) own = &player;
  }
  auto role = RoleOf(context);
  if (!own || !role) {
    res.Result.Ret = kErrNoRole;
    return res;
  }
  const int32_t earned = GoldOf(*own, req, rerun);
  const int32_t gold = earned + (win && run.battle.coop ? TeachingGold(context, *role, run.enter, earned) : 0);
  const std::vector<uint32_t> openBefore = OpenFeatures(*role, Now());
  role->gold += static_cast<uint32_t>(gold);
  // Only a win moves the road on and pays experience; a lost stage stays as it was.
  const uint32_t exp = win ? WinStage(*role, run.battle.levelId) : 0;
  const net::CSBootyAwardList chapterAwards =
      win ? PayChapterClear(*role, run.battle.levelId) : net::CSBootyAwardList{};
  const std::optional<uint32_t> dropped = DropFirstWeapon(*role, run.battle.levelId, win);
  SettleModeBattle(context, *role, run.battle, *own, res);
  SettleElementModeBattle(context, *role, run.battle, rerun.win, res);
  SettleTeamModeBattle(context, *role, run.battle, win);
  // The ladder stays locked until the role is kept, so that no other battle moves its place meanwhile.
  const std::unique_lock<std::mutex> ladder = SettleWuGuanBattle(context, *role, run.battle, win, res);
  if (run.battle.mysticalGrotto) SettleGrottoBattle(context, *role, win);
  if (run.battle.godTree) {
    const auto built = rerun.machinesBuilt.find(run.battle.roleId);
    SettleGodTreeBattle(context, *role, run.battle, own->KillMonsterNum,
                        built == rerun.machinesBuilt.end() ? 0 : built->second, win, res);
  }
  // Not kept, the battle is not settled: a resent report pays it once the store writes again.
  if (!context.accounts.UpdateRole(context.connection.uin, *role)) return Refusal(kResultNotKept, run.battle.levelId);
  // The push comes before the answer, so that the result window finds the experience from before the battle
  // among the player's last values and adds the award below to it.
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  PushOpenedFeatures(context, openBefore, *role);  // a level or a stage may have opened functions
  if (win) {
    PushUnlockedSkillSets(context, *role);
    PushAchievementProgress(context, *role);
    PushGuideTaskProgress(context, *role);
  }
  // The battle's gold joins the gold a mode's settlement listed (the cellar guardian's), one icon a kind.
  if (gold > 0) {
    AddAwards(res.BootyList,
              {.AwardItem = {{.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD),
                              .AwardItemCnt = gold}}});
  }
  if (exp > 0) {
    res.BootyList.AwardItem.push_back({.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP),
                                       .AwardItemCnt = static_cast<int32_t>(exp)});
  }
  AddAwards(res.BootyList, chapterAwards);
  if (dropped) {
    res.BootyList.AwardItem.push_back({.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EQUIP),
                                       .AwardItemID = static_cast<int32_t>(*dropped),
                                       .AwardItemCnt = 1});
  }
  res.PlayerStatDataList = PlayerRows(run.enter, req, *role);
  return res;
}

// The battle a report names, when it is the connection's role's; called with the runs locked.
LevelRun* RunOfReport(const GameContext& context, const net::CSFinLevelReq* req) {
  auto found = req ? g_runs.find(req->BattleGID) : g_runs.end();
  if (found == g_runs.end() || found->second.world != context.accounts.Serial() ||
      found->second.battle.roleId != context.connection.roleId)
    return nullptr;
  return &found->second;
}

// The answer to a re-run report: a matching battle is paid once, and a resend re-run meanwhile gets the answer
// already given. A refused battle ends unpaid, as one given up: no battle is left running to come back to, and a
// member of a co-op battle is done with it, so that its team ends as after a paid one. Called with the runs locked.
net::CSFinLevelRes SettleChecked(GameContext& context, LevelRun& run, const net::CSFinLevelReq& req,
                                 const RerunResult& rerun) {
  if (run.settled) return *run.settled;
  if (rerun.code != net::CSBattleCheckResult::CS_BATTLE_CHECK_OK) {
    context.connection.Service().Log("game: battle " + std::to_string(run.battle.battleGid) +
                                     " refused: " + rerun.message);
    run.settled = Refusal(kErrBattleCheck, run.battle.levelId);
    if (run.battle.coop) run.battle.coop->MemberDone(run.battle.roleId);
    return *run.settled;
  }
  net::CSFinLevelRes paid = PayOnce(context, run, req, rerun);
  if (paid.Result.Ret != 0) return paid;
  run.settled = paid;
  // Not kept, the battle is not settled: a resent report pays it once the store writes again.
  WhenNotKept([gid = req.BattleGID] {
    std::lock_guard lock(g_runsMutex);
    if (auto found = g_runs.find(gid); found != g_runs.end()) found->second.settled.reset();
  });
  // Settled, a member of a co-op battle is done with its relay room.
  if (run.battle.coop) run.battle.coop->MemberDone(run.battle.roleId);
  return paid;
}

// The reports whose connection no longer plays the battle's role (it logged out, and another role may have logged in
// there since) are taken out of `waiting` and refused as sent without their role: settled through such a connection,
// the battle would pay the role that plays there now. The battle waits for its own role's report.
void RefuseReportsOfRoleGone(std::vector<WaitingReport>& waiting, uint64_t roleId, uint32_t levelId) {
  for (const WaitingReport& report : waiting) {
    if (report.connection->roleId == roleId) continue;
    report.connection->Send(MakePackage(Refusal(kResultRoleNotLoggedIn, levelId), report.echo));
  }
  std::erase_if(waiting, [roleId](const WaitingReport& report) { return report.connection->roleId != roleId; });
}

// The check of a battle is done: it is settled through the latest report's connection, and every report that
// waited for it gets the answer.
void FinishCheck(AccountStore& accounts, const net::CSFinLevelReq& req, const RerunResult& rerun) {
  std::unique_lock lock(g_runsMutex);
  auto found = g_runs.find(req.BattleGID);
  if (found == g_runs.end()) return;  // put back meanwhile with a change that was not kept: no battle to settle
  LevelRun& run = found->second;
  std::vector<WaitingReport> waiting;
  waiting.swap(run.waiting);
  run.checking = false;
  RefuseReportsOfRoleGone(waiting, run.battle.roleId, run.battle.levelId);
  if (waiting.empty()) return;
  const net::CSPkg none;  // settling only pushes; the answers below carry each report's echo
  GameContext context{*waiting.back().connection, accounts, none};
  const net::CSFinLevelRes answer = SettleChecked(context, run, req, rerun);
  const uint32_t levelId = run.battle.levelId;
  lock.unlock();  // the kept states read the runs
  for (const WaitingReport& report : waiting) report.connection->Send(MakePackage(answer, report.echo));
  // The battle's pay and what it moved of the role's kept states, its own settled answer among them, are kept
  // whole; refused, every report hears so.
  context.connection.Service().SaveRoleStates(context.connection);
  WhenNotKept([waiting, refusal = Refusal(kResultNotKept, levelId)] {
    for (const WaitingReport& report : waiting) report.connection->Send(MakePackage(refusal, report.echo));
  });
}

// A finish report is re-run on the service's worker, so that the connection goes on answering heartbeats while
// it takes; a resend that comes meanwhile waits for the same check, and one after it gets the same answer.
void FinLevel(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSFinLevelReq>();
  std::lock_guard lock(g_runsMutex);
  LevelRun* run = RunOfReport(context, req);
  if (!run) return context.Reply(Refusal(kErrNoBattle, 0));
  if (run->settled) return context.Reply(*run->settled);
  run->waiting.push_back({context.connection.shared_from_this(), context.request.Head.Echo});
  if (run->checking) return;
  run->checking = true;
  auto report = std::make_shared<const net::CSFinLevelReq>(*req);
  auto rerun = std::make_shared<RerunResult>();
  const ServerBattle battle = run->battle;
  AccountStore* accounts = &context.accounts;
  context.connection.Service().Offload(
      [report, rerun, battle] {
        const auto& data = report->ClientData;
        *rerun = RerunBattle(battle, data.StartParam, data.InputData, data.PlayerRunCheckData);
      },
      [accounts, report, rerun] { FinishCheck(*accounts, *report, *rerun); });
}

// ---- The battle of one player kept with its role: what a server started since needs to settle its report

// The role's last battle of one player in the world, running or settled, or null; called with the runs locked.
const LevelRun* LastSoloRunOf(uint64_t world, uint64_t roleId) {
  const LevelRun* last = nullptr;
  for (const auto& [gid, run] : g_runs) {
    if (run.world == world && run.battle.roleId == roleId && !run.battle.coop) last = &run;
  }
  return last;
}

// The role's battle of one player in the world as it is kept, or none.
std::optional<KeptBattle> HeldBattleOf(uint64_t world, uint64_t roleId) {
  std::lock_guard lock(g_runsMutex);
  const LevelRun* run = LastSoloRunOf(world, roleId);
  if (run == nullptr) return std::nullopt;
  return KeptBattle{.battle = run->battle,
                    .reRandNum = run->reRandNum,
                    .reliveNum = run->reliveNum,
                    .enter = run->enter,
                    .settled = run->settled};
}

std::optional<std::string> SaveBattleOf(uint64_t world, uint64_t roleId) {
  return KeptBattleText(HeldBattleOf(world, roleId));
}

// The kept battle, or none, replaces the role's battles of one player in the world; answers why it cannot.
std::string PutBattleOf(uint64_t world, uint64_t roleId, const std::optional<KeptBattle>& kept) {
  std::lock_guard lock(g_runsMutex);
  std::erase_if(g_runs, [&](const auto& entry) {
    const LevelRun& run = entry.second;
    return run.world == world && run.battle.roleId == roleId && !run.battle.coop;
  });
  if (!kept) return {};
  if (kept->battle.roleId != roleId) return "the battle is another role's";
  // A battle of this id is the role's own battle of a world gone (a server of this process stopped), or another's.
  const auto taken = g_runs.find(kept->battle.battleGid);
  if (taken != g_runs.end() && taken->second.battle.roleId != roleId) return "its battle id is another role's battle's";
  LevelRun run{.battle = kept->battle,
               .world = world,
               .reRandNum = kept->reRandNum,
               .reliveNum = kept->reliveNum,
               .settled = kept->settled,
               .enter = kept->enter};
  uint64_t next = g_nextGid.load();
  while (next < run.battle.battleGid && !g_nextGid.compare_exchange_weak(next, run.battle.battleGid)) {
  }
  g_runs[run.battle.battleGid] = std::move(run);
  return {};
}

// The stored battle replaces the role's battles of one player in the world; nothing (a role stored before battles
// were kept) or a kept none leaves it without one. A server started since gives its new battles ids past the kept
// one's.
std::string LoadBattleOf(uint64_t world, uint64_t roleId, const std::string* stored) {
  std::optional<KeptBattle> kept;
  std::string unread;
  if (stored != nullptr) {
    try {
      kept = ReadKeptBattle(*stored);
    } catch (const nlohmann::json::exception& error) {
      unread = error.what();
    }
  }
  const std::string misplaced = PutBattleOf(world, roleId, kept);
  return unread.empty() ? misplaced : unread;
}

RoleStateKeeper KeepBattles(const AccountStore& world) {
  const uint64_t serial = world.Serial();
  RoleStateKeeper keeper{
      .name = "battle",
      .save = [serial](uint64_t roleId) { return SaveBattleOf(serial, roleId); },
      .load = [serial](uint64_t roleId, const std::string* stored) { return LoadBattleOf(serial, roleId, stored); }};
  WalkStates<KeptBattle>(keeper,
                         {.put = [serial](uint64_t roleId, KeptBattle kept) { PutBattleOf(serial, roleId, kept); },
                          .held = [serial](uint64_t roleId) { return HeldBattleOf(serial, roleId); },
                          .fit = [](uint64_t roleId, KeptBattle& kept) { kept.battle.roleId = roleId; }});
  return keeper;
}

// The service stopped: the checks it ran were dropped with its worker, and the reports that waited for them go with
// its connections. A battle it served stays for the role's next login, to be checked again on its resent report.
void DropChecksOf(const GameService& service) {
  std::lock_guard lock(g_runsMutex);
  for (auto& [gid, run] : g_runs) {
    const size_t reports = run.waiting.size();
    std::erase_if(run.waiting,
                  [&service](const WaitingReport& report) { return &report.connection->Service() == &service; });
    if (run.waiting.size() != reports) run.checking = false;
  }
}

}  // namespace

void TellOfUnfinishedLevel(GameContext& context) {
  std::optional<net::CSNotifyUnFinishLevelData> unfinished;
  {
    std::lock_guard lock(g_runsMutex);
    if (const LevelRun* run = UnfinishedSoloRunOf(context)) {
      unfinished = net::CSNotifyUnFinishLevelData{.LevelID = static_cast<int32_t>(run->battle.levelId),
                                                  .IsMultilPlayerLevel = 0};
    }
  }
  if (!unfinished) return;
  context.connection.Service().Log("game: role " + std::to_string(context.connection.roleId) + " is told of level " +
                                   std::to_string(unfinished->LevelID) + " left unfinished");
  context.Push(*unfinished);
}

net::CSFinLevelRes SettleFinLevel(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSFinLevelReq>();
  std::unique_lock lock(g_runsMutex);
  LevelRun* run = RunOfReport(context, req);
  if (!run) return Refusal(kErrNoBattle, 0);
  // A resent report of a battle already paid gets the same answer and nothing more.
  if (run->settled) return *run->settled;
  const ServerBattle battle = run->battle;
  lock.unlock();  // the re-run takes a while; other connections go on meanwhile
  const auto& data = req->ClientData;
  RerunResult rerun = RerunBattle(battle, data.StartParam, data.InputData, data.PlayerRunCheckData);
  lock.lock();
  return SettleChecked(context, *run, *req, rerun);
}

std::optional<int32_t> NextRelive(const AccountStore& world, uint64_t roleId) {
  std::lock_guard lock(g_runsMutex);
  LevelRun* run = RunningOf(world, roleId);
  if (!run) return std::nullopt;
  return run->reliveNum + 1;
}

void CountRelive(const AccountStore& world, uint64_t roleId) {
  std::lock_guard lock(g_runsMutex);
  if (LevelRun* run = RunningOf(world, roleId)) ++run->reliveNum;
}

std::optional<uint64_t> RunningBattleOf(const AccountStore& world, uint64_t roleId) {
  std::lock_guard lock(g_runsMutex);
  LevelRun* run = RunningOf(world, roleId);
  if (!run) return std::nullopt;
  return run->battle.battleGid;
}

std::optional<uint32_t> RunningLevelOf(const AccountStore& world, uint64_t roleId) {
  std::lock_guard lock(g_runsMutex);
  LevelRun* run = RunningOf(world, roleId);
  if (!run) return std::nullopt;
  return run->battle.levelId;
}

bool MarkRunningBattle(const AccountStore& world, uint64_t roleId, const std::function<void(ServerBattle&)>& mark) {
  std::lock_guard lock(g_runsMutex);
  LevelRun* run = RunningOf(world, roleId);
  if (!run) return false;
  mark(run->battle);
  return true;
}

bool StartModeLevel(GameContext& context, const StoredRole& role, uint32_t levelId,
                    const std::function<void(ServerBattle&)>& mark) {
  std::optional<uint8_t> type = LevelTypeOf(levelId);
  if (!type) return false;
  LevelRun run = NewRun(role, levelId, *type);
  mark(run.battle);
  EnterLevel(context, role, std::move(run), {}, static_cast<int32_t>(levelId), 1);
  return true;
}

uint64_t StartServerLevel(GameContext& context, uint32_t levelId) {
  auto role = RoleOf(context);
  uint64_t gid = 0;
  if (role) StartModeLevel(context, *role, levelId, [&gid](ServerBattle& battle) { gid = battle.battleGid; });
  return gid;
}

uint64_t KeepServerBattle(const AccountStore& world, ServerBattle battle, const net::CSNotifyEnterLevel& enter) {
  LevelRun run;
  run.battle = std::move(battle);
  run.world = world.Serial();
  run.battle.battleGid = ++g_nextGid;
  run.battle.levelType = LevelTypeOf(run.battle.levelId).value_or(1);
  run.enter = enter;
  run.enter.BattleGID = run.battle.battleGid;
  std::lock_guard lock(g_runsMutex);
  g_runs[run.battle.battleGid] = run;
  return run.battle.battleGid;
}

bool LeaveCoopBattle(GameContext& context) {
  LeftBattle left;
  {
    std::lock_guard lock(g_runsMutex);
    const LevelRun* run = RunningOf(context);
    if (run == nullptr || !run->battle.coop || run->checking) return false;
    left = EndUnpaid(context, *run);
  }
  TellOfLeft(context, left);
  return true;
}

void EndCoopBattlesOfRoom(const AccountStore& world, uint32_t roomId) {
  std::vector<std::pair<uint64_t, std::shared_ptr<CoopBattle>>> left;
  {
    std::lock_guard lock(g_runsMutex);
    std::erase_if(g_runs, [&](const auto& entry) {
      const LevelRun& run = entry.second;
      const bool inRoom = run.world == world.Serial() && run.battle.coop && !run.settled && !run.checking &&
                          run.enter.RelayRoomInfo && run.enter.RelayRoomInfo->RoomID == roomId;
      if (inRoom) left.emplace_back(run.battle.roleId, run.battle.coop);
      return inRoom;
    });
  }
  for (const auto& [roleId, coop] : left) coop->MemberDone(roleId);
}

net::CSActorBattleData SampleBattlePlayer(const StoredRole& role) { return PlayerOf(role); }

int32_t TeachingGold(const GameContext& context, const StoredRole& role, const net::CSNotifyEnterLevel& enter,
                     int32_t gold) {
  const auto most = static_cast<uint32_t>(TeachParam(ResDef::FuncIdDef::LeadStudentDailyMaxCount));
  const auto times = static_cast<int32_t>(TeachParam(ResDef::FuncIdDef::LeadStudentAwardCount));
  if (gold <= 0 || times <= 0 || TaughtToday(role) >= most || !TeachesInBattle(context, role, enter)) return 0;
  CountTaught(role);
  return gold * times;
}

int32_t NewBattleSeed() { return NewSeed(); }
bool IsKnownLevel(uint32_t levelId) { return LevelTypeOf(levelId).has_value(); }

void AddLevelHandlers(GameService& service) {
  service.KeepRoleState(KeepBattles(service.Accounts()));
  service.KeepRoleState(KeepTaughtDays());
  service.Handle(net::CSStartLevelReq::kCmd, StartLevel);
  service.Handle(net::CSReRandLearnedSkillReq::kCmd, ReRandSkill);
  service.Handle(net::CSFinLevelReq::kCmd, FinLevel);
  service.OnStop([&service] { DropChecksOf(service); });
  service.Handle(net::CSLevelSendGifReq::kCmd, SendGif);
  service.Handle(net::CSReportLevelRunDataReq::kCmd, ReportLevelRunData);
  service.Handle(net::CSQueryUnFinishLevelData::kCmd, QueryUnfinishedLevel);
  service.Handle(net::CSContinueLevelReq::kCmd, ContinueLevel);
  service.Handle(net::CSForceEnterLevelReq::kCmd, ForceEnterLevel);
  service.Handle(net::CSRefuseReconnectLevelReq::kCmd, RefuseReconnectLevel);
}

}  // namespace devserver

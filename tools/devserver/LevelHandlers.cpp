// The level flow: a level runs on the client and its finish report is re-run here before it is paid.

#include "devserver/LevelHandlers.h"

#include <atomic>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <random>

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "FixedMath/FP.h"
#include "GameProto/net/EndlessWave.h"
#include "GameProto/net/Level.h"
#include "devserver/BattleRerun.h"

namespace devserver {

namespace {

// Each code travels in Result.Ret of a reply, where 0 means success. kErrNoBattle also answers a
// battle that belongs to another role, so the client cannot tell the two apart.
constexpr int32_t kErrNoRole = 2;
constexpr int32_t kErrNoLevel = 4101;
constexpr int32_t kErrNoBattle = 4102;
constexpr int32_t kErrBattleCheck = 4103;
constexpr int32_t kSampleHp = 3000;
constexpr int32_t kSampleDamage = 150;
constexpr int32_t kSampleMoveSpeed = 4;
constexpr uint32_t kSampleWeapon = 5001;
constexpr int32_t kWinGold = 100;
constexpr int32_t kFinishGold = 10;

// A battle the server started, and what became of it.
struct LevelRun {
  // What the re-run needs to replay the battle. StartLevel fills it once and nothing here changes
  // it later.
  ServerBattle battle;
  int32_t reRandNum = 0;
  int32_t reliveNum = 0;
  std::optional<net::CSFinLevelRes> settled;  // the paid answer, given again to a resent report
};

// Guards g_runs and each LevelRun in it. Entries are not erased here, settled ones included, which
// is what lets a late resend still find its answer.
std::mutex g_runsMutex;
std::map<uint64_t, LevelRun> g_runs;
// Ids start from the clock shifted left by 20 bits, which leaves room for 1,048,576 ids per second
// of run time. A restarted server therefore begins above the ids it gave out earlier, as long as
// the clock has moved on and that rate was not exceeded.
std::atomic<uint64_t> g_nextGid{static_cast<uint64_t>(std::time(nullptr)) << 20};

// One engine serves all callers, so drawing from it needs the lock. The mask clears the top bit,
// which keeps the seed between 0 and 2147483647 once it is signed.
int32_t NewSeed() {
  static std::mutex mutex;
  static std::mt19937 engine{std::random_device{}()};
  std::lock_guard lock(mutex);
  return static_cast<int32_t>(engine() & 0x7FFFFFFF);
}

// Doubles as the test for whether a level exists: no row gives nothing. A row whose LogicType is 0
// counts as type 1, and other values pass unchanged.
std::optional<uint8_t> LevelTypeOf(uint32_t levelId) {
  EnsureBattleTables();  // a server on its own has no kernel host until it serves one
  const BattleCore::LevelBaseConfig* row = BattleCore::LevelCfgMgr::Instance().GetLevelBaseCfg(levelId);
  if (!row) return std::nullopt;
  return row->LogicType == 0 ? uint8_t{1} : row->LogicType;
}

// The role as it enters the battle: the sample build, sized for the client's screen.
net::CSActorBattleData PlayerOf(const StoredRole& role) {
  net::CSActorBattleData data;
  auto& base = data.PlayerData.BaseData;
  base.RoleID = role.roleId;
  base.RoleName = role.name;
  base.BodyType = static_cast<uint8_t>(role.bodyType);
  base.WeaponID = kSampleWeapon;
  base.PlayerLevel = static_cast<int32_t>(role.level);
  base.WorldID = role.worldId;
  base.ScreenData.Width = role.screenWidth;
  base.ScreenData.Height = role.screenHeight;
  auto& attr = data.PlayerData.AttrData;
  attr.MaxHP = kSampleHp + static_cast<int32_t>(EquipHealth(role));
  // Damage and speed are sent as the raw fixed-point number, while health stays a plain integer.
  // An equipment bonus of 20 makes the damage FP(170) before its raw value is taken.
  attr.Damage = BattleCore::FP(kSampleDamage + static_cast<int32_t>(EquipDamage(role))).RawValue();
  attr.MoveSpeed = BattleCore::FP(kSampleMoveSpeed).RawValue();
  data.PlayerData.ActorRunData.Hp = kSampleHp;
  // The two equipped moves of the battle HUD's skill buttons, left and right.
  base.ZhaoShiSkillList = {{.ZhaoShiID = 1, .Level = 1, .Pos = 1, .SkillID = 4511},
                           {.ZhaoShiID = 2, .Level = 1, .Pos = 2, .SkillID = 4512}};
  data.ActorLevel = 1;
  return data;
}

// Gives the stored role only while the connection is logged in to that same role. A roleId of 0
// means no login, and a stored role with another id is turned away as well.
std::optional<StoredRole> RoleOf(GameContext& context) {
  if (context.connection.roleId == 0) return std::nullopt;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role || role->roleId != context.connection.roleId) return std::nullopt;
  return role;
}

// Replies in every case, and only on success records a run and pushes the battle's opening data.
// The role is judged before the level, so a request that lacks both gets kErrNoRole.
void StartLevel(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSStartLevelReq>();
  net::CSStartLevelRes res;
  auto role = RoleOf(context);
  std::optional<uint8_t> type = req ? LevelTypeOf(static_cast<uint32_t>(req->LevelID)) : std::nullopt;
  res.LevelID = req ? req->LevelID : 0;
  res.Result.Ret = !role ? kErrNoRole : !type ? kErrNoLevel : 0;
  context.Reply(res);
  if (res.Result.Ret != 0) return;

  LevelRun run;
  run.battle = {.battleGid = ++g_nextGid,
                .levelId = static_cast<uint32_t>(req->LevelID),
                .seed = NewSeed(),
                .levelType = *type,
                .roleId = role->roleId};
  net::CSNotifyEnterLevel push;
  push.LevelID = req->LevelID;
  push.LevelDiffcult = req->LevelDiffclut;
  push.BattleGID = run.battle.battleGid;
  push.RandSeed = run.battle.seed;
  push.PlayerData.push_back(PlayerOf(*role));
  push.BattleStatus = static_cast<int32_t>(net::BattleStatus::BATTLE_STATUS_START_LEVEL);
  push.StartTime = static_cast<uint32_t>(std::time(nullptr));
  {
    // The run is recorded before the push goes out, so a report naming this BattleGID can be
    // matched from the moment the client learns the id.
    std::lock_guard lock(g_runsMutex);
    g_runs[run.battle.battleGid] = run;
  }
  context.Push(std::move(push));
}

// The running battle of the connection's role, or null.
LevelRun* RunningOf(uint64_t roleId) {
  // The caller must hold g_runsMutex, and keep it for as long as it uses the pointer. The map is
  // walked in ascending id order and the last match wins: with 10 settled and 11 and 12 open, the
  // role's running battle is 12.
  LevelRun* found = nullptr;
  for (auto& [gid, run] : g_runs) {
    if (run.battle.roleId == roleId && !run.settled) found = &run;
  }
  return found;
}

void ReRandSkill(GameContext& context) {
  net::CSReRandLearnedSkillRes res;
  std::lock_guard lock(g_runsMutex);
  if (LevelRun* run = RunningOf(context.connection.roleId)) {
    // Counted before it is sent, so the first re-roll of a battle answers 1.
    res.ReRandNum = ++run->reRandNum;
  } else {
    res.Result.Ret = kErrNoBattle;
  }
  context.Reply(res);
}

// What the verified battle gives: the gold it gathered, and a sum for finishing it, larger for a win.
int32_t GoldOf(const net::CSBattlePlayerRunData& own, bool win) {
  // A win with gold items of 30 and 5 pays 100 + 35 = 135; the same booty without a win pays 45.
  // Items of other types add nothing.
  int32_t gold = win ? kWinGold : kFinishGold;
  for (const auto& item : own.BootyAwardList.AwardItem) {
    if (item.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD)) gold += item.AwardItemCnt;
  }
  return gold;
}

// Called with g_runsMutex held and only after the re-run agreed with the report. It changes the
// stored role, so SettleFinLevel must keep a successful answer to stop a second payment.
net::CSFinLevelRes PayOnce(GameContext& context, LevelRun& run, const net::CSFinLevelReq& req, bool win) {
  net::CSFinLevelRes res;
  res.LevelID = run.battle.levelId;
  res.IsWin = win ? 1 : 0;
  res.BattleDurationTime = req.ClientData.LastTime;
  const net::CSBattlePlayerRunData* own = nullptr;
  for (const auto& player : req.ClientData.PlayerRunCheckData.PlayerRunData) {
    if (player.RoleID == run.battle.roleId) own = &player;
  }
  auto role = RoleOf(context);
  // Leaves before anything is paid or pushed. The run then stays unsettled and the same report may
  // be sent again.
  if (!own || !role) {
    res.Result.Ret = kErrNoRole;
    return res;
  }
  const int32_t gold = GoldOf(*own, win);
  // The gold goes onto the local role first, and the weapon drop is worked out on it too.
  // UpdateRole then hands it to the store, and the push shows the client the same figures.
  role->gold += static_cast<uint32_t>(gold);
  const std::optional<uint32_t> dropped = DropFirstWeapon(*role, run.battle.levelId, win);
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  if (gold > 0) {
    res.BootyList.AwardItem.push_back(
        {.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD), .AwardItemCnt = gold});
  }
  if (dropped) {
    res.BootyList.AwardItem.push_back({.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EQUIP),
                                       .AwardItemID = static_cast<int32_t>(*dropped),
                                       .AwardItemCnt = 1});
  }
  net::CSFinLevelStatDataEntry row;
  row.RoleID = role->roleId;
  row.RoleName = role->name;
  row.BodyType = static_cast<uint8_t>(role->bodyType);
  row.WorldID = role->worldId;
  row.KillMonsterNum = static_cast<int32_t>(own->KillMonsterNum);
  res.PlayerStatDataList.push_back(row);
  return res;
}

// Settling is kept apart from replying, so SettleFinLevel can also serve a caller that delivers
// the answer in another way.
void FinLevel(GameContext& context) { context.Reply(SettleFinLevel(context)); }

}  // namespace

// Finds the run, replays it without the lock, then locks again to pay. A battle counts as settled
// only when PayOnce succeeds; a failed check or a missing role leaves it open for another report.
net::CSFinLevelRes SettleFinLevel(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSFinLevelReq>();
  net::CSFinLevelRes refused;
  std::unique_lock lock(g_runsMutex);
  auto found = req ? g_runs.find(req->BattleGID) : g_runs.end();
  if (found == g_runs.end() || found->second.battle.roleId != context.connection.roleId) {
    refused.Result.Ret = kErrNoBattle;
    return refused;
  }
  LevelRun& run = found->second;
  refused.LevelID = run.battle.levelId;
  // A resent report of a battle already paid gets the same answer and nothing more.
  if (run.settled) return *run.settled;
  // The copy lets the re-run work without touching shared state while unlocked. The reference
  // `run` stays good across the gap because std::map does not move its entries when others are
  // inserted, and none are erased.
  const ServerBattle battle = run.battle;
  lock.unlock();  // the re-run takes a while; other connections go on meanwhile
  const auto& data = req->ClientData;
  RerunResult rerun = RerunBattle(battle, data.StartParam, data.InputData, data.PlayerRunCheckData);
  lock.lock();
  if (rerun.code != net::CSBattleCheckResult::CS_BATTLE_CHECK_OK) {
    refused.Result.Ret = kErrBattleCheck;
    return refused;
  }
  if (run.settled) return *run.settled;  // a resend that was re-run meanwhile
  net::CSFinLevelRes paid = PayOnce(context, run, *req, rerun.win);
  if (paid.Result.Ret == 0) run.settled = paid;
  return paid;
}

// Only looks ahead: after two counted revivals it answers 3 and leaves the count at 2. CountRelive
// is what moves it on. Nothing is returned when the role has no unsettled battle.
std::optional<int32_t> NextRelive(uint64_t roleId) {
  std::lock_guard lock(g_runsMutex);
  LevelRun* run = RunningOf(roleId);
  if (!run) return std::nullopt;
  return run->reliveNum + 1;
}

// Does nothing when the role has no unsettled battle, for instance because it was settled since
// NextRelive was asked.
void CountRelive(uint64_t roleId) {
  std::lock_guard lock(g_runsMutex);
  if (LevelRun* run = RunningOf(roleId)) ++run->reliveNum;
}

// These three open the file's private helpers to other battle code, so sample builds, seeds and
// level checks follow the same rules as StartLevel.
net::CSActorBattleData SampleBattlePlayer(const StoredRole& role) { return PlayerOf(role); }
int32_t NewBattleSeed() { return NewSeed(); }
bool IsKnownLevel(uint32_t levelId) { return LevelTypeOf(levelId).has_value(); }

void AddLevelHandlers(GameService& service) {
  service.Handle(net::CSStartLevelReq::kCmd, StartLevel);
  service.Handle(net::CSReRandLearnedSkillReq::kCmd, ReRandSkill);
  service.Handle(net::CSFinLevelReq::kCmd, FinLevel);
}

}  // namespace devserver

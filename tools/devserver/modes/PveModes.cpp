// The endless waves and the world boss. Each request is checked against the client's tables (the endless and
// global parameters, the ladders, the boss library) and the role's counts of the server day; a battle of either
// mode is started with its start block and paid only from what its re-run confirmed.

#include "devserver/modes/PveModes.h"

#include <algorithm>
#include <ctime>
#include <mutex>
#include <optional>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/Chat.h"
#include "GameProto/net/EndlessWave.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/WorldBoss.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/MartialHall.h"
#include "GameProto/res/Monster.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/TextDefine.h"
#include "GameProto/res/WorldBoss.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"
#include "devserver/frame/LivePlayers.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/modes/RoadModes.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::FuncIdDef;
using ResDef::TextDefine;

constexpr int32_t kErrBuyLimit = Refusal(TextDefine::ID_LABEL_WORLD_BOSS_BUY_LIMIT);
constexpr int32_t kErrNoFight = Refusal(TextDefine::ID_LABEL_WORLD_BOSS_FIGHT_LIMIT);
constexpr int32_t kErrAllDead = Refusal(TextDefine::ID_LABEL_WORLD_BOSS_ALL_DIE);
constexpr int32_t kErrBossDown = Refusal(TextDefine::ID_LABEL_WORLD_BOSS_BOSS_DIE);
constexpr int32_t kErrSweepLocked = Refusal(TextDefine::LabelId21180227);
constexpr int32_t kErrNoBattle = 4102;

constexpr int32_t kChapterEndless = 2;
constexpr int32_t kChapterWorldBoss = 3;
constexpr int32_t kWorldBossActivity = 12;
constexpr int32_t kWorldBossFreeFights = 3;
constexpr uint8_t kBroadcastWorldBoss = 4;  // the announcement type the lobby keeps as battle news
// The reputation a settled world-boss fight earns, whatever its damage: the world boss's exchange shop prices its
// goods in it.
constexpr uint32_t kReputationPerFight = 50;
constexpr int32_t kSweepGoldPerWave = 20;

// The endless-mode parameters.
constexpr uint32_t kParamFreeBattles = 1;
constexpr uint32_t kParamBuyLadder = 2;
constexpr uint32_t kParamSweepWave = 7;

int32_t Param(FuncIdDef id) {
  const auto* row =
      FindRow<ResDef::FuncParamConfig>([id](const auto& r) { return r.FuncID == static_cast<int32_t>(id); });
  return row ? static_cast<int32_t>(row->FuncVal) : 0;
}

int32_t EndlessParam(uint32_t id) {
  const auto* row =
      FindRow<ResDef::TongRenZhenParamConfig>([id](const auto& r) { return static_cast<uint32_t>(r.ParamID) == id; });
  return row ? row->ParamValue : 0;
}

const ResDef::LadderPriceConfig* Price(int32_t ladder, int32_t num) { return LadderPrice(ladder, num); }

int32_t TopStep(int32_t ladder) {
  int32_t top = 0;
  for (const auto& row : ClientTable<ResDef::LadderPriceConfig>()) {
    if (row.PriceID == ladder) top = std::max(top, row.Num);
  }
  return top;
}

// ---- the endless waves

StoredEndless& EndlessToday(StoredRole& role) {
  const uint32_t today = DayOf(Now());
  if (IsLaterDay(role.endless.day, today)) role.endless = {.day = today, .historyBest = role.endless.historyBest};
  return role.endless;
}

int32_t EndlessAllowed(const StoredEndless& e) { return EndlessParam(kParamFreeBattles) + e.bought; }

net::CSNotifyWuJingData EndlessPush(StoredRole role) {
  const StoredEndless& e = EndlessToday(role);
  return {.DailyBuyChallengeNum = e.bought,
          .DailyChallengeNum = e.used,
          .DailyCanChallengeNum = EndlessAllowed(e),
          .DailyBestWave = e.dailyBest,
          .HistoryBestWave = e.historyBest};
}

// The last saved wave at or before the row of `wave`, as the client's sweep window shows it; 0 without one.
int32_t SavedWave(int32_t wave) {
  const std::vector<ResDef::TongRenBaseConfig>& rows = ClientTable<ResDef::TongRenBaseConfig>();
  if (rows.empty() || wave < 0) return 0;
  size_t index = std::min(static_cast<size_t>(wave == 0 ? 0 : wave - 1), rows.size() - 1);
  for (size_t i = index + 1; i-- > 0;) {
    if (rows[i].IsRecord != 0) return rows[i].WaveID;
  }
  return 0;
}

void BuyEndless(GameContext& context) {
  ChangeRole(
      context, net::CSBuyChallengeWJNumRes{},
      [](StoredRole& role) -> net::ProtoResult {
        StoredEndless& e = EndlessToday(role);
        const int32_t ladder = EndlessParam(kParamBuyLadder);
        if (e.bought >= TopStep(ladder)) return {kErrBuyLimit};
        net::ProtoResult paid = PayLadderStep(role, Price(ladder, e.bought + 1));
        if (paid.Ret == 0) ++e.bought;
        return paid;
      },
      [&context](const StoredRole& role) {
        context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
        context.Push(EndlessPush(role));
      });
}

void SweepEndless(GameContext& context) {
  net::CSWuJingSaoDangRes res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) {
    res.Result.Ret = kResultNoRole;
    return context.Reply(std::move(res));
  }
  StoredEndless& e = EndlessToday(*role);
  const int32_t wave = SavedWave(e.historyBest);
  if (e.historyBest < EndlessParam(kParamSweepWave)) {
    res.Result.Ret = kErrSweepLocked;
  } else if (EndlessAllowed(e) - e.used < 1) {
    res.Result.Ret = kErrNoFight;
  } else {
    ++e.used;
    const int32_t gold = kSweepGoldPerWave * std::max(wave, 1);
    role->gold += static_cast<uint32_t>(gold);
    res.BootyAwardList.AwardItem.push_back(
        {.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD), .AwardItemCnt = gold});
    context.accounts.UpdateRole(context.connection.uin, *role);
  }
  const bool paid = res.Result.Ret == 0;
  context.Reply(std::move(res));
  if (!paid) return;
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  context.Push(EndlessPush(*role));
}

// ---- the world boss: one chain of bosses shared by every role, from the boss library in stage order

struct BossChain {
  std::vector<net::CSWorldBossDataEntry> bosses;
  int32_t stage = 1;
};

std::mutex g_chainMutex;

// A boss starts with the bars of its monster row, each of the row's HP: the battle takes the same row's HP for a
// bar that the server's reports move it past, so the two agree on what a bar holds.
net::CSWorldBossDataEntry FreshBoss(const ResDef::WorldBossRandLibConfig& lib) {
  const int32_t id = lib.MonsterID;
  const auto* monster =
      FindRow<ResDef::MonsterCfg>([id](const auto& r) { return static_cast<int32_t>(r.MonsterID) == id; });
  const int32_t bars = monster != nullptr ? std::max(monster->HpCount, 1) : 1;
  const int32_t barHp = monster != nullptr ? std::max(monster->Hp, 1) : 1;
  return {.LevelID = static_cast<uint32_t>(lib.LevelID),
          .MonsterID = static_cast<uint32_t>(id),
          .BossHpMaxRecordCnt = bars,
          .BossHp = barHp,
          .BossMaxHpMaxRecordCnt = bars,
          .BossMaxHp = barHp};
}

BossChain BuildChain() {
  BossChain built;
  std::vector<const ResDef::WorldBossRandLibConfig*> rows;
  for (const auto& row : ClientTable<ResDef::WorldBossRandLibConfig>()) rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->StageID < b->StageID; });
  for (const auto* row : rows) built.bosses.push_back(FreshBoss(*row));
  return built;
}

BossChain& Chain() {
  static BossChain chain = BuildChain();
  return chain;
}

bool AllDead(const BossChain& chain) {
  return chain.bosses.empty() ||
         (chain.stage >= static_cast<int32_t>(chain.bosses.size()) && chain.bosses.back().BossHp == 0);
}

// Whether the level is that of a boss the chain has already passed, as a lobby or result opened before it fell asks.
bool FelledBefore(const BossChain& chain, uint32_t levelId) {
  const auto passed = chain.bosses.begin() + std::max(chain.stage - 1, 0);
  return std::any_of(chain.bosses.begin(), passed, [levelId](const auto& boss) { return boss.LevelID == levelId; });
}

net::CSNotifyWorldBossData ChainPush() {
  std::lock_guard lock(g_chainMutex);
  const BossChain& chain = Chain();
  const auto status =
      AllDead(chain) ? net::WorldBossStatus::WORLD_BOSS_STATUS_END : net::WorldBossStatus::WORLD_BOSS_STATUS_START;
  return {.Status = static_cast<int32_t>(status), .CurrStage = chain.stage, .BossList = chain.bosses};
}

// Takes the damage of a fight in `levelId` off the current boss, bar by bar; a boss without HP hands over to the
// next stage. A fight whose boss others felled meanwhile hits no later boss. Answers whether this damage felled it.
bool HitChain(uint32_t levelId, uint64_t damage) {
  std::lock_guard lock(g_chainMutex);
  BossChain& chain = Chain();
  if (AllDead(chain)) return false;
  net::CSWorldBossDataEntry& boss = chain.bosses[static_cast<size_t>(chain.stage - 1)];
  if (boss.LevelID != levelId) return false;
  uint64_t hp = static_cast<uint64_t>(boss.BossHpMaxRecordCnt - 1) * static_cast<uint64_t>(boss.BossMaxHp) +
                static_cast<uint64_t>(std::max(boss.BossHp, 0));
  if (hp == 0) return false;
  hp = damage >= hp ? 0 : hp - damage;
  const auto bar = static_cast<uint64_t>(std::max(boss.BossMaxHp, 1));
  boss.BossHpMaxRecordCnt = hp == 0 ? 1 : static_cast<int32_t>((hp - 1) / bar + 1);
  boss.BossHp = hp == 0 ? 0 : static_cast<int32_t>(hp - static_cast<uint64_t>(boss.BossHpMaxRecordCnt - 1) * bar);
  if (hp == 0 && chain.stage < static_cast<int32_t>(chain.bosses.size())) ++chain.stage;
  return hp == 0;
}

StoredWorldBoss& BossToday(StoredRole& role) {
  const uint32_t today = DayOf(Now());
  if (IsLaterDay(role.worldBoss.day, today)) {
    role.worldBoss = {.day = today, .totalDamage = role.worldBoss.totalDamage, .reputation = role.worldBoss.reputation};
  }
  return role.worldBoss;
}

int32_t BossFightsLeft(const StoredWorldBoss& w) { return kWorldBossFreeFights + w.bought + w.adFights - w.fights; }

// A damage as the client reads it: whole record units and the rest.
std::pair<int32_t, int32_t> SplitDamage(uint64_t damage) {
  const auto unit = static_cast<uint64_t>(std::max(Param(FuncIdDef::RecordMaxDamage), 1));
  return {static_cast<int32_t>(damage / unit), static_cast<int32_t>(damage % unit)};
}

net::CSNotifyPlayerWorldBossData BossPlayerPush(StoredRole role) {
  const StoredWorldBoss& w = BossToday(role);
  const auto [count, rest] = SplitDamage(w.totalDamage);
  return {.MaxDamageCount = count,
          .TotalDamage = rest,
          .BuyBattleNum = w.bought,
          .BattleCount = w.fights,
          .WatchAdNum = w.adFights,
          .LeftBattleCnt = BossFightsLeft(w)};
}

// The n-th purchase is priced at step 1 for the first and at twice the number bought after, as the lobby shows it.
int32_t BuyStep(int32_t bought) { return bought == 0 ? 1 : 2 * bought; }

void BuyBossFight(GameContext& context) {
  ChangeRole(
      context, net::CSBuyBossBattleCountRes{},
      [](StoredRole& role) -> net::ProtoResult {
        StoredWorldBoss& w = BossToday(role);
        if (w.bought >= Param(FuncIdDef::WorldBossBuyBattleCountMaxNum)) return {kErrBuyLimit};
        {
          std::lock_guard lock(g_chainMutex);
          if (AllDead(Chain())) return {kErrAllDead};
        }
        const int32_t ladder = Param(FuncIdDef::WorldBossBuyBattleNumPriceID);
        net::ProtoResult paid = PayLadderStep(role, Price(ladder, BuyStep(w.bought)));
        if (paid.Ret == 0) ++w.bought;
        return paid;
      },
      [&context](const StoredRole& role) {
        context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
        context.Push(BossPlayerPush(role));
      });
}

// ---- re-rolls of the start skills, paid by the ladder of each mode and counted per battle

struct ReRolls {
  uint64_t roleId = 0;
  int32_t count = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ReRolls, roleId, count)

std::mutex g_rollMutex;
std::map<uint64_t, ReRolls> g_rolls;  // by battle, kept with its role

net::ProtoResult ReRoll(GameContext& context, int32_t ladder, int32_t& count) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) return {kResultNoRole};
  const std::optional<uint64_t> battle = RunningBattleOf(context.accounts, role->roleId);
  std::lock_guard lock(g_rollMutex);
  auto found = battle ? g_rolls.find(*battle) : g_rolls.end();
  if (found == g_rolls.end() || found->second.roleId != role->roleId) return {kErrNoBattle};
  count = found->second.count;
  net::ProtoResult paid = PayLadderStep(*role, Price(ladder, count + 1));
  if (paid.Ret != 0) return paid;
  count = ++found->second.count;
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  return {};
}

// The count comes back whatever the result, as the client keeps it.
void EndlessReRoll(GameContext& context) {
  net::CSWjReRandQuickLearnedSkillRes res;
  res.Result = ReRoll(context, Param(FuncIdDef::XyRandSkillLadderPriceID), res.ReRandNum);
  context.Reply(std::move(res));
}

void BossReRoll(GameContext& context) {
  net::CSBossReRandSkillRes res;
  res.Result = ReRoll(context, Param(FuncIdDef::WorldBossReRandSkillPriceID), res.WorldBossBuyReRandSkillCnt);
  context.Reply(std::move(res));
}

// A role plays one battle at a time: the re-rolls of its earlier battles are done with.
void StartRolls(uint64_t roleId, uint64_t battleGid) {
  std::lock_guard lock(g_rollMutex);
  std::erase_if(g_rolls, [roleId](const auto& entry) { return entry.second.roleId == roleId; });
  g_rolls[battleGid] = {.roleId = roleId};
}

void EndRolls(uint64_t battleGid) {
  std::lock_guard lock(g_rollMutex);
  g_rolls.erase(battleGid);
}

int32_t StartEndless(StoredRole& role, net::CSNotifyEnterLevel& push) {
  StoredEndless& e = EndlessToday(role);
  if (EndlessAllowed(e) - e.used < 1) return kErrNoFight;
  ++e.used;
  push.HasWuJing = 1;
  push.WuJingData = {.BeginWave = std::max(SavedWave(e.dailyBest), 1), .WJReRandSkillNum = 0};
  return 0;
}

// The skills a world-boss fight offers at its start: up to three attack and three defence skills of the level's
// random pool, at level 1, taken in pool order from a place that moves with each fight of the role.
std::vector<net::CSBattleLevelWorldSkillEntry> BossStartSkills(uint32_t levelId, uint64_t seed) {
  constexpr size_t kPerColumn = 3;
  const auto* level = FindRow<ResDef::LevelBaseConfig>([levelId](const auto& r) { return r.LevelID == levelId; });
  if (level == nullptr) return {};
  std::vector<const ResDef::RandomSkillLibraryConfig*> pool;
  for (const auto& entry : ClientTable<ResDef::RandomSkillConfig>()) {
    if (entry.RandomSkiilPoolID != level->RandomSkiilPoolID) continue;
    const int32_t id = entry.RandomSkillLibraryId;
    const auto* row = FindRow<ResDef::RandomSkillLibraryConfig>(
        [id](const auto& r) { return static_cast<int32_t>(r.ID) == id && r.Level == 1; });
    if (row != nullptr && (row->ClasifyType == 1 || row->ClasifyType == 2)) pool.push_back(row);
  }
  std::vector<net::CSBattleLevelWorldSkillEntry> skills;
  size_t attack = 0;
  size_t defence = 0;
  for (size_t i = 0; i < pool.size(); ++i) {
    const auto* row = pool[(i + seed) % pool.size()];
    size_t& taken = row->ClasifyType == 1 ? attack : defence;
    if (taken == kPerColumn) continue;
    ++taken;
    skills.push_back({.SkillID = static_cast<int32_t>(row->ID), .Level = 1});
  }
  return skills;
}

int32_t StartWorldBoss(StoredRole& role, uint32_t levelId, net::CSNotifyEnterLevel& push) {
  StoredWorldBoss& w = BossToday(role);
  if (BossFightsLeft(w) < 1) return kErrNoFight;
  std::lock_guard lock(g_chainMutex);
  const BossChain& chain = Chain();
  if (AllDead(chain)) return kErrAllDead;
  const net::CSWorldBossDataEntry& boss = chain.bosses[static_cast<size_t>(chain.stage - 1)];
  if (boss.LevelID != levelId) return FelledBefore(chain, levelId) ? kErrBossDown : kErrAllDead;
  ++w.fights;
  push.HasWorldBoss = 1;
  push.WorldBossData = {.HpMaxRecordCnt = boss.BossHpMaxRecordCnt,
                        .HP = boss.BossHp,
                        .MaxHpMaxRecordCnt = boss.BossMaxHpMaxRecordCnt,
                        .MaxHP = boss.BossMaxHp,
                        .WorldBossStartSkillCnt = 1,
                        .SkillList = BossStartSkills(levelId, role.roleId + static_cast<uint64_t>(w.fights))};
  return 0;
}

void SettleEndless(GameContext& context, StoredRole& role, const net::CSBattlePlayerRunData& own,
                   net::CSFinLevelRes& res) {
  StoredEndless& e = EndlessToday(role);
  const int32_t wave = own.WuJingData.Wave;
  res.WuJingResult = {.Wave = wave,
                      .IsWaveRecord = static_cast<uint8_t>(wave > e.historyBest ? 1 : 0),
                      .CurBattleWaveCnt = own.WuJingData.CurBattleWaveCnt};
  e.dailyBest = std::max(e.dailyBest, wave);
  e.historyBest = std::max(e.historyBest, wave);
  // A run ended short of the wave cap (the hero fallen, the time out or the run left) is paid for the waves it held,
  // as a sweep is paid for the saved ones; a run to the cap is paid its chapter's award instead.
  const int32_t held = own.WuJingData.CurBattleWaveCnt;
  if (res.IsWin == 0 && held > 0) {
    const int32_t gold = kSweepGoldPerWave * held;
    role.gold += static_cast<uint32_t>(gold);
    res.BootyList.AwardItem.push_back(
        {.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD), .AwardItemCnt = gold});
  }
  context.Push(EndlessPush(role));
}

// The battle news of a settled fight, which every lobby lists and every player online sees as a world tip: who hit
// the boss and how hard, or who felled it.
net::CSBroadcastNotifyRes BossNews(const std::string& player, uint32_t levelId, uint64_t damage, bool felled) {
  const auto* lib = FindRow<ResDef::WorldBossRandLibConfig>(
      [levelId](const auto& r) { return static_cast<uint32_t>(r.LevelID) == levelId; });
  const std::string boss = lib != nullptr ? lib->BossName : std::string("the boss");
  net::CSBroadcastNotifyRes news{.Type = kBroadcastWorldBoss};
  if (felled) {
    news.Msg = "{0} struck down {1}!";
    news.FormatMsg.Params = {player, boss};
  } else {
    news.Msg = "{0} dealt {1} damage to {2}.";
    news.FormatMsg.Params = {player, std::to_string(damage), boss};
  }
  return news;
}

void SettleWorldBoss(GameContext& context, StoredRole& role, uint32_t levelId, const net::CSBattlePlayerRunData& own,
                     net::CSFinLevelRes& res) {
  StoredWorldBoss& w = BossToday(role);
  const auto unit = static_cast<uint64_t>(std::max(Param(FuncIdDef::RecordMaxDamage), 1));
  const uint64_t damage =
      static_cast<uint64_t>(std::max(own.MaxDamageCount, 0)) * unit + static_cast<uint64_t>(std::max(own.Damage, 0));
  w.totalDamage += damage;
  w.reputation += kReputationPerFight;
  // The result lists the reputation among the fight's rewards, a fight left early too.
  res.BootyList.AwardItem.push_back(
      {.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_REPUTATION),
       .AwardItemCnt = static_cast<int32_t>(kReputationPerFight)});
  // The fight is won when it fells the boss: the result then offers the next boss of the chain. The damage is the
  // re-run's, which the report had to match.
  res.IsWin = HitChain(levelId, damage) ? 1 : 0;
  const auto [count, rest] = SplitDamage(damage);
  const auto [totalCount, totalRest] = SplitDamage(w.totalDamage);
  res.WorldBossResult = {.MaxWorldBossDamageCnt = totalCount,
                         .WorldBossTotalDamage = totalRest,
                         .MaxDamageCount = count,
                         .TotalDamage = rest};
  context.Push(BossPlayerPush(role));
  context.Push(ReputationPush(role));
  // Every player fights the one chain: the others online see the boss lose this fight's damage, in their lobby
  // and in a fight of their own.
  const net::CSNotifyWorldBossData chain = ChainPush();
  const net::CSBroadcastNotifyRes news = BossNews(role.name, levelId, damage, res.IsWin == 1);
  context.Push(chain);
  context.Push(news);
  for (GameConnection* other : OtherLiveRolesEverywhere(context)) {
    PushTo(*other, chain);
    PushTo(*other, news);
  }
}

// A battle of the rotating levels or the secret realm counts its challenge on the stored role.
int32_t StartRoadModeBattle(GameContext& context, uint32_t levelId) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) return kResultNoRole;
  const int32_t ret = IsXianDaoLevel(levelId) ? StartXianDaoBattle(context, *role, levelId)
                                              : StartSecretRealmBattle(context, *role, levelId);
  if (ret == 0) context.accounts.UpdateRole(context.connection.uin, *role);
  return ret;
}

}  // namespace

PveMode ModeOfLevel(uint32_t levelId) {
  const auto* level = FindRow<ResDef::LevelBaseConfig>([levelId](const auto& r) { return r.LevelID == levelId; });
  if (level == nullptr) return PveMode::None;
  const int32_t chapterId = level->ChapterID;
  const auto* chapter = FindRow<ResDef::ChapterConfig>([chapterId](const auto& r) { return r.ChapterID == chapterId; });
  if (chapter == nullptr) return PveMode::None;
  if (chapter->ChapterType == kChapterEndless) return PveMode::Endless;
  if (chapter->ChapterType == kChapterWorldBoss) return PveMode::WorldBoss;
  return PveMode::None;
}

int32_t StartModeBattle(GameContext& context, uint32_t levelId, net::CSNotifyEnterLevel& push) {
  if (IsXianDaoLevel(levelId) || IsSecretRealmLevel(levelId)) return StartRoadModeBattle(context, levelId);
  const PveMode mode = ModeOfLevel(levelId);
  if (mode == PveMode::None) return 0;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) return kResultNoRole;
  const int32_t ret = mode == PveMode::Endless ? StartEndless(*role, push) : StartWorldBoss(*role, levelId, push);
  if (ret != 0) return ret;
  context.accounts.UpdateRole(context.connection.uin, *role);
  StartRolls(role->roleId, push.BattleGID);
  if (mode == PveMode::Endless) context.Push(EndlessPush(*role));
  if (mode == PveMode::WorldBoss) context.Push(BossPlayerPush(*role));
  return 0;
}

void SettleModeBattle(GameContext& context, StoredRole& role, const ServerBattle& battle,
                      const net::CSBattlePlayerRunData& own, net::CSFinLevelRes& res) {
  EndRolls(battle.battleGid);
  SettleRoadModeBattle(context, role, battle, own, res);
  if (battle.wuJing) SettleEndless(context, role, own, res);
  if (battle.worldBoss) SettleWorldBoss(context, role, battle.levelId, own, res);
}

void ResetWorldBossChain() {
  std::lock_guard lock(g_chainMutex);
  Chain() = BuildChain();
}

void SetWorldBossHp(int32_t bars, int32_t hp) {
  std::lock_guard lock(g_chainMutex);
  BossChain& chain = Chain();
  if (chain.bosses.empty()) return;
  net::CSWorldBossDataEntry& boss = chain.bosses[static_cast<size_t>(chain.stage - 1)];
  boss.BossHpMaxRecordCnt = std::clamp(bars, 1, boss.BossMaxHpMaxRecordCnt);
  boss.BossHp = std::clamp(hp, 0, boss.BossMaxHp);
}

int32_t EndlessBoardValue(const StoredRole& role) { return role.endless.historyBest; }

std::pair<int32_t, int32_t> SplitWorldBossDamage(uint64_t damage) { return SplitDamage(damage); }

int32_t WorldBossBoardValue(const StoredRole& role) {
  return static_cast<int32_t>(std::min<uint64_t>(role.worldBoss.totalDamage, INT32_MAX));
}

void AddPveModeHandlers(GameService& service) {
  service.KeepRoleState(KeepByBattle("modeReRolls", g_rollMutex, g_rolls));
  service.Handle(net::CSBuyChallengeWJNumReq::kCmd, BuyEndless);
  service.Handle(net::CSWuJingSaoDangReq::kCmd, SweepEndless);
  service.Handle(net::CSWjReRandQuickLearnedSkillReq::kCmd, EndlessReRoll);
  service.Handle(net::CSBuyBossBattleCountReq::kCmd, BuyBossFight);
  service.Handle(net::CSBossReRandSkillReq::kCmd, BossReRoll);
}

void PushPveModesAtLogin(GameContext& context, const StoredRole& role) {
  context.Push(EndlessPush(role));
  const uint32_t now = Now();
  const uint32_t dayStart = DayStartOf(now);
  context.Push(net::CSNotifyWorldBossActTime{.OpenTime = static_cast<int32_t>(dayStart),
                                             .EndTime = static_cast<int32_t>(dayStart + kDaySeconds - 1)});
  context.Push(ChainPush());
  context.Push(BossPlayerPush(role));
  context.Push(ReputationPush(role));
}

net::CSNotifyCurrencyChange ReputationPush(const StoredRole& role) {
  return {.CurrencyType = equip::kCurrencyReputation, .CurrencyCnt = role.worldBoss.reputation};
}

void AddPveActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now) {
  const uint32_t dayStart = DayStartOf(now);
  activities.ActivityList.push_back({.ActivityID = 7800 + kWorldBossActivity,
                                     .ActivityType = kWorldBossActivity,
                                     .OpenTime = dayStart,
                                     .EndTime = dayStart + kDaySeconds - 1});
}

}  // namespace devserver

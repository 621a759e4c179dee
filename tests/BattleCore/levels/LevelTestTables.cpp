/*
 * Fills the shared level test tables with small levels and runs one of them as a real battle.
 * Namespace-scope initialisers collect the rows while the program starts; a googletest environment
 * then loads them into the config managers once, before the first test. A level row is joined by
 * LevelID to its waves, a wave by WavePoolID to a pool, and a pool by its ids to a monster list
 * and a born area. LevelBattle registers its driver, creates the context and battle, starts the
 * level and steps it frame by frame, while LevelEventLog keeps what the level logic sends to its
 * visual.
 */
#include "LevelTestTables.h"

#include <array>

#include <gtest/gtest.h>

#include <thread>

#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/levels/config/LevelModeCfgMgr.h"
#include "GameProto/battle/Born.h"
#include "GameProto/battle/Level.h"
#include "GameProto/battle/LevelModes.h"
#include "GameProto/battle/TongRen.h"
#include "LevelTestSupport.h"

namespace BattleCore::test {

// The actor samples, served to every test of this executable.
void InstallSampleTables();

namespace {

constexpr uint32_t kPlainMonster = kLevelTestMonster;
constexpr uint32_t kBossMonster = 103;  // the actor samples' boss
// Wave pools, born areas and monster lists are keyed in separate tables. The ranges used here do
// not overlap, so an id put in the wrong column finds no row instead of a wrong one.
constexpr uint32_t kShortPool = 12;
constexpr uint32_t kBornPool = 31;
constexpr uint32_t kPlainList = 21;
constexpr uint32_t kBossList = 22;
constexpr uint32_t kBossThenPlain = 23;
constexpr uint32_t kBossAndTwoGuards = 24;
constexpr uint32_t kBesidePlayerPool = 32;  // three to the player's right, refused past the level's border
constexpr uint8_t kEndByMonster = 3;        // the wave's end type: the monster its parameter names fell

// The time limit is in seconds. The border stays unset here; Bordered adds one where a level needs
// it.
LevelBaseConfig Level(uint32_t id, int32_t timeLimit) { return {.LevelID = id, .TimeLimit = timeLimit}; }

// The end types used below are 1, which ends the wave after its pool's Time, 2, which waits until
// its monsters are dead, and kEndByMonster, the one that is given an endParam. An endWin of 1
// makes the end of the wave win the level.
LevelWaveConfig Wave(uint32_t level, uint32_t waveId, uint32_t pool, FP time, uint8_t endType, int32_t endParam = 0,
                     uint8_t endWin = 0) {
  return {.LevelID = level,
          .WaveID = waveId,
          .WavePoolID = pool,
          .TriggerType = 1,
          .TriggerTime = time,
          .EndType = endType,
          .EndParam = endParam,
          .EndWin = endWin};
}

// Both born ids name the same fixed point, so single and team births land on one known spot;
// BesidePlayer replaces the two together.
WavePoolConfig Pool(uint32_t id, uint32_t list, int32_t count, int32_t single, FP time) {
  return {.WavePoolID = id,
          .Time = time,
          .MonsterPoolID = list,
          .MonsterNum = count,
          .BornPosID = kBornPool,
          .TeamBornPosID = kBornPool,
          .Interval = FP::One,
          .SingleNum = single};
}

// The order of the first rows matters, because the rest wave is marked by its index further down.
std::vector<LevelWaveConfig> WaveRows() {
  std::vector<LevelWaveConfig> rows = {
      Wave(kWaveLevel, 1, 11, FP::Zero, 2),               // kill all three
      Wave(kWaveLevel, 2, kShortPool, FP::One, 1, 0, 1),  // two seconds, then the level is won
      Wave(kMissingPool, 1, 999, FP::Zero, 1),
      // The rival's units' waves (pools 41 and 42), the boss wave (43) and the fence (44).
      Wave(kWuGuanLevel, 1, 41, FP::Zero, 1), Wave(kWuGuanLevel, 2, 42, FP::Zero, 1),
      Wave(kWuGuanLevel, 3, 43, FP::Zero, 1), Wave(kWuGuanLevel, 4, 44, FP::Zero, 1),
      Wave(kGodTreeLevel, 1, kShortPool, FP::Zero, 1), Wave(kGodTreeLevel, kRestWaveId, kShortPool, FP::One, 2),
      Wave(kGodTreeLevel, 3, kShortPool, FP(2), 1), Wave(kBossLevel, 1, kShortPool, FP::Zero, 1)};
  // Wave has no argument for WaveType, so this row is finished by hand. Type 4 is the wave that
  // puts the players back at their start.
  LevelWaveConfig reset = Wave(kResetLevel, 1, kShortPool, FP::Zero, 1);
  reset.WaveType = 4;
  rows.push_back(reset);
  rows.push_back(Wave(kBossPassLevel, 1, 13, FP::Zero, 1));
  rows.push_back(Wave(kBossFallsLevel, 1, 14, FP::Zero, kEndByMonster, static_cast<int32_t>(kBossMonster), 1));
  // Five waves on the two-second pool, triggered at 0, 1, 2, 3 and 4. Counting from 1 keeps the
  // unsigned wave - 1 from wrapping.
  for (uint32_t wave = 1; wave <= 5; ++wave)
    rows.push_back(Wave(kEndlessLevel, wave, kShortPool, FP(static_cast<int32_t>(wave - 1)), 1));
  // Index 8 is the kRestWaveId row of kGodTreeLevel: two rows of kWaveLevel, one of kMissingPool,
  // four of kWuGuanLevel and the first of kGodTreeLevel stand before it. A row inserted ahead of
  // it would move the mark to another wave, so add new rows with push_back.
  rows[8].IsReposeWave = 1;
  rows.push_back(Wave(kBossWaitedLevel, 1, 13, FP::Zero, kEndByMonster, static_cast<int32_t>(kBossMonster), 1));
  rows.push_back(Wave(kBossSkippedLevel, 1, 15, FP::Zero, kEndByMonster, static_cast<int32_t>(kBossMonster), 1));
  return rows;
}

// Moves a pool's births from the fixed point to the area that follows the player. That area lies 3
// to the right and the border of kBossSkippedLevel is at x 10, so a player at x 8 asks for x 11,
// which is refused.
WavePoolConfig BesidePlayer(WavePoolConfig pool) {
  pool.BornPosID = pool.TeamBornPosID = kBesidePlayerPool;
  return pool;
}

// The four values are left, right, top and bottom, so the field is the square from -10 to 10 on
// both axes.
LevelBaseConfig Bordered(LevelBaseConfig level) {
  level.MapBorderParam = {FP(-10), FP(10), FP(10), FP(-10)};
  return level;
}

// A Time of 100 is longer than the 60-second limit of the levels that use those pools, so the
// pool's time cannot end the wave before the level runs out. Pool 999, named by kMissingPool, must
// stay without a row here.
std::vector<WavePoolConfig> PoolRows() {
  return {Pool(11, kPlainList, 3, 2, FP(100)),
          Pool(kShortPool, kPlainList, 1, 1, FP(2)),
          Pool(41, kPlainList, 1, 1, FP::One),
          Pool(42, kPlainList, 1, 1, FP::One),
          Pool(43, kBossList, 1, 1, FP::One),
          Pool(44, kPlainList, 1, 1, FP::One),
          Pool(13, kBossThenPlain, 10, 2, FP(100)),
          Pool(14, kBossThenPlain, 2, 1, FP(100)),
          BesidePlayer(Pool(15, kBossAndTwoGuards, 2, 1, FP(100)))};
}

// The array parameter fixes the count at six, so a shorter list is filled up with zero weights.
// The position of a weight in the list is its index in WaveWeightList.
WuGuanDefenceSlotWaveWeightConfig SlotWeights(int32_t type, std::array<uint32_t, 6> weights) {
  WuGuanDefenceSlotWaveWeightConfig row{.UnitType = type};
  for (size_t i = 0; i < weights.size(); ++i) row.WaveWeightList[i] = weights[i];
  return row;
}

// Area type 5 is an absolute point that takes no offset from a player. The Y of the config is the
// z of the world, so FixedPoint(kBornPool, 3, 4) gives births at x 3, z 4.
BornPoolConfig FixedPoint(uint32_t id, FP x, FP z) {
  BornPoolConfig row{.PoolID = id, .AreaType = 5};
  row.CenterPos = {.X = x, .Y = z};
  return row;
}

// The rows join the level tests' shared tables, which load once before the first test.
[[maybe_unused]] const bool kRows =
    AddLevelRows(std::vector{Level(kWaveLevel, 60), Level(kTimeLevel, 2), Level(kEndlessLevel, 60),
                             Level(kMissingPool, 60), Level(kWuGuanLevel, 60), Level(kGodTreeLevel, 60),
                             Level(kBossLevel, 300), Level(kResetLevel, 60), Level(kBossPassLevel, 60),
                             Level(kBossFallsLevel, 60), Level(kBossWaitedLevel, 60),
                             Bordered(Level(kBossSkippedLevel, 60))}) &&
    AddLevelRows(WaveRows()) && AddLevelRows(PoolRows()) &&
    AddLevelRows(std::vector{WaveMonsterConfig{.PoolID = kPlainList, .MonsterID = kPlainMonster},
                             WaveMonsterConfig{.PoolID = kBossList, .MonsterID = kBossMonster},
                             WaveMonsterConfig{.PoolID = kBossThenPlain, .MonsterID = kBossMonster},
                             WaveMonsterConfig{.PoolID = kBossThenPlain, .MonsterID = kPlainMonster},
                             WaveMonsterConfig{.PoolID = kBossAndTwoGuards, .MonsterID = kBossMonster},
                             WaveMonsterConfig{.PoolID = kBossAndTwoGuards, .MonsterID = kPlainMonster},
                             WaveMonsterConfig{.PoolID = kBossAndTwoGuards, .MonsterID = kPlainMonster}}) &&
    AddLevelRows(
        std::vector{FixedPoint(kBornPool, FP(3), FP(4)), BornPoolConfig{.PoolID = kBesidePlayerPool,
                                                                        .IsFollowGetPlayerPos = 1,
                                                                        .AreaType = 1,
                                                                        .DistributeByte = 2,
                                                                        .CenterPos = {.X = FP(3), .Y = FP::Zero}}}) &&
    AddLevelRows(std::vector{TongRenZhenParamConfig{.ParamID = 6, .ParamValue = 2}}) &&
    AddLevelRows(std::vector{TongRenBaseConfig{.LevelID = 0, .WaveID = 1, .Level = 0}}) &&
    // Units 1 (slot type 1, wave pool 41), 2 (slot type 2, pool 42) and 3 (slot type 1, the boss pool 43).
    AddLevelRows(std::vector{WuGuanUnitConfig{1, 1, 41}, WuGuanUnitConfig{2, 2, 42}, WuGuanUnitConfig{3, 1, 43}}) &&
    AddLevelRows(std::vector{SlotWeights(1, {0, 5, 5, 0, 0, 0}), SlotWeights(2, {3, 0, 0, 0, 0, 0})}) &&
    AddLevelRows(std::vector{WuGuanParamConfig{23, 44}, WuGuanParamConfig{16, 5}}) &&
    // The hall's skill offer: three of five, one weight each.
    AddLevelRows(std::vector{WuGuanRandomSkillConfig{501, 1, 1}, WuGuanRandomSkillConfig{502, 1, 1},
                             WuGuanRandomSkillConfig{503, 2, 1}, WuGuanRandomSkillConfig{504, 1, 1},
                             WuGuanRandomSkillConfig{505, 3, 1}}) &&
    AddLevelRows(std::vector{GodTreeParamConfig{6, FP(50)}});

class LevelTablesEnvironment : public testing::Environment {
 public:
  // Googletest calls this after main has begun, when the row initialisers of the linked test files
  // have already run, so the tables are complete whatever order those files were initialised in.
  void SetUp() override { InstallLevelTables(); }
};

// Registered during static initialisation so that no test main has to know about it. Googletest
// takes ownership of the environment and deletes it.
[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new LevelTablesEnvironment);

}  // namespace

// Puts a temporary driver in place, makes the config managers read their tables through it, then
// restores the driver that was there. Repeated calls return at once.
void InstallLevelTables() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  InstallSampleTables();
  LevelTestDriver driver;
  // A copy of the rows collected so far; rows added after this point do not reach the driver.
  driver.files = LevelTestFiles();
  IBattleCoreDriver* previous = BattleContext::Driver();
  BattleContext::Driver(&driver);
  // The mode tables load now, while the rows are served; the level tables load with the shared ones.
  auto& levels = LevelCfgMgr::Instance();
  // The getters are called only for the load they cause. Their results are dropped, so the zero
  // keys need not match a row.
  levels.GetLevelBaseCfg(0), levels.GetWuJinParam(0), levels.GetWuJinStartLv(0);
  auto& wuGuan = WuGuanZhengBaCfgMgr::Instance();
  wuGuan.GetUnitWaveID(0), wuGuan.GetDefenceSlotWaveWeight(0, 0), wuGuan.GetWuGuanRandomSkillConfigs();
  auto& godTree = GodTreeConfigMgr::Instance();
  godTree.GetShenJiLibraryCfg(0), godTree.GetBuildDevelopCfg(0, 0), godTree.GetPositionPlanCfg(0);
  // The driver is a local variable, so the global pointer has to be put back before the function
  // returns.
  BattleContext::Driver(previous);
}

// The id is logged before the payload is looked at, so Count also covers events whose payload is
// absent or of another kind. Payload values are copied out, so the log keeps no pointer to a
// pooled or shared object.
void LevelEventLog::OnEntityEvent(int32_t eventId) {
  ids.push_back(eventId);
  const VisualEventParam& param = entity.EventParam().GetCurrentParam(eventId);
  if (eventId == LEVEL_SHOW_MONSTER_WAVE) {
    // The variant check proves only that the payload is pooled; the cast to the concrete type
    // relies on the event id. Wave numbers are appended, while unit ids and the end reason keep
    // the latest event only.
    if (auto* pooled = std::get_if<PooledVisualParam>(&param))
      waveCounts.push_back(static_cast<const LevelMonsterWaveParam*>(pooled->obj)->curWave);
  } else if (eventId == LEVEL_WUGUANZHENGBA_SET_RANDOM_WAVE) {
    if (auto* list = std::get_if<std::vector<int32_t>>(&param)) unitIds = *list;
  } else if (eventId == LEVEL_END) {
    if (auto* shared = std::get_if<std::shared_ptr<const VisualParamObject>>(&param))
      endReason = static_cast<int32_t>(static_cast<const BattleEndReasonParam*>(shared->get())->m_endReason);
  }
}

size_t LevelEventLog::Count(int32_t eventId) const { return std::count(ids.begin(), ids.end(), eventId); }

std::shared_ptr<PlayerCreateParam> TestPlayer(uint64_t roleId) {
  auto build = std::make_shared<PlayerCreateParam>();
  build->HP = 1000;  // a build without HP starts dead
  build->roleId = roleId;
  return build;
}

// Role ids count up from 100, so two players get roles 100 and 101.
StartLevelParam LevelBattle::Param(LevelLogicType type, uint32_t levelId, int32_t players) {
  StartLevelParam param;
  param.LevelType = type;
  param.m_levelID = levelId;
  for (int32_t i = 0; i < players; ++i) param.AddPlayerCreateParam(TestPlayer(100 + static_cast<uint64_t>(i)));
  return param;
}

// The driver is registered before the context is created, and the visual factory before the
// battle, so that the logic's visual is the log from its first event on. A failed start is kept in
// started for the test to check.
LevelBattle::LevelBattle(StartLevelParam param, int32_t seed) {
  BattleCoreMgr::RegDriver(&driver);
  context = BattleCoreMgr::CreateContext(30, seed);
  context->visualFactory.RegVisualFactory(
      static_cast<int32_t>(EntityTypeDefine::BattleLevelLogic),
      [this](int32_t, Entity& entity) -> IEntityVisual* {
        // The fixture owns the log, which is why the release callback below does nothing and the
        // events can be read after the level has ended.
        log = std::make_unique<LevelEventLog>(entity);
        return log.get();
      },
      [](int32_t, IEntityVisual*) {});
  battle = BattleCoreMgr::CreateBattle(*context);
  started = battle->StartLevel(param, input, step);
}

// The battle goes first, while the context, the log and the driver it may still use are alive. The
// global driver pointer is then cleared, because it points at a member of this object.
LevelBattle::~LevelBattle() {
  if (battle) BattleCoreMgr::DestroyBattle(battle);
  BattleCoreMgr::RegDriver(nullptr);
}

// Each frame's job is waited for before the next step, so when this returns the caller can read
// the battle's state without racing the job.
void LevelBattle::Frames(int32_t count) {
  for (int32_t f = 0; f < count; ++f) {
    step.StepNext();
    step.SchedureFrameJob(true);
    while (step.IsNeedWaitPrevFrameJob()) std::this_thread::yield();
  }
}

// Gives 0 when the battle has already finished. A result equal to the limit can also mean that it
// finished on the last frame, so check IsBattleFinish to tell the two apart.
int32_t LevelBattle::RunUntilFinished(int32_t limit) {
  int32_t frames = 0;
  while (frames < limit && !context->IsBattleFinish) {
    Frames(1);
    ++frames;
  }
  return frames;
}

// Returns a separate list, skipping empty entries and monsters that have died, so the result stays
// unchanged when the manager's own list changes.
std::vector<ActorEntity*> LevelBattle::Monsters() const {
  std::vector<ActorEntity*> monsters;
  for (ActorEntity* actor : context->actorMgr->Actors())
    if (actor && actor->ActorType() == ActorEntityType::eMonster && !actor->IsDied()) monsters.push_back(actor);
  return monsters;
}

void LevelBattle::KillAllMonsters() {
  // The deaths go through the actors' state event, as an ordinary death does, and the loop runs
  // over the copied list, so a death cannot disturb it.
  for (ActorEntity* monster : Monsters()) ActorEntityEventHelper::SendStateEvent(*monster, ActorStateEvent::Actor_Die);
}

}  // namespace BattleCore::test

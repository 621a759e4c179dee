/*
 * Serves a small, fixed set of content tables from a fake driver and has the config managers load
 * them all at once. The builder functions make the rows, Serve files them under their table names,
 * and InstallSampleTables swaps the driver in, asks every manager for something, fixes the layer
 * ids and puts the earlier driver back. A test environment does this before the first test runs,
 * and later calls from the fixtures return at once. The managers then hold one set of data for the
 * whole process, so a changed row affects all tests that use it.
 */
#include "SampleTables.h"

#include <gtest/gtest.h>

#include <array>

#include "../../FakeDriver.h"
#include "BattleCore/actors/kinds/BianShenCfgMgr.h"
#include "BattleCore/actors/kinds/GrowthCfgMgr.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/actors/kinds/PetCfgMgr.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "GameProto/battle/FuncParam.h"

namespace BattleCore::test {

namespace {

// Goes through decimal text instead of converting the double's bits, so 0.4 here equals a value
// parsed from "0.4" in a test. The text has six decimals; anything finer is lost.
FP Fp(double value) { return FP::ParseOrThrow(std::to_string(value)); }

// Children and params fill their arrays from the front and the remaining places stay zero. Neither
// list may be longer than its array, as the loops do not check.
AITaskConfig Task(uint32_t id, uint32_t type, std::initializer_list<uint32_t> children = {},
                  std::initializer_list<FP> params = {}) {
  AITaskConfig row{.ID = id, .Type = type};
  size_t i = 0;
  for (uint32_t child : children) row.SubAIList[i++] = child;
  i = 0;
  for (FP param : params) row.Param[i++] = param;
  return row;
}

// Every task kind is reached from a monster's, the pet's, the player's or the shadow's root.
std::vector<AITaskConfig> AIRows() {
  const FP one = FP::One;
  // The 300s belong to the sample monsters and share row 301 for picking an enemy. Among the small
  // trees are odd cases on purpose: 210 has a 0 between two children, 215 names a child 9999 that
  // has no row, and 216 has a type used by no other row. 900 and 901 name each other and 910 names
  // itself, so code that walks these trees needs a guard against loops.
  return {
      // The melee monster: pick the nearest enemy, run to it, strike, wait facing it.
      Task(300, 101, {301, 302, 303, 304}, {one}),
      Task(301, 12),
      Task(302, 4, {}, {one, FP::Zero}),
      Task(303, 2, {}, {one}),
      Task(304, 3, {}, {one, FP(2), one}),
      // The ranged monster: by distance wander, cast at a point or along a direction; cast by range; run.
      Task(310, 101, {301, 311, 315, 316}, {one}),
      Task(311, 18, {312, 313, 314}, {FP(25)}),
      Task(312, 1, {}, {FP(2), FP(4), FP::Zero, FP(3)}),
      Task(313, 5, {}, {one, FP(2), FP(5), FP::Zero, FP(2)}),
      Task(314, 6, {}, {FP(2), FP::Zero, FP(90), FP::Zero, FP(2)}),
      Task(315, 19, {}, {one, FP(3), FP(10), one}),
      Task(316, 102, {317, 318, 319}, {one, FP::Zero, FP(3)}),
      Task(317, 9, {}, {FP::Zero, FP(45)}),
      Task(318, 10, {}, {FP(90)}),
      Task(319, 14, {}, {FP::Zero, FP(5)}),
      // The boss: charges; its HP bands switch to a tree that halts once the battle ends, or to a caster.
      Task(320, 101, {301, 321}, {one}),
      Task(321, 17),
      Task(330, 101, {332, 333}),
      Task(332, 15),
      Task(333, 11),
      Task(331, 101, {334}),
      Task(334, 16),
      // The pet, the player and the shadow.
      Task(340, 101, {341, 342}, {one}),
      Task(341, 8, {}, {FP(5), one, FP(2)}),
      Task(342, 7, {}, {FP(6)}),
      Task(350, 13),
      Task(360, 11),
      // Small trees of the framework's rules.
      Task(200, 101, {201, 201, 201}),
      Task(201, 15),
      Task(205, 101, {201, 201, 201}, {one}),
      Task(210, 101, {201, 0, 201}),
      Task(215, 101, {9999, 201}),
      Task(216, 77),
      Task(217, 101, {216, 201}),
      Task(220, 102, {201, 201, 201}, {one, FP::Zero, FP(3)}),
      Task(230, 18, {201, 201, 201}, {FP(25)}),
      Task(231, 18, {201, 201}, {FP(25)}),
      Task(240, 3, {}, {FP(2), FP(2)}),
      Task(241, 4, {}, {one, FP::Zero}),
      Task(242, 19, {}, {one, FP(3), FP(10)}),
      // Rows that reach themselves.
      Task(900, 101, {901}, {one}),
      Task(901, 101, {900, 201}),
      Task(910, 101, {910}),
  };
}

// The common base of all sample monsters: 1000 HP, 50 attack and two skills followed by two empty
// slots. Ids up to kPlainMonster get model 0, for which no model row is served; higher ones get
// model 10. An ai or hatredId of 0 leaves that part out.
MonsterCfg Monster(uint32_t id, uint32_t ai, int32_t hatredId = 0) {
  MonsterCfg row{.MonsterID = id, .ModelID = id <= kPlainMonster ? 0u : 10u, .Type = 1, .Hp = 1000, .HpCount = 1};
  row.Atk = 50;
  row.MoveSpeed = FP(2);
  row.Skills = {4001, 4002, 0, 0};
  row.AITaskID = ai;
  row.HatredId = hatredId;
  row.AddMP = FP(5);
  return row;
}

std::vector<MonsterCfg> MonsterRows() {
  auto boss = Monster(kBossMonster, 320, 1);
  boss.Type = 2;
  boss.IsBoss = 1;
  boss.Hp = 10000;
  // The same attribute is given once as a default and once as an extra, each 0.1. A wave's reduce
  // rate raises the extra alone, so a rate of 3 gives 0.1 + 0.3 = 0.4, and a mix-up of the two
  // would be hard to miss.
  boss.DefaultAttr[0] = {.DataType = 10, .AddType = 1, .Value = FP::EN1};
  boss.AddAttr[0] = {.DataType = 10, .AddType = 1, .Value = FP::EN1};
  // Monsters 1 and 2 are the plain monsters of the kernel's own tests.
  auto worldBoss = Monster(kWorldBoss, 0);
  worldBoss.IsWorldBoss = 1;
  // No HP at all: the case of a boss that is created alive and dies in its first step.
  worldBoss.Hp = 0;
  auto noTurn = Monster(kNoTurnMonster, 0);
  noTurn.NoTurn = 1;
  auto buffed = Monster(kBuffedMonster, 0);
  buffed.BornBuffID = {2, 4};
  return {worldBoss,
          Monster(1, 0),
          Monster(2, 0),
          Monster(kPlainMonster, 0),
          Monster(kMeleeMonster, 300),
          Monster(kRangedMonster, 310),
          boss,
          Monster(kCyclicMonster, 900),
          noTurn,
          buffed};
}

// The two bands meet at one half and together cover the boss's HP. Their first skills and trees
// differ from each other and from the boss's own row, so a test can tell which of the three is in
// force.
std::vector<MonsterTransformConfig> TransformRows() {
  MonsterTransformConfig low{.MonsterID = kBossMonster, .MinHPPercent = FP::Zero, .MaxHPPercent = FP::Half};
  low.MonsterAI = 330;
  low.Skills = {4101, 0, 0, 0};
  MonsterTransformConfig high{.MonsterID = kBossMonster, .MinHPPercent = FP::Half, .MaxHPPercent = FP::One};
  high.MonsterAI = 331;
  high.Skills = {4201, 0, 0, 0};
  return {low, high};
}

// Capsule and walk radius are the same, but the two turn speeds are not, so a reader that takes
// one for the other is caught.
ModelConfig Model(uint32_t id, FP radius) {
  return ModelConfig{.ModelID = id,
                     .BaseMoveSpeed = FP(3),
                     .CapsuleRadius = radius,
                     .CapsuleHeight = FP(2),
                     .WalkRadius = radius,
                     .MoveRotSpeed = FP(720),
                     .ShootRotSpeed = FP(540)};
}

FuncParamConfig Param(FuncIdDef id, FP value) { return {.FuncID = static_cast<int32_t>(id), .FuncVal = value}; }

// The keys are the names under which the driver's files are looked up, and the values are whole
// tables packed by TableFile. Rows point at each other by id across tables, so an id changed in
// one place has to be followed through the others.
void Serve(FakeDriver& driver) {
  auto& files = driver.files;
  files["AITaskConfig"] = TableFile(AIRows());
  files["MonsterCfg"] = TableFile(MonsterRows());
  files["MonsterTransformConfig"] = TableFile(TransformRows());
  // Model 10 is the monsters', 20 the pet's, 21 the pet's changed look and 30 the summon's. The
  // radii of 20 and 21 differ, which lets a test see whether the look was applied.
  files["ModelConfig"] = TableFile(std::vector{Model(1, FP::Half), Model(10, FP::One), Model(20, Fp(0.25)),
                                               Model(21, Fp(0.4)), Model(30, FP::Half)});
  files["HatredConfig"] = TableFile(std::vector{HatredConfig{.HatredId = 1}});
  // The three distance bands join without a gap, from 0 to 20, and the factor falls from 2 to 0.5
  // as the distance grows.
  files["HatredDistanceConfig"] = TableFile(std::vector{
      HatredDistanceConfig{.ID = 1, .DistanceMinVal = FP::Zero, .DistanceMaxVal = FP(5), .DistanceParam = FP(2)},
      HatredDistanceConfig{.ID = 2, .DistanceMinVal = FP(5), .DistanceMaxVal = FP(10), .DistanceParam = FP::One},
      HatredDistanceConfig{.ID = 3, .DistanceMinVal = FP(10), .DistanceMaxVal = FP(20), .DistanceParam = FP::Half}});
  // One parameter table serves the whole process: ids 1, 2 and 500 are those of the kernel's table tests.
  files["FuncParamConfig"] = TableFile(
      std::vector{Param(FuncIdDef(1), FP(11) / FP(4)), Param(FuncIdDef(2), -FP::Half),
                  Param(FuncIdDef::BattleVersion, FP(3)), Param(FuncIdDef::BattleVersion, FP(7)),
                  Param(FuncIdDef::PlayerAIID, FP(360)), Param(FuncIdDef::ShadowPlayerAIID, FP(350)),
                  Param(FuncIdDef::ActorHatredUpdateTime, FP::One), Param(FuncIdDef::ActorPickRange, FP(2)),
                  Param(FuncIdDef::MaleDefaultBodyID, FP(1)), Param(FuncIdDef::FemaleDefaultBodyID, FP(1)),
                  Param(FuncIdDef::FlockSlowDurTime, Fp(0.2)), Param(FuncIdDef::FlockSlowScale, FP::Half),
                  Param(FuncIdDef::CheckWallDist, Fp(0.1)), Param(FuncIdDef::PlayerPushMonsterSpeedScale, FP::Half),
                  Param(FuncIdDef::MonsterPushPlayerSpeedScale, Fp(0.25)), Param(FuncIdDef::MergeMaxNum, FP(12)),
                  Param(FuncIdDef::MergeGridNum, FP(10)), Param(FuncIdDef::ActorBattleHPRecoveryBuffId, FP(3))});
  files["PetBaseConfig"] =
      TableFile(std::vector{PetBaseConfig{.PetID = kSamplePet, .ModelID = 20, .AITaskID = 340, .MoveSpeed = FP(3)}});
  // A pet's level leads to a quality and the quality to a skill: level 1 is quality 2 and skill
  // 7001, level 2 is quality 3 and skill 7002. Level and quality never match, so using one for the
  // other finds the wrong row or none.
  files["PetUpQualityConfig"] =
      TableFile(std::vector{PetUpQualityConfig{kSamplePet, 1, 2}, PetUpQualityConfig{kSamplePet, 2, 3}});
  files["PetSkillUnlockConfig"] =
      TableFile(std::vector{PetSkillUnlockConfig{kSamplePet, 2, 7001}, PetSkillUnlockConfig{kSamplePet, 3, 7002}});
  files["PetHuanHuaConfig"] = TableFile(std::vector{PetHuanHuaConfig{kSamplePet, 5, 21}});
  SummonBaseConfig summon{.SummonID = 1, .SummonQuality = 1, .Speed = FP(2), .ModelID = 30, .FightTime = 2};
  // These four ids have no rows in the AI table above; they serve to check which id is picked, not
  // to run a tree.
  summon.SummonAI = {370, 371, 372, 373};
  files["SummonBaseConfig"] = TableFile(std::vector{summon});
  files["SummonSkillConfig"] =
      TableFile(std::vector{SummonSkillConfig{1, 1, 1, 7101}, SummonSkillConfig{1, 2, 1, 7102}});
  files["SummonAwakeConfig"] = TableFile(std::vector{SummonAwakeConfig{1, 1, 0, 2, 31}});
  // Row 0 stands for "no weapon": a build without one still needs an equipment row to create its player.
  files["EquipConfig"] = TableFile(
      std::vector{EquipConfig{.ItemID = 0}, EquipConfig{.ItemID = kSampleWeapon, .EquipModelID = 60, .WeaponType = 1}});
  // Keyed by the equip model 60 and not by the item id, so a weapon is looked up through its
  // equipment row first.
  files["WeaponSkillConfig"] =
      TableFile(std::vector{WeaponSkillConfig{.ModelID = 60, .ActiveSkillID = 6001, .AttackSkillID = 6002}});
  files["WeaponClothModelConfig"] = TableFile(std::vector{WeaponClothModelConfig{60, "bullet/sword", "hit/sword"}});
  files["BianShenParamConfig"] = TableFile(std::vector{BianShenParamConfig{2, FP(9001)}});
  files["BianShenBaseConfig"] = TableFile(std::vector{
      BianShenBaseConfig{.BianShenType = kSampleForm, .BianShenName = "Azure dragon", .BianShenTime = FP(10)}});
  // Star level 2 adds 2 to the form's base time of 10.
  files["BianShenUpStarLvConfig"] = TableFile(std::vector{BianShenUpStarLvConfig{kSampleForm, 2, FP(2)}});
  files["BianShenSkillIDConfig"] =
      TableFile(std::vector{BianShenSkillIDConfig{31, 4, 8001, 0, 0}, BianShenSkillIDConfig{32, 5, 8002, 0, 0},
                            BianShenSkillIDConfig{33, 3, 8003, 0, 0}, BianShenSkillIDConfig{34, 2, 0, 0, 8004},
                            BianShenSkillIDConfig{35, 1, 0, 5, 0}});
}

class SampleTablesEnvironment : public testing::Environment {
 public:
  void SetUp() override { InstallSampleTables(); }
};

// Registering happens while the program's globals are set up, ahead of any test. The pointer is
// never read; it exists so that the call runs, and the test framework owns and deletes the
// environment.
[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new SampleTablesEnvironment);

}  // namespace

void InstallSampleTables() {
  // Static, so that the driver and its files outlive this call.
  static FakeDriver driver;
  static bool installed = false;
  if (installed) return;
  installed = true;
  Serve(driver);
  // Kept so that the process gets its own driver back at the end, be it null or one set by someone
  // else.
  IBattleCoreDriver* previous = BattleContext::Driver();
  BattleContext::Driver(&driver);
  // Every table loads now, while these files are served.
  ParamConfigMgr::Instance();
  // The results of these lookups are dropped; most ask for id 0 because the load is what matters.
  // A table added to Serve needs a lookup here as well, or it would be loaded later through
  // whichever driver is set then.
  auto& monsters = MonsterCfgMgr::Instance();
  monsters.GetAITaskConfig(0), monsters.GetMonsterCfg(0), monsters.GetMonsterTransformConfigs(0);
  monsters.GetHatredCfg(0), monsters.GetHatredDistanceParamByDistance(FP::Zero);
  ModelConfigMgr::Instance().GetModelConfig(1), ModelConfigMgr::Instance().GetWeaponModelConfig(0);
  auto& pets = PetCfgMgr::Instance();
  pets.GetPetCfg(0), pets.GetSkillID(0, 0), pets.GetPetHuanHuaCfg(0, 0);
  SummonConfigMgr::Instance().GetSummonAI(0, 0);
  auto& items = ItemConfigMgr::Instance();
  items.GetEquipCfg(0), items.GetWeaponConfig(0), items.GetFashionUpQualityConfig(0, 0);
  auto& forms = BianShenCfgMgr::Instance();
  forms.GetBianShenBaseConfig(0), forms.GetBianShenSkillIDConfig(0), forms.GetBianShenUpStarLvConfig(0, 0);
  // The layer ids are the order in which the names are first asked; asking them all now, in one order, keeps the
  // collision layers of every battle of this process the same whichever test runs first.
  for (int32_t (*layer)() : {&BattleLayer::WalkerLayer, &BattleLayer::BounderLayer, &BattleLayer::ColliderSceneBoxLayer,
                             &BattleLayer::ColliderSceneWater, &BattleLayer::ActorAtkLayer, &BattleLayer::ActorDefLayer,
                             &BattleLayer::ColliderAtkBox, &BattleLayer::ColliderDefBox})
    layer();
  BattleContext::Driver(previous);
}

}  // namespace BattleCore::test

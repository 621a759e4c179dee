/*
 * Pins the damage formulas to exact values: weapon hits through CalWeaponDamage, buff ticks
 * through CalcBuffDamage and its variant without attributes, and the records that hold the
 * results. The fixture keeps an attacker, a target and a boss in one battle, and tests shape them
 * with SetAttrs before each calculation. Rolls come from the battle's shared random generator, so
 * a copy taken before a call lets DrawsSince count them. The count is checked along with the
 * damage, since one draw more or less would shift every later roll of the battle.
 */
#include "BattleCore/skills/damage/SkillDamageHelper.h"

#include <gtest/gtest.h>

#include <functional>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorSnapshotMgr.h"
#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/ParamConfigMgr.h"

namespace BattleCore {
namespace {

using test::ActorBattle;
using test::TestActor;

constexpr int64_t kOne = FP::kOneRaw;
// Raw values count steps of 1/kOne, and fractions are cut off, not rounded: 1.2 × 2^32 is
// 5153960755.2, stored as 5153960755. Products of these constants can therefore fall just below
// the round number, which matters wherever a formula floors.
const FP k1_2 = FP::FromRaw(5153960755);  // 1.2
const FP k1_1 = FP::FromRaw(4724464025);  // 1.1
const FP k0_3 = FP::FromRaw(1288490188);  // 0.3
const FP k0_05 = FP::FromRaw(214748364);  // 0.05
const FP k0_02 = FP::FromRaw(85899345);   // 0.02
const FP kAlways = FP(2);                 // above every draw
const FP kNever = FP::Zero;

// Differs from the plain test actor in nothing but the boss flag, which the head-shot case needs.
class BossActor : public TestActor {
 public:
  using TestActor::TestActor;
  bool IsBoss() const override { return true; }
};

class SkillDamageHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables of this test binary set no minimum-damage rate; the floor rule below depends on it.
    ASSERT_EQ(ParamConfigMgr::Instance().GetFloatParam(FuncIdDef::DamageMiniCheckRate), FP::Zero);
    ASSERT_TRUE(attacker.Build());
    ASSERT_TRUE(target.Build());
    ASSERT_TRUE(boss.Build());
    // The default hit goes from attacker to target; tests with another pair overwrite these
    // pointers.
    hit.sourceActor = &attacker;
    hit.targetActor = &target;
  }

  // Edits the base attributes and then marks them as changed, so the next calculation sees the new
  // values. Attributes that the callback does not touch keep what an earlier call gave them.
  static void SetAttrs(TestActor& actor, const std::function<void(ActorAttrData&)>& change) {
    change(actor.Data().BaseData());
    actor.Data().MarkBaseImpactDirty();
  }

  // The generator's draws since `before`, up to ten.
  int DrawsSince(TSRandom before) {
    // Compares the next value of the old generator with the next value of the current one and
    // moves the old one on by a draw until they agree. After 4 draws, n = 0 to 3 differ and n = 4
    // matches. Both probes are copies, so counting does not advance the battle's generator.
    for (int n = 0; n <= 10; ++n) {
      TSRandom probe = before;
      TSRandom now = world.context->random;
      if (probe.NextUInt() == now.NextUInt()) return n;
      before.NextUInt();
    }
    // More than ten draws: no test expects -1, so the comparison fails instead of passing by
    // chance.
    return -1;
  }

  ActorBattle world;
  SkillDamageHelper& helper = *world.context->damageHelper;
  TestActor attacker{*world.context};
  TestActor target{*world.context};
  BossActor boss{*world.context};
  HitInfo hit;
  DamageInfo info;
  // The default row: Param1 multiplies the attack in the formula with defence, and Param2 is added
  // flat, here 10 plus three raw steps.
  SkillAttrDamageData attr{.MagicType = 3, .AttrType = 1, .Param1 = k1_1, .Param2 = FP::FromRaw(10 * kOne + 3)};
};

// Every roll succeeds: critical, defence, block and hurt-add all apply, each rounded where the formula floors.
TEST_F(SkillDamageHelperTest, AttackWithDefenceGolden) {
  SetAttrs(attacker, [](ActorAttrData& a) {
    a.Damage = FP::FromRaw(100 * kOne + kOne / 2);  // 100.5
    // The critical roll succeeds and CritAtkMulti adds to 1, so the attack is multiplied by 1.5
    // before it is floored.
    a.CritAtkRatio = kAlways;
    a.CritAtkMulti = FP::Half;
    // The attacker's two through values offset the target's reductions below. The rate becomes 0.1
    // + 0.05 − 0.02 = 0.13, which leaves the 0.87 of the trace, and the flat part 3 + 2 − 1 = 4.
    a.HurtThroughRatio = k0_02;
    a.HurtThrough = FP(1);
  });
  SetAttrs(target, [](ActorAttrData& t) {
    t.BulletDamageReduceRatio = FP::EN1;
    t.DamageReduceRatio = k0_05;
    t.BulletDamageReduce = FP(3);
    t.DamageReduce = FP(2);
    t.BlockDamageRatio = kAlways;
    t.BlockReduceRatio = k0_3;
    t.HurtAddRatio = FP::Half;
  });
  const TSRandom before = world.context->random;
  helper.CalWeaponDamage(hit, info, k1_2, attr, FP::One);

  // atk = floor(100.5 × 1.5) = 150; dmg = 150 × (1.2 × 1.1) + 10; v = floor(dmg × 0.87) − 4 = 176;
  // blocked floor(176 × 0.7) = 123; hurt-add floor(1.5 × 123) = 184.
  EXPECT_EQ(info.damage, 184);
  EXPECT_TRUE(info.isCrit);
  EXPECT_TRUE(info.isBlockDamage);
  EXPECT_FALSE(info.isMiss || info.isHeadShot || info.isDead);
  EXPECT_EQ(info.magicType, 3);
  // The recorded attack is the plain attribute, taken before the critical and before flooring.
  EXPECT_EQ(info.m_casterAtk.RawValue(), 100 * kOne + kOne / 2);
  EXPECT_EQ(DrawsSince(before), 4);  // miss, head shot, critical, block
}

// A player's weapon type picks which of its weapon damages is added before the reductions.
TEST_F(SkillDamageHelperTest, APlayersWeaponTypePicksItsWeaponBonus) {
  PlayerEntity* player = world.Player();
  ASSERT_NE(player, nullptr);
  ActorAttrData& base = player->Data().BaseData();
  base.Damage = FP(100);
  // The four bonuses differ, so the total tells which one was added: 111 is 100 plus the 11 of
  // NuDamage.
  base.JianDamage = FP(7);
  base.NuDamage = FP(11);
  base.ShanDamage = FP(13);
  base.FeiBiaoDamage = FP(17);
  player->Data().MarkBaseImpactDirty();
  hit.sourceActor = player;
  // Factor 1 and no flat part, so the damage is the attack plus the weapon bonus and nothing else.
  const SkillAttrDamageData plain{.AttrType = 1, .Param1 = FP::One};
  const struct {
    WeaponType weapon;
    int32_t damage;
  } cases[] = {{WeaponType::WeaponNone, 100},
               {WeaponType::WeaponJian, 107},
               {WeaponType::WeaponNu, 111},
               {WeaponType::WeaponShan, 113},
               {WeaponType::WeaponFeiDao, 117}};
  for (const auto& c : cases) {
    player->WeaponType(static_cast<int32_t>(c.weapon));
    info = DamageInfo{};
    helper.CalWeaponDamage(hit, info, FP::One, plain, FP::One);
    EXPECT_EQ(info.damage, c.damage) << "weapon " << static_cast<int32_t>(c.weapon);
  }
  // Only players have weapons: the same attributes on a monster add nothing.
  SetAttrs(attacker, [](ActorAttrData& a) {
    a.Damage = FP(100);
    a.JianDamage = FP(7);
  });
  hit.sourceActor = &attacker;
  info = DamageInfo{};
  helper.CalWeaponDamage(hit, info, FP::One, plain, FP::One);
  EXPECT_EQ(info.damage, 100);
}

TEST_F(SkillDamageHelperTest, RollsStopTheComputationWhereTheyHit) {
  struct Case {
    const char* name;
    FP dodge, headShot;
    bool againstBoss;
    int draws;
    bool miss, headShotHit;
  };
  // A miss ends the work after 1 draw and a head shot after 2. Against a boss the head-shot roll
  // is not drawn at all, which leaves miss, critical and block: 3. An ordinary full calculation
  // draws 4, even when the dodge rate is negative and the first roll cannot succeed.
  const Case cases[] = {
      {"miss", kAlways, kAlways, false, 1, true, false},
      {"head shot", kNever, kAlways, false, 2, false, true},
      {"boss is never head-shot", kNever, kAlways, true, 3, false, false},
      {"dodge below hit rate still draws", FP(-1), kNever, false, 4, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestActor& victim = c.againstBoss ? boss : target;
    SetAttrs(victim, [&](ActorAttrData& t) { t.DodgeRatio = c.dodge; });
    SetAttrs(attacker, [&](ActorAttrData& a) {
      a.HeadShotRatio = c.headShot;
      a.Damage = FP(50);
    });
    // Unlike the 65 that the formula gives here (50 × 1.1 + 10), so a result of 321 shows that a
    // head shot takes the victim's whole HP.
    victim.Data().SetHP(321);
    hit.targetActor = &victim;
    const TSRandom before = world.context->random;
    helper.CalWeaponDamage(hit, info, FP::One, attr, FP::One);
    EXPECT_EQ(DrawsSince(before), c.draws);
    EXPECT_EQ(info.isMiss, c.miss);
    EXPECT_EQ(info.isHeadShot, c.headShotHit);
    if (c.miss) {
      EXPECT_EQ(info.damage, 0);
    }
    if (c.headShotHit) {
      EXPECT_EQ(info.damage, 321);
    }
    // Holds for the head shot too, although it is worth all 321 HP: the roll ends the computation
    // before death is predicted.
    EXPECT_FALSE(info.isDead);
  }
}

TEST_F(SkillDamageHelperTest, ReductionsAboveTheDamageLeaveTheFloorValue) {
  SetAttrs(attacker, [](ActorAttrData& a) { a.Damage = FP(40); });
  SetAttrs(target, [](ActorAttrData& t) {
    t.BulletDamageReduceRatio = FP(2);  // a rate above 1 turns the damage negative before the floor rule
    t.BulletDamageReduce = FP(500);
  });
  // 40 × 1.1 + 10 is 54; the rate of 2 turns it into −54 and the flat 500 lowers it further. With
  // the minimum-damage rate at zero, as SetUp asserts, the result is raised to exactly 0.
  helper.CalWeaponDamage(hit, info, FP::One, attr, FP::One);
  EXPECT_EQ(info.damage, 0);
  EXPECT_FALSE(info.isDead);
}

TEST_F(SkillDamageHelperTest, AttrTypesPickTheirFormula) {
  SetAttrs(attacker, [](ActorAttrData& a) { a.Damage = FP(100); });
  SetAttrs(target, [](ActorAttrData& t) {
    t.BulletDamageReduceRatio = FP::Half;
    t.MaxHP = 1000;
  });
  struct Case {
    int32_t attrType;
    FP param1;
    int32_t damage;
    int draws;
  };
  // Type 14 gives the same result as type 2. For type 3 both truncated factors put the share just
  // under 60, so it floors to 59 and the flat 10 makes 69. Types 4, 5 and 9 deal nothing and draw
  // nothing.
  const Case cases[] = {
      {1, FP(2), 105, 4},                      // with defence: floor((100 × 2 + 10) × 0.5) = 105
      {2, FP(2), 110, 4},                      // without defence: Param1 takes no part
      {14, FP(2), 110, 4}, {3, k0_05, 69, 0},  // floor(1000 × (1.2 × 0.05)) + 10, no rolls
      {4, FP(2), 0, 0},    {5, FP(2), 0, 0},  {9, FP(2), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attrType);
    attr.AttrType = c.attrType;
    attr.Param1 = c.param1;
    const FP ratio = c.attrType == 3 ? k1_2 : FP::One;
    const TSRandom before = world.context->random;
    helper.CalWeaponDamage(hit, info, ratio, attr, FP::One);
    EXPECT_EQ(info.damage, c.damage);
    EXPECT_EQ(DrawsSince(before), c.draws);
  }
}

TEST_F(SkillDamageHelperTest, DeathIsPredictedFromTheFinalValue) {
  SetAttrs(attacker, [](ActorAttrData& a) { a.Damage = FP(90); });
  attr.AttrType = 2;
  attr.Param2 = FP(10);
  // The damage is 90 + 10 = 100 each time. It kills at 100 HP, leaves one at 101, and at 0 HP no
  // death is predicted, because there is none left to cause.
  for (int32_t hp : {100, 101, 0}) {
    SCOPED_TRACE(hp);
    target.Data().SetHP(hp);
    helper.CalWeaponDamage(hit, info, FP::One, attr, FP::One);
    EXPECT_EQ(info.damage, 100);
    EXPECT_EQ(info.isDead, hp == 100);
  }
}

TEST_F(SkillDamageHelperTest, AGoneAttackerHitsWithItsSnapshot) {
  ActorSnapshot snapshot;
  snapshot.attrData = std::make_unique<ActorAttrData>();
  snapshot.attrData->Damage = FP(77);
  // With no attacker pointer, the attributes are read from the snapshot. Type 2 ignores defence
  // and the flat part is zero, so the 77 comes through unchanged.
  hit.sourceActor = nullptr;
  hit.sourceActorSnapshot = &snapshot;
  attr.AttrType = 2;
  attr.Param2 = FP::Zero;
  helper.CalWeaponDamage(hit, info, FP::One, attr, FP::One);
  EXPECT_EQ(info.damage, 77);
  EXPECT_EQ(info.m_casterAtk, FP(77));

  // With neither attacker nor snapshot the damage is 0 and no roll is drawn. The record still held
  // 77, so this also shows that the old result is cleared.
  hit.sourceActorSnapshot = nullptr;
  const TSRandom before = world.context->random;
  helper.CalWeaponDamage(hit, info, FP::One, attr, FP::One);
  EXPECT_EQ(info.damage, 0);
  EXPECT_EQ(DrawsSince(before), 0);
}

TEST_F(SkillDamageHelperTest, ResetKeepsWhatTheHittingElementSet) {
  info.damage = 5;
  info.isCrit = info.isDead = true;
  info.m_runtimeOption.m_hitShield = 3;
  info.impactDir = TSVector(FP(1), FP(0), FP(0));
  info.sourceType = static_cast<int32_t>(DamageSourceType::SourceShootPoint);
  info.m_damageRatio = FP(2);
  // Clears the outcome of a hit (damage, flags, shield option) but keeps direction, source type
  // and ratio, so the element that set them need not do so again before the next hit.
  info.Reset();
  EXPECT_EQ(info.damage, 0);
  EXPECT_FALSE(info.isCrit || info.isDead);
  EXPECT_EQ(info.m_runtimeOption.m_hitShield, 0);
  EXPECT_EQ(info.impactDir.x, FP(1));
  EXPECT_EQ(info.sourceType, 3);
  EXPECT_EQ(info.m_damageRatio, FP(2));
}

TEST_F(SkillDamageHelperTest, BuffTicksGolden) {
  SetAttrs(target, [](ActorAttrData& t) {
    t.MaxHP = 1000;
    t.RecoveryHpPercent = FP::Half;
    t.RecoveryHpVal = FP::FromRaw(7 * kOne + 9 * (kOne / 10));  // 7.9
    t.BulletDamageReduceRatio = FP::EN1;
    t.DamageReduceRatio = k0_05;
    t.BulletDamageReduce = FP(3);
    t.DamageReduce = FP(2);
  });
  struct Case {
    SkillImpactType type;
    int32_t hp, in, out, outNoAttr;
  };
  // Heals come out as negative damage. The 150 is the base heal of 100 times 1 + 0.5, and the cap
  // is the HP still missing: at 900 of 1000, a heal of 150 becomes −100 with or without
  // attributes. For the small hit, floor(4 × 0.85) − 5 is −2, which is raised to 0. Without
  // attributes a hit passes through unchanged.
  const Case cases[] = {
      {SkillImpactType::ADD_HP, 700, 100, -257, -100},  // 100 + floor(150) + floor(7.9): the base heal counts twice
      {SkillImpactType::ADD_HP, 900, 150, -100, -100},  // never above the maximum
      {SkillImpactType::ADD_HP, 1000, 100, 0, 0},
      {SkillImpactType::NORMAL_HIT, 700, 100, 80, 100},  // floor(100 × 0.85) − 5
      {SkillImpactType::NORMAL_HIT, 700, 4, 0, 4},       // raised to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    target.Data().SetHP(c.hp);
    int32_t damage = c.in;
    helper.CalcBuffDamage(target, c.type, damage);
    EXPECT_EQ(damage, c.out);
    // The damage argument is both input and output, so it is loaded again for the second variant.
    damage = c.in;
    helper.CalcBuffDamageNoAttrImpact(target, c.type, damage);
    EXPECT_EQ(damage, c.outNoAttr);
  }
}

TEST(SkillDamageCacheTest, TotalsAboveTheLimitAreCountedOff) {
  const int32_t limit = ParamConfigMgr::Instance().GetIntParam(FuncIdDef::RecordMaxDamage);
  SkillDamageCache cache;
  cache.SetRealTotalDamage(limit);
  EXPECT_EQ(cache.RealTotalDamage(), limit);
  EXPECT_EQ(cache.RealTotalDamageCnt, 0);
  // A total equal to the limit is kept as it is; one above it wraps to 1 and adds one to the
  // count, so the full total is count × limit + remainder.
  cache.SetRealTotalDamage(limit + 1);
  EXPECT_EQ(cache.RealTotalDamage(), 1);
  EXPECT_EQ(cache.RealTotalDamageCnt, 1);
}

}  // namespace
}  // namespace BattleCore

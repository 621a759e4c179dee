/*
 * Checks the effects buffs have on their owner: blocking death, shielding, adding further buffs
 * and adjusting attack. The fixture builds a player as owner and a monster as its opponent, both
 * using one set of buff tables. Tests add a buff, then send the owner hit, kill or damage events
 * by hand and look at the damage left, the stacks or the attack value. A buff that ends itself
 * stays listed until the next world step, so those tests step once before they look for it.
 */
#include "BattleCore/skills/buff/BuffFunc.h"

#include <gtest/gtest.h>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BuffTables.h"

namespace BattleCore {
namespace {

using test::TestActor;

class BuffFuncTest : public ::testing::Test {
 protected:
  BuffFuncTest() {
    test::InstallBuffTables(driver.files);
    BattleCoreMgr::RegDriver(&driver);
    tables = std::make_unique<BuffConfigMgr>();
  }
  ~BuffFuncTest() override { BattleCoreMgr::RegDriver(nullptr); }

  void SetUp() override {
    // Both actors need the tables before a buff is added; a failed build ends the set-up, and the
    // test body is then skipped.
    for (TestActor* actor : {&owner, &monster}) {
      ASSERT_TRUE(actor->Build());
      actor->BuffMgr->SetTables(*tables);
    }
    buffs = owner.BuffMgr;
  }

  // Damage as the hit-processing listeners leave it.
  DamageInfo Process(int32_t damage) {
    DamageInfo info;
    info.damage = damage;
    // The listeners change info in place, so the damage returned is what they let through. There
    // is no attacker, and the tests pass amounts chosen to be traced by hand.
    ActorEntityEventHelper::SendProcessDamage(owner, nullptr, info, &impactData, &source);
    return info;
  }

  test::FakeDriver driver;
  std::unique_ptr<BuffConfigMgr> tables;
  test::ActorBattle world;
  // The types matter for the kill test, where the death of a player must not count and that of the
  // monster must.
  TestActor owner{*world.context, ActorEntityType::eGamePlayer};
  TestActor monster{*world.context};
  BuffManger* buffs = nullptr;
  SkillImpactData impactData;
  SkillImpactSource source;
  uint32_t frame = 0;
};

TEST_F(BuffFuncTest, NoDeathKeepsOneHpPerCharge) {
  ASSERT_TRUE(buffs->AddBuff(20, nullptr, false, 0));
  // Set after the buff is added, so that exactly one charge is left whatever adding it did to the
  // count.
  owner.Data().SetNoDeathCount(1);
  owner.Data().SetHP(200);
  DamageInfo info = Process(500);
  // With 200 HP, 199 of the 500 damage gets through and leaves 1 HP; the other 500 - 199 = 301 is
  // reported as blocked. That uses up the charge, so the same hit then passes whole.
  EXPECT_EQ(info.damage, 199);
  EXPECT_EQ(info.m_runtimeOption.m_noDeathBlock, 301);
  EXPECT_EQ(owner.Data().NoDeathCount(), 0);
  EXPECT_EQ(Process(500).damage, 500);
}

TEST_F(BuffFuncTest, AUsedUpShieldEndsItsBuffAtTheNextFramePass) {
  ASSERT_TRUE(buffs->AddBuff(21, nullptr, false, 0));
  owner.Data().SetShield(100);
  DamageInfo info = Process(60);
  EXPECT_EQ(info.damage, 0);
  EXPECT_EQ(owner.Data().Shield(), 40);
  info = Process(100);
  // The first hit took 60 of the 100 shield. The remaining 40 absorbs part of this one, and 100 -
  // 40 = 60 gets through.
  EXPECT_EQ(info.damage, 60);
  EXPECT_EQ(info.m_runtimeOption.m_hitShield, 40);
  EXPECT_EQ(owner.Data().Shield(), 0);
  EXPECT_NE(buffs->GetBuffItem(21), nullptr);
  world.Step(++frame);
  EXPECT_EQ(buffs->GetBuffItem(21), nullptr);
}

TEST_F(BuffFuncTest, HitsAndKillsAddBuffs) {
  ASSERT_TRUE(buffs->AddBuff(22, nullptr, false, 0));
  DamageInfo miss;
  miss.isMiss = true;
  ActorEntityEventHelper::SendSkillImpacted(owner, nullptr, miss, &impactData, &source);
  // A hit flagged as a miss still adds buff 4.
  EXPECT_EQ(buffs->GetBuffStackNum(4), 1);
  // Both buffs are removed so that the kill part starts with no stack of buff 4.
  buffs->RmvBuff(22);
  buffs->RmvBuff(4);

  ASSERT_TRUE(buffs->AddBuff(23, nullptr, false, 0));
  TestActor player{*world.context, ActorEntityType::eGamePlayer};
  ASSERT_TRUE(player.Build());
  // Of these three kills only the two monsters count, so there is no stack yet; the third monster
  // kill, sent below, brings it.
  for (ActorEntity* victim :
       {static_cast<ActorEntity*>(&monster), static_cast<ActorEntity*>(&player), static_cast<ActorEntity*>(&monster)})
    ActorEntityEventHelper::SendKillEntity(owner, victim);
  EXPECT_EQ(buffs->GetBuffStackNum(4), 0);  // a player's death does not count
  ActorEntityEventHelper::SendKillEntity(owner, &monster);
  EXPECT_EQ(buffs->GetBuffStackNum(4), 1);
  world.Step(++frame);
  EXPECT_EQ(buffs->GetBuffItem(23), nullptr);  // it ended itself
}

TEST_F(BuffFuncTest, AttackAdjustDrawsOnlyAgainstWoundedTargets) {
  owner.Data().BaseData().Damage = FP(40);
  owner.Data().MarkBaseImpactDirty();
  ASSERT_TRUE(buffs->AddBuff(24, nullptr, false, 0));
  monster.Data().SetHP(monster.Data().AttrData().MaxHP);
  // A copy of the generator marks its state. Drawing from this copy and from a copy of the live
  // one shows whether a number was used, without advancing the battle's own sequence.
  TSRandom before = world.context->random;
  EXPECT_EQ(buffs->ProcessAtkVal(&monster), 0);
  EXPECT_EQ(before.NextUInt(), TSRandom(world.context->random).NextUInt());  // no draw
  monster.Data().SetHP(monster.Data().AttrData().MaxHP / 2);
  EXPECT_EQ(buffs->ProcessAtkVal(&monster), 45);
  buffs->RmvBuff(24);
  EXPECT_EQ(buffs->ProcessAtkVal(&monster), 0);
}

TEST_F(BuffFuncTest, ABuffWhoseFirstTickAddsItselfIsAddedOnce) {
  ASSERT_TRUE(buffs->AddBuff(26, nullptr, false, 0));
  ASSERT_TRUE(buffs->AddBuff(27, nullptr, false, 0));  // its tick at once hits the owner, whose buff 26 adds 27
  // The inner add runs while the outer one is still under way, and together they must leave one
  // stack, not two.
  EXPECT_EQ(buffs->GetBuffStackNum(27), 1);
  EXPECT_EQ(buffs->Buffs().size(), 2u);
}

TEST_F(BuffFuncTest, EveryMpChangeInsideTheRangeAddsTheBuffAgain) {
  owner.Data().BaseData().MaxMP = FP(10);
  owner.Data().MarkBaseImpactDirty();
  // MP is put outside the range before the buff is added, so the buff starts with no stack of 4.
  // The changes to 6 and 8 both fall inside and add one stack each, though the second never left
  // the range.
  owner.Data().SetMP(FP(2));
  ASSERT_TRUE(buffs->AddBuff(28, nullptr, false, 0));
  EXPECT_EQ(buffs->GetBuffStackNum(4), 0);
  owner.Data().SetMP(FP(6));
  owner.Data().SetMP(FP(8));
  EXPECT_EQ(buffs->GetBuffStackNum(4), 2);
  owner.Data().SetMP(FP(1));  // leaving the range removes nothing
  EXPECT_EQ(buffs->GetBuffStackNum(4), 2);
}

}  // namespace
}  // namespace BattleCore

/*
 * Sends impacts to a target and checks how the component applies them: damage across HP bars,
 * credit for kills and assists, the minimum interval between hits, MP gains, and an actor without
 * maximum HP. The component writes the real outcome back into the DamageInfo it was sent, so the
 * tests read both that record and the actor. It is added by the target's enterMap hook, which has
 * to be set before Build.
 */
#include "BattleCore/skills/damage/SkillEntityImpactCmpt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorTestSupport.h"

namespace BattleCore {
namespace {

using test::TestActor;

class SkillEntityImpactCmptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Also the size of a full bar, which the bar table below relies on.
    target.maxHp = 100;
    target.enterMap = [this](TestActor& self) {
      impact = self.AddCmpt<SkillEntityImpactCmpt>();
      return true;
    };
    ASSERT_TRUE(target.Build());
    ASSERT_NE(impact, nullptr);
    player = world.Player();
    ASSERT_NE(player, nullptr);
  }

  // Returns the record as it stands after the impact, so the caller sees the damage really dealt
  // and not the amount asked for.
  DamageInfo Hit(int32_t damage, ActorEntity* caster) {
    DamageInfo info;
    info.damage = damage;
    ActorEntityEventHelper::SendSkillImpacted(target, caster, info, &impactData, &source);
    return info;
  }
  // The HP belongs to the current bar and the others count as full: 3 bars with 30 HP are 2 × 100
  // + 30 = 230 in all.
  void Bars(int32_t count, int32_t hp) {
    target.Data().SetHpCount(count);
    target.Data().SetHP(hp);
  }

  test::ActorBattle world;
  TestActor target{*world.context};
  SkillEntityImpactCmpt* impact = nullptr;
  PlayerEntity* player = nullptr;
  SkillImpactData impactData;
  SkillImpactSource source;
};

TEST_F(SkillEntityImpactCmptTest, DamageRunsThroughTheHpBars) {
  struct Case {
    int32_t bars, hp, damage;
    int32_t dealt, barsLeft, hpLeft;
    bool dead;
  };
  // Of the 130, 30 empty the current bar and 100 the next, which leaves one full bar. A hit that
  // ends exactly on a bar's edge also opens the next one at 100 rather than resting at 0. The
  // killing row has to stay last, because a dead target ignores later impacts.
  const Case cases[] = {
      {3, 30, 20, 20, 3, 10, false},     // within the bar
      {3, 30, 130, 130, 1, 100, false},  // one bar used up, the next full
      {2, 30, 30, 30, 1, 100, false},    // exactly the bar
      {1, 5, -20, -20, 1, 25, false},    // a heal
      {3, 30, 250, 230, 0, 0, true},     // everything that was left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    Bars(c.bars, c.hp);
    const DamageInfo info = Hit(c.damage, player);
    EXPECT_EQ(info.damage, c.dealt);
    EXPECT_EQ(info.isDead, c.dead);
    EXPECT_EQ(target.Data().HpCount(), c.barsLeft);
    EXPECT_EQ(target.Data().HP(), c.hpLeft);
    EXPECT_EQ(target.IsDied(), c.dead);
  }
  EXPECT_EQ(Hit(50, player).damage, 50);  // the dead ignore impacts: the record is left as sent
  EXPECT_EQ(target.Data().HP(), 0);
}

TEST_F(SkillEntityImpactCmptTest, AKillCreditsTheCasterAndClearsTheAssists) {
  TestActor helper{*world.context};
  ASSERT_TRUE(helper.Build());
  std::vector<ActorEntity*> killed;
  player->Event().AddEventListener<ActorEntity*>(
      ActorEntityEventType::KillEntity,
      lumo::Callback<void(ActorEntity*)>(player, [&](ActorEntity* victim) { killed.push_back(victim); }), this);
  Bars(1, 50);
  Hit(10, &helper);
  Hit(10, player);
  Hit(10, &helper);
  // The helper hit twice but is listed once, in the order of first hits, and the later killer is
  // on the list as well.
  EXPECT_EQ(impact->assistList, (ActorList{&helper, player}));
  const DamageInfo last = Hit(100, player);
  EXPECT_TRUE(last.isDead);
  // The three hits of 10 left 20 of the 50 HP, so 20 is recorded although 100 was sent.
  EXPECT_EQ(last.damage, 20);
  EXPECT_EQ(target.KillCasterId, player->ActorID());
  EXPECT_EQ(killed, std::vector<ActorEntity*>{&target});
  EXPECT_TRUE(impact->assistList.empty());
}

// The battle screen's kill count listens for the count's event; a kill that only bumped the number left it at 0.
TEST(SkillEntityImpactKillTest, APlayersKillOfAMonsterCountsAndTellsThePlayersVisual) {
  test::ActorBattle world(true);
  PlayerEntity* player = world.Player();
  ActorEntity* monster = world.Monster();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(monster, nullptr);
  DamageInfo info;
  info.damage = 1000000;
  SkillImpactData impactData;
  SkillImpactSource source;
  ActorEntityEventHelper::SendSkillImpacted(*monster, player, info, &impactData, &source);
  ASSERT_TRUE(info.isDead);
  EXPECT_EQ(player->killMonsterNumber(), 1u);
  // Visual events wait in a queue until they are flushed, so the log is read after this.
  player->FlushVisualEvent();
  const std::vector<int32_t> told = world.log.IdsOf(player->name());
  EXPECT_EQ(std::count(told.begin(), told.end(), static_cast<int32_t>(EntityVisualEvent::ACTOR_KILL_MONSTER)), 1);
}

TEST_F(SkillEntityImpactCmptTest, PlayersIgnoreHitsInsideTheMinimumInterval) {
  // A second hit within one second of the last accepted one is dropped and its recorded damage set
  // to 0.
  impact->m_minImpactDurTime = FP(1);
  Bars(1, 80);
  world.Step(60);
  EXPECT_EQ(Hit(10, nullptr).damage, 10);
  EXPECT_EQ(Hit(10, nullptr).damage, 0);
  EXPECT_EQ(Hit(-5, nullptr).damage, -5);  // heals are never throttled
  // 80 − 10 + 5: the dropped hit took nothing and the heal went through inside the interval.
  EXPECT_EQ(target.Data().HP(), 75);
  // Frame 100 is 40 frames after the accepted hit, about 1.3 s, so the interval has passed.
  world.Step(100);
  EXPECT_EQ(Hit(10, nullptr).damage, 10);
}

TEST_F(SkillEntityImpactCmptTest, MpGainsAreCappedAndReportTheRealGain) {
  target.Data().BaseData().MaxMP = FP(10);
  target.Data().BaseData().ExtraMpRatio = FP::Half;
  target.Data().MarkBaseImpactDirty();
  target.Data().SetMP(FP(5));
  DamageInfo info;
  info.addMP = FP(2);
  ActorEntityEventHelper::SendSkillImpacted(target, nullptr, info, &impactData, &source);
  // The extra ratio of a half turns the gain of 2 into 3, so 5 becomes 8.
  EXPECT_EQ(target.Data().MP(), FP(8));
  // The gain is written again because the record is also an output. Here 4 × 1.5 is 6, but only 2
  // fit below the maximum of 10, and 2 is what the record reports.
  info.addMP = FP(4);
  ActorEntityEventHelper::SendSkillImpacted(target, nullptr, info, &impactData, &source);
  EXPECT_EQ(info.addMP, FP(2));
  EXPECT_EQ(target.Data().MP(), FP(10));
}

TEST_F(SkillEntityImpactCmptTest, AnActorWithoutMaximumHpDiesInsteadOfDividingByZero) {
  TestActor empty{*world.context};
  empty.maxHp = 0;
  empty.enterMap = [](TestActor& self) { return self.AddCmpt<SkillEntityImpactCmpt>() != nullptr; };
  ASSERT_TRUE(empty.Build());
  empty.Data().SetHpCount(3);
  empty.Data().SetHP(10);
  DamageInfo info;
  // More than the 10 HP of the current bar, so the surplus reaches the step that works out further
  // bars from the maximum HP, which is 0 here. The actor has to lose all three bars and die.
  info.damage = 20;
  ActorEntityEventHelper::SendSkillImpacted(empty, nullptr, info, &impactData, &source);
  EXPECT_TRUE(info.isDead);
  EXPECT_EQ(empty.Data().HpCount(), 0);
}

}  // namespace
}  // namespace BattleCore

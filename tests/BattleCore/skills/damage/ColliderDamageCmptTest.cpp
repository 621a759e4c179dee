/*
 * Checks the damage a player takes from touching monsters, then the follow-up of a kill and a
 * world boss's HP reports. Biter places hurting monsters on the x axis around a player with 1000
 * HP, and the contact tests either call CheckCollider themselves or step the world until the
 * component's timer does. The last two tests leave the collider alone: one sends impacts by hand
 * and counts self triggers, the other feeds HP and bar counts to a boss.
 */
#include "BattleCore/skills/damage/ColliderDamageCmpt.h"

#include <gtest/gtest.h>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/actors/PlayerEntity.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/actors/kinds/SampleTables.h"
#include "BattleCore/skills/SkillDispData.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/damage/SkillEntityImpactCmpt.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"

namespace BattleCore {
namespace {

// A player touched by monsters whose bodies hurt: a tenth of the player's maximum HP a touch, the tenth truncated,
// so 99 of 1000.
class ColliderDamageCmptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player = world.Player();
    ASSERT_NE(player, nullptr);
    collider = player->GetCmpt<ColliderDamageCmpt>();
    ASSERT_NE(collider, nullptr);
    player->ConfigData().RuntimeCapusRadius = FP::Half;
    player->Data().BaseData().MaxHP = 1000;
    // The maximum was written straight into the base attributes, so they are marked as changed
    // before anything reads the combined values.
    player->Data().MarkBaseImpactDirty();
    player->Data().SetHP(1000);
  }

  // Both radii are one half, so by radius a monster touches the player when x is below 1. With
  // hasDamage false the body still touches but carries no contact damage.
  ActorEntity* Biter(FP x, bool hasDamage = true) {
    ActorEntity* monster = world.Monster();
    monster->SetPosition(TSVector(x, FP::Zero, FP::Zero));
    ActorConfigData& config = monster->ConfigData();
    config.RuntimeCapusRadius = FP::Half;
    config.m_hasColliderDamage = hasDamage;
    // AttrType 3 takes Param1 as a share of the target's maximum HP; Param2 stays at its default,
    // so no flat amount is added.
    config.m_colliderDamageAttr = SkillAttrDamageData{.MagicType = 0, .AttrType = 3, .Param1 = FP::EN1};
    return monster;
  }

  test::ActorBattle world;
  PlayerEntity* player = nullptr;
  ColliderDamageCmpt* collider = nullptr;
};

TEST_F(ColliderDamageCmptTest, OneTouchingEnemyHurtsPerCheck) {
  Biter(FP(3));                   // too far: radii sum to 1
  Biter(FP(9) * FP::EN1, false);  // touching, but its body does not hurt
  Biter(FP(9) * FP::EN1);         // touching
  Biter(FP::Half);                // touching too, but only one hurts a check
  // Two hurting monsters touch the player, yet HP falls by 99 once, from 1000 to 901. The second
  // call hurts again at once: a direct call does not wait for the interval.
  collider->CheckCollider();
  EXPECT_EQ(player->Data().HP(), 901);
  collider->CheckCollider();
  EXPECT_EQ(player->Data().HP(), 802);
}

TEST_F(ColliderDamageCmptTest, BoxesDecideForEnemiesThatOverlapByBox) {
  ActorEntity* wide = Biter(FP::One + FP(4) * FP::EN1);
  ActorConfigData& config = wide->ConfigData();
  config.m_isOverlapByAABB = true;
  config.RuntimeCapusRadius = FP::One;  // a box 2 wide reaching to 0.4, into the player's box of 1
  config.RuntimeCapusHegiht = FP::One;
  player->ConfigData().RuntimeCapusHegiht = FP::One;
  collider->CheckCollider();
  EXPECT_EQ(player->Data().HP(), 901);
  // At 2.1 the box of half-width 1 begins at 1.1, beyond the player's edge at 0.5, so HP stays at
  // 901.
  wide->SetPosition(TSVector(FP(2) + FP::EN1, FP::Zero, FP::Zero));
  collider->CheckCollider();
  EXPECT_EQ(player->Data().HP(), 901);
}

TEST_F(ColliderDamageCmptTest, TheDeadNeitherHurtNorAreHurt) {
  ActorEntity* biter = Biter(FP::Half);
  // The biter stays within reach; its dead state alone keeps it from hurting.
  ActorEntityEventHelper::SendStateEvent(*biter, ActorStateEvent::Actor_Die);
  collider->CheckCollider();
  EXPECT_EQ(player->Data().HP(), 1000);
  // A second, living biter in the same place, so that this time the player's own death is what
  // stops the damage.
  Biter(FP::Half);
  player->Data().SetHP(0);
  ActorEntityEventHelper::SendStateEvent(*player, ActorStateEvent::Actor_Die);
  collider->CheckCollider();
  EXPECT_EQ(player->Data().HP(), 0);
}

TEST_F(ColliderDamageCmptTest, AMovingBodyIsCheckedOnTheIntervalTimer) {
  // The interval timer needs a body that moves: the player has its move component.
  ASSERT_NE(player->MoveCmpt, nullptr);
  // Checking must already be running by itself, because nothing below calls CheckCollider.
  ASSERT_TRUE(collider->IsChecking());
  Biter(FP::Half);
  // The limit of 200 frames turns a timer that never fires into a failed check instead of an
  // endless loop. The loop stops at the first loss, so 901 means a single hit landed in that
  // frame.
  uint32_t frame = 0;
  while (player->Data().HP() == 1000 && frame < 200) world.Step(++frame);
  EXPECT_EQ(player->Data().HP(), 901);
}

TEST_F(ColliderDamageCmptTest, AKillReachesTheKillersFollowUps) {
  SkillRepeatMgr* repeat = player->GetSkillCaster()->RepeatTriggerMgr();
  ASSERT_NE(repeat, nullptr);
  SkillDispData disp;
  // First half of the chain: a kill made with shoot id 4 raises self trigger 1.
  auto rule = std::make_shared<SkillElemRuleEvent>();
  rule->m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
  rule->m_triggleRepeat->m_eventType = SkillRepeatTriggleEvent::KillTarget;
  rule->m_triggleRepeat->m_shootId = 4;
  rule->m_eventType = SkillRuleEventType::RuleSelfTrigger;
  rule->m_selfTriggerEvent->m_triggerSelfId = 1;
  disp.m_allRuleEvent.push_back(rule);
  // Second half: an effect that waits for self trigger 1, the id the rule raises.
  auto effect = std::make_shared<SkillElemEffect>();
  effect->m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
  effect->m_triggleRepeat->m_eventType = SkillRepeatTriggleEvent::TriggerSelf;
  effect->m_triggleRepeat->m_triggerSelfId = 1;
  disp.m_allElemEffect.push_back(effect);
  SkillBaseConfg row{};
  row.SkillID = 900;
  repeat->CreateRepeatSkill(900, 900, disp, row);
  int32_t selfEvents = 0;
  repeat->VisualInter.OnSelfTrigger = [&](uint32_t, uint32_t) { ++selfEvents; };

  ActorEntity* victim = world.Monster();
  // Shoot id 4 and skill 900 in the source match the rule and the repeat skill created above,
  // which ties this hit to them.
  SkillImpactData impact;
  impact.m_shootId = 4;
  impact.m_ImpactType = SkillImpactType::IMPACT_NONE;
  SkillImpactSource source{.m_skillId = 900, .m_buffId = 0};
  DamageInfo hit;
  // One less than the victim's HP, so the hit lands without killing and no trigger may fire.
  hit.damage = victim->Data().HP() - 1;
  ActorEntityEventHelper::SendSkillImpacted(*victim, player, hit, &impact, &source);
  EXPECT_EQ(selfEvents, 0);
  // The record carries the outcome of the first hit, so it is cleared before it is sent again. The
  // 5 damage is more than the 1 HP left.
  hit.Reset();
  hit.damage = 5;
  ActorEntityEventHelper::SendSkillImpacted(*victim, player, hit, &impact, &source);
  ASSERT_TRUE(victim->IsDied());
  EXPECT_EQ(selfEvents, 1);
}

TEST(WorldBossHp, FollowsWhatTheServerSaysTheBossLost) {
  test::InstallSampleTables();
  test::ActorBattle world;
  auto* boss = dynamic_cast<MonsterEntity*>(world.Mgr().CreateActorEntity(
      ActorEntityCreateData::CreateMonsterCreateData(*world.context, test::kWorldBoss, ActorEntitySide::SideDef),
      false));
  ASSERT_NE(boss, nullptr);
  boss->Data().SetHpCount(3);
  boss->Data().SetHP(500);
  // The last reported values start equal to the boss's own HP and bars, so the first report of 400
  // counts as a loss of 100.
  boss->m_BossLastUpdateHP = 500;
  boss->m_BossLastUpdateHPCnt = 3;
  auto report = [&](int32_t hp, int32_t bars) { ActorEntityEventHelper::SetWorldBossHp(*boss, hp, bars); };
  report(400, 3);
  EXPECT_EQ(boss->Data().HP(), 400);
  EXPECT_EQ(boss->Data().HpCount(), 3);
  report(400, 3);  // the same report again changes nothing
  EXPECT_EQ(boss->Data().HP(), 400);
  // This loss crosses a bar: from 400 in the third bar to 100 in the second, so both numbers have
  // to change together.
  report(100, 2);
  EXPECT_EQ(boss->Data().HP(), 100);
  EXPECT_EQ(boss->Data().HpCount(), 2);
  // No HP and no bars must also put the boss into its dead state, not just leave the numbers at
  // zero.
  report(0, 0);
  EXPECT_TRUE(boss->IsDied());
  EXPECT_EQ(boss->Data().HP(), 0);
}

}  // namespace
}  // namespace BattleCore

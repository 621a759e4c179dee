/*
 * Gives a caster one follow-up element under a skill id, raises a shoot event for that skill and
 * counts the bullets that appear in the world. Build registers a flying bullet with a start
 * position and a fire direction, and Shoot sends the event to the same manager, so Build has to
 * come first. Counts add up over a test, as the world isn't stepped between shots.
 */
#include "BattleCore/skills/repeat/SkillRepeatBulletHandle.h"

#include <gtest/gtest.h>

#include "BattleCore/skills/bullet/BulletTestSupport.h"
#include "BattleCore/skills/bullet/FlyBullet.h"
#include "BattleCore/skills/bullet/LightChainBullet.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"

namespace BattleCore {
namespace {

using test::XZ;

constexpr uint32_t kSkill = 7;

// Follow-up bullets of the player caster of a bullet world, fired by shoot events of shoot id 1.
class SkillRepeatBulletHandleTest : public ::testing::Test {
 protected:
  // The manager is borrowed from the caster that lives in the world member; the fixture doesn't
  // own it.
  SkillRepeatBulletHandleTest() { repeat = world.caster->GetSkillCaster()->RepeatTriggerMgr(); }

  void Build(SkillElemPositionType type, SkillBulletFireDir dir, bool missTriggers = true) {
    auto elem = test::FlyElem();
    elem->m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
    elem->m_triggleRepeat->m_eventType = SkillRepeatTriggleEvent::ShootEvent;
    elem->m_triggleRepeat->m_shootId = 1;
    elem->m_triggleRepeat->m_isMissTriggle = missTriggers;
    // Differs from 1, the id the element listens to, because an element whose own shots would
    // trigger it again gets no handle.
    elem->m_impactData->m_shootId = 2;
    elem->m_bulletData->m_position->m_type = type;
    elem->m_bulletData->m_position->m_fireDir = dir;
    elem->m_bulletData->m_hitActorDamageRatio = FP::Half;
    SkillDispData disp;
    disp.m_allElemBullet.push_back(elem);
    SkillBaseConfg row{};
    row.SkillID = kSkill;
    row.AttrDamageData[0].Param1 = FP::One;
    repeat->CreateRepeatSkill(kSkill, 0, disp, row);
  }
  // A shot of shoot id 1 that reached these monsters; the last one missed.
  void Shoot(const std::vector<ActorEntity*>& targets) {
    SkillTriggleShootData shot;
    shot.Reset(1);
    // The miss flag goes to the last index: of three targets the first two are hits, and a lone
    // target would be a miss.
    for (size_t i = 0; i < targets.size(); ++i)
      shot.AddTarget(targets[i], i + 1 == targets.size(), false, TSVector::forward, FP::One, FP::One);
    repeat->TriggerShootEvent(kSkill, shot);
  }
  size_t Bullets() const { return world.BulletsOf<FlyBullet>().size(); }

  test::BulletWorld world;
  SkillRepeatMgr* repeat = nullptr;
};

TEST_F(SkillRepeatBulletHandleTest, FromTheCasterForwardOneVolleyAnEvent) {
  Build(SkillElemPositionType::FromCaster, SkillBulletFireDir::FireAsCasterForward);
  Shoot({world.MonsterAt(XZ("3", "0")), world.MonsterAt(XZ("4", "0")), world.MonsterAt(XZ("5", "0"))});
  // With missTriggers left on, all three targets pass the trigger, yet firing along the caster's
  // forward gives one bullet for the whole event.
  EXPECT_EQ(Bullets(), 1u);
}

TEST_F(SkillRepeatBulletHandleTest, FromTheCasterAtEachTargetTheTriggerLets) {
  Build(SkillElemPositionType::FromCaster, SkillBulletFireDir::FireToTarget, false);
  Shoot({world.MonsterAt(XZ("3", "0")), world.MonsterAt(XZ("0", "3")), world.MonsterAt(XZ("5", "0"))});
  // The missed third target is filtered out, and the two hits get a bullet each.
  EXPECT_EQ(Bullets(), 2u);
}

TEST_F(SkillRepeatBulletHandleTest, FromEachTargetTowardTheNearestOtherEnemy) {
  Build(SkillElemPositionType::FromTarget, SkillBulletFireDir::FireAsNearEnemy, false);
  // Range -1 searches every enemy but the hit one: the hit target aims at the other, and the missed one fires
  // nothing.
  ActorEntity* hit = world.MonsterAt(XZ("3", "0"));
  ActorEntity* missed = world.MonsterAt(XZ("9", "0"));
  Shoot({hit, missed});
  ASSERT_EQ(Bullets(), 1u);
  Shoot({missed, hit});  // now the lone hit one finds the other
  // One bullet from the first shot plus one from the second.
  EXPECT_EQ(Bullets(), 2u);
}

TEST_F(SkillRepeatBulletHandleTest, LightChainsStartAtEachPassingTarget) {
  // Build makes flying bullets, so the chain is put together here, again with an own id, 5, unlike
  // the 1 it hears.
  auto chain = std::make_shared<SkillElemLightChain>();
  chain->m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
  chain->m_triggleRepeat->m_eventType = SkillRepeatTriggleEvent::ShootEvent;
  chain->m_triggleRepeat->m_shootId = 1;
  chain->m_triggleRepeat->m_isMissTriggle = false;
  chain->m_impactData->m_shootId = 5;
  SkillDispData disp;
  disp.m_allElemLightChain.push_back(chain);
  SkillBaseConfg row{};
  row.SkillID = kSkill;
  repeat->CreateRepeatSkill(kSkill, 0, disp, row);
  Shoot({world.MonsterAt(XZ("3", "0")), world.MonsterAt(XZ("4", "0")), world.MonsterAt(XZ("5", "0"))});
  EXPECT_EQ(world.BulletsOf<LightChainBullet>().size(), 2u);
}

TEST_F(SkillRepeatBulletHandleTest, AFollowUpThatWouldTriggerItselfIsNotBuilt) {
  auto elem = test::FlyElem();
  elem->m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
  elem->m_triggleRepeat->m_eventType = SkillRepeatTriggleEvent::HitSceneEvent;
  elem->m_triggleRepeat->m_shootId = 3;
  // The same id as the trigger's, so a hit of this bullet on the scene would fire the bullet
  // again. The skill still gets its record, but with no handle in it.
  elem->m_impactData->m_shootId = 3;
  SkillDispData disp;
  disp.m_allElemBullet.push_back(elem);
  SkillBaseConfg row{};
  row.SkillID = kSkill;
  repeat->CreateRepeatSkill(kSkill, 0, disp, row);
  EXPECT_TRUE(repeat->FindRepeatPlayData(kSkill)->m_listHandle.empty());
}

}  // namespace
}  // namespace BattleCore

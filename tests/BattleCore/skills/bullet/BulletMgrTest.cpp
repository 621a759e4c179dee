#include "BattleCore/skills/bullet/BulletMgr.h"

#include <gtest/gtest.h>

#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/bullet/BulletTestSupport.h"
#include "BattleCore/skills/bullet/FlyBullet.h"
#include "BattleCore/skills/bullet/RayBullet.h"
#include "BattleCore/skills/bullet/ShootPointBullet.h"

namespace BattleCore {
namespace {

using test::BulletWorld;
using test::D;
using test::FlyElem;
using test::XZ;

class BulletMgrTest : public ::testing::Test {
 protected:
  void Fire(const std::shared_ptr<SkillElemBullet>& elem, const TSVector& from, uint32_t skillId = 7,
            ActorEntity* caster = nullptr) {
    CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(elem, nullptr);
    fly.initPos = from;
    fly.initForward = TSVector::right;
    CreateBulletBaseParam base = world.Base(skillId);
    if (caster) base.caster = caster;
    world.Mgr().CreateFlyBullet(base, fly);
  }
  std::vector<FP> Xs() const {
    std::vector<FP> xs;
    for (const auto& bullet : world.Mgr().m_listBullet) xs.push_back(bullet->transform->m_position.x);
    return xs;
  }

  BulletWorld world;
};

TEST_F(BulletMgrTest, AnEndedBulletIsSwappedWithTheLastWhichStillMovesThisFrame) {
  auto shortLived = FlyElem("3");
  shortLived->m_bulletData->m_shootFlyTime = D("0.01");
  Fire(FlyElem("3"), XZ("0", "1"));
  Fire(shortLived, XZ("0", "2"));
  Fire(FlyElem("3"), XZ("0", "3"));
  Fire(FlyElem("3"), XZ("0", "4"));
  world.Step();
  ASSERT_EQ(world.Mgr().m_listBullet.size(), 3u);
  // The former last bullet took the second slot and moved in this frame like the others.
  EXPECT_EQ(world.Mgr().m_listBullet[1]->transform->m_position.z, D("4"));
  EXPECT_EQ(Xs(), std::vector<FP>(3, world.battle.context->deltaTime * D("3")));
}

TEST_F(BulletMgrTest, ForcedDestructionEndsTheSkillsBulletsOnceOrWaitsForTheNextOne) {
  Fire(FlyElem("1"), XZ("0", "1"), 7);
  Fire(FlyElem("1"), XZ("0", "2"), 8);
  world.Mgr().ForceDestroySkillBullet(world.caster->ActorID(), 7);
  world.Step();
  ASSERT_EQ(world.Mgr().m_listBullet.size(), 1u);
  EXPECT_EQ(world.Mgr().m_listBullet[0]->m_skillId, 8u);
  EXPECT_EQ(world.Mgr().m_destroySkillBulletDataMgr.Count(), 0u);  // met a bullet: dropped

  // A request that meets no bullet stays and ends the next bullet of that skill at its first update.
  world.Mgr().ForceDestroySkillBullet(world.caster->ActorID(), 9);
  world.Step();
  EXPECT_EQ(world.Mgr().m_destroySkillBulletDataMgr.Count(), 1u);
  Fire(FlyElem("1"), XZ("0", "3"), 9);
  world.Step();
  EXPECT_EQ(world.Mgr().m_listBullet.size(), 1u);
  world.Mgr().ForceDestroySkillBullet(world.caster->ActorID(), 8);
  world.Mgr().RemoveForceDestroySkillBullet(world.caster->ActorID(), 8);  // withdrawn
  world.Step();
  EXPECT_EQ(world.Mgr().m_listBullet.size(), 1u);
}

TEST_F(BulletMgrTest, ADelayedBulletIsParkedWithoutUpdatesUntilItsTimerFires) {
  auto elem = std::make_shared<SkillElemShootPoint>();
  elem->m_shootPointLife->m_lifeType = SkillShootPointLifeType::LifeSepearte;
  elem->m_shootPointLife->m_lifeTime = D("0.1");
  elem->m_effectInfo->m_delayDestroyTime = D("0.5");
  elem->m_shootFireCount->m_fireCount = 0;
  ShootPointBullet* point =
      world.Mgr().CreateShootPointBullet(world.Base(), elem, XZ("3", "0"), TSVector::forward, nullptr);
  ASSERT_NE(point, nullptr);
  world.Step(4);  // its life ends in the fourth frame (three thirtieths fall short of 0.1)
  EXPECT_TRUE(world.Mgr().m_listBullet.empty());
  ASSERT_EQ(world.Mgr().m_listDelayDestroy.size(), 1u);
  world.Step(15);
  EXPECT_EQ(world.Mgr().m_listDelayDestroy.size(), 1u);
  world.Step();
  EXPECT_TRUE(world.Mgr().m_listDelayDestroy.empty());
  EXPECT_EQ(world.battle.context->Pools().Pool<ShootPointBullet>().Count(), 1u);
}

TEST_F(BulletMgrTest, OnlyBulletsAimedAtThePlayersSideAreSlowed) {
  // The share of the step taken away: above 1 counts as 0.99; 0 and below slow nothing.
  for (const char* slow : {"0.3", "1.5", "0", "-0.5"}) {
    SCOPED_TRACE(slow);
    BulletWorld w;
    ActorEntity* monster = w.MonsterAt(XZ("0", "5"));
    BulletWorld::Arm(*monster);
    w.battle.context->globalAttr->m_attrData.m_bulletDecSpeed = D(slow);
    CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(FlyElem("1"), nullptr);
    fly.initPos = XZ("0", "-5");
    fly.initForward = TSVector::right;
    CreateBulletBaseParam enemy = w.Mgr().CreateBaseParam(monster, 1, w.damage);
    w.Mgr().CreateFlyBullet(enemy, fly);
    fly.initPos = XZ("0", "-6");
    w.Mgr().CreateFlyBullet(w.Base(), fly);
    // Keep the attribute from being refreshed away by the global attributes' own update.
    w.battle.context->time = w.battle.context->deltaTime;
    w.Mgr().FixedUpdate();
    const FP dt = w.battle.context->deltaTime;
    FP slowed = D(slow);
    if (slowed > FP::One) slowed = FP::One - FP::EN2;
    const FP expected = slowed > FP::Zero ? dt * (FP::One - slowed) : dt;
    EXPECT_EQ(w.Mgr().m_listBullet[0]->transform->m_position.x, expected);
    EXPECT_EQ(w.Mgr().m_listBullet[1]->transform->m_position.x, dt);
  }
}

TEST_F(BulletMgrTest, ACasterWithoutAFollowUpManagerFiresNothing) {
  ActorEntity* bare = world.MonsterAt(XZ("0", "5"));
  bare->m_skillCaster = nullptr;
  Fire(FlyElem(), TSVector::zero, 7, bare);
  EXPECT_TRUE(world.Mgr().m_listBullet.empty());
}

TEST_F(BulletMgrTest, BulletsOutliveTheirCasterAndTheBattleCleanly) {
  ActorEntity* monster = world.MonsterAt(XZ("5", "0"));
  BulletWorld::Arm(*monster);
  auto elem = FlyElem("2");
  elem->m_bulletTestParam->m_hasShootPoint = true;  // with a damage area along the way
  elem->m_bulletTestParam->m_shootFireCount->m_fireCount = 0;
  elem->m_bulletTestParam->m_shootFireCount->m_fireInterval = D("0.1");
  for (int32_t i = 0; i < 3; ++i) Fire(elem, XZ("0", "0"), 7, monster);
  Fire(elem, TSVector::zero);
  world.Step(2);
  monster->Destroy();
  world.Step(40);  // bullets of a destroyed caster fly on, count down its follow-up manager and go back to the pool
  EXPECT_FALSE(world.Mgr().m_listBullet.empty());
  // The world's destructor destroys the battle with bullets in flight.
}

}  // namespace
}  // namespace BattleCore

#include "BattleCore/skills/bullet/FlyBullet.h"

#include <gtest/gtest.h>

#include "BattleCore/skills/bullet/BulletTestSupport.h"

namespace BattleCore {
namespace {

using test::BulletWorld;
using test::D;
using test::FlyElem;
using test::XZ;

class FlyBulletTest : public ::testing::Test {
 protected:
  FlyBullet* Fire(std::shared_ptr<SkillElemBullet> elem, const TSVector& from = TSVector::zero,
                  const TSVector& dir = TSVector::right) {
    CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(elem, nullptr);
    fly.initPos = from;
    fly.initForward = dir;
    const size_t before = world.Mgr().m_listBullet.size();
    world.Mgr().CreateFlyBullet(world.Base(), fly);
    if (world.Mgr().m_listBullet.size() == before) return nullptr;
    return static_cast<FlyBullet*>(world.Mgr().m_listBullet.back().get());
  }
  size_t Live() const { return world.Mgr().m_listBullet.size(); }

  BulletWorld world;
};

TEST_F(FlyBulletTest, AStraightBulletHitsTheFirstMonsterOnItsLineAndEnds) {
  ActorEntity* near = world.MonsterAt(XZ("2", "0"));
  world.MonsterAt(XZ("4", "0"));
  world.MonsterAt(XZ("1", "3"));  // off the line
  FlyBullet* bullet = Fire(FlyElem());
  ASSERT_NE(bullet, nullptr);
  world.Step();
  EXPECT_EQ(bullet->transform->m_position, TSVector(FP::FromRaw(1431655760), FP::Zero, FP::Zero));  // 10 x the step
  EXPECT_TRUE(world.hits.empty());
  world.Step(5);
  ASSERT_EQ(world.HitTargets(), std::vector<ActorEntity*>{near});
  EXPECT_EQ(world.hits[0].sourceType, static_cast<int32_t>(DamageSourceType::SourceBullet));
  EXPECT_EQ(world.hits[0].impactDir, TSVector::right);  // the flight direction: hits push away from the bullet
  EXPECT_EQ(Live(), 0u);
}

}  // namespace
}  // namespace BattleCore

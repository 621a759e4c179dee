/*
 * Tests the two bullet kinds that draw a line: a beam whose head advances until a wall stops it,
 * and a chain whose links go from enemy to enemy. Both are created through the bullet manager and
 * found again by type in its list, and they change only while the world is stepped. Their end
 * takes two stages: a beam or chain is first marked as ended and leaves the list at a later
 * update, so the tests step once more before they expect it gone.
 */
#include <gtest/gtest.h>

#include "BattleCore/skills/bullet/BulletTestSupport.h"
#include "BattleCore/skills/bullet/LightChainBullet.h"
#include "BattleCore/skills/bullet/RayBullet.h"

namespace BattleCore {
namespace {

using test::BulletWorld;
using test::D;
using test::XZ;

std::shared_ptr<SkillElemBullet> RayElem(const char* speed) {
  auto elem = std::make_shared<SkillElemBullet>();
  elem->m_bulletData->m_bulletType = SkillBulletType::RayBullet;
  elem->m_bulletData->m_initMoveSpeed = D(speed);
  // Only walls are switched on here; the beam's damage comes from the area that a test adds to the
  // element.
  elem->m_layerMask->m_maskWall = true;
  return elem;
}

RayBullet* FireRay(BulletWorld& world, const std::shared_ptr<SkillElemBullet>& elem) {
  CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(elem, nullptr);
  fly.initPos = TSVector::zero;
  fly.initForward = TSVector::right;
  world.Mgr().CreateRayBullet(world.Base(), CreateRayBulletParam::CreateParam(fly));
  auto rays = world.BulletsOf<RayBullet>();
  // The last ray in the list is the one just created; null means that no ray is live.
  return rays.empty() ? nullptr : rays.back();
}

TEST(RayBulletTest, TheHeadStopsJustBeforeTheWallAndTheAreaCoversTheBeam) {
  BulletWorld world;
  // The wall is 0.2 thick around x = 3.1, so its near face is at x = 3. At speed 30 the head
  // advances one unit a frame.
  world.WallAt(TSVector2(D("3.1"), FP::Zero), TSVector2(D("0.2"), D("4")));
  auto elem = RayElem("30");
  elem->m_bulletTestParam->m_hasShootPoint = true;
  elem->m_bulletTestParam->m_shootTestParam->m_type = SkillShootTestType::SHOOTTEST_RECT;
  elem->m_bulletTestParam->m_shootTestParam->m_rect->m_width = FP::Two;
  elem->m_bulletTestParam->m_shootFireCount->m_fireCount = 3;
  elem->m_bulletTestParam->m_shootFireCount->m_fireInterval = D("0.1");
  // With no minimum time between impacts on one target, successive fires may hit the same monster.
  elem->m_bulletTestParam->m_shootFireCount->m_minTargetImpactDurTime = FP::Zero;
  ActorEntity* inBeam = world.MonsterAt(XZ("2", "0"));
  RayBullet* ray = FireRay(world, elem);
  ASSERT_NE(ray, nullptr);
  world.Step(3);
  EXPECT_FALSE(ray->ReachDest());  // 3 x 1 short of 3
  // Three steps end a rounding error short of 3, so it is the fourth that crosses the wall face.
  world.Step();
  ASSERT_TRUE(ray->ReachDest());
  // 0.01 before the wall face at 3, less the one raw step by which the world's ray fraction rounds down.
  const FP head = FP::FromRaw((D("3") - FP::EN2).RawValue() - 1);
  EXPECT_EQ(ray->transform->m_position, TSVector(head, FP::Zero, FP::Zero));
  // The beam starts at the origin, so the length of its damage rectangle equals the x of its head.
  EXPECT_EQ(ray->TestParam().m_rect->m_length, head);
  world.Step(30);
  // Three fires of the area, the first before the beam reached the monster; then the area is gone but the beam
  // stays until its handle ends it.
  EXPECT_EQ(world.hits.size(), 2u);
  EXPECT_EQ(world.hits[0].target, inBeam);
  EXPECT_FALSE(ray->HasDamageArea());
  ASSERT_EQ(world.BulletsOf<RayBullet>().size(), 1u);
  world.Mgr().DestoryBindNormalBullet(ray);
  // Ending the beam by its handle does not take it out of the list at once; the next update does.
  world.Step();
  EXPECT_TRUE(world.BulletsOf<RayBullet>().empty());
}

TEST(RayBulletTest, TheSourceFollowsTheCasterWhileWallTestsStartFromTheCreationPoint) {
  BulletWorld world;
  auto elem = RayElem("3");
  elem->m_bulletData->m_rayBulletSourcePosMoveType = RayBulletSourcePosMoveType::MoveTypeFollowActor;
  RayBullet* ray = FireRay(world, elem);
  // The caster moves only after the beam was fired, which separates the following source from the
  // fixed start of the head's path: the source goes to z = 2 while the head's x grows from 0 to 3
  // / 30 = 0.1.
  world.caster->SetPosition(XZ("0", "2"));
  world.Step();
  EXPECT_EQ(ray->transform->m_sourcePosition, XZ("0", "2"));
  EXPECT_EQ(ray->transform->m_position.x, world.battle.context->deltaTime * D("3"));
  // The extra frames are needed because 300 steps of the rounded-down frame time fall just short
  // of 10 s.
  world.Step(30 * 10 + 5);
  EXPECT_TRUE(world.BulletsOf<RayBullet>().empty());  // a beam lives at most 10 s
}

class LightChainTest : public ::testing::Test {
 protected:
  // Creates a chain with the given number of links, each taking moveTime seconds to arrive, and
  // returns the newest chain in the list. The first target may be null: the chain is still created
  // and ends at its first update.
  LightChainBullet* Chain(const char* links, const char* moveTime, ActorEntity* first) {
    auto elem = std::make_shared<SkillElemLightChain>();
    elem->m_chainData->m_reflectCount = D(links);
    elem->m_chainData->m_moveNodeTime = D(moveTime);
    elem->m_chainData->m_lifeTime = FP::Half;
    CreatLightChainBulletParam param = CreatLightChainBulletParam::CreateParam(elem);
    param.target = first;
    world.Mgr().CreateLightChainBullet(world.Base(), param);
    auto chains = world.BulletsOf<LightChainBullet>();
    return chains.empty() ? nullptr : chains.back();
  }

  BulletWorld world;
};

TEST_F(LightChainTest, LinksJumpToTheNearestEnemyNotYetLinked) {
  ActorEntity* a = world.MonsterAt(XZ("2", "0"));
  ActorEntity* b = world.MonsterAt(XZ("2", "3"));
  ActorEntity* c = world.MonsterAt(XZ("4", "0"));  // nearest to a
  // From a, c is 2 away and b is 3; from c, b is about 3.6 away and this monster about 10.3, so
  // three links never get as far as the two outer ones.
  world.MonsterAt(XZ("9", "9"));
  world.MonsterAt(XZ("-9", "9"));
  LightChainBullet* chain = Chain("3", "0", a);
  ASSERT_NE(chain, nullptr);
  // The first update starts the first link; with no link time each link arrives and hits at the first update
  // after it started: one link a frame.
  world.Step();
  EXPECT_TRUE(world.hits.empty());
  world.Step();
  EXPECT_EQ(world.HitTargets(), (std::vector<ActorEntity*>{a}));
  world.Step(2);
  EXPECT_EQ(world.HitTargets(), (std::vector<ActorEntity*>{a, c, b}));
  EXPECT_EQ(chain->Status(), ChainBulletStatus::FlyReached);
  for (const auto& hit : world.hits)
    EXPECT_EQ(hit.sourceType, static_cast<int32_t>(DamageSourceType::SourceLightChain));
  // Half a second is 15 frames, but 15 rounded-down steps fall just short of it, so the sixteenth
  // ends the chain.
  world.Step(16);  // shown for its life, then ended at the next update
  EXPECT_EQ(chain->Status(), ChainBulletStatus::FlyDestroy);
  world.Step();
  EXPECT_TRUE(world.Mgr().m_listBullet.empty());
}

// Three links with two enemies: after a and b nobody unlinked is left, and the third link returns
// to a instead of ending the chain early.
TEST_F(LightChainTest, WithTooFewEnemiesTheChainGoesBackToOneAlreadyLinked) {
  ActorEntity* a = world.MonsterAt(XZ("2", "0"));
  ActorEntity* b = world.MonsterAt(XZ("3", "0"));
  Chain("3", "0", a);
  world.Step(4);
  EXPECT_EQ(world.HitTargets(), (std::vector<ActorEntity*>{a, b, a}));
}

TEST_F(LightChainTest, ALinkGrowsOverItsTimeAndAMissingFirstTargetEndsTheChain) {
  ActorEntity* a = world.MonsterAt(XZ("3", "0"));
  LightChainBullet* chain = Chain("1", "0.5", a);
  world.Step(14);
  EXPECT_TRUE(world.hits.empty());
  ASSERT_EQ(chain->Chain().size(), 1u);
  // The end of the link is already under way to the monster at x = 3, although no hit is dealt
  // before it arrives.
  EXPECT_GT(chain->Chain()[0]->m_endPos.x, FP::One);
  // The link starts in frame 1 and needs 16 steps to pass half a second, so it arrives in frame 17
  // = 14 + 3.
  world.Step(3);  // the link started in the first frame arrives half a second later
  EXPECT_EQ(world.HitTargets(), (std::vector<ActorEntity*>{a}));

  LightChainBullet* none = Chain("1", "0", nullptr);
  ASSERT_NE(none, nullptr);
  world.Step();
  EXPECT_EQ(none->Status(), ChainBulletStatus::FlyDestroy);
}

// Here the chain's position depends on a target, so creation itself fails, unlike a chain that
// merely lacks its first target and ends at its first update.
TEST_F(LightChainTest, AChainBoundToAMissingTargetIsNotCreated) {
  auto elem = std::make_shared<SkillElemLightChain>();
  elem->m_chainData->m_position->m_type = SkillElemPositionType::FromTarget;
  world.Mgr().CreateLightChainBullet(world.Base(), CreatLightChainBulletParam::CreateParam(elem));
  EXPECT_TRUE(world.Mgr().m_listBullet.empty());
  // The pool counts the objects waiting in it: the chain taken out for the failed creation was
  // given back.
  EXPECT_EQ(world.battle.context->Pools().Pool<LightChainBullet>().Count(), 1u);
}

}  // namespace
}  // namespace BattleCore

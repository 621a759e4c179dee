#include "BattleCore/skills/bullet/FlyBullet.h"

#include <gtest/gtest.h>

#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/kernel/grid/ActorEntityLayer.h"
#include "BattleCore/kernel/grid/ActorPhysics.h"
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

TEST_F(FlyBulletTest, ThroughBulletsHitAsManyAsTheirCountAllowsAndTheFirstIgnoredActorOnlyOnce) {
  ActorEntity* a = world.MonsterAt(XZ("1", "0"));
  ActorEntity* b = world.MonsterAt(XZ("2", "0"));
  ActorEntity* c = world.MonsterAt(XZ("3", "0"));
  ActorEntity* d = world.MonsterAt(XZ("4", "0"));
  auto elem = FlyElem();
  elem->m_bulletData->m_hitActorType = SkillBulletHitActorType::HitThrough;
  elem->m_bulletData->m_hitThroughCount = 2;
  elem->m_bulletData->m_hitActorDamageRatio = FP::Half;
  ASSERT_NE(Fire(elem), nullptr);
  world.Step(20);
  // The third actor hit ends the bullet, after its hit is delivered; each hit halves the next one's ratio.
  EXPECT_EQ(world.HitTargets(), (std::vector<ActorEntity*>{a, b, c}));
  EXPECT_EQ(world.hits[2].damageRatio, FP::Half * FP::Half);
  EXPECT_EQ(Live(), 0u);

  (void)d;
}

TEST_F(FlyBulletTest, TheFirstIgnoredActorIsPassedOnceAndTheNextOneEndsTheBullet) {
  ActorEntity* ignored = world.MonsterAt(XZ("2", "0"));
  ActorEntity* next = world.MonsterAt(XZ("3", "0"));
  CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(FlyElem(), nullptr);
  fly.initPos = XZ("1", "0");
  fly.initForward = TSVector::right;
  fly.firstIgnorActor = ignored;
  world.Mgr().CreateFlyBullet(world.Base(), fly);
  world.Step(20);
  EXPECT_EQ(world.HitTargets(), std::vector<ActorEntity*>{next});
  EXPECT_EQ(Live(), 0u);
}

TEST_F(FlyBulletTest, AWallInFrontOfTheFirstActorShieldsIt) {
  world.WallAt(TSVector2(D("0.1"), FP::Zero), TSVector2(D("0.05"), FP::Two));
  world.MonsterAt(XZ("0.25", "0"));
  ASSERT_NE(Fire(FlyElem()), nullptr);
  world.Step(3);
  EXPECT_TRUE(world.hits.empty());
  EXPECT_EQ(Live(), 0u);  // no scene reflection: the wall ends it
}

TEST_F(FlyBulletTest, WallsReflectAsOftenAsAllowedAndPutTheBulletJustBeforeThem) {
  world.WallAt(TSVector2(D("2"), FP::Zero), TSVector2(D("0.2"), D("4")));
  auto elem = FlyElem();
  elem->m_bulletData->m_sceneReflectCount = 1;
  elem->m_bulletData->m_hitSceneDamageRatio = FP::Half;
  elem->m_bulletData->m_syncRotForward = true;
  FlyBullet* bullet = Fire(elem);
  world.Step(6);  // 6 x 1/3 crosses the wall face at 1.9
  ASSERT_EQ(Live(), 1u);
  EXPECT_EQ(bullet->HitSceneCount(), 1);
  EXPECT_EQ(bullet->DamageRatio(), FP::Half);
  EXPECT_EQ(bullet->transform->m_position.x, D("1.9") - FP::EN2);
  EXPECT_EQ(bullet->transform->m_forward, TSVector::left);
  world.WallAt(TSVector2(D("-1"), FP::Zero), TSVector2(D("0.2"), D("4")));
  world.Step(12);
  EXPECT_EQ(Live(), 0u);  // the second wall ends it
}

TEST_F(FlyBulletTest, RangeTurnsAFlyBackBulletHomeWhereItEndsAtTheCaster) {
  auto elem = FlyElem();
  elem->m_bulletData->m_shootRange = FP::One;
  elem->m_bulletData->m_flyBack = true;
  FlyBullet* bullet = Fire(elem);
  world.Step(4);  // four steps of a third reach the range (three fall short by the step's rounding)
  EXPECT_TRUE(bullet->IsFlyBacking());
  ActorEntity* m = world.MonsterAt(XZ("0.7", "0"));
  world.Step(2);
  EXPECT_EQ(world.HitTargets(), std::vector<ActorEntity*>{m});  // flying back it passes through actors, hitting them
  EXPECT_EQ(Live(), 1u);
  world.Step(3);
  EXPECT_EQ(Live(), 0u);  // back within the caster's radius plus one step
}

TEST_F(FlyBulletTest, LifetimeAndStartDelay) {
  auto forever = FlyElem("0.001");
  FlyBullet* slow = Fire(forever);
  auto delayed = FlyElem();
  delayed->m_bulletData->m_delayMove = D("0.5");
  FlyBullet* waiting = Fire(delayed, XZ("0", "5"));
  world.Step(14);
  EXPECT_FALSE(waiting->IsFlying());
  EXPECT_EQ(waiting->transform->m_position, XZ("0", "5"));
  world.Step(2);
  EXPECT_TRUE(waiting->IsFlying());
  EXPECT_NE(waiting->transform->m_position, XZ("0", "5"));
  (void)slow;
  world.Step(30 * 10 + 2 - 16);                        // past 10 s
  EXPECT_EQ(world.BulletsOf<FlyBullet>().size(), 1u);  // the delayed one lives 10 s from its own start
  world.Step(20);
  EXPECT_TRUE(world.BulletsOf<FlyBullet>().empty());
}

TEST_F(FlyBulletTest, GravityLaunchesSoTheBulletLandsAtItsHitDistance) {
  auto elem = FlyElem("12");
  elem->m_bulletData->m_hasGravity = true;
  elem->m_bulletData->m_gravity = D("20");
  elem->m_bulletData->m_gravityHitDistance = D("6");
  // A bullet that tests actors is held under the parameter table's height cap, absent here: it flies flat.
  FlyBullet* capped = Fire(elem);
  ASSERT_TRUE(capped->HasGravity());
  EXPECT_EQ(capped->Gravity(), FP::Zero);
  EXPECT_EQ(capped->CurrFlyVel(), TSVector(D("12"), FP::Zero, FP::Zero));
  // One that only tests the scene, launched at height 1, lands after T = 6 / 12 = 0.5 s:
  // vy = (g / 2 x T x T − 1) / T = 3.
  auto scene = FlyElem("12");
  *scene->m_bulletData = *elem->m_bulletData;
  scene->m_layerMask->m_maskActor = false;
  FlyBullet* lobbed = Fire(scene, TSVector(FP::Zero, FP::One, FP::Zero));
  EXPECT_EQ(lobbed->Gravity(), D("20"));
  EXPECT_EQ(lobbed->CurrFlyVel().y, D("3"));
  world.Step(15);
  EXPECT_LT(FP::Abs(lobbed->transform->m_position.y), D("0.7"));
}

TEST_F(FlyBulletTest, BezierPathsDrawFourPointsAndEndWhenTheirTimeIsUp) {
  auto elem = FlyElem();
  auto& mode = *elem->m_bulletData->m_flyBulletMoveMode;
  mode.m_flyBulletMoveType = FlyBulletMoveType::MoveBezier;
  mode.m_bezierGetPosType = MoveBezierGetPosType::RangeOfRandom;
  mode.m_firstXRange = TSVector2(FP::One, FP::Two);
  mode.m_firstYRange = TSVector2(FP::One, FP::Two);
  mode.m_secondXRange = TSVector2(D("3"), D("4"));
  mode.m_secondYRange = TSVector2(FP::Zero, FP::One);
  mode.m_runTime = FP::One;
  TSRandom expected = world.battle.context->random;
  const FP x1 = expected.Next(FP::One, FP::Two);
  const FP z1 = expected.Next(FP::One, FP::Two);
  const FP x2 = expected.Next(D("3"), D("4"));
  const FP z2 = expected.Next(FP::Zero, FP::One);
  FlyBullet* bullet = Fire(elem);
  EXPECT_EQ(bullet->BezierFirstPoint(), TSVector(x1, FP::Zero, z1));
  EXPECT_EQ(bullet->BezierSecondPoint(), TSVector(x2, FP::Zero, z2));
  EXPECT_EQ(world.battle.context->random, expected);
  world.Step(15);
  // The quadratic point from the caster (the origin) at t = the time since creation.
  const FP t = world.Now();
  const TSVector p1(x1, FP::Zero, z1);
  const TSVector p2(x2, FP::Zero, z2);
  const TSVector a = p1 * t;
  const TSVector b = p1 + (p2 - p1) * t;
  EXPECT_EQ(bullet->transform->m_position, a + (b - a) * t);
  world.Step(15);
  EXPECT_EQ(Live(), 1u);  // thirty steps of a thirtieth fall just short of 1
  world.Step();
  EXPECT_EQ(Live(), 0u);
}

TEST_F(FlyBulletTest, RandomTurnsDrawADelayThenAnAngleAndADelayAtEachTurn) {
  auto elem = FlyElem();
  auto& mode = *elem->m_bulletData->m_flyBulletMoveMode;
  mode.m_flyBulletMoveType = FlyBulletMoveType::MoveRandomChangeDir;
  mode.m_minDegree = D("80");
  mode.m_maxDegree = D("90");
  mode.m_selectMinTime = FP::Half;
  mode.m_selectMaxTime = FP::One;
  TSRandom expected = world.battle.context->random;
  const FP firstDelay = expected.Next(FP::Half, FP::One);
  Fire(elem);
  EXPECT_EQ(world.battle.context->random, expected);  // one delay draw at the flight's start
  const int32_t turnFrame = (firstDelay * FP(30)).AsInt() + 1;
  world.Step(turnFrame);
  expected.Next(D("80"), D("90"));
  expected.Next(FP::Half, FP::One);
  EXPECT_EQ(world.battle.context->random, expected);
}

TEST_F(FlyBulletTest, HomingBulletsTurnTowardTheirLockedTarget) {
  ActorEntity* target = world.MonsterAt(XZ("0", "3"));
  auto elem = FlyElem("6");
  elem->m_bulletData->m_lockTarget = true;
  elem->m_bulletData->m_lockTargetDegreeSpeed = D("720");
  CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(elem, nullptr);
  fly.initPos = TSVector::zero;
  fly.initForward = TSVector::right;
  fly.target = target;
  world.Mgr().CreateFlyBullet(world.Base(), fly);
  world.Step(30);
  EXPECT_EQ(world.HitTargets(), std::vector<ActorEntity*>{target});
}

TEST_F(FlyBulletTest, ReflectingBulletsJumpToTheNearestEnemyNotYetHit) {
  ActorEntity* a = world.MonsterAt(XZ("1", "0"));
  ActorEntity* far = world.MonsterAt(XZ("1", "4"));
  ActorEntity* near = world.MonsterAt(XZ("1", "-2"));
  auto elem = FlyElem();
  elem->m_bulletData->m_hitActorType = SkillBulletHitActorType::HitReflect;
  elem->m_bulletData->m_reflectEnemyCount = 1;
  Fire(elem);
  world.Step(20);
  EXPECT_EQ(world.HitTargets(), (std::vector<ActorEntity*>{a, near}));  // the second hit uses up the reflections
  EXPECT_EQ(Live(), 0u);
  (void)far;
}

TEST_F(FlyBulletTest, ClearingBySideStopsBulletsAimedAtThatSide) {
  FlyBullet* bullet = Fire(FlyElem("1"));
  world.Mgr().ClearFlyBulletBySide(ActorEntitySide::SideAtk);  // the caster's own side: not aimed at it
  world.Step();
  EXPECT_FALSE(bullet->ReachDest());
  world.Mgr().ClearFlyBulletBySide(ActorEntitySide::SideDef);
  EXPECT_TRUE(bullet->ReachDest());
  world.Step();
  EXPECT_EQ(Live(), 0u);
}

TEST_F(FlyBulletTest, HitsThatFireFollowUpBulletsInACycleAreCut) {
  // Every hit on the monster fires a new bullet at it from just before it: each is updated, and hits, in the same
  // frame, so without a bound the frame would never end.
  ActorEntity* m = world.MonsterAt(XZ("2", "0"));
  auto elem = FlyElem();
  int32_t fired = 0;
  lumo::Tracked owner;
  m->Event().AddEventListener<ActorEntity*, DamageInfo&, SkillImpactData*, SkillImpactSource*>(
      ActorEntityEventType::SkillImpacted,
      lumo::Callback<void(ActorEntity*, DamageInfo&, SkillImpactData*, SkillImpactSource*)>(
          &owner,
          [&](ActorEntity*, DamageInfo&, SkillImpactData*, SkillImpactSource*) {
            ++fired;
            CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(elem, nullptr);
            fly.initPos = XZ("1.2", "0");
            fly.initForward = TSVector::right;
            world.Mgr().CreateFlyBullet(world.Base(), fly);
          }),
      &owner);
  Fire(elem, XZ("1.2", "0"));
  world.Step();
  EXPECT_EQ(fired, BulletMgr::kMaxFollowUpDepth + 1);
  EXPECT_EQ(Live(), 0u);
}

}  // namespace
}  // namespace BattleCore

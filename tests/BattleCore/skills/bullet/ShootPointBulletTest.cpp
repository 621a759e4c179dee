/*
 * Tests damage areas: when they fire, how long they live, how they move, whom they hit, and how a
 * hit limit shared between areas spaces their hits. AreaElem describes an area, Place puts it at a
 * fixed point, and the world is then stepped while every hit is recorded with its time. Expected
 * times are built by FrameAt with the same repeated addition as the battle clock, so they match
 * exactly, including the fixed-point rounding. Most areas with a fire count of 0 are used where
 * the area must not end by itself.
 */
#include "BattleCore/skills/bullet/ShootPointBullet.h"

#include <gtest/gtest.h>

#include "BattleCore/skills/SkillServices.h"
#include "BattleCore/skills/bullet/BulletTestSupport.h"
#include "BattleCore/skills/bullet/FlyBullet.h"
#include "BattleCore/skills/bullet/SkillShootPointNumLimit.h"

namespace BattleCore {
namespace {

using test::BulletWorld;
using test::D;
using test::FlyElem;
using test::XZ;

// A free damage area of the radius that fires count times.
std::shared_ptr<SkillElemShootPoint> AreaElem(const char* radius, int32_t count, const char* interval,
                                              const char* delay = "0") {
  auto elem = std::make_shared<SkillElemShootPoint>();
  // This position type leaves the area at the point handed to Place instead of tying it to an
  // actor.
  elem->m_position->m_type = SkillElemPositionType::FromHitPoint;
  elem->m_shootTestParam->m_range->m_radiusOut = D(radius);
  elem->m_shootFireCount->m_fireCount = count;
  elem->m_shootFireCount->m_fireInterval = D(interval);
  elem->m_shootFireCount->m_delayStart = D(delay);
  // Without a minimum time between impacts, every fire may hit the same actor again, so the
  // recorded hits show the fires themselves.
  elem->m_shootFireCount->m_minTargetImpactDurTime = FP::Zero;
  return elem;
}

class ShootPointBulletTest : public ::testing::Test {
 protected:
  ShootPointBullet* Place(const std::shared_ptr<SkillElemShootPoint>& elem, const TSVector& at,
                          SkillShootPointNumLimit* limit = nullptr) {
    return world.Mgr().CreateShootPointBullet(world.Base(), elem, at, TSVector::forward, limit);
  }
  std::vector<FP> HitTimes() const {
    std::vector<FP> times;
    for (const auto& hit : world.hits) times.push_back(hit.time);
    return times;
  }
  // The first frame time at or after t.
  FP FrameAt(FP t) const {
    // The time is summed step by step because the frame time is rounded down. For t = 0.2, six
    // steps fall just short, so the result is the time of frame 7, not of frame 6.
    const FP dt = world.battle.context->deltaTime;
    FP time = FP::Zero;
    while (time < t) time += dt;
    return time;
  }

  BulletWorld world;
};

TEST_F(ShootPointBulletTest, AHitLimitAllowsEachActorOncePerInterval) {
  ActorEntity* a = world.MonsterAt(XZ("1", "0"));
  ActorEntity* b = world.MonsterAt(XZ("2", "0"));
  SkillShootPointNumLimit limit(*world.battle.context, FP::One);
  EXPECT_TRUE(limit.CheckHitRecord(FP::Zero, a));
  EXPECT_FALSE(limit.CheckHitRecord(FP::Half, a));
  EXPECT_TRUE(limit.CheckHitRecord(FP::Half, b));
  // The interval's end is inclusive: exactly one second after the accepted hit at 0 the actor may
  // be hit again. The refused check at 0.5 did not restart the wait.
  EXPECT_TRUE(limit.CheckHitRecord(FP::One, a));
  // A destroyed actor's record goes back to the pool when a check walks past it.
  a->Destroy();
  // b was last accepted at 0.5, so it is refused at 1; the same check still walks the records and
  // drops the destroyed actor's, which leaves only b's.
  EXPECT_TRUE(limit.CheckHitRecord(FP::One, b) == false);
  EXPECT_EQ(limit.RecordCount(), 1u);
  limit.Destroy();
  EXPECT_EQ(limit.RecordCount(), 0u);
  // One record came back through the walk and the other through Destroy.
  EXPECT_EQ(world.battle.context->Pools().Pool<SkillShootPointNumRecord>().Count(), 2u);
}

TEST_F(ShootPointBulletTest, AnAreaFiresAfterItsDelayThenEveryIntervalUntilItsCountIsUsed) {
  world.MonsterAt(XZ("1", "0"));
  world.MonsterAt(XZ("9", "0"));  // outside
  Place(AreaElem("2", 3, "0.5", "0.2"), TSVector::zero);
  world.Step(60);
  // Each fire books the next one an interval after its own frame.
  const FP first = FrameAt(D("0.2"));
  // The fires fall in frames 7, 23 and 39: the gaps are 16 frames and not 15, because 15
  // rounded-down steps stay just under half a second.
  const FP second = FrameAt(first + FP::Half);
  EXPECT_EQ(HitTimes(), (std::vector<FP>{first, second, FrameAt(second + FP::Half)}));
  EXPECT_TRUE(world.Mgr().m_listBullet.empty());  // the third fire ended it
  for (const auto& hit : world.hits)
    EXPECT_EQ(hit.sourceType, static_cast<int32_t>(DamageSourceType::SourceShootPoint));
}

TEST_F(ShootPointBulletTest, ADamageIndexOutsideTheSkillsTermsDealsNoDamage) {
  world.MonsterAt(XZ("1", "0"));
  auto elem = AreaElem("2", 1, "0");
  // The world's damage list has a single entry, at index 0. The fire still counts although it
  // deals nothing, so the area ends as usual.
  elem->m_impactData->m_damageIndex = 5;
  Place(elem, TSVector::zero);
  world.Step(2);
  EXPECT_TRUE(world.hits.empty());
  EXPECT_TRUE(world.Mgr().m_listBullet.empty());
}

TEST_F(ShootPointBulletTest, ASeparateLifeEndsTheAreaAndAnAreaThatNeverFiredFiresOnceAsItEnds) {
  world.MonsterAt(XZ("1", "0"));
  auto elem = AreaElem("2", 1, "0", "5");  // its first fire would come long after its life
  elem->m_shootPointLife->m_lifeType = SkillShootPointLifeType::LifeSepearte;
  elem->m_shootPointLife->m_lifeTime = FP::Two;
  ShootPointBullet* point = Place(elem, TSVector::zero);
  EXPECT_EQ(point->LifeTime(), FP::Two);  // times 1 + the caster's SkillKeepTime of 0
  // Sixty rounded-down steps are still just under two seconds, so the life runs out in frame 61,
  // the second of the two frames stepped below.
  world.Step(59);
  EXPECT_TRUE(world.hits.empty());
  EXPECT_EQ(world.Mgr().m_listBullet.size(), 1u);
  world.Step(2);
  EXPECT_EQ(world.hits.size(), 1u);
  EXPECT_TRUE(world.Mgr().m_listBullet.empty());
}

TEST_F(ShootPointBulletTest, ABoundPointIsEndedOnlyByTheSequenceItWasBoundWith) {
  // With a count of 0 the point cannot run out of fires, so only an accepted destroy call can end
  // it.
  auto elem = AreaElem("1", 0, "1");
  ShootPointBullet* point = Place(elem, TSVector::zero);
  // Read before the point is ended, because the same object gets a new number when the pool hands
  // it out again.
  const uint32_t seq = point->m_sessSeq;
  world.Mgr().DestroyBindShootPointBullet(point, seq + 1);  // a stale handle
  world.Step();
  ASSERT_EQ(world.Mgr().m_listBullet.size(), 1u);
  world.Mgr().DestroyBindShootPointBullet(point, seq);
  world.Step();
  EXPECT_TRUE(world.Mgr().m_listBullet.empty());
  ShootPointBullet* reused = Place(elem, TSVector::zero);
  // A handle kept from the first use holds the old number and therefore no longer matches the
  // reused object.
  EXPECT_EQ(reused, point);  // the pool hands the same object out again, with a new sequence number
  EXPECT_EQ(reused->m_sessSeq, seq + 1);
}

TEST_F(ShootPointBulletTest, ACirclingPointMovesItsDistanceOnceOrBackAndForth) {
  auto elem = AreaElem("1", 0, "1");
  elem->m_position->m_type = SkillElemPositionType::FromCaster;
  elem->m_position->m_moveType = SkillShootPointPosMoveType::FollowActorRotate;
  auto& rotate = *elem->m_position->m_rotateParma;
  // The distance starts at 2 and grows by 3 a second toward 5, so it takes one second: about 4.9
  // after 29 frames, and clamped to 5 by frame 31.
  rotate.m_distance = FP::Two;
  rotate.m_exParam->m_distType = SkillShootPointDistType::MoveOnce;
  rotate.m_exParam->m_targetDis = D("5");
  rotate.m_exParam->m_initSpeed = D("3");
  ShootPointBullet* once =
      world.Mgr().CreateShootPointBullet(world.Base(), elem, world.caster, nullptr, FP::One, FP::One);
  world.Step(29);
  EXPECT_LT(once->LastDis(), D("5"));
  world.Step(2);
  EXPECT_EQ(once->LastDis(), D("5"));  // clamped, and then it stays
  world.Step(30);
  EXPECT_EQ(once->LastDis(), D("5"));

  // Copying the element copies only its shared pointers. Each object on the way down to the
  // changed settings is cloned as well, otherwise the edits would reach the element that the first
  // point was created from.
  auto loop = std::make_shared<SkillElemShootPoint>(*elem);
  loop->m_position = std::make_shared<SkillShootPointPosition>(*elem->m_position);
  loop->m_position->m_rotateParma = std::make_shared<SkillShootPointRotateParam>(rotate);
  loop->m_position->m_rotateParma->m_exParam = std::make_shared<SkillShootPointRotateExParam>(*rotate.m_exParam);
  auto& ex = *loop->m_position->m_rotateParma->m_exParam;
  ex.m_isBacktrackLoop = true;
  ex.m_backtrackParam = std::make_shared<SkillShootPointBacktrackParam>();
  // One backtrack means one way back followed by another way out, hence three legs.
  ex.m_backtrackParam->m_backtrackCnt = 1;
  ShootPointBullet* breathing =
      world.Mgr().CreateShootPointBullet(world.Base(), loop, world.caster, nullptr, FP::One, FP::One);
  // The speed keeps growing by nothing (no acceleration): 2 -> 5 -> 2 -> 5 takes three legs of a second each.
  std::vector<FP> ends;  // the clamped ends the distance reaches, in order
  // 150 frames are about five seconds; the three legs take about three, and the rest shows that
  // the distance then stays put.
  for (int32_t i = 0; i < 150; ++i) {
    world.Step();
    const FP d = breathing->LastDis();
    // An end is noted only when it differs from the last one, so resting at 5 for many frames
    // gives one entry.
    if ((d == D("5") || d == FP::Two) && (ends.empty() || ends.back() != d)) ends.push_back(d);
  }
  EXPECT_EQ(ends, (std::vector<FP>{D("5"), FP::Two, D("5")}));
  EXPECT_EQ(breathing->LastDis(), D("5"));  // the third leg end stops it
}

TEST_F(ShootPointBulletTest, AShieldStopsTheOtherSidesBullets) {
  auto shield = AreaElem("1", 0, "1");
  shield->m_disableImpact = true;
  ShootPointBullet* point = Place(shield, XZ("3", "0"));
  ASSERT_TRUE(point->IsShield());
  ASSERT_NE(point->ShieldFunc().Collider(), nullptr);
  // The shooter stands off the bullet's line at z = 5; it only has to supply the other side.
  ActorEntity* monster = world.MonsterAt(XZ("6", "5"));
  // The monster needs a skill caster of its own before it can act as the caster of a bullet.
  BulletWorld::Arm(*monster);
  CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(FlyElem(), nullptr);
  fly.initPos = XZ("6", "0");
  fly.initForward = TSVector::left;
  world.Mgr().CreateFlyBullet(world.Mgr().CreateBaseParam(monster, 1, world.damage), fly);
  // In ten frames the bullet covers about 3.3 units, enough to pass the shield's edge at x = 4 but
  // not to reach the caster at the origin, so it is the shield that ends it.
  world.Step(10);
  EXPECT_EQ(world.BulletsOf<FlyBullet>().size(), 0u);
  EXPECT_EQ(world.BulletsOf<ShootPointBullet>().size(), 1u);
}

TEST_F(ShootPointBulletTest, TheAreaTestGrowsItsRangeButNotItsAngleAndIgnoresTinyCentreShifts) {
  world.MonsterAt(XZ("3.2", "0"));
  SkillShootTestParam test;
  test.m_type = SkillShootTestType::SHOOTTEST_RANGE;
  test.m_range->m_radiusOut = FP::Two;
  test.m_range->m_angle = D("30");
  // A shift this small leaves the centre untouched. The centre is passed by reference, and a
  // larger shift is written back into it.
  test.m_centerParam->m_distance = D("0.005");
  std::vector<ActorEntity*> found;
  TSVector center = TSVector::zero;
  const auto enemies = ActorEntitySideFilter(ActorEntitySide::SideAtk, true);
  // The monster's near side is at x = 2.7, beyond the radius of 2, so it is missed until the last
  // argument enlarges the range.
  world.battle.context->shootUtil->CheckShootPointTarget(center, TSVector::right, test, enemies, found, FP::Zero);
  EXPECT_TRUE(found.empty());
  EXPECT_EQ(center, TSVector::zero);
  world.battle.context->shootUtil->CheckShootPointTarget(center, TSVector::right, test, enemies, found, FP::Half);
  EXPECT_EQ(found.size(), 1u);
  world.battle.context->shootUtil->CheckShootPointTarget(center, TSVector::forward, test, enemies, found, FP::Half);
  // The call replaces the contents of the list, so the monster found before does not linger.
  EXPECT_TRUE(found.empty());  // the sector looks away
  // Moved one unit along the forward direction, the same radius reaches x = 3 and covers the
  // monster with no enlargement.
  test.m_centerParam->m_distance = FP::One;
  world.battle.context->shootUtil->CheckShootPointTarget(center, TSVector::right, test, enemies, found, FP::Zero);
  EXPECT_EQ(center, TSVector::right);
  EXPECT_EQ(found.size(), 1u);
}

TEST_F(ShootPointBulletTest, AreasSharingALimitHitEachActorOncePerInterval) {
  world.MonsterAt(XZ("1", "0"));
  SkillShootPointNumLimit shared(*world.battle.context, FP::One);
  auto elem = AreaElem("2", 0, "0.1");
  // The monster at x = 1 lies inside both areas, so without the shared limit each would hit it at
  // its own fires.
  Place(elem, TSVector::zero, &shared);
  Place(elem, XZ("0.5", "0"), &shared);
  world.Step(45);
  // Both fire every 0.1 from the first frame; the shared book lets one hit through a second later.
  const FP first = world.battle.context->deltaTime;
  // The limit is asked only when an area fires, so the second hit waits for the first fire at
  // least a second later. An interval of 0.1 takes four frames, giving fires in frames 1, 5, 9 and
  // so on; the second has passed by frame 32, so the hit comes in frame 33. A third hit would fall
  // after the 45 frames.
  FP fire = first;
  while (fire < first + FP::One) fire = FrameAt(fire + D("0.1"));
  EXPECT_EQ(HitTimes(), (std::vector<FP>{first, fire}));
}

}  // namespace
}  // namespace BattleCore

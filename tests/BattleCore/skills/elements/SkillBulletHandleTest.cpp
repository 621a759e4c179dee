/*
 * Checks how a bullet element is turned into bullets in space and in time. VolleyTest calls the
 * static CreateBullet directly and compares the positions and velocities of what it made, mostly
 * as exact fixed-point values. BulletHandleTest drives a whole handle from Init and Start through
 * world steps, where a timer fires the later volleys or directions. The two meet in the volley
 * index: a sequenced fan fires one direction per index, and the handle moves that index on.
 */
#include "BattleCore/skills/elements/SkillBulletHandle.h"

#include <gtest/gtest.h>

#include "BattleCore/kernel/camera/TSQuaternionUtil.h"
#include "BattleCore/skills/bullet/BulletTestSupport.h"
#include "BattleCore/skills/bullet/FlyBullet.h"
#include "BattleCore/skills/bullet/RayBullet.h"
#include "BattleCore/skills/caster/SkillPlayData.h"

namespace BattleCore {
namespace {

using test::BulletWorld;
using test::D;
using test::FlyElem;
using test::XZ;

class VolleyTest : public ::testing::Test {
 protected:
  // Lays out one volley of the element from the origin along the direction; returns the layout's result.
  int32_t Volley(const std::shared_ptr<SkillElemBullet>& elem, const TSVector& dir = TSVector::right,
                 int32_t index = 0) {
    // A fresh creation record per call, so positions that the layout writes into it do not carry
    // over to the next volley.
    CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(elem, nullptr);
    fly.initPos = TSVector::zero;
    fly.initForward = dir;
    return SkillBulletHandle::CreateBullet(world.Base(), fly, {}, index);
  }
  std::vector<TSVector> Positions() const {
    // Lists every fly bullet in the world, not just the last volley, so a test that lays out a
    // second one clears the first. The order matters too: expectations compare element by element.
    std::vector<TSVector> list;
    for (FlyBullet* bullet : world.BulletsOf<FlyBullet>()) list.push_back(bullet->transform->m_position);
    return list;
  }
  std::vector<TSVector> Velocities() const {
    std::vector<TSVector> list;
    for (FlyBullet* bullet : world.BulletsOf<FlyBullet>()) list.push_back(bullet->CurrFlyVel());
    return list;
  }
  // The expected velocity after a turn about the y axis. A turn of 0 degrees also goes through
  // here, because the comparisons are exact and must include the rounding of the rotation.
  static TSVector Turned(const TSVector& dir, int32_t degrees, const char* speed = "10") {
    return TSQuaternionUtil::RotateYAxis(dir, FP(degrees)).Normalized() * D(speed);
  }

  BulletWorld world;
};

std::shared_ptr<SkillElemBullet> Group(SkillBulletFireGroupType type) {
  auto elem = FlyElem();
  elem->m_bulletData->m_fireGroup->m_groupType = type;
  return elem;
}

TEST_F(VolleyTest, AnEvenFanTurnsFromTheFireDirection) {
  auto elem = Group(SkillBulletFireGroupType::DirAuto);
  auto& g = *elem->m_bulletData->m_fireGroup;
  // Three directions 30 degrees apart are centred on the fire direction, giving −30, 0 and 30.
  g.m_autoDegreeCount = 3;
  g.m_autoDegreeDelta = D("30");
  EXPECT_EQ(Volley(elem), 0);
  EXPECT_EQ(Velocities(), (std::vector<TSVector>{Turned(TSVector::right, -30), Turned(TSVector::right, 0),
                                                 Turned(TSVector::right, 30)}));
  EXPECT_EQ(Positions(), std::vector<TSVector>(3, TSVector::zero));
}

TEST_F(VolleyTest, ARowIsTurnedByTheFireDirectionsAtan2AngleAsWell) {
  auto elem = Group(SkillBulletFireGroupType::DirAuto);
  elem->m_bulletData->m_fireGroup->m_autoParallelBulletCount = 3;
  elem->m_bulletData->m_parallelBulletDist = FP::One;
  Volley(elem);
  // For a direction of (1, 0, 0) the base yaw is 0, so the row stays where it is laid out, on the
  // x axis with a spacing of 1.
  EXPECT_EQ(Positions(), (std::vector<TSVector>{XZ("-1", "0"), XZ("0", "0"), XZ("1", "0")}));
  EXPECT_EQ(Velocities(), std::vector<TSVector>(3, TSVector::right * D("10")));
  world.Mgr().ClearBullet();
  // Facing (0, 0, 1) the base yaw is 90, which lays the row along the flight line instead of across it.
  Volley(elem, TSVector::forward);
  const auto positions = Positions();
  ASSERT_EQ(positions.size(), 3u);
  // The turn by 90 degrees is not exact in fixed point, so x may miss zero slightly. The same turn
  // takes −x to +z, which is why the first bullet ends with the larger z.
  for (const TSVector& p : positions) EXPECT_LT(FP::Abs(p.x), FP::EN4);
  EXPECT_EQ(positions[0].z > positions[2].z, true);
}

TEST_F(VolleyTest, RowSizesAndFireOffsets) {
  struct Case {
    int32_t k;
    const char* offset;
    size_t bullets;
    bool atFirePoint;
  };
  // An offset of 0.005 is too small to count and leaves the bullet at the fire point, while 0.02
  // moves it. A row size of 0 still fires one bullet without an offset, but none with an offset of
  // 1.
  const Case cases[] = {{1, "0.005", 1, true}, {1, "0.02", 1, false}, {0, "0", 1, true}, {0, "1", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    world.Mgr().ClearBullet();
    auto elem = Group(SkillBulletFireGroupType::DirAuto);
    elem->m_bulletData->m_fireGroup->m_autoParallelBulletCount = c.k;
    elem->m_bulletData->m_fireGroup->m_fireOffset = D(c.offset);
    Volley(elem);
    ASSERT_EQ(Positions().size(), c.bullets);
    // The row without bullets has no first position to look at.
    if (c.bullets == 1) {
      EXPECT_EQ(Positions()[0] == TSVector::zero, c.atFirePoint);
    }
  }
}

TEST_F(VolleyTest, JitterDrawsOncePerDirectionWhenItsRangeIsWiderThanATenth) {
  for (const char* max : {"5", "0.05"}) {
    SCOPED_TRACE(max);
    auto elem = Group(SkillBulletFireGroupType::DirAuto);
    auto& g = *elem->m_bulletData->m_fireGroup;
    g.m_autoDegreeCount = 2;
    g.m_degreeRandomDeltaMin = D("-0.05");
    g.m_degreeRandomDeltaMax = D(max);
    // Repeats the expected draws on a copy of the generator and compares the states afterwards.
    // From −0.05 to 5 the range is wide enough for one draw in each of the two directions; from
    // −0.05 to 0.05 it is no wider than a tenth, so the generator must not move.
    TSRandom expected = world.battle.context->random;
    const bool jitter = std::string(max) == "5";
    if (jitter) expected.Next(g.m_degreeRandomDeltaMin, g.m_degreeRandomDeltaMax);
    if (jitter) expected.Next(g.m_degreeRandomDeltaMin, g.m_degreeRandomDeltaMax);
    Volley(elem);
    EXPECT_EQ(world.battle.context->random, expected);
  }
}

TEST_F(VolleyTest, FixedDirectionsTakeTheirRatiosAndDefaultsForShortArrays) {
  auto elem = Group(SkillBulletFireGroupType::DirFixed);
  auto& g = *elem->m_bulletData->m_fireGroup;
  g.m_fixedDir = {SkillFixedBulletDir::DirLeftRight, SkillFixedBulletDir::DirBackward, SkillFixedBulletDir::DirMax};
  // The one ratio belongs to the first entry, so both its left and right bullets get a half. The
  // backward entry lies past the end of the array and falls back to 1.
  g.m_fixDirDamageRatio = {FP::Half};
  EXPECT_EQ(Volley(elem), 0);
  EXPECT_EQ(Velocities(), (std::vector<TSVector>{Turned(TSVector::right, -90), Turned(TSVector::right, 90),
                                                 Turned(TSVector::right, 180)}));
  std::vector<FP> ratios;
  for (FlyBullet* bullet : world.BulletsOf<FlyBullet>()) ratios.push_back(bullet->DamageRatio());
  EXPECT_EQ(ratios, (std::vector<FP>{FP::Half, FP::Half, FP::One}));  // DirMax fires nothing
}

TEST_F(VolleyTest, ALaterBulletStartsWhereTheLastRowLeftThePosition) {
  // The layout keeps what it wrote into the creation record: a single bullet after a row starts at the row's
  // last place, not at the fire point.
  auto elem = Group(SkillBulletFireGroupType::DirFixed);
  auto& g = *elem->m_bulletData->m_fireGroup;
  g.m_fixedDir = {SkillFixedBulletDir::DirForward, SkillFixedBulletDir::DirBackward};
  // The forward entry fires a row of two; the backward one has no number of its own and fires a
  // single bullet.
  g.m_fixDirParallelBulletNum = {2};
  elem->m_bulletData->m_parallelBulletDist = FP::One;
  Volley(elem);
  const auto positions = Positions();
  ASSERT_EQ(positions.size(), 3u);
  EXPECT_EQ(positions[2], positions[1]);
  // Without this, the match above could also mean that all the bullets started at the fire point.
  EXPECT_NE(positions[2], TSVector::zero);
}

TEST_F(VolleyTest, ANoneGroupLinesBulletsUpAlongTheCastersFacing) {
  auto elem = Group(SkillBulletFireGroupType::DirNone);
  auto& g = *elem->m_bulletData->m_fireGroup;
  g.m_NoneNum = 3;
  g.m_internalDis = FP::Two;
  g.m_fireOffset = FP::One;
  // The caster faces z while the call passes right as direction and 5 as index, and neither has
  // any effect. The bullets start 1 ahead on z, 2 apart on x, and fly along z.
  world.caster->SetForward(TSVector::forward);
  EXPECT_EQ(Volley(elem, TSVector::right, 5), 0);
  EXPECT_EQ(Positions(), (std::vector<TSVector>{XZ("-2", "1"), XZ("0", "1"), XZ("2", "1")}));
  EXPECT_EQ(Velocities(), std::vector<TSVector>(3, TSVector::forward * D("10")));
}

TEST_F(VolleyTest, SequencedFansFireOneDirectionPerCall) {
  auto elem = Group(SkillBulletFireGroupType::DirAuto);
  auto& g = *elem->m_bulletData->m_fireGroup;
  g.m_autoDegreeCount = 3;
  g.m_autoDegreeDelta = D("30");
  g.m_needSeqFire = true;
  // The result is the number of directions still to fire: 2, 1, 0 for a fan of three.
  EXPECT_EQ(Volley(elem, TSVector::right, 0), 2);
  EXPECT_EQ(Volley(elem, TSVector::right, 1), 1);
  EXPECT_EQ(Volley(elem, TSVector::right, 2), 0);
  // An index past the last direction fires nothing and reports 0 again, so the list below still
  // holds three velocities.
  EXPECT_EQ(Volley(elem, TSVector::right, 3), 0);
  EXPECT_EQ(Velocities(), (std::vector<TSVector>{Turned(TSVector::right, -30), Turned(TSVector::right, 0),
                                                 Turned(TSVector::right, 30)}));
}

class BulletHandleTest : public ::testing::Test {
 protected:
  // Init has to come before Start, and both get the same play data. No target is set in it, which
  // the last test relies on.
  void Start(const std::shared_ptr<SkillElemBullet>& elem) {
    play.m_skillId = 7;
    play.CasterActor(world.caster);
    handle = std::make_unique<SkillBulletHandle>(elem);
    handle->Init(play, world.damage);
    handle->Start(play, SkillTriggleEvent::TimeEvent);
  }
  void TearDown() override {
    // Ends the handle while the world and the play data it was started with still exist. A test
    // that stopped before Start has no handle, hence the check.
    if (handle) handle->Destroy();
  }

  BulletWorld world;
  SkillPlayData play;
  std::unique_ptr<SkillBulletHandle> handle;
};

TEST_F(BulletHandleTest, WholeVolleysRepeatOnTheTimerWithShrinkingRange) {
  auto elem = FlyElem("0.001");
  elem->m_bulletData->m_shootRange = D("5");
  elem->m_bulletData->m_seqTimeBulletNum = 2;
  elem->m_bulletData->m_seqTimeBulletInterval = FP::Half;
  elem->m_bulletData->m_seqDistanceRatio = FP::Half;
  Start(elem);
  EXPECT_EQ(world.Mgr().m_listBullet.size(), 1u);
  // Fifteen frames are nominally the half-second interval, yet the second volley is not out at
  // this point.
  world.Step(15);
  EXPECT_EQ(world.Mgr().m_listBullet.size(), 1u);
  world.Step(30);
  std::vector<FP> ranges;
  // Each volley multiplies the range of the one before by the distance ratio of a half.
  for (FlyBullet* bullet : world.BulletsOf<FlyBullet>()) ranges.push_back(bullet->ShootRange());
  EXPECT_EQ(ranges, (std::vector<FP>{D("5"), D("2.5"), D("1.25")}));  // 1 + the sequence count in all
  // Another second passes without a new bullet, so the sequence has ended and does not start over.
  world.Step(30);
  EXPECT_EQ(world.BulletsOf<FlyBullet>().size(), 3u);
}

TEST_F(BulletHandleTest, ADirectionSequenceFiresOneDirectionPerTick) {
  auto elem = FlyElem("0.001");
  auto& g = *elem->m_bulletData->m_fireGroup;
  g.m_autoDegreeCount = 3;
  g.m_autoDegreeDelta = D("30");
  g.m_needSeqFire = true;
  elem->m_bulletData->m_seqTimeBulletNum = 10;  // plays no part in a direction sequence
  elem->m_bulletData->m_seqTimeBulletInterval = D("0.2");
  Start(elem);
  // A second leaves room for more than three intervals of 0.2 s, so the count of 3 comes from the
  // fan's directions running out and not from the time.
  world.Step(30);
  EXPECT_EQ(world.BulletsOf<FlyBullet>().size(), 3u);
  EXPECT_EQ(handle->SeqFireIndex(), 3);
}

TEST_F(BulletHandleTest, RayBulletsAreBoundAndEndWhenTheElementStops) {
  auto elem = FlyElem();
  elem->m_bulletData->m_bulletType = SkillBulletType::RayBullet;
  elem->m_bulletData->m_fireGroup->m_autoDegreeCount = 2;
  Start(elem);
  // The handle keeps hold of both rays, one per direction, so that Stop can end them.
  EXPECT_EQ(handle->BindBulletCount(), 2u);
  world.Step(3);
  EXPECT_EQ(world.BulletsOf<RayBullet>().size(), 2u);
  handle->Stop();
  // The rays leave the world with the next step after Stop, so one step is taken before looking.
  world.Step();
  EXPECT_TRUE(world.BulletsOf<RayBullet>().empty());
}

TEST_F(BulletHandleTest, AVolleyFromAMissingTargetIsSkipped) {
  auto elem = FlyElem();
  // The volley is to start from a target, but the play data names none, so there is no place to
  // fire from.
  elem->m_bulletData->m_position->m_type = SkillElemPositionType::FromTarget;
  Start(elem);
  EXPECT_TRUE(world.Mgr().m_listBullet.empty());
  // The skipped volley also leaves the range ratio for later volleys at its starting value.
  EXPECT_EQ(handle->DistanceRatio(), FP::One);
}

}  // namespace
}  // namespace BattleCore

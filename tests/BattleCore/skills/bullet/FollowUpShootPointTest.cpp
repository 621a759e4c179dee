/*
 * Tests shoot points that are set off by the caster's own shots. Build registers the elements with
 * the caster's repeat trigger manager under kSkill, and Shoot then fires a bullet of the same
 * skill whose shoot id is the one they wait for. Stepping the battle flies that bullet into a
 * monster and makes the points, which are read back from the bullet manager's list. Build has to
 * run before Shoot, because the record must exist when the shot happens.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleCore/skills/SkillDispData.h"
#include "BattleCore/skills/bullet/BulletTestSupport.h"
#include "BattleCore/skills/bullet/FlyBullet.h"
#include "BattleCore/skills/bullet/ShootPointBullet.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"

namespace BattleCore {
namespace {

using test::BulletWorld;
using test::D;
using test::FlyElem;
using test::XZ;

constexpr uint32_t kSkill = 7;
constexpr int32_t kShot = 11;

// A shoot point that follows the caster's shots of shoot id kShot.
std::shared_ptr<SkillElemShootPoint> FollowUp(SkillElemPositionType where, const char* shareInterval = "0") {
  auto elem = std::make_shared<SkillElemShootPoint>();
  elem->m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
  elem->m_triggleRepeat->m_eventType = SkillRepeatTriggleEvent::ShootEvent;
  elem->m_triggleRepeat->m_shootId = kShot;
  // The point's own hits carry a different id from the one it waits for; an element with equal ids
  // is refused.
  elem->m_impactData->m_shootId = kShot + 1;
  elem->m_position->m_type = where;
  elem->m_shareFireInterval = D(shareInterval);
  // A count of 0 sets no end to the firing, so the points are still in the list when the tests
  // look for them.
  elem->m_shootFireCount->m_fireCount = 0;
  elem->m_shootFireCount->m_fireInterval = D("0.1");
  elem->m_shootFireCount->m_minTargetImpactDurTime = FP::Zero;
  return elem;
}

class FollowUpShootPointTest : public ::testing::Test {
 protected:
  // The skill's follow-up record, with these elements.
  void Build(std::initializer_list<std::shared_ptr<SkillElemShootPoint>> elems) {
    SkillDispData disp;
    disp.m_allElemShootPoint.assign(elems.begin(), elems.end());
    SkillBaseConfg row{};
    row.SkillID = kSkill;
    world.caster->GetSkillCaster()->RepeatTriggerMgr()->CreateRepeatSkill(kSkill, kSkill, disp, row);
  }
  void Shoot() {
    auto bullet = FlyElem();
    bullet->m_impactData->m_shootId = kShot;
    CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(bullet, nullptr);
    fly.initPos = TSVector::zero;
    fly.initForward = TSVector::right;
    world.Mgr().CreateFlyBullet(world.Base(kSkill), fly);
  }

  BulletWorld world;
};

TEST_F(FollowUpShootPointTest, AShotMakesAPointOnItsTargetOrWhereTheBulletHit) {
  ActorEntity* target = world.MonsterAt(XZ("2", "0"));
  Build({FollowUp(SkillElemPositionType::FromTarget), FollowUp(SkillElemPositionType::FromHitPoint)});
  Shoot();
  // The monster's body begins at x = 1.5; four steps bring the bullet to about 1.33 and the fifth
  // crosses the edge, so six frames leave one to spare.
  world.Step(6);
  const auto points = world.BulletsOf<ShootPointBullet>();
  ASSERT_EQ(points.size(), 2u);
  std::vector<FP> xs{points[0]->transform->m_position.x, points[1]->transform->m_position.x};
  std::sort(xs.begin(), xs.end());
  // Where the bullet stood as it hit (four steps of a third), and on the target's attach point.
  EXPECT_EQ(xs, (std::vector<FP>{world.battle.context->deltaTime * D("10") * FP(4), target->Position().x}));
}

TEST_F(FollowUpShootPointTest, AFollowUpThatWouldTriggerItselfIsRefused) {
  auto elem = FollowUp(SkillElemPositionType::FromTarget);
  elem->m_impactData->m_shootId = kShot;
  Build({elem});
  // The record itself still exists and can be looked up; only its list of handles stays empty.
  EXPECT_TRUE(world.caster->GetSkillCaster()->RepeatTriggerMgr()->FindRepeatPlayData(kSkill)->m_listHandle.empty());
}

TEST_F(FollowUpShootPointTest, PointsOfOneRecordShareOneHitBook) {
  world.MonsterAt(XZ("2", "0"));
  auto elem = FollowUp(SkillElemPositionType::FromTarget, "1");
  Build({elem});
  Shoot();
  world.Step(6);
  Shoot();
  world.Step(6);
  ASSERT_EQ(world.BulletsOf<ShootPointBullet>().size(), 2u);
  // Drops the hits of the two bullets and of the first point's earlier fires, so that only the
  // next second of area fires is counted.
  world.hits.clear();
  world.Step(30);
  // Two points firing every tenth of a second on one target damage it once per second together.
  EXPECT_EQ(world.hits.size(), 1u);
}

}  // namespace
}  // namespace BattleCore

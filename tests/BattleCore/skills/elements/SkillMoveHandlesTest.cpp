#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "BattleCore/ContentTables.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/move/MoveAgent.h"
#include "BattleCore/skills/SkillDispReader.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "BattleCore/skills/caster/SkillElemHandleFactory.h"
#include "BattleCore/skills/caster/SkillTestSupport.h"

namespace BattleCore {
namespace {

using namespace test;

TSVector Raw(int64_t x, int64_t y, int64_t z) { return TSVector(FP::FromRaw(x), FP::FromRaw(y), FP::FromRaw(z)); }

TEST(SkillRotateHandleTest, AimTurnsSixDegreesAStepAtOneHundredEightyASecond) {
  SkillBattle b;
  b.MonsterAt(TSVector(FP(10), FP::Zero, FP::Zero));  // a quarter turn to the right
  b.caster->PlaySkill(kRotate, false, false, false);
  const TSVector start = b.player->Forward();
  // Golden values of the fixed-point turn: 6, 12 and 18 degrees toward the target.
  const TSVector expected[] = {Raw(448946321, 0, 4271439017), Raw(892973891, 0, 4201111961),
                               Raw(1327217853, 0, 4084756644)};
  for (const TSVector& forward : expected) {
    b.Step();
    EXPECT_EQ(b.player->Forward(), forward);
  }
  EXPECT_NEAR(TSVector::Angle(start, b.player->Forward()).AsDouble(), 18.0, 1e-4);
}

TEST(SkillTranslateHandleTest, JumpFollowsAParabolaToTheTargetAndLands) {
  SkillBattle b;
  b.MonsterAt(TSVector(FP(4), FP::Zero, FP::Zero));
  b.caster->PlaySkill(kJump, false, false, false);
  EXPECT_EQ(b.player->TranslatePos(), TSVector(FP(4), FP::Zero, FP::Zero));
  EXPECT_FALSE(b.player->BuffMgr->CanBeBackOff());  // marked as moving by a skill
  for (int i = 0; i < 15; ++i) b.Step();
  // The top of the arc, half-way: (2, 1, 0) less the rounding of fifteen 1/30 s steps.
  EXPECT_EQ(b.player->Position(), Raw(8589934560, 4294967296, 0));
  for (int i = 0; i < 15; ++i) b.Step();
  EXPECT_EQ(b.player->Position(), Raw(17179869120, 64, 0));  // thirty steps fall just short of 1 s
  b.Step();
  EXPECT_TRUE(b.player->BuffMgr->CanBeBackOff());
}

TEST(SkillTranslateHandleTest, JumpWithoutDestinationDoesNotMove) {
  SkillBattle b;  // no enemy: no target, no destination
  b.caster->PlaySkill(kJump, false, false, false);
  for (int i = 0; i < 20; ++i) b.Step();
  EXPECT_EQ(b.player->Position(), TSVector::zero);
  EXPECT_TRUE(b.player->BuffMgr->CanBeBackOff());
}

TEST(SkillTranslateHandleTest, DashesRunAheadOrBackForTheirTimeAndEndOnTheGround) {
  for (auto [skill, sign] : {std::pair{kDashForward, 1.0}, std::pair{kDashBack, -1.0}}) {
    SCOPED_TRACE(skill);
    SkillBattle b;
    const TSVector ahead = b.player->Forward();
    b.player->SetPosition(TSVector(FP::Zero, FP::One, FP::Zero));  // lifted, as by a knock-up
    b.caster->PlaySkill(skill, false, false, false);
    for (int i = 0; i < 30; ++i) b.Step();
    const TSVector moved = b.player->Position();
    // 6 a second for half a second, along the facing at the start or against it.
    EXPECT_NEAR(moved.x.AsDouble(), sign * 3.0 * ahead.x.AsDouble(), 0.25);
    EXPECT_NEAR(moved.z.AsDouble(), sign * 3.0 * ahead.z.AsDouble(), 0.25);
    EXPECT_GT(TSVector::Dot(moved, ahead).AsDouble() * sign, 2.5);
    EXPECT_EQ(moved.y, MoveUtil::GroundHeight);
    b.Step();
    EXPECT_EQ(b.player->Position(), moved);  // the dash has ended
  }
}

// An element that fails its check is dropped from the play, and whatever waits on it never happens: a dash
// without a speed once left the storm that follows it unraised.
TEST(SkillTranslateHandleTest, EverySampleTimelinesDashesAndChainsPassTheirChecks) {
  const fs::path folder = ContentDir() / "battle" / "SkillDisp";
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  int checked = 0;
  auto check = [&](const std::string& file, const auto& elems) {
    for (const auto& elem : elems) {
      const auto handle = SkillElemHandleFactory::Create(elem);
      ASSERT_NE(handle, nullptr) << file;
      std::string field;
      EXPECT_EQ(handle->CheckElementConfig(field), "") << file << " " << field;
      ++checked;
    }
  };
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const std::string json((std::istreambuf_iterator<char>(in)), {});
    std::string error;
    const auto disp = SkillDispReader::TryRead(json, error);
    ASSERT_NE(disp, nullptr) << entry.path().filename() << ": " << error;
    check(entry.path().filename().string(), disp->m_allElemTranslate);
    check(entry.path().filename().string(), disp->m_allElemLightChain);
  }
  EXPECT_GT(checked, 3) << "the sample dashes";
}

TEST(SkillSummonNpcHandleTest, SummonsMonstersOfTheCasterSideWithTwoDrawsEach) {
  SkillBattle b;
  TSRandom expected = b.world.context->random;
  const size_t before = b.world.Mgr().GetAllActorsBySide(ActorEntitySide::SideAtk)->size();
  b.caster->PlaySkill(kSummon, false, false, false);
  const ActorList& side = *b.world.Mgr().GetAllActorsBySide(ActorEntitySide::SideAtk);
  ASSERT_EQ(side.size(), before + 2);
  for (int i = 0; i < 2; ++i) {
    const TSVector2 v = expected.RandomInsideCircle(FP::One);
    const ActorEntity& summoned = *side[before + static_cast<size_t>(i)];
    EXPECT_EQ(summoned.ActorType(), ActorEntityType::eMonster);
    EXPECT_EQ(summoned.Position(), TSVector(v.x, FP::Zero, v.y));  // no walls in this battle
    EXPECT_EQ(summoned.Target(), nullptr);                         // only summons of the defending side aim at a player
  }
  EXPECT_EQ(b.world.context->random.NextUInt(), expected.NextUInt());
}

TEST(SkillLightChainHandleTest, FiresAtTheLockedTargetThenOnItsSequence) {
  SkillBattle b;
  b.MonsterAt(TSVector(FP(3), FP::Zero, FP::Zero));
  const auto& bullets = b.world.context->bulletMgr->GetBulletsForDebug();
  b.caster->PlaySkill(kLightChain, false, false, false);
  EXPECT_EQ(bullets.size(), 1u);
  std::set<const Bullet*> seen;
  while (b.world.context->time < FP::EN1 * 5) {  // chains live longer than this
    for (const auto& bullet : bullets) seen.insert(bullet.get());
    b.Step();
  }
  EXPECT_EQ(seen.size(), 3u);  // the first, then one every 0.1 s for the sequence count of 2
}

TEST(SkillLightChainHandleTest, LockTargetChainWithoutTargetFiresNothing) {
  SkillBattle b;  // no enemy, no target
  b.caster->PlaySkill(kLightChain, false, false, false);
  b.RunTo(FP::EN1 * 5);
  EXPECT_TRUE(b.world.context->bulletMgr->GetBulletsForDebug().empty());
}

}  // namespace
}  // namespace BattleCore

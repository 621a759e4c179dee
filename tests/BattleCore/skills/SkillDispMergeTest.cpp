/*
 * Checks how a main skill display is cloned and then changed by sub-skill displays, and how
 * sub-skill stacks are counted. CloneSkillDisp makes a working copy, MergeDispData applies a sub
 * display to it with the counts and ratios of an attribute row, and SkillBulletMerge does the work
 * on single bullets. Merging alters its target in place, so the clone has to come first if the
 * main display is to stay as loaded.
 */
#include <gtest/gtest.h>

#include "BattleCore/skills/SkillDispMerge.h"
#include "BattleCore/skills/SkillDispReader.h"
#include "BattleCore/skills/SubSkillMgr.h"

namespace BattleCore {
namespace {

// The buff is triggered by kills of shoot id 3, the id of the only bullet; the merge test relies
// on that link. The text is parsed on each call, so a test may alter its result freely.
std::shared_ptr<SkillDispData> MainDisplay() {
  return SkillDispReader::Read(R"({
    "m_allElemBullet": [{"m_impactData": {"m_shootId": 3},
                         "m_bulletData": {"m_bulletEffect": {"m_templatePath": "Bullet/Sword"}}}],
    "m_allElemEffect": [{"m_effectInfo": {"m_templatePath": "Hit/Sword"}}],
    "m_allElemBuff": [{"m_triggerType": "TriggerTypeRepeat",
                       "m_triggleRepeat": {"m_eventType": "KillTarget", "m_shootId": 3}}],
    "m_allElemRotate": [{}]
  })");
}

// Tests vary only the count and the ratio. The second ratio stays at 2, so it would show if it
// were mixed into the bullet's damage ratio.
SubSkillAttrConfig Attr(int32_t add, FP ratio) {
  return SubSkillAttrConfig{
      .SkillID = 900, .StackNum = 1, .AddCount = add, .DamageRatio = ratio, .FiveEleDamageRatio = FP(2)};
}

TEST(SkillDispMerge, CloneMarksMastersReplacesPathsAndDropsRotations) {
  auto main = MainDisplay();
  SkillDispData copy;
  SkillDispMerge::CloneSkillDisp(copy, *main, "Bullet/Fire", "Hit/Fire");
  EXPECT_EQ(copy.m_allElemBullet[0]->m_bulletData->m_bulletEffect->m_templatePath, "Bullet/Fire");
  EXPECT_EQ(copy.m_allElemEffect[0]->m_effectInfo->m_templatePath, "Hit/Fire");
  EXPECT_TRUE(copy.m_allElemBullet[0]->m_isMasterElement);
  EXPECT_TRUE(copy.m_allElemRotate.empty());
  // The main display keeps its path and its unset master flag, so the clone has its own bullet and
  // effect objects.
  EXPECT_EQ(main->m_allElemBullet[0]->m_bulletData->m_bulletEffect->m_templatePath, "Bullet/Sword");
  EXPECT_FALSE(main->m_allElemBullet[0]->m_isMasterElement);
}

TEST(SkillDispMerge, SubDisplayAddsUnindexedElementsAndAppliesBulletChanges) {
  auto main = MainDisplay();
  SkillDispData copy;
  SkillDispMerge::CloneSkillDisp(copy, *main, "", "");
  auto sub = SkillDispReader::Read(R"({
    "m_allElemEffect": [{"m_elemIndex": 0}, {"m_elemIndex": -1}],
    "m_allElemRotate": [{}],
    "m_allSubElemBullet": [
      {"m_changeType": "AddBulletDir", "m_addBulletDir": {"m_bulletDir": "DirBackward"}},
      {"m_changeType": "AddSeqBulletCount"},
      {"m_changeType": "AddReflectTargetCount", "m_addBulletReflectTarget": {"m_reflectDistance": 4}},
      {"m_changeType": "AddReflectTargetCount", "m_addBulletReflectTarget": {"m_reflectDistance": 4}}
    ]})");
  SkillDispMerge::MergeDispData(copy, Attr(2, FP::Half), *sub);

  // The sub effect with index 0 is not appended and the one with -1 is: 1 + 1 = 2. The single
  // rotation comes from the sub display, since cloning dropped the main one.
  EXPECT_EQ(copy.m_allElemEffect.size(), 2u);
  EXPECT_EQ(copy.m_allElemRotate.size(), 1u);
  const auto& main0 = *copy.m_allElemBullet[0];
  const auto& group = *main0.m_bulletData->m_fireGroup;
  // The main bullet listed no directions, so its plain shot becomes an explicit forward entry with
  // count 1 and ratio 1. The added backward entry takes the row's count 2 and ratio 0.5. The three
  // arrays run in parallel and must keep equal lengths.
  EXPECT_EQ(group.m_fixedDir,
            (std::vector<SkillFixedBulletDir>{SkillFixedBulletDir::DirForward, SkillFixedBulletDir::DirBackward}));
  EXPECT_EQ(group.m_fixDirParallelBulletNum, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(group.m_fixDirDamageRatio, (std::vector<FP>{FP(1), FP::Half}));
  // The row's ratio is applied once, by the sequence change: 1 × 0.5.
  EXPECT_EQ(main0.m_impactData->m_damageRatio, FP::Half);
  EXPECT_EQ(main0.m_bulletData->m_seqTimeBulletNum, 2);
  EXPECT_EQ(main0.m_triggleStop->m_eventType, SkillTriggleEvent::TimeEvent);
  // The expected stop time is 2 × 0.1 + 5 × 0.01, about 0.25. It is built from the same
  // fixed-point constants because a literal 0.25 could differ in the last bits.
  EXPECT_EQ(main0.m_triggleStop->m_eventTime.RawValue(), (FP(2) * FP::EN1 + FP(5) * FP::EN2).RawValue());

  // Each of the two reflect changes appends one bullet, 1 + 2 = 3. Their shoot ids, 101 and 102,
  // follow their index, and their repeat trigger points back to shoot id 3 of the main bullet.
  ASSERT_EQ(copy.m_allElemBullet.size(), 3u);
  for (int i : {1, 2}) {
    const auto& reflect = *copy.m_allElemBullet[i];
    EXPECT_EQ(reflect.m_impactData->m_shootId, 100 + i);
    EXPECT_EQ(reflect.m_triggleRepeat->m_shootId, 3);
    EXPECT_EQ(reflect.m_bulletData->m_hitActorType, SkillBulletHitActorType::HitReflect);
    EXPECT_EQ(reflect.m_bulletData->m_reflectEnemyCount, 2);
    EXPECT_EQ(reflect.m_bulletData->m_position->m_fireDir, SkillBulletFireDir::FireAsNearEnemy);
    EXPECT_FALSE(reflect.m_isMasterElement);
  }
  // The kill follow-up of shoot id 3 is twinned for each reflect bullet.
  ASSERT_EQ(copy.m_allElemBuff.size(), 3u);
  EXPECT_EQ(copy.m_allElemBuff[1]->m_triggleRepeat->m_shootId, 101);
  EXPECT_EQ(copy.m_allElemBuff[2]->m_triggleRepeat->m_shootId, 102);
}

TEST(SkillDispMerge, BulletEffectsFillFreeSlotsThenWarn) {
  SkillElemBullet bullet;
  bullet.m_bulletData->m_bulletEffect->m_templatePath = "Bullet/Main";
  SkillSubElemBullet change;
  change.m_changeType = SkillBulletModifyType::AddBulletEffect;
  change.m_addBulletEffect->m_templatePath = "Fx/Extra";
  change.m_addBulletEffect->m_scale = 2;
  // The main effect already holds the first slot, so three calls fill slots 2 to 4 and the fourth
  // finds none free.
  for (int i = 0; i < 4; ++i) SkillBulletMerge::ChangeBullet(bullet, Attr(1, FP(1)), change);
  const auto& data = *bullet.m_bulletData;
  EXPECT_EQ(data.m_bulletEffect4->m_templatePath, "Fx/Extra");
  EXPECT_EQ(data.m_bulletEffect2->m_scale, FP(2));
  EXPECT_EQ(SkillBulletMerge::FindFreeEffectData(*bullet.m_bulletData), nullptr);
}

TEST(SkillDispMerge, AuthoredRatioArraysShorterThanTheDirectionsArePadded) {
  SkillBulletData data;
  data.m_fireGroup->m_groupType = SkillBulletFireGroupType::DirFixed;
  data.m_fireGroup->m_fixedDir = {SkillFixedBulletDir::DirForward, SkillFixedBulletDir::DirBackward};
  // Two directions are authored, but no ratios or counts. The gaps are filled with ratio 1 and
  // count 0, then the backward entry at index 1 gets ratio 0.5 and count 0 + 3 = 3.
  SkillBulletMerge::AddBulletDir(data, SkillFixedBulletDir::DirBackward, 3, FP::Half, FP(1));
  EXPECT_EQ(data.m_fireGroup->m_fixDirDamageRatio, (std::vector<FP>{FP(1), FP::Half}));
  EXPECT_EQ(data.m_fireGroup->m_fixDirParallelBulletNum, (std::vector<int32_t>{0, 3}));
}

TEST(SubSkillMgr, StacksGrowAndShrinkAndTheLastStackRemovesTheEntry) {
  SubSkillMgr mgr(nullptr);
  mgr.AddSubSkillId(5);
  mgr.AddSubSkillId(6);
  mgr.AddSubSkillId(5);
  ASSERT_EQ(mgr.SubSkills().size(), 2u);
  EXPECT_EQ(mgr.SubSkills()[0].m_stackNum, 2);
  mgr.LoseSubSkill(5);
  // Id 5 goes from two stacks to one, and the next loss removes its entry. Losing 7, which was
  // never added, changes nothing, so id 6 moves up to index 0.
  EXPECT_EQ(mgr.SubSkills()[0].m_stackNum, 1);
  mgr.LoseSubSkill(5);
  mgr.LoseSubSkill(7);
  ASSERT_EQ(mgr.SubSkills().size(), 1u);
  EXPECT_EQ(mgr.SubSkills()[0].m_subSkillId, 6u);
  EXPECT_EQ(mgr.TryGetMainDispData(0), nullptr);
}

}  // namespace
}  // namespace BattleCore

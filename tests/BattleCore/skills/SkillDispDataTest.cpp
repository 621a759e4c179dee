/*
 * Checks what Clone copies, shares or leaves alone in the display records. The first two tests
 * give a source unusual values and clone it into a fresh record, so a field that still shows its
 * default was not copied. The last one covers the sources that Clone refuses.
 */
#include <gtest/gtest.h>

#include "BattleCore/skills/SkillDispData.h"

namespace BattleCore {
namespace {

TEST(SkillDispDataClone, PrepareAnimationClonesIntoAMainAnimationThatAims) {
  SkillElemAnimation prepare;
  prepare.m_prepareAnim = true;
  prepare.m_needAimToTargetDir = false;
  prepare.m_animatorId = 100;
  prepare.m_elemIndex = 4;
  prepare.m_triggleStart->m_eventTime = FP::Half;
  prepare.m_animatorTime = std::make_shared<SkillAnimationTime>();

  SkillElemAnimation copy;
  copy.Clone(prepare);
  // Both flags end up opposite to the source's, so they do not follow it as the ids below do.
  EXPECT_FALSE(copy.m_prepareAnim);
  EXPECT_TRUE(copy.m_needAimToTargetDir);
  EXPECT_EQ(copy.m_animatorId, 100);
  EXPECT_EQ(copy.m_elemIndex, 4);
  // Both records point to one time object, so a change made through the copy also shows in the
  // source.
  EXPECT_EQ(copy.m_animatorTime, prepare.m_animatorTime);  // shared
  EXPECT_EQ(copy.m_triggleStart->m_eventTime, FP::Half);
  EXPECT_NE(copy.m_triggleStart, prepare.m_triggleStart);  // copied into its own trigger
}

TEST(SkillDispDataClone, RecordsKeepTheFieldsTheyDoNotCopy) {
  SkillImpactData impact;
  impact.m_ImpactType = SkillImpactType::HIT_BACKOFF;
  impact.m_backOffInterval = 5;
  impact.m_damageIndex = 1;
  impact.m_moveData->m_moveDist = 7;
  impact.m_impactAudio->m_customAudioMatId = 3;
  SkillImpactData impactCopy;
  impactCopy.Clone(impact);
  EXPECT_EQ(impactCopy.m_ImpactType, SkillImpactType::HIT_BACKOFF);
  // The default survives instead of the source's 5: twice the fixed-point tenth, 2 × 429496729 =
  // 858993458.
  EXPECT_EQ(impactCopy.m_backOffInterval.RawValue(), 858993458);
  EXPECT_EQ(impactCopy.m_damageIndex, 0);
  // The move distance keeps its default 1 although the source has 7, while the audio values are
  // copied into a separate object.
  EXPECT_EQ(impactCopy.m_moveData->m_moveDist, FP(1));
  EXPECT_EQ(impactCopy.m_impactAudio->m_customAudioMatId, 3);
  EXPECT_NE(impactCopy.m_impactAudio, impact.m_impactAudio);

  SkillElemLineEffect line;
  line.m_effectInfo->m_templatePath = "Effect/Line";
  line.m_rotateDegree = 90;
  line.m_maxDistance = 12;
  SkillElemLineEffect lineCopy;
  lineCopy.Clone(line);
  EXPECT_TRUE(lineCopy.m_effectInfo->m_templatePath.empty());
  EXPECT_EQ(lineCopy.m_rotateDegree, FP(0));
  EXPECT_EQ(lineCopy.m_maxDistance, FP(12));
  EXPECT_EQ(lineCopy.m_raycastMask, line.m_raycastMask);

  SkillRuleEventSelfTrigger self;
  self.m_coolTime = 3;
  self.m_intervalTime = 2;
  SkillRuleEventSelfTrigger selfCopy;
  selfCopy.Clone(self);
  EXPECT_EQ(selfCopy.m_coolTime, FP(0));
  EXPECT_EQ(selfCopy.m_intervalTime, FP(2));

  SkillTranslateParam move;
  move.m_maxDis = 9;
  move.m_range = 4;
  SkillTranslateParam moveCopy;
  moveCopy.Clone(move);
  EXPECT_EQ(moveCopy.m_maxDis, FP(0));
  EXPECT_EQ(moveCopy.m_range, FP(4));
}

TEST(SkillDispDataClone, SubSkillRecordsAndMismatchedSourcesRefuse) {
  SkillSubElemData sub;
  // A sub-skill record refuses even a source of its own type. std::invalid_argument derives from
  // std::logic_error, so the check on the buff below is the narrower of the two.
  EXPECT_THROW(sub.Clone(sub), std::logic_error);
  SkillElemBuff buff;
  SkillElemClear clear;
  EXPECT_THROW(buff.Clone(clear), std::invalid_argument);
}

}  // namespace
}  // namespace BattleCore

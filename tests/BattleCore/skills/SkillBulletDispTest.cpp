/*
 * Pins down what Clone carries over for bullet skill elements and how the JSON reader fills them.
 * Clone is not a field-by-field copy: some fields are copied, some are padded and others keep the
 * value the target already had, so the sources are given values that differ from the defaults to
 * tell these apart. The reader starts from default objects, sets the fields the JSON names, and
 * turns enum names into values and decimals into fixed point with 32 fraction bits. Bad input to
 * TryRead gives a null result and a message with the path to the value.
 */
#include <gtest/gtest.h>

#include "BattleCore/skills/SkillDispReader.h"

namespace BattleCore {
namespace {

TEST(SkillBulletDisp, GroupCloneFillsShortRatioArraysAndKeepsParallelCountsWithoutDirections) {
  SkillBulletGroup three;
  three.m_groupType = SkillBulletFireGroupType::DirFixed;
  three.m_fixedDir = {SkillFixedBulletDir::DirForward, SkillFixedBulletDir::DirForward15,
                      SkillFixedBulletDir::DirForwardMinus15};
  // Two ratios for three directions: the clone adds a 1, which leaves the damage unscaled, so that
  // there is one ratio per direction. The parallel counts are filled up with 0 instead.
  three.m_fixDirDamageRatio = {FP::Half, FP(2)};
  three.m_fixDirParallelBulletNum = {3};
  three.m_NoneNum = 5;
  SkillBulletGroup copy;
  copy.Clone(three);
  EXPECT_EQ(copy.m_fixedDir, three.m_fixedDir);
  EXPECT_EQ(copy.m_fixDirDamageRatio, (std::vector<FP>{FP::Half, FP(2), FP(1)}));
  // Never set in the source, so all three entries are filler.
  EXPECT_EQ(copy.m_fixDirFiveEleDamageRatio, (std::vector<FP>{FP(1), FP(1), FP(1)}));
  EXPECT_EQ(copy.m_fixDirParallelBulletNum, (std::vector<int32_t>{3, 0, 0}));
  // The 5 set in the source is not carried over.
  EXPECT_EQ(copy.m_NoneNum, 0);

  SkillBulletGroup none;
  // Cloned into the target already filled above, to show what a second clone resets. Directions
  // and damage ratios shrink to empty, but with no directions the parallel counts are left as the
  // first clone made them.
  copy.Clone(none);
  EXPECT_TRUE(copy.m_fixedDir.empty());
  EXPECT_TRUE(copy.m_fixDirDamageRatio.empty());
  EXPECT_EQ(copy.m_fixDirParallelBulletNum, (std::vector<int32_t>{3, 0, 0}));
  EXPECT_EQ(copy.m_groupType, SkillBulletFireGroupType::DirAuto);
}

TEST(SkillBulletDisp, ClonedBulletShowsOnlyItsFirstEffect) {
  SkillElemBullet bullet;
  bullet.m_bulletData->m_bulletEffect->m_templatePath = "Bullet/Main";
  bullet.m_bulletData->m_bulletEffect2->m_templatePath = "Bullet/Two";
  bullet.m_bulletData->m_bulletEffect4->m_templatePath = "Bullet/Four";
  bullet.m_bulletData->m_randomReboundCount = 2;
  bullet.m_bulletData->m_seqTimeBulletNum = 3;
  bullet.m_impactData->m_damageIndex = 1;
  SkillElemBullet copy;
  copy.Clone(bullet);
  EXPECT_EQ(copy.m_bulletData->m_bulletEffect->m_templatePath, "Bullet/Main");
  EXPECT_TRUE(copy.m_bulletData->m_bulletEffect2->m_templatePath.empty());
  EXPECT_TRUE(copy.m_bulletData->m_bulletEffect4->m_templatePath.empty());
  // The rebound count of 2 is lost while the sequence count of 3 below is kept; code that needs
  // the rebound count on a clone has to set it itself.
  EXPECT_EQ(copy.m_bulletData->m_randomReboundCount, 0);
  EXPECT_EQ(copy.m_bulletData->m_seqTimeBulletNum, 3);
  EXPECT_EQ(copy.m_impactData->m_damageIndex, 0);
  // The clone owns a separate effect object with an equal path, so changing one bullet's effect
  // does not change the other's.
  EXPECT_NE(copy.m_bulletData->m_bulletEffect, bullet.m_bulletData->m_bulletEffect);
}

TEST(SkillBulletDisp, ShootPointKeepsItsOwnScaleAndSharedInterval) {
  SkillElemShootPoint point;
  point.m_shareFireInterval = 2;
  point.m_disableImpact = true;
  point.m_position->m_trunDegree = 45;
  point.m_position->m_ScaleParam->m_scaleDs = 3;
  SkillElemShootPoint copy;
  copy.Clone(point);
  // The copy keeps its own 0; the source's 2 does not reach it. The scale goes the same way,
  // though the turn degree in the same position object is copied.
  EXPECT_EQ(copy.m_shareFireInterval, FP(0));
  EXPECT_FALSE(copy.m_disableImpact);
  EXPECT_EQ(copy.m_position->m_trunDegree, FP(45));
  EXPECT_EQ(copy.m_position->m_ScaleParam->m_scaleDs, FP(0));

  SkillSubElemBullet change;
  // These calls throw, where the bullet and the shoot point above return a partial copy.
  EXPECT_THROW(change.Clone(change), std::logic_error);
  EXPECT_THROW(change.m_addBulletDir->Clone(*change.m_addBulletDir), std::logic_error);
}

TEST(SkillBulletDisp, ReaderFillsBulletRecordsAndArrays) {
  auto data = SkillDispReader::Read(R"({
    "m_allElemBullet": [{
      "m_triggerType": "TriggerTypeRepeat",
      "m_triggleRepeat": {"m_eventType": "ShootEvent", "m_shootId": 7},
      "m_bulletData": {
        "m_bulletType": "RayBullet", "m_initMoveSpeed": 12.5,
        "m_flyBulletMoveMode": {"m_flyBulletMoveType": "MoveBezier", "m_firstXRange": {"x": -1, "y": 1}},
        "m_fireGroup": {"m_groupType": "DirFixed", "m_fixedDir": ["DirForward", "DirForward45"],
                        "m_fixDirDamageRatio": [0.75, 1]}
      },
      "m_impactData": {"m_shootId": 7, "m_ImpactType": "HIT_BACKOFF", "m_moveData": {"m_moveDist": 0.3}}
    }],
    "m_allElemLightChain": [{"m_chainData": {"m_position": {"m_targetType": "RandomTarget"}}}],
    "m_allSubElemBullet": [{"m_changeType": "AddBulletEffect", "m_addBulletEffect": {"m_templatePath": "Fx"}}]
  })");
  const auto& bullet = *data->m_allElemBullet.at(0);
  EXPECT_EQ(bullet.m_triggleRepeat->m_shootId, 7);
  EXPECT_EQ(bullet.m_bulletData->m_bulletType, SkillBulletType::RayBullet);
  // 12.5 × 2^32, which is exact, as is 0.75 × 2^32 below. Raw values are compared so that an error
  // of a single unit shows.
  EXPECT_EQ(bullet.m_bulletData->m_initMoveSpeed.RawValue(), 53687091200);
  EXPECT_EQ(bullet.m_bulletData->m_flyBulletMoveMode->m_firstXRange.x, FP(-1));
  // The JSON gives this object a move type and a range but no degree speed, so the default of 180
  // must survive a partly filled object.
  EXPECT_EQ(bullet.m_bulletData->m_flyBulletMoveMode->m_degreeChangeSpeed, FP(180));
  EXPECT_EQ(bullet.m_bulletData->m_fireGroup->m_fixedDir[1], SkillFixedBulletDir::DirForward45);
  EXPECT_EQ(bullet.m_bulletData->m_fireGroup->m_fixDirDamageRatio[0].RawValue(), 3221225472);
  EXPECT_EQ(bullet.m_impactData->m_moveData->m_moveDist.RawValue(), 1288490188);  // floor(0.3 × 2^32)
  // Also a default: the JSON names only m_moveDist in this object.
  EXPECT_EQ(bullet.m_impactData->m_moveData->m_moveTime.RawValue(), 858993458);
  // The JSON has no m_bulletTestParam at all, yet the nested objects exist with their defaults, so
  // this chain can be followed without null checks.
  EXPECT_EQ(bullet.m_bulletTestParam->m_shootTestParam->m_range->m_angle, FP(120));
  EXPECT_EQ(data->m_allElemLightChain.at(0)->m_chainData->m_position->m_targetType,
            SkillLightChainFireTarget::RandomTarget);
  EXPECT_EQ(data->m_allSubElemBullet.at(0)->m_addBulletEffect->m_templatePath, "Fx");

  std::string error;
  EXPECT_EQ(SkillDispReader::TryRead(R"({"m_allElemBullet": [{"m_bulletData": {"m_fireGroup":
      {"m_fixedDir": ["DirSideways"]}}}]})",
                                     error),
            nullptr);
  // The path starts at the root type and goes through field names and array indexes down to the
  // bad element. The whole text is compared, so renaming a field on the path or the enum type
  // changes the expected message.
  EXPECT_EQ(error,
            "SkillDispData.m_allElemBullet[0].m_bulletData.m_fireGroup.m_fixedDir[0]: unknown "
            "BattleCore::SkillFixedBulletDir value \"DirSideways\"");
}

}  // namespace
}  // namespace BattleCore

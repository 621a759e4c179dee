/*
 * Checks the look-ups of display settings for buffs, models and hit scale curves. The buff and
 * model tests put small tables into a source scope and let a new manager read them. The curve test
 * registers a counting loader instead, to see how often the manager asks it.
 */
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"

#include <gtest/gtest.h>

#include "../../../framework/config/TableFixture.h"

namespace LumoGame {
namespace {

TEST(BuffConfigMgrTest, StacksAreCollectedFromOneAndABuffWithoutAttributesEndsTheBuild) {
  lumo::test::SourceScope tables;
  tables.Put(
      std::vector<ResDef::BuffConfig>{{.BuffID = 1, .BuffVisualID = 5}, {.BuffID = 2}, {.BuffID = 3}, {.BuffID = 4}});
  // Buff 1 has stacks 1, 2 and 5: collecting counts up from 1 and stops at the missing 3. Buff 3
  // has no row at all, which ends the build there and costs buff 4 its entry although its own row
  // is present.
  tables.Put(std::vector<ResDef::BuffAttrConfig>{{.BuffID = 1, .StackNum = 1},
                                                 {.BuffID = 1, .StackNum = 2},
                                                 {.BuffID = 1, .StackNum = 5},
                                                 {.BuffID = 2, .StackNum = 1},
                                                 {.BuffID = 4, .StackNum = 1}});
  tables.Put(std::vector<ResDef::BuffVisualConfig>{{.BuffVisualID = 5}});
  BuffConfigMgr buffs;
  const BuffConfigClient* first = buffs.GetBuffConfig(1);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->listAttrConfig.size(), 2u);  // the 5 is never reached
  // A stack beyond the collected ones takes the last row, and 0 takes the first.
  EXPECT_EQ(first->FindAttr(4)->StackNum, 2);
  EXPECT_EQ(first->FindAttr(0)->StackNum, 1);
  // The argument is the buff's ID; the visual row 5 is found through the buff's BuffVisualID.
  EXPECT_NE(buffs.GetBuffVisualConfig(1), nullptr);
  EXPECT_NE(buffs.GetBuffConfig(2), nullptr);
  EXPECT_EQ(buffs.GetBuffConfig(3), nullptr);
  EXPECT_EQ(buffs.GetBuffConfig(4), nullptr);  // after the faulty buff
  // Without any attribute rows the answer is null.
  EXPECT_EQ(BuffConfigClient{}.FindAttr(1), nullptr);
}

TEST(ModelConfigMgrTest, FashionEffectsFitThePlaceAndPlayerModelsAreKeyedByBodyAndCloth) {
  lumo::test::SourceScope tables;
  // Both rows are for the UI. In battle the known ID 7 therefore gives an empty list, while the
  // unknown ID 8 gives no value at all.
  tables.Put(std::vector<ResDef::FashionKindEffectConfig>{{.ID = 7, .IsUI = 1}, {.ID = 7, .IsUI = 1}});
  tables.Put(std::vector<ResDef::PlayerModelPairConfig>{{.BodyType = 2, .ClothId = 1001, .ModelID = 42}});
  ModelConfigMgr models;
  auto inBattle = models.GetFashionKindEffectCfg(7, true);
  ASSERT_TRUE(inBattle.has_value());
  EXPECT_TRUE(inBattle->empty());
  EXPECT_EQ(models.GetFashionKindEffectCfg(7, false)->size(), 2u);
  EXPECT_FALSE(models.GetFashionKindEffectCfg(8, true).has_value());
  EXPECT_EQ(models.GetPlayerModelId(2, 1001), 42u);
  EXPECT_EQ(models.GetModelConfig(0), nullptr);
}

// A loader that finds nothing and counts how often it was asked.
class CountingCurves : public IHitScaleCurveUtil {
 public:
  std::shared_ptr<IHitScaleCurveData> GetHitScaleCurveData(const std::string&) override {
    ++loads;
    return nullptr;
  }
  int loads = 0;
};

TEST(HitScaleCurveMgrTest, ACurveThatLoadsNothingIsNotLookedForAgain) {
  auto curves = std::make_shared<CountingCurves>();
  ZHitScaleCurveUtil::RegistImp(curves);
  HitScaleCurveMgr mgr;
  EXPECT_EQ(mgr.GerHitScaleCurveData("Config/Curve/none"), nullptr);
  EXPECT_EQ(mgr.GerHitScaleCurveData("Config/Curve/none"), nullptr);
  // The failed load is remembered, so the second request for the same path never reaches the
  // loader.
  EXPECT_EQ(curves->loads, 1);
  // The registration is global and would otherwise carry over into later tests.
  ZHitScaleCurveUtil::RegistImp(nullptr);
}

}  // namespace
}  // namespace LumoGame

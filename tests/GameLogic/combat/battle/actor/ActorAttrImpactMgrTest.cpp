// Adding up attribute bonuses: merging per (add type, attribute), folding percentages into flat values, and the
// fight score from the attribute table's weights.

#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"

#include <gtest/gtest.h>

namespace LumoGame {
namespace {

// Sample attributes: 1 health (flat, weight 0.5), 2 damage (flat, weight 2), 5 dodge (added to the base,
// weight 1), 4 critical chance (a multiplier, weight 1); attribute 29 has no row.
constexpr int32_t kAbs = 1, kSum = 2, kMul = 3;

std::vector<std::tuple<int32_t, int32_t, float>> Entries(const ActorAttrImpactMgr& mgr) {
  std::vector<std::tuple<int32_t, int32_t, float>> out;
  for (const auto& e : mgr.listEffect()) out.emplace_back(e->m_dataType, e->m_addType, e->m_value);
  return out;
}

TEST(ActorAttrImpactMgrTest, ImpactsMergePerAddTypeAndAttributeInFirstSeenOrder) {
  ActorAttrImpactMgr mgr("test");
  mgr.AddAttrImpact(29, kAbs, 5);
  mgr.AddAttrImpact(1, kSum, 0.1f);
  mgr.AddAttrImpact(29, kAbs, 5);
  mgr.AddAttrImpact(0, kAbs, 7);  // no attribute: ignored
  mgr.AddAttrImpact(1, kAbs, 100);
  using E = std::tuple<int32_t, int32_t, float>;
  EXPECT_EQ(Entries(mgr), (std::vector<E>{{29, kAbs, 10}, {1, kSum, 0.1f}, {1, kAbs, 100}}));
  EXPECT_EQ(mgr.GetOneTypeData(1)->m_addType, kSum);  // the first of its type
  EXPECT_EQ(mgr.GetOneTypeData(3), nullptr);

  ActorAttrImpactMgr other;
  other.AddAttrImpact(1, kAbs, 50);
  other.AddAttrImpact(2, kMul, 0.5f);
  mgr.Merge(other);
  EXPECT_EQ(Entries(mgr), (std::vector<E>{{29, kAbs, 10}, {1, kSum, 0.1f}, {1, kAbs, 150}, {2, kMul, 0.5f}}));
  mgr.ClearImpact();
  EXPECT_TRUE(mgr.listEffect().empty());
}

TEST(ActorAttrImpactMgrTest, RowsBelowAThousandthAndEmptySlotsAreSkipped) {
  ActorAttrImpactMgr mgr;
  std::vector<ResDef::ResAttrImpactData> rows = {
      {.DataType = 1, .AddType = kAbs, .Value = 0.0005f},
      {.DataType = 1, .AddType = kAbs, .Value = -0.0005f},
      {.DataType = 0, .AddType = kAbs, .Value = 10},
      {.DataType = 2, .AddType = kAbs, .Value = 10},
  };
  mgr.AddAttrImpact(rows, 1.5f);
  mgr.AddAttrImpact(ResDef::ResAttrImpactData{.DataType = 2, .AddType = kAbs, .Value = 1});
  ASSERT_EQ(mgr.listEffect().size(), 1u);
  EXPECT_FLOAT_EQ(mgr.listEffect()[0]->m_value, 16);
}

TEST(ActorAttrImpactMgrTest, PercentagesScaleTheirFlatValueAndStayWhenItIsMissing) {
  ActorAttrImpactMgr mgr;
  mgr.AddAttrImpact(3, kSum, 0.5f);  // no flat attribute 3
  mgr.AddAttrImpact(1, kMul, 0.1f);
  mgr.AddAttrImpact(1, kAbs, 1000);
  mgr.AddAttrImpact(1, kSum, 0.2f);
  mgr.AddAttrImpact(2, 7, 1);  // an unknown add type is dropped
  mgr.CalculateAttr();
  ASSERT_EQ(mgr.listEffect().size(), 2u);
  EXPECT_EQ(mgr.listEffect()[0]->m_dataType, 1);
  EXPECT_NEAR(mgr.listEffect()[0]->m_value, 1320, 1e-3);
  EXPECT_EQ(mgr.listEffect()[1]->m_dataType, 3);
  EXPECT_FLOAT_EQ(mgr.listEffect()[1]->m_value, 0.5f);
}

TEST(ActorAttrImpactMgrTest, TheFightScoreWeighsFlatBaseAndMultiplierTerms) {
  ActorAttrImpactMgr mgr;
  mgr.AddAttrImpact(5, kAbs, 0.5f);       // base 1.5
  mgr.AddAttrImpact(4, kAbs, 1);          // multiplier 2
  EXPECT_EQ(mgr.GetFightScore(), 0u);     // no flat term
  mgr.AddAttrImpact(1, kAbs, 1000);       // 500
  mgr.AddAttrImpact(2, kAbs, 25);         // 50
  mgr.AddAttrImpact(29, kAbs, 1e6f);      // no row: counts for nothing
  EXPECT_EQ(mgr.GetFightScore(), 1650u);  // 2 x (1.5 x 550)
}

}  // namespace
}  // namespace LumoGame

// The effects' scratch pools and the record of the orders an effect's renderers had at first.

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "Engine/render/SpriteRenderer.h"
#include "GameLogic/framework/ui/effect/EffectOrderRecordBehaviour.h"
#include "GameLogic/framework/ui/effect/UiEffectPool.h"

namespace LumoGame {
namespace {

// Checks that the effect pools hand released objects out again in a clean state, and that an order
// record can put renderers back as it found them. The pool tests compare addresses to prove reuse;
// the record test changes a renderer after the record is attached and then restores it.
TEST(UiEffectPoolTest, ElementsAreReusedAndCounted) {
  int got = 0, released = 0;
  UiEffectObjectPool<int> pool([&](int&) { ++got; },
                               [&](int& value) {
                                 // Clearing on release is what makes the reused element read 0
                                 // below, although 7 was written to it.
                                 ++released;
                                 value = 0;
                               });
  auto a = pool.Get();
  auto b = pool.Get();
  *a = 7;
  // Taken before the move, after which the handle no longer gives the address.
  int* first = a.get();
  pool.Release(std::move(a));
  // The total counts elements made, in use or not: two made, one still out, one waiting.
  EXPECT_EQ(pool.countAll, 2);
  EXPECT_EQ(pool.countActive(), 1);
  EXPECT_EQ(pool.countInactive(), 1);
  auto c = pool.Get();
  EXPECT_EQ(c.get(), first);
  EXPECT_EQ(*c, 0);
  EXPECT_EQ(pool.countAll, 2);
  // Each Get runs the callback, for a reused element too: two new and one reused make three.
  EXPECT_EQ(got, 3);
  EXPECT_EQ(released, 1);
}

TEST(UiEffectPoolTest, AReleasedListComesBackEmpty) {
  auto list = UiEffectListPool<int>::Get();
  list->assign({1, 2, 3});
  // The pool is reached through its type and not through an object, so the address is all that
  // tells whether the same list returned.
  const auto* held = list.get();
  UiEffectListPool<int>::Release(std::move(list));
  auto again = UiEffectListPool<int>::Get();
  EXPECT_EQ(again.get(), held);
  EXPECT_TRUE(again->empty());
  UiEffectListPool<int>::Release(std::move(again));
}

class EffectOrderRecordTest : public engine::testing::EngineTest {};

TEST_F(EffectOrderRecordTest, EnabledRenderersKeepTheirFirstOrdersEvenWhenInactive) {
  engine::Node& effect = world.CreateNode("effect");
  engine::Node& spark = world.CreateNode("spark", &effect.GetTransform());
  engine::Node& smoke = world.CreateNode("smoke", &effect.GetTransform());
  engine::Node& off = world.CreateNode("off", &effect.GetTransform());
  auto& sparkRenderer = spark.AddComponent<engine::SpriteRenderer>();
  sparkRenderer.SetSortingOrder(3);
  smoke.AddComponent<engine::SpriteRenderer>().SetSortingOrder(5);
  // An inactive node still counts, while the disabled renderer below does not.
  smoke.SetActive(false);
  off.AddComponent<engine::SpriteRenderer>().SetEnabled(false);

  // The orders are read as the component is added, so the renderers must be set up before this.
  auto& record = effect.AddComponent<EffectOrderRecordBehaviour>();
  ASSERT_EQ(record.OriginalSoringInfos.size(), 2u);
  EXPECT_EQ(record.OriginalSoringInfos[1].OriginalOrder, 5);

  sparkRenderer.SetSortingOrder(300);
  // The layer is changed as well, to show that restoring brings back both order 3 and layer 0.
  sparkRenderer.SetSortingLayerId(2);
  record.RestoreOrders();
  EXPECT_EQ(sparkRenderer.SortingOrder(), 3);
  EXPECT_EQ(sparkRenderer.SortingLayerId(), 0);
}

}  // namespace
}  // namespace LumoGame

/*
 * Exercises the small core containers: a dictionary that keeps insertion order, a per-type object
 * pool, two helpers and a list that makes widgets from a prefab. The list runs against a fake
 * window that owns the widgets it makes, so the test can count creations apart from the list's own
 * size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/scene/World.h"
#include "GameLogic/framework/core/GameMemPool.h"
#include "GameLogic/framework/core/ZavDictionary.h"
#include "GameLogic/framework/core/ZavUIPrefabList.h"

namespace LumoGame {
namespace {

TEST(ZavDictionaryTest, PositionsFollowAddsAndRemoves) {
  ZavDictionary<int32_t, std::string> dict;
  dict.Add(3, "c");
  dict.Add(1, "a");
  dict.Add(2, "b");
  dict.Set(3, "C");  // keeps its place
  EXPECT_EQ(dict.GetKey(0), 3);
  EXPECT_EQ(dict.GetValue(0), "C");
  EXPECT_TRUE(dict.Remove(1));
  EXPECT_FALSE(dict.Remove(1));
  EXPECT_EQ(dict.Keys(), (std::vector<int32_t>{3, 2}));
  dict.Set(1, "again");
  // Set on an absent key appends: 1 comes back last and not at the position it had before its
  // removal.
  EXPECT_EQ(dict.Keys(), (std::vector<int32_t>{3, 2, 1}));
  EXPECT_THROW(dict.Add(2, "x"), std::invalid_argument);
  EXPECT_EQ(dict[2], "b");
  EXPECT_THROW(dict[9], std::out_of_range);
  EXPECT_THROW(dict.GetKey(3), std::out_of_range);
  EXPECT_EQ(dict.TryGetValue(9), nullptr);
  dict.Clear();
  EXPECT_EQ(dict.Count(), 0);
}

struct Pooled : IMemPoolObject {
  void InitFromPool() override { ++inits; }
  void Destroy() override { ++destroys; }
  int inits = 0, destroys = 0;
};

TEST(GameMemPoolTest, TheLastFreedComesBackFirst) {
  auto& pool = GameMemPool<Pooled>::Instance();
  auto a = pool.Alloc();
  auto b = pool.Alloc();
  Pooled* bAddress = b.get();
  pool.Free(std::move(a));
  pool.Free(std::move(b));
  pool.Free(nullptr);
  // Two and not three: the null handed to Free adds nothing to the free objects.
  EXPECT_EQ(pool.FreeCount(), 2u);
  auto again = pool.Alloc();
  EXPECT_EQ(again.get(), bAddress);
  // This object was initialised by both of its Allocs and destroyed once, by the Free between
  // them.
  EXPECT_EQ(again->inits, 2);
  EXPECT_EQ(again->destroys, 1);
  EXPECT_GE(ZMemPoolMgr::Instance().PoolCount(), 1u);
}

TEST(SmallHelpersTest, UlongHashAndSharedPageSlots) {
  // The value holds 1 in its upper 32 bits and 2 in its lower; cutting it to 32 bits would give 2,
  // so 33 shows that the upper half counts.
  EXPECT_EQ(UlongEqualityComparer::Comparer().GetHashCode((uint64_t{1} << 32) + 2), 33);
  ChildPageSharData shared;
  shared.SetParam(1, 7);
  shared.SetParam(3, 9);
  // SetParam counts slots from zero, so index 1 is read as Param2, and Param1, which was not set,
  // stays without a value.
  EXPECT_EQ(std::any_cast<int>(shared.Param2()), 7);
  EXPECT_FALSE(shared.Param1().has_value());
}

// A window and widgets of the smallest kind the list needs.
struct FakeWidget {
  void SetActive(bool on) { active = on; }
  void Refresh(const int& v) { value = v; }
  bool active = true;
  int value = -1;
};
struct FakeWindow {
  // The returned pointer stays good while `made` grows, since the vector moves the unique_ptrs and
  // not the widgets they own.
  template <class T>
  T* CreateWidgetByPrefab(engine::Node&, engine::Transform*, bool) {
    made.push_back(std::make_unique<T>());
    return made.back().get();
  }
  std::vector<std::unique_ptr<FakeWidget>> made;
};

TEST(ZavUIPrefabListTest, HiddenWidgetsAreShownBeforeNewOnesAreMade) {
  FakeWindow window;
  engine::World world;
  engine::Node& prefab = world.CreateNode("m_itemTemplate");
  ZavUIPrefabList<FakeWidget, int, FakeWindow> list(window, nullptr, prefab);
  list.AdjustNum(4, nullptr, false);
  // Shrinking from 4 to 3 hides the fourth widget and keeps it for reuse.
  list.AdjustNum(3, nullptr, false);
  EXPECT_FALSE(list[3]->active);
  std::vector<int> values{10, 11, 12, 13, 14};
  list.AdjustNum(5, &values, true);
  // The hidden widget is shown again and one is made: 4 + 1 = 5, where ignoring the hidden one
  // would give 6.
  EXPECT_EQ(window.made.size(), 5u);
  EXPECT_TRUE(list[3]->active);
  // With `true` the values go in from the back: of five, widget i gets values[4 - i], so widget 0
  // shows 14.
  EXPECT_EQ(list[0]->value, 14);
  EXPECT_EQ(list[4]->value, 10);
  list.AdjustNum(0, nullptr, false);
  EXPECT_EQ(list.size(), 5u);
  EXPECT_FALSE(list[0]->active);
}

}  // namespace
}  // namespace LumoGame

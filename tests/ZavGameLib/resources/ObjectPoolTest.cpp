/*
 * Checks how pooled objects are handed out, released, delayed and destroyed, by calling the static
 * XResource functions and then reading the counters of the pool. A test registers a template
 * first, because objects of a path without a pool rule are destroyed on release. Waiting is
 * simulated by stepping frames, which is how the rest, the delays and the idle time run out. The
 * fixture makes the pool and resets the cache for each test, while static switches changed in a
 * test are put back there.
 */
#include <gtest/gtest.h>

#include "ResourceTestSupport.h"

using namespace ZavGame;

namespace {

class ObjectPoolTest : public restest::ResourceTest {
 protected:
  engine::Node* Alloc(const std::string& path) { return XResource::AllocOrNewInstanceGo(path, nullptr, true); }
  // Frames of 1/10 s until the pool's frame time has moved past the reuse wait.
  void Rest() { Seconds(0.3f); }
};

TEST_F(ObjectPoolTest, AFreedObjectIsHandedOutAgainAfterItsRest) {
  CacheTemplate("Fx/Hit", 5);
  engine::Node* first = Alloc("Fx/Hit");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "Fx/Hit");
  // Release hides the object and keeps it alive in the pool, so the same address can come back
  // later.
  XResource::FreeGameObject(*first, false);
  EXPECT_EQ(pool->TotalPoolObjectCount(), 1);
  EXPECT_FALSE(first->ActiveSelf());

  engine::Node* fresh = Alloc("Fx/Hit");  // the pooled one still rests
  EXPECT_NE(fresh, first);
  Rest();
  EXPECT_EQ(Alloc("Fx/Hit"), first);
  EXPECT_TRUE(first->ActiveSelf());
  // Handing an object out takes it off the count; the one in `fresh` is still in use and was never
  // counted.
  EXPECT_EQ(pool->TotalPoolObjectCount(), 0);
}

TEST_F(ObjectPoolTest, ASecondReleaseOfTheSameObjectIsIgnored) {
  CacheTemplate("Fx/Hit", 5);
  engine::Node* go = Alloc("Fx/Hit");
  XResource::FreeGameObject(*go, false);
  XResource::FreeGameObject(*go, false);
  // The delayed overload must notice a pooled object too. A delay record made here would pool it a
  // second time when it came due.
  XResource::FreeGameObject(*go, 0.5f, false);
  EXPECT_EQ(pool->TotalPoolObjectCount(), 1);
  EXPECT_EQ(pool->DelayDestroyCount(), 0);
  Rest();
  // The pool holds one object, so the first call takes it and the second has to make a new one. A
  // duplicate entry would give both callers the same node.
  engine::Node* a = Alloc("Fx/Hit");
  engine::Node* b = Alloc("Fx/Hit");
  EXPECT_EQ(a, go);
  EXPECT_NE(b, go);  // one object never has two owners
  EXPECT_FALSE(go->IsDestroyed());
}

TEST_F(ObjectPoolTest, AFullPoolDestroysTheRestAndUncoveredTemplatesAreNeverPooled) {
  CacheTemplate("Fx/Hit", 3);
  std::vector<engine::Node*> objects;
  // All four are in use together, so they are four different objects. Released in order, the first
  // three fill the pool and the last finds it full.
  for (int i = 0; i < 4; ++i) objects.push_back(Alloc("Fx/Hit"));
  for (engine::Node* go : objects) XResource::FreeGameObject(*go, false);
  EXPECT_EQ(pool->TotalPoolObjectCount(), 3);
  EXPECT_TRUE(objects[3]->IsDestroyed());
  EXPECT_EQ(record->Count("cache is full, ResPath[Fx/Hit] Max cache count:3"), 1);

  // Cached, but with no pool: destroyed on release.
  XResCacheMgr::Instance().AddCache("Fx/Plain", MakeTemplate("Fx/Plain"), LoadFromType::FROM_RESOURCE, 0, true);
  engine::Node* plain = Alloc("Fx/Plain");
  ASSERT_NE(plain, nullptr);
  XResource::FreeGameObject(*plain, false);
  EXPECT_TRUE(plain->IsDestroyed());
}

// A registration with a pool free time empties its idle pool once that time has passed, while enabled.
TEST_F(ObjectPoolTest, AnIdlePoolIsEmptiedAfterTheFreeTimeOfItsRegistration) {
  auto& cache = XResCacheMgr::Instance();
  // The numbers are cache time 0, pool size 4, free time 1 and minimum 2; the lookup below returns
  // the last three.
  cache.RegCacheResPath("Fx/Idle", 0, 4, 1, 2);
  cache.AddCache("Fx/Idle", MakeTemplate("Fx/Idle"), LoadFromType::FROM_RESOURCE, 0, false);
  int32_t maxPool = 0, freeTime = 0, minPool = 0;
  // The registered path works as a prefix, so it also covers paths below it.
  ASSERT_TRUE(cache.GetCacheCfg("Fx/Idle/Spark", maxPool, freeTime, minPool));
  EXPECT_EQ(std::vector<int32_t>({maxPool, freeTime, minPool}), std::vector<int32_t>({4, 1, 2}));
  // A miss sets the three outputs to 0, so the values 4, 1 and 2 of the call before do not linger.
  EXPECT_FALSE(cache.GetCacheCfg("Fx/Other", maxPool, freeTime, minPool));
  EXPECT_EQ(std::vector<int32_t>({maxPool, freeTime, minPool}), std::vector<int32_t>({0, 0, 0}));

  XResource::PoolCacheFreeEnable = true;
  engine::Node* go = Alloc("Fx/Idle");
  // Frames pass before the final check, so a Ref watches the node instead of the raw pointer; it
  // turns false once the node is destroyed.
  lumo::Ref<engine::Node> pooled(go);
  XResource::FreeGameObject(*go, false);
  Seconds(0.5f);
  EXPECT_EQ(pool->TotalPoolObjectCount(), 1) << "not idle long enough";
  Seconds(1.0f);
  EXPECT_EQ(pool->TotalPoolObjectCount(), 0);
  EXPECT_FALSE(pooled) << "destroyed with its pool";
  // The switch is static and would otherwise stay on for later tests.
  XResource::PoolCacheFreeEnable = false;
}

TEST_F(ObjectPoolTest, DelayedFreesPoolWhenDue) {
  CacheTemplate("Fx/Hit", 5);
  engine::Node* now = Alloc("Fx/Hit");
  engine::Node* a = Alloc("Fx/Hit");
  engine::Node* b = Alloc("Fx/Hit");
  engine::Node* gone = Alloc("Fx/Hit");
  XResource::FreeGameObject(*now, 0.001f, false);
  EXPECT_EQ(pool->TotalPoolObjectCount(), 1);  // at most 1 ms pools at once
  XResource::FreeGameObject(*a, 0.5f, false);
  XResource::FreeGameObject(*b, 0.5f, false);
  XResource::FreeGameObject(*gone, 0.2f, false);
  EXPECT_EQ(pool->DelayDestroyCount(), 3);
  EXPECT_TRUE(a->ActiveSelf());  // waits in place
  // The node dies while its delay record still waits. The record stays until its 0.2 s are over,
  // and is then logged and dropped without pooling anything.
  world.Destroy(*gone);

  Seconds(0.3f);
  EXPECT_EQ(record->Count("delay destroy gameobject is freed: Fx/Hit"), 1);
  EXPECT_EQ(pool->DelayDestroyCount(), 2);
  // Now 0.6 s have passed, which is beyond the 0.5 s of `a` and `b`. They join `now`, so the pool
  // holds 3.
  Seconds(0.3f);
  EXPECT_EQ(pool->DelayDestroyCount(), 0);
  EXPECT_EQ(pool->TotalPoolObjectCount(), 3);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(pool->FreedDestroyCount(), 3);  // the records are kept for reuse
}

TEST_F(ObjectPoolTest, ClearingDelayedFreesPoolsTheWaitingAtOnce) {
  CacheTemplate("Fx/Hit", 5);
  engine::Node* go = Alloc("Fx/Hit");
  XResource::FreeGameObject(*go, 5.0f, false);
  XResource::ClearAllDelayDestroy();
  EXPECT_EQ(pool->DelayDestroyCount(), 0);
  // Cleared records are not kept for reuse, unlike those that ran out.
  EXPECT_EQ(pool->FreedDestroyCount(), 0);
  EXPECT_EQ(pool->TotalPoolObjectCount(), 1);
}

TEST_F(ObjectPoolTest, PausedOrFreedPoolsDestroyWhatIsReleased) {
  CacheTemplate("Fx/Hit", 5);
  engine::Node* inUse = Alloc("Fx/Hit");
  engine::Node* pooled = Alloc("Fx/Hit");
  XResource::FreeGameObject(*pooled, false);
  XResource::FreeAllCacheAndGo();
  EXPECT_EQ(pool->TotalPoolObjectCount(), 0);
  EXPECT_TRUE(pooled->IsDestroyed());
  XResource::FreeGameObject(*inUse, false);  // its record went with the pools
  EXPECT_TRUE(inUse->IsDestroyed());

  // The template has to be cached before the pause, since a paused cache stores nothing new.
  CacheTemplate("Fx/Spark", 5);
  XResource::PauseAllCache();
  engine::Node* paused = Alloc("Fx/Spark");
  XResource::FreeGameObject(*paused, false);
  EXPECT_TRUE(paused->IsDestroyed());
  XResource::ResumeAllCache();
}

TEST_F(ObjectPoolTest, PlacementUnderAParentIsLocalToIt) {
  CacheTemplate("Fx/Hit", 5);
  engine::Node& parent = world.CreateNode("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  GoPlacement placement{true, {1, 0, 0}, {1, 0, 0, 0}, false};
  engine::Node* go = XResource::AllocOrNewInstanceGo("Fx/Hit", &parent.GetTransform(), placement);
  ASSERT_NE(go, nullptr);
  // The parent stands at x 10 and the local offset is 1, so the world position is 11.
  EXPECT_FLOAT_EQ(go->GetTransform().Position().x, 11);
  EXPECT_FALSE(go->ActiveSelf());
}

TEST_F(ObjectPoolTest, AnAsynchronousObjectWhoseParentWentNeverCallsBack) {
  ZavGame::ResourceFolder::SetRoot("");
  CacheTemplate("Fx/Hit", 5);
  XResCacheMgr::Instance().RemoveAllCache();
  int calls = 0;
  engine::Node& parent = world.CreateNode("parent");
  XResCacheMgr::Instance().AddCache("Fx/Other", MakeTemplate("Fx/Other"), LoadFromType::FROM_RESOURCE, 0, false);
  // From the cache the answer comes at once.
  XResource::AllocOrNewInstanceGoAsync(
      "Fx/Other", [&](engine::Node* go) { calls += go != nullptr; }, &parent.GetTransform(), nullptr, true);
  EXPECT_EQ(calls, 1);
  // From the folder it comes frames later, and not at all once the parent is gone.
  XResource::AllocOrNewInstanceGoAsync(
      "Fx/Missing", [&](engine::Node*) { ++calls; }, &parent.GetTransform(), nullptr, true);
  // No frame has run since the request, so the load is still pending when its parent goes. The
  // callback counts null answers as well, so any late call would show.
  world.Destroy(parent);
  world.Step(5);
  EXPECT_EQ(calls, 1);
}

}  // namespace

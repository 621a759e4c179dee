/*
 * Checks the object pools and the small containers of the kernel: reuse and hooks in FMemPool,
 * pool ownership in FMemPoolMgr, iteration over borrowed lists, the linked list and the id lists
 * of BattleCacheMetaData. Each test builds its own objects and shares nothing with the others.
 */
#include <gtest/gtest.h>

#include "BattleCore/kernel/BattleCacheHelper.h"
#include "BattleCore/kernel/FCollections.h"
#include "BattleCore/kernel/FMemPool.h"

namespace BattleCore {
namespace {

struct Tracked : FMemPoolObject {
  void InitFromPool() override { calls.push_back("init"); }
  void Destroy() override { calls.push_back("destroy"); }
  std::vector<std::string> calls;
};

TEST(FMemPool, ReusesTheLastFreedObjectAfterItsHooks) {
  FMemPoolMgr pools;
  auto& pool = pools.Pool<Tracked>();
  auto x = pool.Alloc();
  Tracked* raw = x.get();
  pool.Free(std::move(x));
  // Freeing null adds nothing to the pool, so the next Alloc still finds the object freed before
  // it.
  pool.Free(nullptr);
  auto again = pool.Alloc();
  EXPECT_EQ(again.get(), raw);
  // The object is not constructed anew on reuse, so its log runs on: init from the first Alloc,
  // destroy from Free, init from the second Alloc.
  EXPECT_EQ(again->calls, (std::vector<std::string>{"init", "destroy", "init"}));
}

TEST(FMemPool, PoolsBelongToTheirManagerAndClearInFirstUseOrder) {
  FMemPoolMgr a, b;
  a.Pool<Tracked>().Free(a.Pool<Tracked>().Alloc());
  // Asking for a pool is enough to create it, even when nothing is allocated.
  a.CollectionPool<std::vector<int>>();
  EXPECT_EQ(a.PoolCount(), 2u);
  EXPECT_EQ(b.PoolCount(), 0u);
  EXPECT_EQ(a.Pool<Tracked>().Count(), 1u);
  a.ClearAllPool();
  EXPECT_EQ(a.Pool<Tracked>().Count(), 0u);
}

TEST(FMultiList, WalksBorrowedListsAsOne) {
  std::vector<int> empty, two = {1, 2};
  FMultiList<int> multi;
  EXPECT_TRUE(multi.IsEmpty());
  multi.AddList(&empty);
  multi.AddList(&two);
  multi.AddList(&empty);
  std::vector<int> seen;
  while (multi.MoveNext()) seen.push_back(multi.Current());
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_FALSE(multi.MoveNext());
  // The list is held by pointer, so Count sees the added element: 0 + 3 + 0.
  two.push_back(3);
  EXPECT_EQ(multi.Count(), 3);
}

struct Node : FLinkNode<Node> {};

TEST(FLinkList, RemovingTheOnlyNodeEmptiesTheList) {
  FLinkList<Node> list;
  Node n;
  list.AddTail(&n);
  list.Remove(&n);
  EXPECT_EQ(list.Head(), nullptr);
  EXPECT_EQ(list.Tail(), nullptr);
}

TEST(BattleCacheMetaData, KeepsFirstSeenOrderWithoutDuplicatesOrEmptyIds) {
  BattleCacheMetaData meta;
  // Ids of zero or below are skipped and the second 3 is ignored, which leaves 3, 5.
  for (int id : {3, 0, -1, 5, 3}) {
    meta.AddBuff(id);
    meta.AddSound(id);
  }
  meta.AddTemplatePath("");
  meta.AddTemplatePath("fx/a");
  meta.AddTemplatePath("fx/a");
  EXPECT_EQ(meta.m_buffList, (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(meta.m_soundList, (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(meta.m_templateList, std::vector<std::string>{"fx/a"});
}

}  // namespace
}  // namespace BattleCore

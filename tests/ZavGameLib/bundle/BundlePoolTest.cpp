/*
 * Exercises the bundle pool on its own, with bundles built in memory and bound by hand instead of
 * through a loader. The dependency table and the never-expire list are parsed from texts set up in
 * the fixture. A load is imitated by pushing a stack item, binding bundles under it and popping
 * it; until the pop, the item holds what was bound. Game time is then advanced in fixed steps to
 * see which bundles the references, the expiry age and the persistent mark keep alive.
 */
#include <gtest/gtest.h>

#include "BundleTestSupport.h"
#include "ZavGameLib/bundle/AssetBundleDepend.h"
#include "ZavGameLib/bundle/AssetBundlePool.h"

using namespace ZavGame;

namespace {

std::shared_ptr<AssetBundle> Bundle(const std::string& key) {
  std::string error;
  return AssetBundle::LoadFromMemory(bundletest::MakeBundle(key), error);
}

class BundlePoolTest : public bundletest::BundleTest {
 protected:
  void SetUp() override {
    BundleTest::SetUp();
    // The lists are handed to the dependency singleton directly, so no files are needed. Parsing
    // for each test replaces what an earlier test left there.
    AsyncTextFileSet files;
    files.Set("deps.bytes", R"({"a":["b"],"res":["res_dep"]})");
    files.Set("never_expire.bytes", "keep\n");
    AssetBundleDepend::Instance().Parse(files);
    pool = &world.CreateNode("pool").AddComponent<AssetBundlePool>();
  }
  // Binds the bundles as one load does, and ends the load.
  void Load(const std::vector<std::string>& keys) {
    AssetBundleLoadStackItem* stack = pool->PushAbStack();
    for (const std::string& key : keys) pool->BindAssetsToPool(stack, key, Bundle(key), false, "test");
    // Popping drops the stack's hold. A bundle that nothing else refers to then becomes unused and
    // starts to be a candidate for expiry.
    pool->PopAbStatck(stack);
  }
  void ExpireEverythingBound() {
    Seconds(2);
    pool->StartAutoExpire();
    Seconds(21);  // past the expiry age, with automatic expiry on for more than 10 s
  }

  AssetBundlePool* pool = nullptr;
};

}  // namespace

TEST_F(BundlePoolTest, ABundleBoundDuringALoadCannotExpireUntilTheLoadEnds) {
  Seconds(2);
  pool->StartAutoExpire();
  AssetBundleLoadStackItem* stack = pool->PushAbStack();
  pool->BindAssetsToPool(stack, "x", Bundle("x"), false, "test");
  EXPECT_EQ(pool->TryGetAssetBundle("x")->m_referedBy, std::vector<std::string>{"__from_stack"});
  // Nearly twice the 21 s that suffice once the stack is popped, so it is the stack's reference
  // that keeps x alive.
  Seconds(40);
  EXPECT_NE(pool->TryGetAssetBundle("x"), nullptr);
  pool->PopAbStatck(stack);
  EXPECT_TRUE(pool->IsInUnusedSet("x"));
  Seconds(21);
  EXPECT_EQ(pool->TryGetAssetBundle("x"), nullptr);
}

TEST_F(BundlePoolTest, OnePassFreesAtMostFiveBundles) {
  std::vector<std::string> keys;
  for (int i = 0; i < 12; ++i) keys.push_back("k" + std::to_string(i));
  Seconds(2);
  Load(keys);
  AssetBundlePoolConfig::AutoFreeMaxDurOnce = 10;  // only the count may end a pass here
  pool->StartAutoExpire();
  // 20.1 s is 201 frames of 0.1 s. One pass has run by then and took five of the twelve bundles,
  // which leaves 7.
  Seconds(20.1f);  // the first pass after the bundles expired
  EXPECT_EQ(pool->GetAllAssetBundleCount(), 7);
  // The remaining seven need at least two more passes, five and then two, and both fit into this
  // second.
  Seconds(1);
  EXPECT_EQ(pool->GetAllAssetBundleCount(), 0);
  // The limit is static, so the usual value is put back by hand for the tests that follow.
  AssetBundlePoolConfig::AutoFreeMaxDurOnce = 0.001;
}

TEST_F(BundlePoolTest, NeverExpireBundlesStayUntilTheirReferenceIsDropped) {
  Load({"keep"});
  EXPECT_EQ(pool->TryGetAssetBundle("keep")->m_referedBy, std::vector<std::string>{"__from_never_expire"});
  ExpireEverythingBound();
  // With false the never-expire reference counts like the others and the bundle stays; with true,
  // below, that reference is dropped first.
  pool->UnloadAllUnused(false);
  EXPECT_NE(pool->TryGetAssetBundle("keep"), nullptr);
  pool->UnloadAllUnused(true);
  EXPECT_EQ(pool->TryGetAssetBundle("keep"), nullptr);
}

TEST_F(BundlePoolTest, ReferencesAreCountedPerSource) {
  Load({"a", "b"});
  AssetBundleInfo* b = pool->TryGetAssetBundle("b");
  // The stack's reference went with the pop; what remains is the one from a, taken from the
  // dependency table.
  EXPECT_EQ(b->m_referedBy, std::vector<std::string>{"a"});
  pool->AddRef("b", "a");  // a second reference from one dependent is refused
  EXPECT_EQ(b->RefCnt(), 1);
  EXPECT_EQ(record->Count("repeat assetbundle depend refer count, ab:b,refer by a"), 1);
  pool->AddRef("b", AbReferSource::kLoadResource);
  pool->AddRef("b", AbReferSource::kLoadResource);
  // Unlike a dependent, kLoadResource may refer to the same bundle repeatedly: 1 from a plus 2
  // makes 3, and each needs its own DecRef.
  EXPECT_EQ(b->RefCnt(), 3);
  pool->DecRef("b", "nobody");
  EXPECT_EQ(record->Count("DecRef failed, AbPath: b, refer by nobody not exist"), 1);
  // A bundle that is not in the pool cannot be referred to: the call reports false.
  EXPECT_FALSE(pool->AddRef("unknown", "a"));

  // Freeing a releases its hold on b.
  pool->DecRef("b", AbReferSource::kLoadResource);
  pool->DecRef("b", AbReferSource::kLoadResource);
  // The two DecRef calls took b from 3 to 1. The unused a goes first, which brings b to 0, so the
  // same call frees b too. The pointer b must not be used after this.
  pool->UnloadAllUnused(false);
  EXPECT_EQ(pool->GetAllAssetBundleCount(), 0);
}

TEST_F(BundlePoolTest, ResidentKeysMakeLaterBundlesPersistent) {
  Load({"res_early"});
  pool->RegPersistAssetBundlePath({"res"});
  Load({"res", "res_dep", "other"});
  EXPECT_FALSE(pool->TryGetAssetBundle("res_early")->m_persist);  // bound before the registration
  EXPECT_TRUE(pool->TryGetAssetBundle("res")->m_persist);
  EXPECT_TRUE(pool->TryGetAssetBundle("res_dep")->m_persist);
  ExpireEverythingBound();
  EXPECT_EQ(pool->GetAllPersistAssetBundle(), (std::vector<std::string>{"res", "res_dep"}));
  // Four bundles were bound; res_early and other expired, and the two persistent ones remain.
  EXPECT_EQ(pool->GetAllAssetBundleCount(), 2);
  // Persistence protects against expiry but not against this call, which empties the pool
  // entirely.
  pool->ForceUnloadAll();
  EXPECT_EQ(pool->GetAllAssetBundleCount(), 0);
  EXPECT_NE(pool->GetAllAssetBundleDebugInfo().find("persistCount:0"), std::string::npos);
}

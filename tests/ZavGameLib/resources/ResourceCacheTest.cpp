/*
 * Checks which paths the resource cache covers, how long entries stay, and what it refuses. Rules
 * are registered by path prefix or by persistent fragment, and assets are then added and looked up
 * directly or through XResource. Entries age as frames are stepped, and a lookup restarts their
 * idle time. An expired template takes its pooled instances with it, but waits while one is in
 * use.
 */
#include <gtest/gtest.h>

#include "ResourceTestSupport.h"

using namespace ZavGame;

namespace {

class ResourceCacheTest : public restest::ResourceTest {
 protected:
  // Bound before SetUp runs. It stays valid because SetUp resets this singleton in place and does
  // not make it again.
  XResCacheMgr& cache = XResCacheMgr::Instance();
  AssetPtr Text(const std::string& text) { return std::make_shared<TextAsset>(text); }
};

TEST_F(ResourceCacheTest, TheFirstMatchingRecordWinsAndPersistentFragmentsKeepWithoutRecords) {
  cache.RegCacheResPath("UI/", 60, 5, 0, 0);
  cache.RegCacheResPath("UI/Main", 10, 20, 0, 0);
  cache.RegCacheResPath("", 99, 99, 0, 0);  // a record without a prefix covers nothing
  cache.RegPersistResPath({"Common"});
  GameCoreConfig::PersistCachePoolCount = 100;

  struct Case {
    std::string path;
    std::optional<int> time, pool;
  };
  for (const Case& c :
       std::vector<Case>{{"UI/MainWindow", 60, 5}, {"Fx/Common/Hit", 0, 100}, {"Fx/Hit", std::nullopt, std::nullopt}}) {
    // "UI/MainWindow" matches both UI prefixes, and the earlier record gives 60 and 5 although the
    // later prefix is longer. "Common" matches in the middle of a path, with time 0 and the
    // configured pool count.
    std::optional<CacheRule> rule = cache.IsNeedCache(c.path);
    ASSERT_EQ(rule.has_value(), c.time.has_value()) << c.path;
    if (rule) {
      EXPECT_EQ(rule->cacheTime, *c.time) << c.path;
      EXPECT_EQ(rule->maxPoolCnt, *c.pool) << c.path;
    }
  }
  // The count is static, so it is set back for later tests.
  GameCoreConfig::PersistCachePoolCount = 30;
}

TEST_F(ResourceCacheTest, EntriesExpireAfterTheirIdleTimeUnlessLookedUp) {
  cache.RegPersistResPath({"Common"});
  cache.AddCache("A/touched", Text("a"), LoadFromType::FROM_RESOURCE, 2, false);
  cache.AddCache("A/idle", Text("b"), LoadFromType::FROM_RESOURCE, 2, false);
  cache.AddCache("A/forever", Text("c"), LoadFromType::FROM_RESOURCE, 0, false);
  cache.AddCache("A/Common/x", Text("d"), LoadFromType::FROM_RESOURCE, 2, false);
  // Eight rounds of half a second make 4 s, twice the idle time of 2 s. The touched entry is never
  // idle longer than one round, and a time of 0 means no expiry.
  for (int i = 0; i < 8; ++i) {
    Seconds(0.5f);
    cache.GetCacheData("A/touched");
  }
  EXPECT_TRUE(cache.IsResourceCached("A/touched"));
  EXPECT_FALSE(cache.IsResourceCached("A/idle"));
  EXPECT_TRUE(cache.IsResourceCached("A/forever"));
  EXPECT_TRUE(cache.IsResourceCached("A/Common/x"));  // persistent entries never expire
  EXPECT_EQ(cache.PersistCount(), 1);
  cache.RemoveAllCache();
  EXPECT_EQ(cache.PersistCount(), 1);
  EXPECT_EQ(cache.CacheCount(), 0);
}

TEST_F(ResourceCacheTest, AnExpiredTemplateStaysWhileAnInstanceIsInUse) {
  CacheTemplate("Fx/Hit", 5, 1);
  engine::Node* go = XResource::AllocOrNewInstanceGo("Fx/Hit", nullptr, true);
  lumo::Ref<engine::Node> instance(go);
  // The cache time is 1 s, so the entry is overdue here and stays only because of the instance in
  // use.
  Seconds(3);
  EXPECT_TRUE(cache.IsResourceCached("Fx/Hit"));
  XResource::FreeGameObject(*go, false);
  EXPECT_EQ(pool->TotalPoolObjectCount(), 1);
  Seconds(3);
  EXPECT_FALSE(cache.IsResourceCached("Fx/Hit"));
  EXPECT_EQ(pool->TotalPoolObjectCount(), 0);  // its pooled instances went with it
  EXPECT_FALSE(instance);
}

TEST_F(ResourceCacheTest, APausedCacheTakesNothingNewAndANullAssetIsRefused) {
  cache.SetPauseCache(true);
  // Adding reports success during a pause although nothing is stored, so the result does not prove
  // that the asset is cached.
  EXPECT_TRUE(cache.AddCache("A/x", Text("x"), LoadFromType::FROM_RESOURCE, 0, false));
  EXPECT_EQ(cache.GetCacheData("A/x"), nullptr);
  cache.SetPauseCache(false);
  EXPECT_FALSE(cache.AddCache("A/y", nullptr, LoadFromType::FROM_RESOURCE, 0, false));
  EXPECT_EQ(record->Count("add cache failed, resPath: A/y"), 1);
  // A second insertion keeps the first asset.
  AssetPtr first = Text("1");
  cache.AddCache("A/z", first, LoadFromType::FROM_ASSETBUNDLE, 0, false);
  cache.AddCache("A/z", Text("2"), LoadFromType::FROM_RESOURCE, 0, false);
  LoadFromType origin{};
  EXPECT_EQ(cache.GetCacheData("A/z", &origin), first);
  // The origin of the first insertion is kept together with its asset.
  EXPECT_EQ(origin, LoadFromType::FROM_ASSETBUNDLE);
}

}  // namespace

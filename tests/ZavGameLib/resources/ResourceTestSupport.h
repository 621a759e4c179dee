#pragma once

// A fresh resource layer for each test: the singletons of the world made again, an empty cache, and pooling on.

#include "../bundle/BundleTestSupport.h"
#include "Engine/tasks/TaskHost.h"
#include "ZavGameLib/bundle/AssetBundleLoader.h"
#include "ZavGameLib/resources/XGoPoolMgr.h"
#include "ZavGameLib/resources/XResCacheMgr.h"
#include "ZavGameLib/resources/XResource.h"

namespace restest {

class ResourceTest : public bundletest::BundleTest {
 protected:
  void SetUp() override {
    BundleTest::SetUp();
    ZavGame::AssetBundleLoader::AllowRecreate();
    ZavGame::AssetBundlePool::AllowRecreate();
    ZavGame::XGoPoolMgr::AllowRecreate();
    ZavGame::XResCacheBehaveCaller::AllowRecreate();
    ZavGame::ResourceInst::AllowRecreate();
    ZavGame::XResCacheMgr::Instance().Reset();
    ZavGame::XResource::SetEnableGoPoolRecycle(true);
    pool = ZavGame::XGoPoolMgr::Instance();
    world.Step();  // starts the pool, which makes its root
  }
  void TearDown() override {
    ZavGame::XResource::SetEnableGoPoolRecycle(false);
    ZavGame::XResCacheMgr::Instance().Reset();
    ZavGame::GameCoreConfig::UseAssetBundle = false;
    BundleTest::TearDown();
  }

  // Mounts the content folder and starts the loader over it; bundles are on from then.
  void StartBundles() {
    content.Mount();
    ZavGame::GameCoreConfig::UseAssetBundle = true;
    loader = ZavGame::AssetBundleLoader::Instance();
    loader->GetNode().AddComponent<engine::TaskHost>().StartTask("init", loader->Init(false));
    ASSERT_TRUE(StepUntil([this] { return loader->IsInited(); }));
  }

  // A template made by code: a hidden node that each instantiation clones.
  std::shared_ptr<ZavGame::NodeTemplate> MakeTemplate(const std::string& name) {
    engine::Node& prototype = world.CreateNode(name);
    prototype.SetActive(false);
    world.MarkPersistent(prototype);
    return std::make_shared<ZavGame::NodeTemplate>(prototype);
  }

  // A template path that the cache keeps, with a pool of `poolCount`.
  void CacheTemplate(const std::string& path, int poolCount, int cacheTime = 0) {
    auto& cache = ZavGame::XResCacheMgr::Instance();
    cache.RegCacheResPath(path, cacheTime, poolCount, 0, 0);
    cache.AddCache(path, MakeTemplate(path), ZavGame::LoadFromType::FROM_RESOURCE, cacheTime, false);
  }

  ZavGame::XGoPoolMgr* pool = nullptr;
  ZavGame::AssetBundleLoader* loader = nullptr;
};

}  // namespace restest

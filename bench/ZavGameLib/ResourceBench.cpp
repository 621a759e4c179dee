#include <benchmark/benchmark.h>

#include "Engine/core/Time.h"
#include "Engine/scene/World.h"
#include "ZavGameLib/resources/XGoPoolMgr.h"
#include "ZavGameLib/resources/XResCacheMgr.h"
#include "ZavGameLib/resources/XResource.h"

namespace {

using namespace ZavGame;

// A template kept by the cache with a pool, as windows and effects are.
struct PooledTemplate {
  PooledTemplate() {
    XGoPoolMgr::AllowRecreate();
    XResCacheBehaveCaller::AllowRecreate();
    XResCacheMgr::Instance().Reset();
    XResource::SetEnableGoPoolRecycle(true);
    engine::Node& prototype = world.CreateNode("Fx/Hit");
    for (int i = 0; i < 20; ++i) world.CreateNode("child", &prototype.GetTransform());
    prototype.SetActive(false);
    world.MarkPersistent(prototype);
    XResCacheMgr::Instance().RegCacheResPath("Fx/", 0, 50, 0, 0);
    XResCacheMgr::Instance().AddCache("Fx/Hit", std::make_shared<NodeTemplate>(prototype), LoadFromType::FROM_RESOURCE,
                                      0, false);
    XGoPoolMgr::Instance();
    world.Step();
  }
  ~PooledTemplate() {
    XResource::SetEnableGoPoolRecycle(false);
    XResCacheMgr::Instance().Reset();
  }
  engine::World world;
};

// A cache hit: what every load of a cached path costs.
void BM_CachedLoad(benchmark::State& state) {
  PooledTemplate fixture;
  for (auto _ : state) benchmark::DoNotOptimize(XResource::LoadAsset<ObjectTemplate>("Fx/Hit", nullptr, false));
}
BENCHMARK(BM_CachedLoad);

// Instantiating a template of 21 nodes and destroying the copy, against taking one from the pool and returning it.
void BM_InstantiateAndFree(benchmark::State& state) {
  PooledTemplate fixture;
  XResource::SetEnableGoPoolRecycle(state.range(0) != 0);
  for (auto _ : state) {
    engine::Node* go = XResource::AllocOrNewInstanceGo("Fx/Hit", nullptr, true);
    XResource::FreeGameObject(*go, false);
    engine::Time::SetTargetFrameRate(2);  // each frame passes the pool's rest
    fixture.world.Step();
  }
  engine::Time::SetTargetFrameRate(60);
}
BENCHMARK(BM_InstantiateAndFree)->Arg(0)->Arg(1);

}  // namespace

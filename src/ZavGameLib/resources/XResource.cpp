/*
 * Loads assets by path, builds engine objects from templates and takes them back. A load asks
 * XResCacheMgr first, then the bundle loader or the resources folder, as UseAssetBundle says, and
 * stores the result when a cache rule covers the path. Object creation tries the object pool
 * before it loads a template, and tags a new object with its path so that FreeGameObject can later
 * return it to the pool instead of destroying it. Asynchronous folder loads run as tasks on
 * ResourceInst, which limits how many are under way and keeps two loads of one path apart.
 */
#include "ZavGameLib/resources/XResource.h"

#include <filesystem>

#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/tasks/TaskHost.h"
#include "ZavGameLib/bundle/AssetBundleDepend.h"
#include "ZavGameLib/bundle/AssetBundleLoader.h"
#include "ZavGameLib/bundle/AssetBundlePool.h"
#include "ZavGameLib/resources/ResourcePath.h"
#include "ZavGameLib/resources/XGoPoolMgr.h"

namespace ZavGame {

namespace {

bool UseBundles() { return GameCoreConfig::UseAssetBundle; }

// Null outside play, so each caller tests the result and goes on without pooling.
XGoPoolMgr* PoolMgr() { return UBehhaviourRoot::IsPlaying() ? XGoPoolMgr::Instance() : nullptr; }

// Null when the file cannot be read or the kind's reader rejects its bytes; the error text is not
// passed on.
AssetPtr ReadLoose(const std::filesystem::path& file, const std::string& resPath, const std::string& name,
                   const AssetKind& kind) {
  std::string error;
  std::optional<std::vector<uint8_t>> bytes = AssetBundleUtil::ReadFile(file.string(), error);
  if (!bytes) return nullptr;
  AssetPtr asset = kind.read(AssetSource{name, *bytes, nullptr, {}, resPath});
  if (asset) asset->SetAssetName(name);
  return asset;
}

AssetPtr LoadLoose(const std::string& resPath, const AssetKind& kind) {
  std::string name = AssetBundleLoader::GetResourceFileName(resPath);
  // The order of the extensions is their priority. The first one with a regular file settles the
  // result: if that file does not read, the answer is null and later extensions are not tried.
  for (const std::string& extension : kind.extensions) {
    std::filesystem::path file = std::filesystem::path(ResourceFolder::Root()) / (resPath + extension);
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return ReadLoose(file, resPath, name, kind);
  }
  // Kinds that the built content serves by name (templates, sprites) answer without a file of their own.
  if (kind.type == typeid(ObjectTemplate) || kind.extensions.empty()) {
    static const std::vector<uint8_t> kNone;
    return kind.read(AssetSource{name, kNone, nullptr, {}, resPath});
  }
  return nullptr;
}

}  // namespace

AssetPtr ResourceFolder::Load(const std::string& resPath, std::type_index type) {
  // A name from a caller must stay inside the folder.
  if (resPath.empty() || resPath.starts_with('/') || resPath.find("..") != std::string::npos) return nullptr;
  const AssetKinds& kinds = AssetKinds::Default();
  if (type != typeid(AnyAsset)) {
    const AssetKind* kind = kinds.Find(type);
    return kind ? LoadLoose(resPath, *kind) : nullptr;
  }
  // With AnyAsset the kinds are tried in their listed order, so where two kinds have a file for
  // the same path, the earlier kind that reads wins.
  for (const AssetKind& kind : kinds.All()) {
    if (AssetPtr asset = LoadLoose(resPath, kind)) return asset;
  }
  return nullptr;
}

void XResource::SetLogWhenPoolFull(bool enable) {
  if (XGoPoolMgr* pool = PoolMgr()) pool->LogWhenPoolFull = enable;
}

AssetPtr XResource::LoadAsset(const std::string& path, std::type_index type, LoadFromType* loadFromType,
                              bool logNotFound) {
  if (loadFromType) *loadFromType = LoadFromType::FROM_INVALD;
  if (path.empty()) {
    BLogger::Warning("load resource path is null");
    return nullptr;
  }
  // Recorded ahead of the cache lookup, so paths answered from the cache are reported too.
  if (AssetBundleUtil::RecordLoadFileFunc) AssetBundleUtil::RecordLoadFileFunc(path);
  XResCacheMgr& cache = XResCacheMgr::Instance();
  // The cache is keyed by path alone and the requested type plays no part in a hit. The typed
  // LoadAsset casts what comes back and gives null if the cached asset is of another type.
  if (AssetPtr cached = cache.GetCacheData(path, loadFromType)) return cached;
  LoadFromType origin = UseBundles() ? LoadFromType::FROM_ASSETBUNDLE : LoadFromType::FROM_RESOURCE;
  AssetPtr asset;
  if (UseBundles()) {
    AssetBundleLoader* loader = AssetBundleLoader::Instance();
    asset = loader ? loader->LoadResource(path, type, true) : nullptr;
  } else {
    asset = ResourceFolder::Load(path, type);
  }
  // GetCacheData has set this to FROM_INVALD on its miss, so the real origin is written here, and
  // a failed load leaves the invalid value.
  if (loadFromType) *loadFromType = asset ? origin : LoadFromType::FROM_INVALD;
  if (asset) {
    // Without a rule the asset is not cached, and the next load of the path reads it again.
    if (std::optional<CacheRule> rule = cache.IsNeedCache(path))
      cache.AddCache(path, asset, origin, rule->cacheTime, false);
  } else if (logNotFound) {
    BLogger::Info("load resource[{0}] failed", path);
  }
  return asset;
}

std::optional<std::vector<uint8_t>> XResource::LoadBin(const std::string& path, bool logNotFound) {
  // Called with logging off so that a failure is logged once, by the line below, and not a second
  // time by LoadAsset.
  auto text = LoadAsset<TextAsset>(path, nullptr, false);
  if (!text) {
    if (logNotFound) BLogger::Info("Resource.Load({0}) failed", path);
    return std::nullopt;
  }
  return text->Bytes();
}

std::optional<engine::TaskHandle> XResource::LoadAsync(const std::string& resPath, std::type_index type,
                                                       OnAssetLoaded loadedAction, const BAsyncOper* oper) {
  std::string normal = NormalResourcePath(resPath);
  if (AssetBundleUtil::RecordLoadFileFunc) AssetBundleUtil::RecordLoadFileFunc(normal);
  // On a hit the callback runs inside this call, so the caller must have its state ready before
  // calling LoadAsync.
  if (AssetPtr cached = XResCacheMgr::Instance().GetCacheData(normal)) {
    if (loadedAction) loadedAction(cached);
    return std::nullopt;
  }
  // The load finishes after this call has returned, so the completion holds a watch by value and
  // not the oper pointer.
  BAsyncOperWatch watch = BAsyncOperWatch::Of(oper);
  bool bundles = UseBundles();
  auto completion = [resPath, watch, bundles, loadedAction = std::move(loadedAction)](AssetPtr asset) {
    XResCacheMgr& cache = XResCacheMgr::Instance();
    LoadFromType origin = bundles ? LoadFromType::FROM_ASSETBUNDLE : LoadFromType::FROM_RESOURCE;
    // Read once, so that the caching decision and the callback decision below agree. For example,
    // a bundle load that ends after its cancellation has current = false and bundles = true: the
    // asset is cached if a rule covers it, then the callback is skipped.
    bool current = watch.IsCurrent();
    // A cancelled bundle load still fills the cache; a cancelled folder load does not.
    if (asset && (bundles || current) && !cache.IsResourceCached(resPath)) {
      if (std::optional<CacheRule> rule = cache.IsNeedCache(resPath))
        cache.AddCache(resPath, asset, origin, rule->cacheTime, false);
    }
    if (!current) {
      BLogger::Info("curr operation is cancel: {0}", resPath);
      return;
    }
    if (loadedAction) loadedAction(std::move(asset));
  };
  if (bundles) {
    AssetBundleLoader* loader = AssetBundleLoader::Instance();
    if (loader == nullptr) return std::nullopt;
    return loader->StartLoadResourceAsync(resPath, type, {}, std::move(completion), oper);
  }
  ResourceInst* inst = ResourceInst::Instance();
  if (inst == nullptr) return std::nullopt;
  return inst->StartLoadResourceAsync(resPath, type, std::move(completion), oper);
}

engine::Node& XResource::Instantiate(ObjectTemplate& tpl, const std::string& resPath, engine::Transform* parentTran,
                                     const GoPlacement& placement) {
  engine::Node& go = tpl.Instantiate(parentTran);
  engine::Transform& tf = go.GetTransform();
  // Without haveLocalPos the object keeps the placement that the template's own instantiation gave
  // it.
  if (placement.haveLocalPos) {
    if (parentTran) {
      // The local offset is turned into a world position through the parent: with an unrotated,
      // unscaled parent at (10, 0, 0), localPos (1, 2, 0) gives (11, 2, 0). The rotation is
      // composed in the same order, parent first.
      tf.SetPosition(parentTran->TransformPoint(placement.localPos));
      tf.SetRotation(parentTran->Rotation() * placement.localRot);
    } else {
      tf.SetPosition(placement.localPos);
      tf.SetRotation(placement.localRot);
    }
  }
  go.SetName(tpl.AssetName());
  // The scale goes into the recycle record as the object's initial one, so it has to be read here,
  // before the caller gets the object and can change it.
  if (UBehhaviourRoot::IsPlaying()) AddRecycleGoProperty(resPath, go, tf.LocalScale());
  if (!placement.initEnable) go.SetActive(false);
  return go;
}

engine::Node* XResource::AllocOrNewInstanceGo(const std::string& resPath, engine::Transform* parentTran,
                                              bool initEnable) {
  // The position and rotation given here are ignored while playing, because haveLocalPos is false;
  // outside play the overload below switches it on and they apply.
  return AllocOrNewInstanceGo(resPath, parentTran, GoPlacement{false, {0, 0, 0}, {1, 0, 0, 0}, initEnable});
}

engine::Node* XResource::AllocOrNewInstanceGo(const std::string& resPath, engine::Transform* parentTran,
                                              const GoPlacement& placement) {
  // A pooled object is returned as it comes from the pool, with no template load and no new
  // recycle record.
  if (XGoPoolMgr* pool = PoolMgr()) {
    if (engine::Node* pooled = pool->AllocCacheGo(resPath, parentTran, placement.haveLocalPos, placement.localPos,
                                                  placement.localRot, placement.initEnable)) {
      return pooled;
    }
  }
  auto tpl = LoadAsset<ObjectTemplate>(resPath, nullptr, true);
  if (!tpl) {
    BLogger::Info("XResource.Load failed, ResPath[{0}]", resPath);
    return nullptr;
  }
  // Copied because the flag may change below. Outside play the short form's zero offset thus takes
  // effect: the object lands on its parent, or at the origin when it has none.
  GoPlacement place = placement;
  if (!UBehhaviourRoot::IsPlaying()) place.haveLocalPos = true;  // tools place in world space
  return &Instantiate(*tpl, resPath, parentTran, place);
}

void XResource::AllocOrNewInstanceGoAsync(const std::string& resPath, OnObjectLoaded loadedAction,
                                          engine::Transform* parentTran, const BAsyncOper* oper, bool initEnable) {
  AllocOrNewInstanceGoAsync(resPath, std::move(loadedAction), parentTran,
                            GoPlacement{true, {0, 0, 0}, {1, 0, 0, 0}, initEnable}, oper);
}

void XResource::AllocOrNewInstanceGoAsync(const std::string& resPath, OnObjectLoaded loadedAction,
                                          engine::Transform* parentTran, const GoPlacement& placement,
                                          const BAsyncOper* oper) {
  if (XGoPoolMgr* pool = PoolMgr()) {
    if (engine::Node* pooled = pool->AllocCacheGo(resPath, parentTran, placement.haveLocalPos, placement.localPos,
                                                  placement.localRot, placement.initEnable)) {
      if (loadedAction) loadedAction(pooled);
      return;
    }
  }
  BTickWatcher watch;
  // Remembers whether a parent was asked for. A null reference alone could not tell an object
  // meant to have no parent from one whose parent was destroyed during the load; in the second
  // case nothing is created and the callback does not run.
  bool hadParent = parentTran != nullptr;
  // Holds the node through a reference that can be tested later, since a raw Transform pointer
  // could dangle by the time the load ends.
  lumo::Ref<engine::Node> parent(hadParent ? &parentTran->GetNode() : nullptr);
  auto completion = [resPath, watch, hadParent, parent, placement,
                     loadedAction = std::move(loadedAction)](AssetPtr asset) {
    if (AssetBundleUtil::traceAssetBundleDebug)
      BLogger::Info("Load resource[{0}] usedTime:{1}", resPath, watch.ElapseTime());
    if (hadParent && !parent) return;  // the parent went while its child loaded
    // A failed load and an asset that is not a template both end as a null tpl, and the callback
    // then receives null.
    auto tpl = std::dynamic_pointer_cast<ObjectTemplate>(asset);
    engine::Transform* parentTf = hadParent ? &parent->GetTransform() : nullptr;
    engine::Node* go = tpl ? &Instantiate(*tpl, resPath, parentTf, placement) : nullptr;
    if (loadedAction) loadedAction(go);
  };
  LoadAsync(resPath, typeid(ObjectTemplate), std::move(completion), oper);
}

// Tags an object for recycling only if recycling is on, a rule covers its path and that rule
// allows at least one pooled instance. An object left untagged here is not registered with the
// pool by this path. A persistent path without its own record uses PersistCachePoolCount as its
// capacity.
void XResource::AddRecycleGoProperty(const std::string& resPath, engine::Node& go, const engine::Vec3& initScale) {
  if (!s_enableGoPoolRecycle) return;
  std::optional<CacheRule> rule = XResCacheMgr::Instance().IsNeedCache(resPath);
  if (!rule || rule->maxPoolCnt <= 0) return;
  if (XGoPoolMgr* pool = PoolMgr()) pool->AddNewRecycleProperty(go, resPath, initScale);
}

void XResource::FreeGameObject(engine::Node& go, bool forceNoPool) { FreeGameObject(go, 0, forceNoPool); }

void XResource::FreeGameObject(engine::Node& go, float delayTime, bool forceNoPool) {
  XGoPoolMgr* pool = XGoPoolMgr::HasInstance() ? XGoPoolMgr::Instance() : nullptr;
  // Guards against a second release: an object that already lies in the pool, or waits for its
  // delayed release, would otherwise be added or destroyed while the pool still holds it.
  if (pool && pool->IsPooledOrWaiting(go)) {
    BLogger::Info("object already released to the pool, ignored: {0}", go.Name());
    return;
  }
  if (pool && s_enableGoPoolRecycle && UBehhaviourRoot::IsPlaying()) {
    if (const GoProperty* property = pool->IsNeedRecycle(go, forceNoPool)) {
      // Copied before the pool is called again, so the calls below do not depend on the returned
      // pointer staying valid while the pool changes its records.
      GoProperty record = *property;
      if (delayTime > 0) {
        pool->DelayDestroy(go, record, delayTime);
      } else {
        pool->AddCacheGo(record.resPath, go, record);
      }
      return;
    }
  }
  // Reached when there is no pool, recycling is off, the engine is not playing or the pool
  // declines the object. The delay still applies to the plain destruction.
  go.GetWorld().Destroy(go, delayTime);
}

// Does not return null: when the bundles have no such shader, or are not in use, the caller gets a
// new ShaderAsset that carries just the name.
std::shared_ptr<ShaderAsset> XResource::FindShader(const std::string& shaderName) {
  if (UseBundles()) {
    if (AssetBundleLoader* loader = AssetBundleLoader::Instance()) {
      if (auto shader = loader->FindShader(shaderName)) return shader;
    }
  }
  // The engine's own shaders are known by name alone.
  return std::make_shared<ShaderAsset>(shaderName);
}

void XResource::UnloadResource(const std::string& resPath) {
  // Pooled instances go before the template they were made from. RemoveCache works on the normal
  // cache, so a persistent entry for this path stays.
  if (XGoPoolMgr::HasInstance()) XGoPoolMgr::Instance()->FreeGoByResPath(resPath);
  XResCacheMgr::Instance().RemoveCache(resPath);
}

void XResource::UnloadBinAssetBundle(const std::string& resPath) {
  if (!UseBundles()) return;
  // The path is normalised first, then mapped to the key of the bundle that owns it, which is what
  // the bundle pool is addressed by.
  std::optional<std::string> key =
      AssetBundleDepend::Instance().GetOwnerAbHashPathFromResourcePath(NormalResourcePath(resPath));
  if (!key) {
    BLogger::Info("Find Assetbundle from respath failed: {0}", resPath);
    return;
  }
  if (AssetBundleLoader* loader = AssetBundleLoader::Instance()) loader->Pool()->UnloadBinAssetBundle(*key);
}

void XResource::UnloadUnusedAb(bool unloadNeverExpireAb) {
  if (!UseBundles()) return;
  if (AssetBundleLoader* loader = AssetBundleLoader::Instance()) loader->Pool()->UnloadAllUnused(unloadNeverExpireAb);
}

// Loads go on during a pause and entries already cached still answer; what stops is the storing of
// new ones. ResumeAllCache undoes both switches.
void XResource::PauseAllCache() {
  XResCacheMgr::Instance().SetPauseCache(true);
  if (XGoPoolMgr* pool = PoolMgr()) pool->SetPauseGoPool(true);
}

void XResource::ResumeAllCache() {
  XResCacheMgr::Instance().SetPauseCache(false);
  if (XGoPoolMgr* pool = PoolMgr()) pool->SetPauseGoPool(false);
}

// Persistent entries survive this, as RemoveAllCache clears the normal cache alone.
void XResource::FreeAllCacheAndGo() {
  if (XGoPoolMgr::HasInstance()) XGoPoolMgr::Instance()->FreeAllCacheGo();
  XResCacheMgr::Instance().RemoveAllCache();
}

void XResource::ClearAllDelayDestroy() {
  if (XGoPoolMgr* pool = PoolMgr()) pool->ClearAllDelayDestroy();
}

void XResource::StartAssetBundleAutoExpire() {
  if (!UseBundles()) return;
  if (AssetBundleLoader* loader = AssetBundleLoader::Instance()) loader->Pool()->StartAutoExpire();
}

void XResource::StopAutoResourceExpire() {
  if (!UseBundles()) return;
  if (AssetBundleLoader* loader = AssetBundleLoader::Instance()) loader->Pool()->StopAutoExpire();
}

// Waiting folder loads compare against this value each frame, so a change also reaches loads that
// are already queued.
void XResource::SetMaxResourceAsyncLoadNum(int n) { GameCoreConfig::ResourceMaxAsyncLoadNum = n; }

int XResource::GetGoPoolObjectCount() {
  // The counters ask HasInstance first, so reading them does not create a pool; without one they
  // report 0.
  return XGoPoolMgr::HasInstance() ? XGoPoolMgr::Instance()->TotalPoolObjectCount() : 0;
}
int XResource::GetDelayDestroyCount() {
  return XGoPoolMgr::HasInstance() ? XGoPoolMgr::Instance()->DelayDestroyCount() : 0;
}
int XResource::GetFreedDelayCount() {
  return XGoPoolMgr::HasInstance() ? XGoPoolMgr::Instance()->FreedDestroyCount() : 0;
}
int XResource::GetCacheResourceCount() { return XResCacheMgr::Instance().GetCacheCount(); }

void XResource::RegPersistResPath(const std::vector<std::string>& list) {
  XResCacheMgr::Instance().RegPersistResPath(list);
}

void XResource::RegCacheResPath(const std::string& resPath, int32_t cacheTime, int32_t maxPoolCnt,
                                int32_t poolGoFreeTime, int32_t minPoolCnt) {
  XResCacheMgr::Instance().RegCacheResPath(resPath, cacheTime, maxPoolCnt, poolGoFreeTime, minPoolCnt);
}

engine::TaskHandle ResourceInst::StartLoadResourceAsync(const std::string& resPath, std::type_index type,
                                                        OnAssetLoaded loadedAction, const BAsyncOper* oper) {
  auto& host = GetNode().GetOrAddComponent<engine::TaskHost>();
  return host.StartTask("CortLoadResource " + resPath,
                        CortLoadResource(resPath, type, std::move(loadedAction), BAsyncOperWatch::Of(oper)));
}

// The path, callback and watch are taken by value because the task outlives the call that started
// it; a reference parameter would dangle after the first co_await.
engine::Task ResourceInst::CortLoadResource(std::string resPath, std::type_index type, OnAssetLoaded loadedAction,
                                            BAsyncOperWatch watch) {
  auto finish = [&loadedAction](AssetPtr asset) {
    if (loadedAction) loadedAction(std::move(asset));
  };
  if (resPath.empty()) {
    finish(nullptr);
    co_return;
  }
  LoadFromType origin = LoadFromType::FROM_INVALD;
  // Asked again because this task can be started without LoadAsync, and because LoadAsync looks up
  // the normalised path while this uses the path as given. The origin must be the folder, since
  // LoadAsync takes this route when bundles are off.
  if (AssetPtr cached = XResCacheMgr::Instance().GetCacheData(resPath, &origin)) {
    BLogger::Assert(origin == LoadFromType::FROM_RESOURCE, "cached {0} does not come from the resources folder",
                    resPath);
    finish(cached);
    co_return;
  }
  co_await engine::NextFrame();
  // Waits for room under the limit and for any load of the same path to finish. No suspension
  // point lies between the passed test and AddResourceLoadingList, so another task on the same
  // thread cannot claim the path in between.
  while (LoadingCount() > GameCoreConfig::ResourceMaxAsyncLoadNum || m_resourceLoadingMap.contains(resPath)) {
    co_await engine::NextFrame();
  }
  // Checked after the wait, so a load cancelled while queued does not read its file. The
  // completion from LoadAsync receives the null, sees the cancellation itself and does not call
  // its own caller.
  if (!watch.IsCurrent() && loadedAction) {
    loadedAction(nullptr);
    co_return;
  }
  AddResourceLoadingList(resPath);
  // The folder is read in one step; the frame that follows stands for the engine's request.
  AssetPtr asset = ResourceFolder::Load(resPath, type);
  co_await engine::NextFrame();
  // Taken off the lists before finish runs, so a callback that requests the same path again does
  // not wait on this load. A loaded asset is delivered one frame later than a failure.
  RemoveResourceLoadingList(resPath);
  if (asset) co_await engine::NextFrame();
  finish(std::move(asset));
}

void ResourceInst::AddResourceLoadingList(const std::string& resPath) {
  // The vector supplies the count for the limit and the set answers whether a path is loading;
  // both must change together, or waiting tasks would see a load that has ended.
  m_listResourceLoadingQueue.push_back(resPath);
  m_resourceLoadingMap.insert(resPath);
}

void ResourceInst::RemoveResourceLoadingList(const std::string& resPath) {
  // Both erasures remove every entry equal to the path, which keeps the two containers the same
  // size.
  std::erase(m_listResourceLoadingQueue, resPath);
  m_resourceLoadingMap.erase(resPath);
}

}  // namespace ZavGame

/*
 * Opens bundles from their files and binds them, with their dependencies, into a pool. A
 * synchronous load recurses through the dependency index and opens each absent bundle on the spot.
 * An asynchronous load makes one node per absent bundle, and CheckLoadingQueue drives the nodes
 * through their states, once per frame, until the queue is empty. Loads that overlap share work
 * through m_masterLoadingNode: the first node for a key does the loading and later ones watch it.
 * Init has to finish first, since it gives the file loader its file system and reads the index and
 * the lists.
 */
#include "ZavGameLib/bundle/AssetBundleLoader.h"

#include "Engine/core/Time.h"
#include "Engine/tasks/TaskHost.h"
#include "ZavGameLib/bundle/AssetBundleDepend.h"
#include "ZavGameLib/bundle/AssetBundleEncMgr.h"
#include "ZavGameLib/bundle/VfsSystem.h"
#include "ZavProtoBase/BLogger.h"

namespace ZavGame {

namespace {

// Results of CheckLoadNode. CheckLoadingQueue keeps a pending node and drops a node for either of
// the other two, so a failed bundle does not hold up the rest of its load.
constexpr int kPending = 0, kDone = 1, kFailed = -1;

double RealTime() { return engine::Time::RealtimeSinceStartup(); }

}  // namespace

// Followers hold a pointer to this node and poll IsDestory, so the state set here is what releases
// them, whether or not the load succeeded.
void AsyncLoadNode::Dispose() {
  m_createRequest.reset();
  m_state = AsyncLoadNodeState::StateDestroy;
}

void AssetBundleWWWLoader::Init() { m_vfsSystem = AssetBundleFileMgr::Instance().GetVfsSystem(); }

std::shared_ptr<AssetBundle> AssetBundleWWWLoader::StartSyncLoad(const std::string& abPath, std::string* why) {
  if (AssetBundleUtil::IsWebGLPlatform()) {
    BLogger::Fatal("WEBGL not support sync load: {0}", abPath);
    return nullptr;
  }
  std::string fileName = AssetBundleUtil::GetAssetBundleFileName(abPath), hash128, error;
  // Before Init has run there is no file system, and the load then ends like one for an unknown
  // file.
  std::optional<std::string> url = m_vfsSystem ? m_vfsSystem->GetWWWPath(fileName, hash128) : std::nullopt;
  std::shared_ptr<AssetBundle> bundle;
  if (!url) {
    error = "no such bundle file";
    if (AssetBundleUtil::traceAssetBundleDebug) BLogger::Info("invalid ab www path: {0}", abPath);
  } else {
    if (AssetBundleUtil::traceAssetBundleDebug) BLogger::Info("StartSyncLoad ab www path: {0},{1}", abPath, *url);
    // LoadEncAssetBudnle logs and reports its own failures, so its result is returned directly;
    // `error` only takes the reason when the caller passed no `why`.
    if (AssetBundleEncMgr::Instance().IsAbFileEncrypt(fileName))
      return LoadEncAssetBudnle(fileName, why ? *why : error);
    bundle = AssetBundle::LoadFromFile(*url, error);
    if (!bundle) BLogger::Warning("load assetbundle {0} failed: {1}", abPath, error);
  }
  if (!bundle && why) *why = error;
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundleWWWLoader::LoadEncAssetBudnle(const std::string& fileName, std::string& why) {
  std::optional<std::vector<uint8_t>> bytes = AssetBundleFileMgr::Instance().ReadNormalFile(fileName, why);
  if (!bytes || bytes->empty()) {
    if (bytes) why = "the file is empty";
    BLogger::Warning("read enciphered assetbundle {0} failed: {1}", fileName, why);
    return nullptr;
  }
  // The bytes are deciphered in place and then moved into the bundle, so the file is held in
  // memory once by this function, not as separate enciphered and plain copies.
  if (!AssetBundleUtil::DecodeAb(*bytes)) {
    why = "no bundle cipher key set";
    BLogger::Warning("no bundle cipher key set, cannot open {0}", fileName);
    return nullptr;
  }
  std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(std::move(*bytes), why);
  if (!bundle) BLogger::Warning("load enciphered assetbundle {0} failed: {1}", fileName, why);
  return bundle;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundleWWWLoader::StartAsyncLoad(const std::string& abPath,
                                                                               std::string& wwwUrl) {
  std::string fileName = AssetBundleUtil::GetAssetBundleFileName(abPath), hash128;
  std::optional<std::string> url = m_vfsSystem ? m_vfsSystem->GetWWWPath(fileName, hash128) : std::nullopt;
  wwwUrl = url.value_or("");
  if (!url) return nullptr;
  // Stays empty for a plain bundle. An enciphered one without a key is refused here, before any
  // request is made.
  std::optional<FastXXTEA::Key> key;
  // Enciphered bundles are deciphered on the asynchronous path too, on the worker that reads them.
  if (AssetBundleEncMgr::Instance().IsAbFileEncrypt(fileName)) {
    key = AssetBundleUtil::GetEncodeKey();
    if (!key) {
      BLogger::Warning("no bundle cipher key set, cannot open {0}", fileName);
      return nullptr;
    }
  }
  if (AssetBundleUtil::IsWebGLPlatform()) {
    return AssetBundleCreateRequest::LoadFromWebAsync(*url, key, GameCoreConfig::WebGLAssetBundleLoadTimeout);
  }
  return AssetBundleCreateRequest::LoadFromFileAsync(*url, key);
}

bool AssetBundleLoader::IsForeignThread(const std::string& what) const {
  if (std::this_thread::get_id() == m_ownerThread) return false;
  BLogger::Warning("bundle load of {0} refused: asked for from a thread other than the loader's", what);
  return true;
}

AssetBundlePool* AssetBundleLoader::Pool() { return m_pool ? m_pool.Get() : AssetBundlePool::Instance(); }

void AssetBundleLoader::OnDestroy() { AssetBundleFileMgr::Instance().Destroy(); }

// The steps depend on each other: the index and the lists are read through the file system, and
// the shader bundle needs all of them before it can load and be warmed up. An early return leaves
// m_bInited false, so a later call tries again from the start.
engine::Task AssetBundleLoader::Init(bool traceMd5) {
  if (m_bInited) co_return;
  BLogger::Info("AssetBundle init now..");
  AssetBundleFileMgr& files = AssetBundleFileMgr::Instance();
  if (files.GetVfsSystem() == nullptr && !files.Init()) co_return;
  co_await AssetBundleDepend::Instance().Init();
  if (!AssetBundleDepend::Instance().IsInited()) co_return;
  files.ClearFileExistCache();
  // Copies the file system pointer, so it has to come after files.Init; a pointer taken earlier
  // would be null and no bundle would get an address.
  m_wwwLoader.Init();
  AssetBundleEncMgr::Instance().Reload();
  // The budget of 0 and loadAsFast each switch off the time limit in CheckLoadingQueue, so every
  // check goes through the whole queue.
  co_await LoadAssetBundleAsync(AssetBundleUtil::GetShaderBundlePath(), {}, {}, 0, "", true);
  if (GameCoreConfig::InitWarmupShader && !GameCoreConfig::DisableWarmupShader && !AssetBundleUtil::IsWebGLPlatform()) {
    WarmupAllShaders();
  }
  if (traceMd5) LoadMd5Map();
  m_bInited = true;
}

bool AssetBundleLoader::SyncLoadAllDependAsset(const std::string& assetMd5Path, AssetBundleLoadFromType fromType,
                                               const std::string& fromSource, bool persist) {
  if (IsForeignThread(assetMd5Path)) return false;
  AssetBundlePool* pool = Pool();
  if (AssetBundleUtil::IsWebGLPlatform()) {
    // Only what a preload fetched can be loaded synchronously, and each such load counts one use of it.
    if (!IsWebGLPreloaded(fromType, fromSource)) {
      BLogger::EditorFatal("WebGL not support sync load assetbundle:{0}, from:{1}", assetMd5Path, fromSource);
      return false;
    }
    CheckClearLoadedPreload(fromType, fromSource);
    return pool->TryGetAssetBundle(assetMd5Path) != nullptr;
  }
  // The walk's own record of visited bundles: a load that starts another while it runs (a bundle's objects made
  // as it binds) must not clear the outer walk's record under it.
  std::set<std::string> merge;
  // One stack item covers the whole walk: each bundle opened in the recursion is bound to it, and
  // it is popped once, after the outermost call returns.
  AssetBundleLoadStackItem* stackItem = pool->PushAbStack();
  bool loaded = DoLoadAllDependsAsset(stackItem, assetMd5Path, merge, persist, fromSource);
  pool->PopAbStatck(stackItem);
  return loaded;
}

// Binds the bundle itself, then goes depth first through its dependencies. If A needs B and C, and
// B needs C, the order is A, B, C; back in A, C is already in mapMerge and is skipped. The result
// speaks for the named bundle only: false means that it could not be opened.
bool AssetBundleLoader::DoLoadAllDependsAsset(AssetBundleLoadStackItem* stackItem, const std::string& assetMd5Path,
                                              std::set<std::string>& mapMerge, bool persist,
                                              const std::string& debugFrom) {
  AssetBundlePool* pool = Pool();
  AssetBundleInfo* held = pool->TryGetAssetBundle(assetMd5Path);
  // A key is entered before its dependencies are visited, so bundles that depend on each other in
  // a circle do not recurse without end.
  if (!mapMerge.insert(assetMd5Path).second) return true;
  if (held == nullptr) {
    std::shared_ptr<AssetBundle> bundle = CreateAssetBundle(assetMd5Path);
    if (!bundle) return false;
    pool->BindAssetsToPool(stackItem, assetMd5Path, std::move(bundle), persist, debugFrom);
  }
  // A bundle can be in the pool without its dependencies having been walked, so the pool keeps
  // this mark apart from the bundle's presence. Once it is set, later loads stop here.
  if (pool->IsAssetBundleDependLoad(assetMd5Path)) return true;
  if (const std::vector<std::string>* deps = AssetBundleDepend::Instance().GetAssetDeps(assetMd5Path)) {
    std::vector<std::string> list = *deps;  // the walk may not outlive a re-read index
    for (const std::string& dep : list) {
      if (mapMerge.count(dep) == 0) DoLoadAllDependsAsset(stackItem, dep, mapMerge, persist, assetMd5Path);
    }
  }
  pool->MarkAssetBundleDependLoad(assetMd5Path);
  return true;
}

std::shared_ptr<AssetBundle> AssetBundleLoader::CreateAssetBundle(const std::string& assetMd5Path) {
  double start = RealTime();
  std::shared_ptr<AssetBundle> bundle = FastCreateAssetBundle(assetMd5Path);
  if (AssetBundleUtil::traceAssetBundleDebug) {
    BLogger::Info("FastCreateAssetBundle {0} used time: {1}", assetMd5Path, RealTime() - start);
  }
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundleLoader::FastCreateAssetBundle(const std::string& assetMd5Path) {
  return m_wwwLoader.StartSyncLoad(assetMd5Path);
}

engine::TaskHandle AssetBundleLoader::StartLoadAssetBundleAsync(const std::string& abPath, AssetBundleProgress progress,
                                                                AssetBundleLoaded loadedAction,
                                                                const std::string& debugFrom, bool loadAsFast) {
  auto& host = GetNode().GetOrAddComponent<engine::TaskHost>();
  return host.StartTask("LoadAssetBundleAsync " + abPath,
                        LoadAssetBundleAsync(abPath, std::move(progress), std::move(loadedAction), kDefaultBudget,
                                             debugFrom, loadAsFast));
}

// The text and callbacks are taken by value because the coroutine continues in later frames, when
// the caller's arguments may be gone.
engine::Task AssetBundleLoader::LoadAssetBundleAsync(std::string abPath, AssetBundleProgress progress,
                                                     AssetBundleLoaded loadedAction, float intervalDur,
                                                     std::string debugFrom, bool loadAsFast) {
  AssetBundlePool* pool = Pool();
  AssetBundleLoadStackItem* stackItem = pool->PushAbStack();
  std::vector<AsyncLoadNodePtr> queue;
  std::string from = debugFrom.empty() ? abPath : abPath + ":" + debugFrom;
  for (const std::string& key : AssetBundleDepend::Instance().GetAssetAllDeps(abPath)) {
    // Bundles already held need no request, but they are still bound to this load's stack item.
    if (pool->TryGetAssetBundle(key) != nullptr) {
      pool->BindAbToStack(stackItem, key);
    } else {
      queue.push_back(AllocLoadingNode(key, from));
    }
  }
  // Fixed before the loop so that progress has a constant base: with 4 bundles missing and 1 left,
  // it reports (4 - 1) / 4 = 0.75. With nothing missing the loop is skipped, so there is no
  // division by zero, no progress call and no wait for a frame.
  size_t total = queue.size();
  std::set<std::string> added;
  lumo::Ref<AssetBundlePool> alive(pool);  // the stack item dies with its pool
  while (!queue.empty()) {
    CheckLoadingQueue(stackItem, queue, intervalDur, added, loadAsFast, 0);
    progress.Invoke(float(total - queue.size()) / float(total));
    if (!queue.empty()) co_await engine::NextFrame();
    // The pool may have been destroyed during the wait, and stackItem with it, so neither is
    // touched again. The nodes are still freed; otherwise their keys would stay in
    // m_masterLoadingNode and later loads would follow masters that no queue checks. loadedAction
    // is not called in this case.
    if (!alive) {
      for (const AsyncLoadNodePtr& node : queue) FreeLoadingNode(node);
      co_return;
    }
  }
  pool->PopAbStatck(stackItem);
  // Failed nodes leave the queue as well, so the callback can receive a null bundle.
  loadedAction.Invoke(abPath, GetAssetBundle(abPath));
}

// Goes once over the queue, starting again from the front on each call. maxInterval is in seconds
// and applies to one call; values up to 0.001 mean no limit. maxCheckLoadingCount bounds the slots
// examined, and values below 1 mean all: with 2 slots and 5 nodes, two pending nodes fill the
// slots and the other three are not started until one of them ends.
void AssetBundleLoader::CheckLoadingQueue(AssetBundleLoadStackItem* stackItem,
                                          std::vector<AsyncLoadNodePtr>& loadingQueue, float maxInterval,
                                          std::set<std::string>& newAddAbSet, bool loadAsFast, int maxCheckLoadingCount,
                                          const AssetBundleFailOperPtr& failOper,
                                          const OnAssetBundleLoadFailed& onLoadFailed) {
  double start = RealTime();
  size_t at = 0;
  while (at < loadingQueue.size() && (maxCheckLoadingCount < 1 || at < size_t(maxCheckLoadingCount))) {
    if (maxInterval > 0.001f && !loadAsFast && RealTime() - start > maxInterval) return;
    int result = CheckLoadNode(stackItem, *loadingQueue[at], newAddAbSet, failOper, onLoadFailed);
    if (result == kPending) {
      ++at;
      continue;
    }
    FreeLoadingNode(loadingQueue[at]);
    // The last node fills the gap, and `at` stays put so that this node is checked next. From [A,
    // B, C] with A finished, the queue becomes [C, B] and C is looked at in slot 0.
    loadingQueue[at] = std::move(loadingQueue.back());
    loadingQueue.pop_back();
  }
}

int AssetBundleLoader::CheckLoadNode(AssetBundleLoadStackItem* stackItem, AsyncLoadNode& node,
                                     std::set<std::string>& newAddAbSet, const AssetBundleFailOperPtr& failOper,
                                     const OnAssetBundleLoadFailed& onLoadFailed) {
  AssetBundlePool* pool = Pool();
  // The pool is asked first, in every state. A synchronous load may have bound the bundle since
  // the last check, and a follower finds here what its master loaded and binds it to its own stack
  // item.
  if (pool->TryGetAssetBundle(node.m_abPath) != nullptr) {
    pool->BindAbToStack(stackItem, node.m_abPath);
    return kDone;
  }
  // A follower never starts a request. If its master was freed and the pool still lacks the
  // bundle, the follower ends too, without a bundle.
  if (node.m_masterNode) return node.m_masterNode->IsDestory() ? kDone : kPending;
  switch (node.m_state) {
    case AsyncLoadNodeState::StateInit: {
      node.m_startTime = RealTime();
      std::shared_ptr<AssetBundleCreateRequest> request = m_wwwLoader.StartAsyncLoad(node.m_abPath, node.m_wwwUrl);
      if (!request) {
        BLogger::EditorFatal("m_wwwLoader.StartAsyncLoad failed: {0}, from:{1}, url: {2}", MapMd5Name(node.m_abPath),
                             MapMd5Name(node.m_debugFrom), node.m_wwwUrl);
        return kFailed;
      }
      node.SetCreateRequest(std::move(request));
      node.m_state = AsyncLoadNodeState::StateAsyncLoad;
      // A new request is first examined at the next check, even if it completes at once.
      return kPending;
    }
    case AsyncLoadNodeState::StateAsyncLoad: {
      BLogger::Assert(node.CreateRequest() != nullptr);
      AssetBundleCreateRequest& request = *node.CreateRequest();
      if (!request.isDone()) return kPending;
      std::shared_ptr<AssetBundle> bundle = request.assetBundle();
      if (!bundle) {
        if (AssetBundleUtil::IsWebGLPlatform()) return RetryWebLoad(node, failOper, onLoadFailed);
        BLogger::Warning("load assetbundle {0} failed: {1}", MapMd5Name(node.m_abPath), request.error());
        return kFailed;
      }
      pool->BindAssetsToPool(stackItem, node.m_abPath, std::move(bundle), false, node.m_debugFrom);
      // Records only bundles that this load opened itself, not those found in the pool.
      newAddAbSet.insert(node.m_abPath);
      if (AssetBundleUtil::traceAssetBundleDebug) {
        BLogger::Info("Async Create AssetBundle: {0}, From:{1}, used time: {2}, url:{3}", MapMd5Name(node.m_abPath),
                      MapMd5Name(node.m_debugFrom), RealTime() - node.m_startTime, node.m_wwwUrl);
      }
      return kDone;
    }
    // Nothing in this switch leaves this state; m_state has to be set to the confirm or cancel
    // value from outside.
    case AsyncLoadNodeState::StateWaitConfirmRetry:
      return kPending;
    case AsyncLoadNodeState::StateConfirmRetry:
      node.m_state = AsyncLoadNodeState::StateInit;
      // A confirmed retry starts with a fresh count, so the node gets the full number of automatic
      // retries again before another question.
      node.m_retryCount = 0;
      return kPending;
    case AsyncLoadNodeState::StateCancelRetry:
      return kFailed;
    case AsyncLoadNodeState::StateDestroy:
      BLogger::Assert(false, "load node checked after it was freed: {0}", node.m_abPath);
      return kFailed;
  }
  return kFailed;
}

// A download that failed is tried again, then the player is asked; while a question is open, further failed
// bundles wait for its answer.
int AssetBundleLoader::RetryWebLoad(AsyncLoadNode& node, const AssetBundleFailOperPtr& failOper,
                                    const OnAssetBundleLoadFailed& onLoadFailed) {
  // Copied now because SetCreateRequest below replaces the request that holds the message.
  std::string lastError = node.CreateRequest()->error();
  // The first download is not counted: a limit of 3 allows 4 downloads before the node fails or
  // the player is asked.
  if (node.m_retryCount < GameCoreConfig::WebGLAssetBundleRetryCount) {
    ++node.m_retryCount;
    std::shared_ptr<AssetBundleCreateRequest> request = m_wwwLoader.StartAsyncLoad(node.m_abPath, node.m_wwwUrl);
    if (!request) {
      BLogger::EditorFatal("m_wwwLoader.StartAsyncLoad failed: {0}, from:{1}, url: {2}", MapMd5Name(node.m_abPath),
                           MapMd5Name(node.m_debugFrom), node.m_wwwUrl);
      return kFailed;
    }
    BLogger::EditorFatal("retry load assetbundle: {0}, from:{1}, url: {2}, retry count:{3}, last error:{4}",
                         MapMd5Name(node.m_abPath), MapMd5Name(node.m_debugFrom), node.m_wwwUrl, node.m_retryCount,
                         lastError);
    node.SetCreateRequest(std::move(request));
    return kPending;
  }
  // Without both the question object and the callback nobody can answer, so the node fails instead
  // of waiting for good.
  if (!failOper || !onLoadFailed) {
    BLogger::Warning("load assetbundle {0} failed: {1}", MapMd5Name(node.m_abPath), lastError);
    return kFailed;
  }
  // Set before the notification, so that code run by that call already finds the node waiting.
  node.m_state = AsyncLoadNodeState::StateWaitConfirmRetry;
  NotifyConfirmRetry(node.m_abPath, failOper, onLoadFailed);
  BLogger::EditorFatal("Load assetbundle failed, wait ui confirm: {0}, from:{1}, url: {2}, error: {3}",
                       MapMd5Name(node.m_abPath), MapMd5Name(node.m_debugFrom), node.m_wwwUrl, lastError);
  return kPending;
}

// The first node for a key is registered as master, and later ones become followers that share
// ownership of it. A follower can therefore still read the master's state after the master has
// left the map. Followers advance only while the load that owns the master keeps checking its
// queue.
AsyncLoadNodePtr AssetBundleLoader::AllocLoadingNode(const std::string& abPath, const std::string& debugFrom) {
  AsyncLoadNodePtr node;
  if (auto it = m_masterLoadingNode.find(abPath); it != m_masterLoadingNode.end()) {
    node = std::make_shared<AsyncLoadNode>(it->second);
  } else {
    node = std::make_shared<AsyncLoadNode>(abPath);
    m_masterLoadingNode.emplace(abPath, node);
  }
  node->m_debugFrom = debugFrom;
  return node;
}

void AssetBundleLoader::FreeLoadingNode(const AsyncLoadNodePtr& node) {
  // A follower owns neither the request nor the map entry, so freeing it must not disturb the
  // master.
  if (node->m_masterNode) return;
  auto it = m_masterLoadingNode.find(node->m_abPath);
  // The entry is erased only if it is this very node, so a newer master under the same key stays
  // registered.
  if (it != m_masterLoadingNode.end() && it->second == node) m_masterLoadingNode.erase(it);
  node->Dispose();
}

std::vector<std::string> AssetBundleLoader::GetAbAllDependList(const std::string& assetMd5Path) {
  return AssetBundleDepend::Instance().GetAssetAllDeps(assetMd5Path);
}

// Looks only at what the pool holds and starts no load; an empty dependency list gives true.
bool AssetBundleLoader::IsAllDependAbLoaded(const std::string& assetMd5Path) {
  for (const std::string& key : GetAbAllDependList(assetMd5Path)) {
    if (Pool()->TryGetAssetBundle(key) == nullptr) return false;
  }
  return true;
}

std::shared_ptr<AssetBundle> AssetBundleLoader::GetAssetBundle(const std::string& assetMd5Path) {
  AssetBundleInfo* info = Pool()->TryGetAssetBundle(assetMd5Path);
  return info ? info->m_assetBundle : nullptr;
}

std::optional<std::string> AssetBundleLoader::CheckAssetBundleOpens(const std::string& assetMd5Path) {
  if (Pool()->TryGetAssetBundle(assetMd5Path) != nullptr) return std::nullopt;
  std::string why;
  // The opened bundle is a temporary that is not bound to the pool, so this check drops its
  // reference at once.
  if (m_wwwLoader.StartSyncLoad(assetMd5Path, &why)) return std::nullopt;
  // StartSyncLoad leaves `why` empty when it refuses on the web platform, hence the general text.
  return why.empty() ? "it does not open" : why;
}

bool AssetBundleLoader::IsCompressTypeAb(const std::string& abMd5Path) {
  // The list holds file names, not bundle keys, so the key is converted before the lookup.
  return AssetBundleEncMgr::Instance().IsAbCompressType(AssetBundleUtil::GetAssetBundleFileName(abMd5Path));
}

}  // namespace ZavGame

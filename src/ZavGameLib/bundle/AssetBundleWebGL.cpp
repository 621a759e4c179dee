// The web edition's half of the bundle loader: preloads ahead of the synchronous loads that need them, their
// release by use and by group, and the question to the player about bundles that cannot be downloaded.

#include "Engine/core/Time.h"
#include "Engine/platform/Platform.h"
#include "ZavGameLib/bundle/AssetBundleDepend.h"
#include "ZavGameLib/bundle/AssetBundleLoader.h"
#include "ZavGameLib/resources/XResCacheMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace ZavGame {

namespace {

float RealTime() { return static_cast<float>(engine::Time::RealtimeSinceStartup()); }

// An object template of a preload, read into the resource cache one frame after its bundle came.
struct PreloadTemplate {
  AssetPreloadResWebGLItem item;
  AssetPtr asset;
};

}  // namespace

AssetBunderLoaderFailOper::AssetBunderLoaderFailOper() : m_statusTime(RealTime()) {}

void AssetBunderLoaderFailOper::SetStatus(AssetBundleFailOperStatus status) {
  // Setting the same status again keeps the old time, so a repeated call can't prolong the wait
  // for an answer.
  if (status == m_stauts) return;
  m_stauts = status;
  m_statusTime = RealTime();
}

void AssetBunderLoaderFailOper::ConfirmRetry(bool retry) {
  // An answer counts only while the question is open. A second answer, or one that comes after the
  // time-out has put the status back to StatuInit, is dropped. The nodes don't change here;
  // ApplyFailAnswer passes the answer on in the next round of the preload loop.
  if (m_stauts != AssetBundleFailOperStatus::StatuWaitConfirm) return;
  SetStatus(retry ? AssetBundleFailOperStatus::StatusConfrimRetry : AssetBundleFailOperStatus::StatusConfirmCancel);
}

void AssetBundleLoader::SetAllLoadFailedNodeStatus(std::vector<AsyncLoadNodePtr>& listNode, AsyncLoadNodeState state) {
  for (const AsyncLoadNodePtr& node : listNode) {
    // Nodes in other states keep them, so an answer doesn't disturb downloads that are still
    // running or waiting their turn.
    if (node->m_state == AsyncLoadNodeState::StateWaitConfirmRetry) node->m_state = state;
  }
}

void AssetBundleLoader::NotifyConfirmRetry(const std::string& path, const AssetBundleFailOperPtr& failOper,
                                           const OnAssetBundleLoadFailed& onLoadFailed) {
  // One question covers all failures: if three bundles fail together, the first asks and the other
  // two return here, and the single answer later reaches every node that waits for it. failOper
  // and onLoadFailed are used without a check, so both must be set.
  if (failOper->Status() != AssetBundleFailOperStatus::StatuInit) return;
  // The status changes before the callback runs, because ConfirmRetry ignores an answer given
  // inside the callback unless the question is already open.
  failOper->SetStatus(AssetBundleFailOperStatus::StatuWaitConfirm);
  onLoadFailed(failOper, path);
}

// A scene's key is computed from its name alone and so is always present, while a resource's key
// comes from the dependency table and may be none. PreloadBundleKey in AssetFileSetMgr.cpp derives
// keys in the same way; the two must agree, or the announced download size won't fit what is
// preloaded.
std::optional<std::string> AssetBundleLoader::GetPreloadAssetBundleName(const AssetPreloadResWebGLItem& configItem) {
  if (configItem.m_fromType == AssetBundleLoadFromType::FromScene) {
    return AssetBundleUtil::GetPathHash(AssetBundleUtil::NormalScenePath(configItem.m_path));
  }
  return AssetBundleDepend::Instance().GetOwnerAbHashPathFromResourcePath(configItem.m_path);
}

// Splits the bundles that the items need into those already in the pool, which are bound to
// stackItem, and those to load, which get a node in loadingQueue. Returns the items whose key was
// found, including those that need no download; the others are logged and left out.
std::vector<AssetPreloadResWebGLItem> AssetBundleLoader::CollectAllAssetBundle(
    AssetBundleLoadStackItem* stackItem, const std::vector<AssetPreloadResWebGLItem>& listItem,
    std::vector<AsyncLoadNodePtr>& loadingQueue) {
  std::vector<AssetPreloadResWebGLItem> kept;
  std::set<std::string> met;
  AssetBundlePool* pool = Pool();
  for (const AssetPreloadResWebGLItem& item : listItem) {
    std::optional<std::string> key = GetPreloadAssetBundleName(item);
    if (!key) {
      BLogger::Warning("Find preload assetbundle failed: {0}", item.m_path);
      continue;
    }
    kept.push_back(item);
    for (const std::string& depend : GetAbAllDependList(*key)) {
      // The set spans all items, so a shared bundle is handled once: for the lists {a, s} and {b,
      // s} with nothing loaded, the queue becomes a, s, b. Its node carries the label of the item
      // that met it first.
      if (!met.insert(depend).second) continue;
      if (pool->TryGetAssetBundle(depend) != nullptr) {
        pool->BindAbToStack(stackItem, depend);
      } else {
        loadingQueue.push_back(AllocLoadingNode(depend, *key + ":" + item.m_path));
      }
    }
  }
  return kept;
}

// Runs over several frames: it queues the missing bundles, drives the queue once a frame until it
// is empty, then reads the wanted templates and records the kept items as preloaded. The list and
// the callbacks are taken by value because the coroutine goes on after the caller's own variables
// may be gone.
engine::Task AssetBundleLoader::PreloadWebGLResList(std::vector<AssetPreloadResWebGLItem> listItem,
                                                    int maxPreloadCountOnce, PreloadProgress progress,
                                                    OnAssetBundleLoadFailed onLoadFailed) {
  if (!GameCoreConfig::UseAssetBundle) co_return;
  lumo::Ref<AssetBundlePool> pool(Pool());
  AssetBundleLoadStackItem* stackItem = pool->PushAbStack();
  std::vector<AsyncLoadNodePtr> queue;
  std::vector<AssetPreloadResWebGLItem> kept = CollectAllAssetBundle(stackItem, listItem, queue);
  // Without a callback there is nobody to ask, and failOper stays null through the whole loop.
  AssetBundleFailOperPtr failOper = onLoadFailed ? std::make_shared<AssetBunderLoaderFailOper>() : nullptr;
  // Fixed before the loop, so progress counts up against a constant: with 10 queued and 7 left it
  // reports 3 of 10. If nothing needs loading, progress is not called at all.
  int total = int(queue.size());
  std::set<std::string> added;
  while (!queue.empty()) {
    // The answer is applied before the queue is checked, so that the check sees the new node
    // states in the same frame.
    if (failOper) ApplyFailAnswer(*failOper, queue);
    CheckLoadingQueue(stackItem, queue, 0, added, true, maxPreloadCountOnce, failOper, onLoadFailed);
    if (progress) progress(total - int(queue.size()), total);
    co_await engine::NextFrame();
    // The pool can go away during the frame. The stack item came from it and must not be popped
    // then; only the nodes still queued are given back.
    if (!pool) {
      for (const AsyncLoadNodePtr& node : queue) FreeLoadingNode(node);
      co_return;
    }
  }
  pool->PopAbStatck(stackItem);
  co_await LoadPreloadTemplates(kept);
  for (const AssetPreloadResWebGLItem& item : kept) AddLoadedPreloadResource(item);
}

// Carries the player's answer, or the lack of one, over to the waiting nodes. In each of these
// cases the status returns to StatuInit, which lets NotifyConfirmRetry ask again about a later
// failure.
void AssetBundleLoader::ApplyFailAnswer(AssetBunderLoaderFailOper& failOper, std::vector<AsyncLoadNodePtr>& queue) {
  switch (failOper.Status()) {
    case AssetBundleFailOperStatus::StatusConfirmCancel:
      SetAllLoadFailedNodeStatus(queue, AsyncLoadNodeState::StateCancelRetry);
      failOper.SetStatus(AssetBundleFailOperStatus::StatuInit);
      BLogger::Warning("confirm cancel failed loading");
      break;
    case AssetBundleFailOperStatus::StatusConfrimRetry:
      SetAllLoadFailedNodeStatus(queue, AsyncLoadNodeState::StateConfirmRetry);
      failOper.SetStatus(AssetBundleFailOperStatus::StatuInit);
      BLogger::Warning("confirm retry failed loading");
      break;
    case AssetBundleFailOperStatus::StatuWaitConfirm:
      // Silence counts as a refusal. With the default of 20 seconds, a question asked at 100 is
      // cancelled in the first frame after 120.
      if (RealTime() - failOper.StatusTime() > GameCoreConfig::WebGLAssetBundleFailConfirmTimeout) {
        SetAllLoadFailedNodeStatus(queue, AsyncLoadNodeState::StateCancelRetry);
        failOper.SetStatus(AssetBundleFailOperStatus::StatuInit);
      }
      break;
    case AssetBundleFailOperStatus::StatuInit:
      break;
  }
}

engine::Task AssetBundleLoader::LoadPreloadTemplates(std::vector<AssetPreloadResWebGLItem> kept) {
  XResCacheMgr& cache = XResCacheMgr::Instance();
  std::vector<PreloadTemplate> loading;
  for (const AssetPreloadResWebGLItem& item : kept) {
    // Reading a template is worthwhile only if the item asks for it and the cache has a rule for
    // its path.
    if (!item.m_needLoadTemplate || !cache.IsNeedCache(item.m_path)) continue;
    std::optional<std::string> key = GetPreloadAssetBundleName(item);
    // A bundle that failed or was cancelled costs only its own template; the loop goes on with the
    // rest.
    if (!key || GetAssetBundle(*key) == nullptr) {
      BLogger::Warning("GetAssetBundle failed, res path: {0}, prefab:{1}", item.m_path, key.value_or(""));
      continue;
    }
    loading.push_back({item, ReadAsset(*key, GetResourceFileName(item.m_path), typeid(ObjectTemplate))});
  }
  if (loading.empty()) co_return;
  // The frame stands for the engine's asset requests.
  co_await engine::NextFrame();
  for (PreloadTemplate& done : loading) {
    if (!done.asset) continue;
    // The rule is asked for again because the cache may have changed during the frame, and the
    // cache time comes from this fresh rule.
    std::optional<CacheRule> rule = cache.IsNeedCache(done.item.m_path);
    BLogger::Assert(rule.has_value(), "preload template not wanted by the cache: {0}", done.item.m_path);
    if (rule) cache.AddCache(done.item.m_path, done.asset, LoadFromType::FROM_ASSETBUNDLE, rule->cacheTime, false);
  }
}

engine::Task AssetBundleLoader::PreloadStartupWebGLResList(PreloadProgress process, int maxPreloadCountOnce) {
  // The null callback means that start-up loading never puts a question to the player.
  co_await PreloadWebGLResList(AssetBundleDepend::Instance().GetWebGLPreloadResouceList(), maxPreloadCountOnce,
                               std::move(process), nullptr);
}

// Keeps one rule for both dictionaries: an entry stands for exactly one kPreload reference on its
// bundle, however often the item is preloaded. CheckClearLoadedPreload and ClearWebGLPreload rely
// on it when they give back one reference and erase the entry.
void AssetBundleLoader::AddLoadedPreloadResource(const AssetPreloadResWebGLItem& configItem) {
  std::map<std::string, AssetPreloadResWebGLItem>* dict = GetCurrPreloadDict(configItem.m_fromType);
  if (dict == nullptr) return;
  if (auto found = dict->find(configItem.m_path); found != dict->end()) {
    found->second.AddToGroup(configItem.m_ownGroupKey);
    // The newest count replaces the old one instead of adding to it: 1 use left and a new item
    // with 3 gives 3. No second reference is taken.
    found->second.m_useCount = configItem.m_useCount;
    return;
  }
  std::optional<std::string> key = GetPreloadAssetBundleName(configItem);
  if (!key) {
    BLogger::EditorFatal("invalid preload ab path: {0}", configItem.m_path);
    return;
  }
  // The entry is stored only if the pool granted the reference, so a later release always has one
  // to give back.
  if (Pool()->AddRef(*key, AbReferSource::kPreload)) dict->emplace(configItem.m_path, configItem);
}

void AssetBundleLoader::CheckClearLoadedPreload(AssetBundleLoadFromType fromType, const std::string& fromSource) {
  std::map<std::string, AssetPreloadResWebGLItem>* dict = GetCurrPreloadDict(fromType);
  if (dict == nullptr) return;
  auto found = dict->find(fromSource);
  // Counts below 1 are not managed by use, and such entries are left alone here.
  if (found == dict->end() || found->second.m_useCount < 1) return;
  // With a count of 2, the first use leaves the entry at 1 and the second releases the bundle and
  // erases the entry.
  if (--found->second.m_useCount > 0) return;
  if (std::optional<std::string> key = GetPreloadAssetBundleName(found->second)) {
    Pool()->DecRef(*key, AbReferSource::kPreload);
  }
  dict->erase(found);
}

// Ends one group's hold on the preloaded resources; scenes are not touched. An item in two groups
// survives the first call and is released when the second group is cleared.
void AssetBundleLoader::ClearWebGLPreload(const std::string& groupKey) {
  m_listTempToDel.clear();
  for (auto& [path, item] : m_dictCurrPreloadResource) {
    item.RmvFromGroup(groupKey);
    // A negative count marks an item held by its groups alone. One with uses left stays, even
    // without a group, until CheckClearLoadedPreload has counted them down.
    if (!item.IsInAnyGroup() && item.m_useCount < 0) m_listTempToDel.push_back(path);
  }
  // Erasing needs a second pass, since removing the current entry inside the loop above would
  // invalidate its iterator.
  for (const std::string& path : m_listTempToDel) {
    auto found = m_dictCurrPreloadResource.find(path);
    if (std::optional<std::string> key = GetPreloadAssetBundleName(found->second)) {
      Pool()->DecRef(*key, AbReferSource::kPreload);
    }
    m_dictCurrPreloadResource.erase(found);
  }
  m_listTempToDel.clear();
}

// The pointer leads into the dictionary and is good until that entry is erased; adding other
// entries doesn't move it.
const AssetPreloadResWebGLItem* AssetBundleLoader::FindPreloadingItem(const AssetPreloadResWebGLItem& configItem) {
  std::map<std::string, AssetPreloadResWebGLItem>* dict = GetCurrPreloadDict(configItem.m_fromType);
  if (dict == nullptr) return nullptr;
  auto found = dict->find(configItem.m_path);
  return found == dict->end() ? nullptr : &found->second;
}

std::map<std::string, AssetPreloadResWebGLItem>* AssetBundleLoader::GetCurrPreloadDict(
    AssetBundleLoadFromType fromType) {
  switch (fromType) {
    case AssetBundleLoadFromType::FromResource:
      return &m_dictCurrPreloadResource;
    case AssetBundleLoadFromType::FromScene:
      return &m_dictCurrPreloadScene;
  }
  // Reached only by a value outside the enum, which is why the callers test for null.
  return nullptr;
}

bool AssetBundleLoader::IsWebGLPreloaded(AssetBundleLoadFromType fromType, const std::string& fromSource) {
  std::map<std::string, AssetPreloadResWebGLItem>* dict = GetCurrPreloadDict(fromType);
  // True only once the preload has recorded the item, not while its bundles are still loading.
  return dict != nullptr && dict->contains(fromSource);
}

std::string AssetBundleLoader::GetAllPreloadDebugInfo(AssetBundleLoadFromType fromType) {
  std::string text;
  std::map<std::string, AssetPreloadResWebGLItem>* dict = GetCurrPreloadDict(fromType);
  if (dict == nullptr) return text;
  for (const auto& [path, item] : *dict) {
    text += lumo::Format("{0},use count:{1},GroupCount:{2}", path, item.m_useCount, int(item.m_ownGroupKey.size()));
    text += "\n";
    for (const std::string& group : item.m_ownGroupKey) text += "\t-" + group + "\n";
  }
  return text;
}

}  // namespace ZavGame

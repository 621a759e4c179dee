#pragma once

// Loads bundles with every bundle they depend on, in the order of our own index, and binds each into the pool.
// Synchronous loads walk the dependencies depth first; asynchronous ones request every missing bundle at once
// and check the requests each frame within a time budget. A bundle that several loads need is requested once.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "Engine/tasks/Task.h"
#include "Support/Callback.h"
#include "ZavGameLib/base/BBehaviourSingleton.h"
#include "ZavGameLib/base/BTimerTick.h"
#include "ZavGameLib/bundle/AssetBundle.h"
#include "ZavGameLib/bundle/AssetBundleDepend.h"
#include "ZavGameLib/bundle/AssetBundlePool.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"
#include "ZavGameLib/resources/ResourceAsset.h"

namespace ZavGame {

class VfsSystem;

using AssetBundleProgress = lumo::Callback<void(float)>;
using AssetBundleLoaded = lumo::Callback<void(const std::string&, std::shared_ptr<AssetBundle>)>;

enum class AsyncLoadNodeState {
  StateInit = 0,
  StateAsyncLoad = 1,
  StateWaitConfirmRetry = 2,
  StateCancelRetry = 3,
  StateConfirmRetry = 4,
  StateDestroy = 5
};

enum class AssetBundleFailOperStatus {
  StatuInit = 0,
  StatuWaitConfirm = 1,
  StatusConfrimRetry = 2,
  StatusConfirmCancel = 3
};

// The open question about the bundles of one web preload that could not be downloaded; the player answers it
// with retry or give up.
class AssetBunderLoaderFailOper {
 public:
  AssetBunderLoaderFailOper();
  AssetBundleFailOperStatus Status() const { return m_stauts; }
  void SetStatus(AssetBundleFailOperStatus status);
  // Real time of the last change of status.
  float StatusTime() const { return m_statusTime; }
  // Only while a question is open.
  void ConfirmRetry(bool retry);

 private:
  float m_statusTime = 0;
  AssetBundleFailOperStatus m_stauts = AssetBundleFailOperStatus::StatuInit;
};
using AssetBundleFailOperPtr = std::shared_ptr<AssetBunderLoaderFailOper>;
// Asks the player about a bundle (by key) whose downloads failed.
using OnAssetBundleLoadFailed = std::function<void(const AssetBundleFailOperPtr&, const std::string&)>;
using PreloadProgress = std::function<void(int done, int total)>;

// One bundle of an asynchronous load; a follower waits for the master that already loads the same bundle.
class AsyncLoadNode {
 public:
  explicit AsyncLoadNode(std::string abPath) : m_abPath(std::move(abPath)) {}
  explicit AsyncLoadNode(std::shared_ptr<AsyncLoadNode> master) : m_masterNode(master), m_abPath(master->m_abPath) {}

  const std::shared_ptr<AssetBundleCreateRequest>& CreateRequest() const { return m_createRequest; }
  void SetCreateRequest(std::shared_ptr<AssetBundleCreateRequest> request) { m_createRequest = std::move(request); }
  void Dispose();
  bool IsDestory() const { return m_state == AsyncLoadNodeState::StateDestroy; }

  std::shared_ptr<AsyncLoadNode> m_masterNode;
  std::string m_abPath;
  double m_startTime = 0;
  std::string m_debugFrom;
  std::shared_ptr<AssetBundleCreateRequest> m_createRequest;
  AsyncLoadNodeState m_state = AsyncLoadNodeState::StateInit;
  std::string m_wwwUrl;
  int32_t m_retryCount = 0;
};
using AsyncLoadNodePtr = std::shared_ptr<AsyncLoadNode>;

// Turns a bundle key into a load from the address the bundle file system gives; enciphered files are read whole
// and deciphered, on both paths.
class AssetBundleWWWLoader {
 public:
  void Init();
  // The bundle opened from its file, or none; the failure is logged with the bundle and why, and given in `why`.
  std::shared_ptr<AssetBundle> StartSyncLoad(const std::string& abPath, std::string* why = nullptr);
  std::shared_ptr<AssetBundleCreateRequest> StartAsyncLoad(const std::string& abPath, std::string& wwwUrl);
  std::shared_ptr<AssetBundle> LoadEncAssetBudnle(const std::string& fileName, std::string& why);

 private:
  VfsSystem* m_vfsSystem = nullptr;
};

class AssetBundleLoader : public BBehaviourSingleton<AssetBundleLoader> {
 public:
  static constexpr float kDefaultBudget = 1.0f / 60;

  // The pool the loader binds into; the pool's own single instance unless one is given.
  void SetPool(AssetBundlePool* pool) {
    m_pool = pool ? lumo::Ref<AssetBundlePool>(pool) : lumo::Ref<AssetBundlePool>();
  }
  AssetBundlePool* Pool();

  engine::Task Init(bool traceMd5);
  bool IsInited() const { return m_bInited; }

  bool SyncLoadAllDependAsset(const std::string& assetMd5Path, AssetBundleLoadFromType fromType,
                              const std::string& fromSource, bool persist);
  bool DoLoadAllDependsAsset(AssetBundleLoadStackItem* stackItem, const std::string& assetMd5Path,
                             std::set<std::string>& mapMerge, bool persist, const std::string& debugFrom);
  std::shared_ptr<AssetBundle> CreateAssetBundle(const std::string& assetMd5Path);
  std::shared_ptr<AssetBundle> FastCreateAssetBundle(const std::string& assetMd5Path);

  engine::TaskHandle StartLoadAssetBundleAsync(const std::string& abPath, AssetBundleProgress progress,
                                               AssetBundleLoaded loadedAction, const std::string& debugFrom,
                                               bool loadAsFast);
  engine::Task LoadAssetBundleAsync(std::string abPath, AssetBundleProgress progress, AssetBundleLoaded loadedAction,
                                    float intervalDur, std::string debugFrom, bool loadAsFast);
  void CheckLoadingQueue(AssetBundleLoadStackItem* stackItem, std::vector<AsyncLoadNodePtr>& loadingQueue,
                         float maxInterval, std::set<std::string>& newAddAbSet, bool loadAsFast,
                         int maxCheckLoadingCount, const AssetBundleFailOperPtr& failOper = nullptr,
                         const OnAssetBundleLoadFailed& onLoadFailed = nullptr);
  int CheckLoadNode(AssetBundleLoadStackItem* stackItem, AsyncLoadNode& loadNode, std::set<std::string>& newAddAbSet,
                    const AssetBundleFailOperPtr& failOper = nullptr,
                    const OnAssetBundleLoadFailed& onLoadFailed = nullptr);
  static void SetAllLoadFailedNodeStatus(std::vector<AsyncLoadNodePtr>& listNode, AsyncLoadNodeState state);
  static void NotifyConfirmRetry(const std::string& path, const AssetBundleFailOperPtr& failOper,
                                 const OnAssetBundleLoadFailed& onLoadFailed);
  AsyncLoadNodePtr AllocLoadingNode(const std::string& abPath, const std::string& debugFrom);
  void FreeLoadingNode(const AsyncLoadNodePtr& node);

  std::vector<std::string> GetAbAllDependList(const std::string& assetMd5Path);
  bool IsAllDependAbLoaded(const std::string& assetMd5Path);
  std::shared_ptr<AssetBundle> GetAssetBundle(const std::string& assetMd5Path);
  bool IsCompressTypeAb(const std::string& abMd5Path);
  bool IsCanFastCreateAb(const std::string& abMd5Path) { return !IsCompressTypeAb(abMd5Path); }

  // Resources: the bundle that holds a resource path, loaded with its dependencies, and the asset taken out of it
  // by the part of the path after its last "/".
  AssetPtr LoadResource(const std::string& requestAsset, std::type_index type, bool logNotFound);
  template <class T>
  std::shared_ptr<T> LoadResource(const std::string& requestAsset, bool logNotFound) {
    return std::dynamic_pointer_cast<T>(LoadResource(requestAsset, typeid(T), logNotFound));
  }
  // The assets of a directory bundle, one per name of its list (null where absent); none when it did not load.
  std::optional<std::vector<AssetPtr>> LoadAllResource(const std::string& requestAsset, std::type_index type);
  engine::TaskHandle StartLoadResourceAsync(const std::string& resPath, std::type_index type,
                                            AssetBundleProgress progress, std::function<void(AssetPtr)> loadedAction,
                                            const BAsyncOper* oper);
  engine::Task LoadResoruceAsync(std::string resPath, std::type_index type, AssetBundleProgress progress,
                                 std::function<void(AssetPtr)> loadedAction, BAsyncOperWatch oper);
  void AddResourceLoadingList(const std::string& resPath);
  void RemoveResourceLoadingList(const std::string& resPath);
  int GetAsyncLoadingResourceCount() const { return int(m_listResourceLoadingQueue.size()); }
  bool IsHaveLoadingTask() const { return !m_listResourceLoadingQueue.empty(); }
  static std::string GetResourceFileName(const std::string& resPath);
  // Reads an asset of a held bundle as its kind; null when absent or unreadable.
  AssetPtr ReadAsset(const std::string& abKey, const std::string& name, std::type_index type);

  std::shared_ptr<ShaderAsset> FindShader(const std::string& shaderName);
  void WarmupAllShaders();
  bool LoadMd5Map();
  // The path a key was made from, for logs; the key itself when the name map does not know it.
  static std::string MapMd5Name(const std::string& md5);

  // Web edition: bundles fetched ahead of the synchronous loads that need them.
  engine::Task PreloadWebGLResList(std::vector<AssetPreloadResWebGLItem> listItem, int maxPreloadCountOnce,
                                   PreloadProgress progress, OnAssetBundleLoadFailed onLoadFailed);
  engine::Task PreloadStartupWebGLResList(PreloadProgress process, int maxPreloadCountOnce);
  std::vector<AssetPreloadResWebGLItem> CollectAllAssetBundle(AssetBundleLoadStackItem* stackItem,
                                                              const std::vector<AssetPreloadResWebGLItem>& listItem,
                                                              std::vector<AsyncLoadNodePtr>& loadingQueue);
  static std::optional<std::string> GetPreloadAssetBundleName(const AssetPreloadResWebGLItem& configItem);
  void AddLoadedPreloadResource(const AssetPreloadResWebGLItem& configItem);
  void CheckClearLoadedPreload(AssetBundleLoadFromType fromType, const std::string& fromSource);
  void ClearWebGLPreload(const std::string& groupKey);
  const AssetPreloadResWebGLItem* FindPreloadingItem(const AssetPreloadResWebGLItem& configItem);
  std::map<std::string, AssetPreloadResWebGLItem>* GetCurrPreloadDict(AssetBundleLoadFromType fromType);
  bool IsWebGLPreloaded(AssetBundleLoadFromType fromType, const std::string& fromSource);
  bool IsCurrInPreload(const std::string& resPath) { return m_dictCurrPreloadResource.contains(resPath); }
  int GetPreloadResourceCount() const { return int(m_dictCurrPreloadResource.size() + m_dictCurrPreloadScene.size()); }
  std::string GetAllPreloadDebugInfo(AssetBundleLoadFromType fromType);

  bool IsResourceAbExist(const std::string& resPath);
  bool IsAssetBundleExist(const std::string& assetMd5Path);
  bool IsSceneAbExist(const std::string& sceneName);
  // Whether a bundle opens, without holding it: none when it does or the pool holds it, else why not (logged).
  std::optional<std::string> CheckAssetBundleOpens(const std::string& assetMd5Path);

 protected:
  void OnDestroy() override;

 private:
  int RetryWebLoad(AsyncLoadNode& node, const AssetBundleFailOperPtr& failOper,
                   const OnAssetBundleLoadFailed& onLoadFailed);
  void ApplyFailAnswer(AssetBunderLoaderFailOper& failOper, std::vector<AsyncLoadNodePtr>& queue);
  engine::Task LoadPreloadTemplates(std::vector<AssetPreloadResWebGLItem> kept);
  // The pool and its bundles belong to the thread that made the loader; a load asked for from another thread is
  // refused (logged) rather than run beside that thread's own loads.
  bool IsForeignThread(const std::string& what) const;

  std::thread::id m_ownerThread = std::this_thread::get_id();
  bool m_bInited = false;
  AssetBundleWWWLoader m_wwwLoader;
  std::map<std::string, AsyncLoadNodePtr> m_masterLoadingNode;
  lumo::Ref<AssetBundlePool> m_pool;

  std::map<std::string, std::shared_ptr<ShaderAsset>> m_abShaderMap;
  bool m_allShaderMapWarmup = false;
  static inline std::map<std::string, std::string> m_md5Map;
  std::vector<std::string> m_listResourceLoadingQueue;
  std::multiset<std::string> m_resourceLoadingMap;

  std::map<std::string, AssetPreloadResWebGLItem> m_dictCurrPreloadResource;
  std::map<std::string, AssetPreloadResWebGLItem> m_dictCurrPreloadScene;
  std::vector<std::string> m_listTempToDel;
};

}  // namespace ZavGame

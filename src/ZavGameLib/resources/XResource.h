#pragma once

// The resource API of the base library: assets by resource path from the resource cache, the bundles (when the
// game uses them) or the resources folder, engine objects made from object templates through the object pool,
// and their release back to it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/scene/Transform.h"
#include "Engine/tasks/Task.h"
#include "ZavGameLib/base/BBehaviourSingleton.h"
#include "ZavGameLib/base/BTimerTick.h"
#include "ZavGameLib/resources/ResourceAsset.h"
#include "ZavGameLib/resources/XResCacheMgr.h"

namespace ZavGame {

using OnAssetLoaded = std::function<void(AssetPtr)>;
using OnObjectLoaded = std::function<void(engine::Node*)>;

// Where the resources folder lies when the game does not use bundles: a file is the resource path followed by
// one of its kind's extensions.
class ResourceFolder {
 public:
  static void SetRoot(std::string root) { s_root = std::move(root); }
  static const std::string& Root() { return s_root; }
  // Null when no file of the kind is there, or when it does not read.
  static AssetPtr Load(const std::string& resPath, std::type_index type);

 private:
  static inline std::string s_root;
};

// One placement of a new object relative to its parent.
struct GoPlacement {
  bool haveLocalPos = false;
  engine::Vec3 localPos{0, 0, 0};
  engine::Quat localRot{1, 0, 0, 0};
  bool initEnable = true;
};

class XResource {
 public:
  static inline float PoolWaitReuseTime = 0.2f;
  static inline bool PoolCacheFreeEnable = false;

  static bool EnableGoPoolRecycle() { return s_enableGoPoolRecycle; }
  static void SetEnableGoPoolRecycle(bool enable) { s_enableGoPoolRecycle = enable; }
  static void SetLogWhenPoolFull(bool enable);

  static AssetPtr LoadAsset(const std::string& path, std::type_index type, LoadFromType* loadFromType,
                            bool logNotFound);
  template <class T>
  static std::shared_ptr<T> LoadAsset(const std::string& path, LoadFromType* loadFromType = nullptr,
                                      bool logNotFound = false) {
    return std::dynamic_pointer_cast<T>(LoadAsset(path, typeid(T), loadFromType, logNotFound));
  }
  static std::optional<std::vector<uint8_t>> LoadBin(const std::string& path, bool logNotFound);
  // Null when the cache answered at once (the callback has then run).
  static std::optional<engine::TaskHandle> LoadAsync(const std::string& resPath, std::type_index type,
                                                     OnAssetLoaded loadedAction, const BAsyncOper* oper);

  static engine::Node* AllocOrNewInstanceGo(const std::string& resPath, engine::Transform* parentTran, bool initEnable);
  static engine::Node* AllocOrNewInstanceGo(const std::string& resPath, engine::Transform* parentTran,
                                            const GoPlacement& placement);
  // The short form places the object at local zero with no rotation.
  static void AllocOrNewInstanceGoAsync(const std::string& resPath, OnObjectLoaded loadedAction,
                                        engine::Transform* parentTran, const BAsyncOper* oper, bool initEnable);
  static void AllocOrNewInstanceGoAsync(const std::string& resPath, OnObjectLoaded loadedAction,
                                        engine::Transform* parentTran, const GoPlacement& placement,
                                        const BAsyncOper* oper);
  static void AddRecycleGoProperty(const std::string& resPath, engine::Node& go, const engine::Vec3& initScale);
  static void FreeGameObject(engine::Node& go, bool forceNoPool);
  static void FreeGameObject(engine::Node& go, float delayTime, bool forceNoPool);

  static std::shared_ptr<ShaderAsset> FindShader(const std::string& shaderName);
  static void UnloadResource(const std::string& resPath);
  static void UnloadBinAssetBundle(const std::string& resPath);
  static void UnloadUnusedAb(bool unloadNeverExpireAb);
  static void PauseAllCache();
  static void ResumeAllCache();
  static void FreeAllCacheAndGo();
  static void ClearAllDelayDestroy();
  static void StartAssetBundleAutoExpire();
  static void StopAutoResourceExpire();
  static void SetMaxResourceAsyncLoadNum(int n);
  static int GetGoPoolObjectCount();
  static int GetDelayDestroyCount();
  static int GetFreedDelayCount();
  static int GetCacheResourceCount();
  static void RegPersistResPath(const std::vector<std::string>& list);
  static void RegCacheResPath(const std::string& resPath, int32_t cacheTime, int32_t maxPoolCnt, int32_t poolGoFreeTime,
                              int32_t minPoolCnt);
  static void MarkResourceAbHotUnload(const std::string&) {}

 private:
  static engine::Node& Instantiate(ObjectTemplate& tpl, const std::string& resPath, engine::Transform* parentTran,
                                   const GoPlacement& placement);
  static inline bool s_enableGoPoolRecycle = false;
};

// Runs loads from the resources folder when the game does not use bundles.
class ResourceInst : public BBehaviourSingleton<ResourceInst> {
 public:
  engine::TaskHandle StartLoadResourceAsync(const std::string& resPath, std::type_index type,
                                            OnAssetLoaded loadedAction, const BAsyncOper* oper);
  engine::Task CortLoadResource(std::string resPath, std::type_index type, OnAssetLoaded loadedAction,
                                BAsyncOperWatch oper);
  void AddResourceLoadingList(const std::string& resPath);
  void RemoveResourceLoadingList(const std::string& resPath);
  int LoadingCount() const { return int(m_listResourceLoadingQueue.size()); }

 private:
  std::vector<std::string> m_listResourceLoadingQueue;
  std::multiset<std::string> m_resourceLoadingMap;
};

}  // namespace ZavGame

#pragma once

// Every loaded bundle with its reference count and who holds it. Bundles that nobody holds are freed at once on
// request, or by the per-frame expiry pass once unused for a while; freeing keeps the assets already taken out.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Support/OrderedMap.h"
#include "ZavGameLib/base/BBehaviourSingleton.h"
#include "ZavGameLib/bundle/AssetBundle.h"

namespace ZavGame {

namespace AbReferSource {
inline constexpr const char* kStack = "__from_stack";
inline constexpr const char* kNeverExpire = "__from_never_expire";
inline constexpr const char* kLoadResource = "__from_load_resource";
inline constexpr const char* kPreload = "__from_preload";
// A sprite handed out of the bundle's atlas, one reference for each while it lives.
inline constexpr const char* kSprite = "__from_sprite";
}  // namespace AbReferSource

class AssetBundleInfo {
 public:
  AssetBundleInfo(std::string key, std::shared_ptr<AssetBundle> bundle, std::string debugFrom)
      : m_assetMd5Path(std::move(key)), m_assetBundle(std::move(bundle)), m_debugFrom(std::move(debugFrom)) {}

  void AddRef(const std::string& fromSource);
  void DecRef(const std::string& fromSource);
  int32_t RefCnt() const { return m_refCnt; }
  void Refresh();
  bool CheckExpire(float expireTime) const;

  std::string m_assetMd5Path;
  std::shared_ptr<AssetBundle> m_assetBundle;
  bool m_persist = false;
  std::vector<AssetBundleInfo*> m_listAddRefer;
  double m_refreshTime = 0;
  bool m_persitAndLoadAllDep = false;
  std::string m_debugFrom;
  std::vector<std::string> m_referedBy;
  int32_t m_refCnt = 0;
};

// Holds the bundles of one load until it ends.
class AssetBundleLoadStackItem {
 public:
  bool PushAssetBundle(const std::string& key);
  void Reset();
  const std::vector<std::string>& Keys() const { return m_listAbPath; }

 private:
  std::vector<std::string> m_listAbPath;
  std::set<std::string> m_listMerge;
};

struct AssetBundlePoolStat {
  int32_t assetBundleCount = 0;
  int32_t noClearnAssetBundleCout = 0;
  int32_t shareAssetBundleCount = 0;
  int32_t abLoadingStackCount = 0;
  int32_t abUnusedCount = 0;
  int32_t templateCacheCount = 0;
  int32_t loadingResourceCount = 0;
};

struct AssetBundlePoolConfig {
  static inline float AutoCheckFreeAssetBundleInterval = 0.5f;
  static inline float AutoFreeAssetBundleExpireTime = 20;
  static inline int AutoFreeMaxFreeAssetOnce = 4;
  static inline double AutoFreeMaxDurOnce = 0.001;
};

class AssetBundlePool : public BBehaviourSingleton<AssetBundlePool> {
 public:
  AssetBundlePool() = default;
  // Bundles are not copied with their node: a clone starts empty.
  AssetBundlePool(const AssetBundlePool& other) : BBehaviourSingleton(other) {}
  ~AssetBundlePool() override;

  // The bundle with its last use stamped; none for an unknown key (a held key may hold an unloaded bundle).
  AssetBundleInfo* TryGetAssetBundle(const std::string& assetMd5Path);
  int GetAllAssetBundleCount() const { return int(m_allAssetBundle.size()); }

  AssetBundleLoadStackItem* PushAbStack();
  void PopAbStatck(AssetBundleLoadStackItem* stackItem);
  void BindAbToStack(AssetBundleLoadStackItem* stackItem, const std::string& abPath);
  void BindAssetsToPool(AssetBundleLoadStackItem* stackItem, const std::string& assetMd5Path,
                        std::shared_ptr<AssetBundle> ab, bool persist, const std::string& debugFrom);

  bool AddRef(const std::string& abPath, const std::string& fromSource);
  void DecRef(const std::string& abPath, const std::string& fromSource);
  void RefToAllDependAb(AssetBundleInfo& abInfo);
  void DecAllDependRef(AssetBundleInfo& abInfo);

  bool IsNeedPersistAb(const std::string& abMd5HashPath) const;
  void RegPersistAssetBundlePath(const std::vector<std::string>& persistMd5HashList);
  bool IsAssetBundleDependLoad(const std::string& assetMd5Path) const;
  void MarkAssetBundleDependLoad(const std::string& assetMd5Path);
  bool IsUnusedAb(const AssetBundleInfo& abInfo) const { return !abInfo.m_persist && abInfo.RefCnt() < 1; }
  bool IsInUnusedSet(const std::string& key) const { return m_unusedRefAbSet.Contains(key); }

  void FreeAssetBundle(AssetBundleInfo& abInfo);
  void UnloadAllUnused(bool needClearNeverExpireAb);
  void ForceUnloadAll();
  void ForceUnloadBinAssetBundle(const std::string& abPath);
  void UnloadBinAssetBundle(const std::string& abPath);
  void RealUnloadBinAssetBundle(const std::string& abPath);
  void BatFreeWaitUnloadAb();

  void StartAutoExpire();
  void StopAutoExpire() { m_startAutoExpireTime = 0; }
  const AssetBundlePoolStat& GetStat();
  std::vector<std::string> GetAllPersistAssetBundle() const;
  std::vector<std::string> GetAllNoExpireCacheAssetBundle() const { return m_neverExpireAssetBundleList; }
  std::string GetAllAssetBundleDebugInfo() const;

 protected:
  // The expiry task's step, once a frame.
  void Update() override;

 private:
  void ExpirePass();
  bool ExpireEntry(const std::string& key);
  void DropNeverExpireRefs();
  void Forget(const std::string& key);

  std::map<std::string, std::unique_ptr<AssetBundleInfo>> m_allAssetBundle;
  std::set<std::string> m_persitAssetBundle;
  std::vector<std::string> m_neverExpireAssetBundleList;
  AssetBundlePoolStat m_stat;
  std::vector<std::string> m_mapNeedPersistPath;
  std::vector<std::unique_ptr<AssetBundleLoadStackItem>> m_listAllocStack;
  lumo::OrderedMap<std::string, bool> m_unusedRefAbSet;
  std::vector<AssetBundleInfo*> m_unloadTempList;
  double m_startAutoExpireTime = 0;
  std::vector<std::string> m_waitUnloadAbList;
  int64_t m_unloadWaitLastFrame = 0;
  double m_nextExpireCheck = 0;
};

}  // namespace ZavGame

#pragma once

// Loaded assets by resource path, so that a later load of the same path is answered at once, and the
// configuration of which paths are kept, for how long and with how many pooled instances. The normal cache
// expires entries after their idle time; the persistent cache keeps them for the rest of the process.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZavGameLib/base/BBehaviourSingleton.h"
#include "ZavGameLib/base/BTimerTick.h"
#include "ZavGameLib/resources/ResourceAsset.h"

namespace ZavGame {

enum class LoadFromType { FROM_INVALD = 0, FROM_ASSETBUNDLE = 1, FROM_RESOURCE = 2 };

struct ResourceCacheConfig {
  ResourceCacheConfig(std::string resPath, int32_t cacheTime, int32_t maxPoolCnt, int32_t poolGoFreeTime,
                      int32_t minPoolCnt)
      : m_resPath(std::move(resPath)),
        m_cacheTime(cacheTime),
        m_maxPoolCnt(maxPoolCnt),
        m_poolGoFreeTime(poolGoFreeTime),
        m_minPoolCnt(minPoolCnt) {}
  std::string m_resPath;
  int32_t m_cacheTime = 0;
  int32_t m_maxPoolCnt = 0;
  int32_t m_poolGoFreeTime = 0;
  int32_t m_minPoolCnt = 0;
};

struct ResCacheData {
  AssetPtr obj;
  float cacheRefreshTime = 0;
  bool autoExpire = false;
  LoadFromType loadFromType = LoadFromType::FROM_INVALD;
  int32_t cacheExpireTime = 0;
};

// What the configuration says of a path.
struct CacheRule {
  int32_t cacheTime = 0;
  int32_t maxPoolCnt = 0;
  int32_t poolGoFreeTime = 0;
  int32_t minPoolCnt = 0;
};

class XResCacheMgr {
 public:
  static XResCacheMgr& Instance();

  int CacheCount() const { return int(m_cachePool.size()); }
  int PersistCount() const { return int(m_persistCachePool.size()); }
  int GetCacheCount() const { return CacheCount() + PersistCount(); }
  bool PauseCache() const { return m_pauseCache; }
  void SetPauseCache(bool pause) { m_pauseCache = pause; }

  void RegCacheResPath(const std::string& resPath, int32_t cacheTime, int32_t maxPoolCnt, int32_t poolGoFreeTime,
                       int32_t minPoolCnt);
  void RegPersistResPath(const std::vector<std::string>& list);
  // The first record whose prefix begins the path, else the persistent rule, else none.
  std::optional<CacheRule> IsNeedCache(const std::string& resPath) const;
  // The pool settings of a path's rule: capacity, idle time before its pool is emptied, minimum; false (all 0)
  // when no rule covers it.
  bool GetCacheCfg(const std::string& resPath, int32_t& maxPoolCnt, int32_t& cacheFreeTime, int32_t& minPoolCnt) const;
  bool IsNeedPersist(const std::string& resPath) const;
  bool IsResourceCached(const std::string& resPath) const;

  // A hit restarts the entry's idle time.
  AssetPtr GetCacheData(const std::string& resPath, LoadFromType* loadFromType = nullptr);
  bool AddCache(const std::string& resPath, AssetPtr obj, LoadFromType loadFromType, int32_t cacheTime,
                bool forcePersist);
  void RemoveCache(const std::string& resPath);
  void RemoveAllCache();

  void Init();
  void OnUpdate();
  void CheckExpireCache();
  // Forgets every entry and registration; for tests and a full restart.
  void Reset();

 private:
  XResCacheMgr() = default;
  static float Now();

  std::map<std::string, ResCacheData> m_cachePool;
  std::map<std::string, ResCacheData> m_persistCachePool;
  std::vector<ResourceCacheConfig> m_needCacheResList;
  std::vector<std::string> m_needPersistResList;
  std::unique_ptr<BTimerTick> m_tickCheckExpire;
  std::vector<std::string> m_listToDel;
  bool m_pauseCache = false;
};

// Runs the cache's expiry ticker each frame.
class XResCacheBehaveCaller : public BBehaviourSingleton<XResCacheBehaveCaller> {
 protected:
  void Start() override { XResCacheMgr::Instance().Init(); }
  void Update() override { XResCacheMgr::Instance().OnUpdate(); }
};

}  // namespace ZavGame

/*
 * Keeps loaded assets in two maps keyed by resource path and answers which registered rule covers
 * a path. Registration fills two lists that IsNeedCache and IsNeedPersist read; the loader then
 * passes the rule's time to AddCache, which picks the map. Lookups search both maps and restart
 * the entry's idle clock. A ticker made by Init and driven by OnUpdate calls CheckExpireCache,
 * which drops idle entries from the normal map and has the object pool free the instances of the
 * same path.
 */
#include "ZavGameLib/resources/XResCacheMgr.h"

#include "Engine/core/Time.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"
#include "ZavGameLib/resources/XGoPoolMgr.h"

namespace ZavGame {

XResCacheMgr& XResCacheMgr::Instance() {
  static XResCacheMgr instance;
  // The expiry ticker runs on a behaviour while the engine plays.
  if (UBehhaviourRoot::IsPlaying() && engine::World::Exists()) XResCacheBehaveCaller::Instance();
  return instance;
}

float XResCacheMgr::Now() { return static_cast<float>(engine::Time::TimeSinceStart()); }

void XResCacheMgr::RegCacheResPath(const std::string& resPath, int32_t cacheTime, int32_t maxPoolCnt,
                                   int32_t poolGoFreeTime, int32_t minPoolCnt) {
  m_needCacheResList.emplace_back(resPath, cacheTime, maxPoolCnt, poolGoFreeTime, minPoolCnt);
}

void XResCacheMgr::RegPersistResPath(const std::vector<std::string>& list) {
  m_needPersistResList.insert(m_needPersistResList.end(), list.begin(), list.end());
}

std::optional<CacheRule> XResCacheMgr::IsNeedCache(const std::string& resPath) const {
  // Registration order decides: with "ui/" registered before "ui/icons/", the path "ui/icons/a"
  // gets the "ui/" record, so a narrower prefix has to be registered first.
  for (const ResourceCacheConfig& config : m_needCacheResList) {
    // A record without a prefix covers nothing, rather than everything.
    if (!config.m_resPath.empty() && resPath.starts_with(config.m_resPath)) {
      return CacheRule{config.m_cacheTime, config.m_maxPoolCnt, config.m_poolGoFreeTime, config.m_minPoolCnt};
    }
  }
  // The zero cacheTime here becomes autoExpire = false in AddCache.
  if (IsNeedPersist(resPath)) return CacheRule{0, GameCoreConfig::PersistCachePoolCount, 0, 0};
  return std::nullopt;
}

bool XResCacheMgr::GetCacheCfg(const std::string& resPath, int32_t& maxPoolCnt, int32_t& cacheFreeTime,
                               int32_t& minPoolCnt) const {
  std::optional<CacheRule> rule = IsNeedCache(resPath);
  const CacheRule values = rule.value_or(CacheRule{});
  maxPoolCnt = values.maxPoolCnt;
  cacheFreeTime = values.poolGoFreeTime;
  minPoolCnt = values.minPoolCnt;
  return rule.has_value();
}

bool XResCacheMgr::IsNeedPersist(const std::string& resPath) const {
  for (const std::string& fragment : m_needPersistResList) {
    // A fragment may match anywhere in the path, unlike the cache records, which match at its
    // start.
    if (resPath.find(fragment) != std::string::npos) return true;
  }
  return false;
}

bool XResCacheMgr::IsResourceCached(const std::string& resPath) const {
  return m_cachePool.contains(resPath) || m_persistCachePool.contains(resPath);
}

AssetPtr XResCacheMgr::GetCacheData(const std::string& resPath, LoadFromType* loadFromType) {
  if (loadFromType) *loadFromType = LoadFromType::FROM_INVALD;
  auto found = m_cachePool.find(resPath);
  if (found == m_cachePool.end()) {
    found = m_persistCachePool.find(resPath);
    if (found == m_persistCachePool.end()) return nullptr;
  }
  found->second.cacheRefreshTime = Now();
  if (loadFromType) *loadFromType = found->second.loadFromType;
  return found->second.obj;
}

bool XResCacheMgr::AddCache(const std::string& resPath, AssetPtr obj, LoadFromType loadFromType, int32_t cacheTime,
                            bool forcePersist) {
  BLogger::Assert(loadFromType != LoadFromType::FROM_INVALD, "cache entry without an origin: {0}", resPath);
  if (!obj) {
    BLogger::Info("add cache failed, resPath: {0}", resPath);
    return false;
  }
  // Persistence is decided apart from the rule: a path that matches both a cache prefix and a
  // persistent fragment goes to the persistent map, where its cacheTime has no effect because
  // expiry scans the normal map.
  bool persist = forcePersist || IsNeedPersist(resPath);
  if (m_persistCachePool.contains(resPath)) return true;
  if (auto found = m_cachePool.find(resPath); found != m_cachePool.end()) {
    if (persist) {
      // Copied before the erase, since erasing destroys the entry that found refers to. The asset
      // already held stays; the obj passed in is not stored.
      m_persistCachePool.emplace(resPath, found->second);
      m_cachePool.erase(found);
    }
    return true;
  }
  // A pause stops new entries but still reports success, so false means just a null asset.
  if (m_pauseCache) return true;
  ResCacheData data{std::move(obj), Now(), cacheTime > 0, loadFromType, cacheTime};
  (persist ? m_persistCachePool : m_cachePool).emplace(resPath, std::move(data));
  return true;
}

void XResCacheMgr::RemoveCache(const std::string& resPath) { m_cachePool.erase(resPath); }

void XResCacheMgr::RemoveAllCache() { m_cachePool.clear(); }

void XResCacheMgr::Init() {
  m_tickCheckExpire = std::make_unique<BTimerTick>(1.0f, [this] { CheckExpireCache(); });
  m_tickCheckExpire->Init(1.0f, true, true, [this] { CheckExpireCache(); });
}

void XResCacheMgr::OnUpdate() {
  if (m_tickCheckExpire) m_tickCheckExpire->OnUpdate();
}

void XResCacheMgr::CheckExpireCache() {
  float now = Now();
  // HasInstance is asked first so that an expiry check does not bring a pool into being.
  XGoPoolMgr* pool = XGoPoolMgr::HasInstance() ? XGoPoolMgr::Instance() : nullptr;
  m_listToDel.clear();
  for (auto& [path, data] : m_cachePool) {
    // The comparison is strict: an entry refreshed at 100 with a time of 30 stays at 130 and goes
    // at the first check after it.
    if (!data.autoExpire || !(data.cacheRefreshTime + float(data.cacheExpireTime) < now)) continue;
    bool isTemplate = dynamic_cast<ObjectTemplate*>(data.obj.get()) != nullptr;
    if (isTemplate && pool && !pool->IsNeedAutoFree(path)) {
      data.cacheRefreshTime = now;  // an instance is still in use
      continue;
    }
    // Paths are collected as copies because erasing inside the range loop would invalidate its
    // iterator, and the pool still needs the path after the entry is gone.
    m_listToDel.push_back(path);
  }
  for (const std::string& path : m_listToDel) {
    m_cachePool.erase(path);
    if (pool) pool->FreeGoByResPath(path);
  }
  m_listToDel.clear();
}

// The ticker is left in place, so an initialised manager goes on checking whatever is registered
// and cached afterwards.
void XResCacheMgr::Reset() {
  m_cachePool.clear();
  m_persistCachePool.clear();
  m_needCacheResList.clear();
  m_needPersistResList.clear();
  m_pauseCache = false;
}

}  // namespace ZavGame

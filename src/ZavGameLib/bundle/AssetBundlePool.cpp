/*
 * Keeps loaded bundles in a map by key and frees those that nothing refers to any more. A load
 * opens a stack item with PushAbStack, binds its new bundles to it and closes it with PopAbStatck,
 * which swaps the temporary stack references for references between the bundles. A bundle that
 * loses its last reference enters m_unusedRefAbSet, where ExpirePass and UnloadAllUnused look for
 * candidates. FreeAssetBundle takes an entry out of the map and releases its dependencies, which
 * can become unused in turn. Persistent bundles never count as unused, so only forced calls remove
 * them.
 */
#include "ZavGameLib/bundle/AssetBundlePool.h"

#include <algorithm>

#include "Engine/core/Time.h"
#include "ZavGameLib/bundle/AssetBundleDepend.h"
#include "ZavGameLib/bundle/AssetBundleLoader.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"
#include "ZavGameLib/resources/XResCacheMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace ZavGame {

namespace {

const std::string kShaderBundle = "direv_shader";

std::string MapMd5Name(const std::string& key) { return AssetBundleLoader::MapMd5Name(key); }

double GameTime() { return engine::Time::TimeSinceStart(); }

}  // namespace

void AssetBundleInfo::AddRef(const std::string& fromSource) {
  // Sources with a leading underscore may be listed several times, so two "__from_sprite"
  // references count as 2. Any other source is the key of a depending bundle and counts once at
  // most.
  bool multi = !fromSource.empty() && fromSource[0] == '_';
  if (!multi && std::find(m_referedBy.begin(), m_referedBy.end(), fromSource) != m_referedBy.end()) {
    BLogger::EditorFatal("repeat assetbundle depend refer count, ab:{0},refer by {1}", m_assetMd5Path, fromSource);
    return;
  }
  m_referedBy.push_back(fromSource);
  ++m_refCnt;
  BLogger::Assert(m_refCnt == int32_t(m_referedBy.size()));
}

// Removes a single entry of the source, so repeated sources must be released as often as they were
// added. An unknown source changes nothing, which keeps the count equal to the list size and never
// below zero.
void AssetBundleInfo::DecRef(const std::string& fromSource) {
  auto it = std::find(m_referedBy.begin(), m_referedBy.end(), fromSource);
  if (it == m_referedBy.end()) {
    BLogger::EditorFatal("DecRef failed, AbPath: {0}, refer by {1} not exist", m_assetMd5Path, fromSource);
    return;
  }
  m_referedBy.erase(it);
  --m_refCnt;
}

void AssetBundleInfo::Refresh() { m_refreshTime = GameTime(); }

// The comparison is strict: a bundle refreshed at 100 with an expire time of 20 is still kept at
// 120 and expires just after it.
bool AssetBundleInfo::CheckExpire(float expireTime) const { return m_refreshTime + expireTime < GameTime(); }

// True only for the first push of a key. The set answers the duplicate check while the vector
// keeps the load order.
bool AssetBundleLoadStackItem::PushAssetBundle(const std::string& key) {
  if (!m_listMerge.insert(key).second) return false;
  m_listAbPath.push_back(key);
  return true;
}

void AssetBundleLoadStackItem::Reset() {
  m_listAbPath.clear();
  m_listMerge.clear();
}

AssetBundlePool::~AssetBundlePool() {
  for (auto& [key, info] : m_allAssetBundle) {
    if (info->m_assetBundle) info->m_assetBundle->Unload();
  }
}

AssetBundleInfo* AssetBundlePool::TryGetAssetBundle(const std::string& assetMd5Path) {
  auto it = m_allAssetBundle.find(assetMd5Path);
  if (it == m_allAssetBundle.end()) return nullptr;
  it->second->Refresh();
  return it->second.get();
}

AssetBundleLoadStackItem* AssetBundlePool::PushAbStack() {
  m_listAllocStack.push_back(std::make_unique<AssetBundleLoadStackItem>());
  return m_listAllocStack.back().get();
}

// Ends a load; an item that is not in the list is ignored, so a second call with the same pointer
// does nothing.
void AssetBundlePool::PopAbStatck(AssetBundleLoadStackItem* stackItem) {
  auto it = std::find_if(m_listAllocStack.begin(), m_listAllocStack.end(),
                         [&](const auto& item) { return item.get() == stackItem; });
  if (it == m_listAllocStack.end()) return;
  std::unique_ptr<AssetBundleLoadStackItem> item = std::move(*it);
  m_listAllocStack.erase(it);
  for (const std::string& key : item->Keys()) {
    auto found = m_allAssetBundle.find(key);
    if (found == m_allAssetBundle.end()) {
      BLogger::Warning("PopAbStatck faield, get asetbundle failed: {0}", MapMd5Name(key));
      continue;
    }
    // Dependencies are referenced before the bundle's own stack reference goes. If a dependency
    // comes earlier in the keys, it drops to 0 and enters the unused set for a moment, but this
    // AddRef takes it out again, and nothing is freed inside the loop.
    RefToAllDependAb(*found->second);
    DecRef(key, AbReferSource::kStack);
  }
  item->Reset();
}

void AssetBundlePool::BindAbToStack(AssetBundleLoadStackItem* stackItem, const std::string& abPath) {
  // The reference is taken only on the first push to this item, which matches the single DecRef
  // for each key in PopAbStatck.
  if (stackItem->PushAssetBundle(abPath)) BLogger::Assert(AddRef(abPath, AbReferSource::kStack));
}

void AssetBundlePool::BindAssetsToPool(AssetBundleLoadStackItem* stackItem, const std::string& assetMd5Path,
                                       std::shared_ptr<AssetBundle> ab, bool persist, const std::string& debugFrom) {
  if (!ab) {
    BLogger::Warning("BindAssetsToPool failed. AssetBundle is null, abPath: {0}", assetMd5Path);
    return;
  }
  AssetBundleInfo* info;
  if (auto it = m_allAssetBundle.find(assetMd5Path); it != m_allAssetBundle.end()) {
    info = it->second.get();
    BLogger::Assert(info->m_assetBundle == ab, "a second bundle bound as {0}", assetMd5Path);
  } else {
    auto made = std::make_unique<AssetBundleInfo>(assetMd5Path, std::move(ab), debugFrom);
    info = made.get();
    // The entry must be in the map before BindAbToStack, because AddRef finds the bundle by key.
    // Only a new entry is bound to the stack here.
    m_allAssetBundle.emplace(assetMd5Path, std::move(made));
    BindAbToStack(stackItem, assetMd5Path);
    if (AssetBundleDepend::Instance().IsNeverExpireAb(assetMd5Path)) {
      info->AddRef(AbReferSource::kNeverExpire);
      m_neverExpireAssetBundleList.push_back(assetMd5Path);
    }
  }
  info->Refresh();
  // Persistence is only ever switched on; a later call with persist false leaves it set.
  if ((persist || IsNeedPersistAb(assetMd5Path)) && !info->m_persist) {
    info->m_persist = true;
    m_persitAssetBundle.insert(assetMd5Path);
  }
}

bool AssetBundlePool::AddRef(const std::string& abPath, const std::string& fromSource) {
  auto it = m_allAssetBundle.find(abPath);
  if (it == m_allAssetBundle.end()) {
    BLogger::Warning("Add refer failed, find abpath error: {0}", MapMd5Name(abPath));
    return false;
  }
  it->second->AddRef(fromSource);
  // Any new reference ends the bundle's candidacy for freeing, so the unused set has to be updated
  // together with the count.
  m_unusedRefAbSet.Erase(abPath);
  return true;
}

// An unknown key is ignored, since a forced unload can remove the entry while holders still have
// references to give back. The refresh time is not touched, so a bundle released long after its
// last use can expire at the next pass.
void AssetBundlePool::DecRef(const std::string& abPath, const std::string& fromSource) {
  auto it = m_allAssetBundle.find(abPath);
  if (it == m_allAssetBundle.end()) return;
  it->second->DecRef(fromSource);
  if (IsUnusedAb(*it->second)) m_unusedRefAbSet.Set(abPath, true);
}

// Takes one reference on each direct dependency that is in the pool, with this bundle's key as the
// source. m_listAddRefer records what was taken, so repeated calls add nothing twice and
// DecAllDependRef releases exactly these.
void AssetBundlePool::RefToAllDependAb(AssetBundleInfo& abInfo) {
  const std::vector<std::string>* deps = AssetBundleDepend::Instance().GetAssetDeps(abInfo.m_assetMd5Path);
  if (deps == nullptr) return;
  for (const std::string& dep : *deps) {
    if (dep == abInfo.m_assetMd5Path) continue;
    auto it = m_allAssetBundle.find(dep);
    if (it == m_allAssetBundle.end()) continue;
    AssetBundleInfo* depInfo = it->second.get();
    auto& held = abInfo.m_listAddRefer;
    if (std::find(held.begin(), held.end(), depInfo) != held.end()) continue;
    held.push_back(depInfo);
    AddRef(dep, abInfo.m_assetMd5Path);
  }
}

void AssetBundlePool::DecAllDependRef(AssetBundleInfo& abInfo) {
  std::vector<AssetBundleInfo*> held = std::move(abInfo.m_listAddRefer);
  abInfo.m_listAddRefer.clear();
  for (AssetBundleInfo* dep : held) DecRef(dep->m_assetMd5Path, abInfo.m_assetMd5Path);
}

bool AssetBundlePool::IsNeedPersistAb(const std::string& abMd5HashPath) const {
  if (abMd5HashPath == kShaderBundle) return true;
  // Registered entries work as prefixes: a key that merely starts with one of them is persistent
  // too.
  return std::any_of(m_mapNeedPersistPath.begin(), m_mapNeedPersistPath.end(),
                     [&](const std::string& prefix) { return abMd5HashPath.starts_with(prefix); });
}

// Registers the keys that GetAssetAllDeps lists. Bundles already in the pool do not change until
// BindAssetsToPool is called for them again.
void AssetBundlePool::RegPersistAssetBundlePath(const std::vector<std::string>& persistMd5HashList) {
  for (const std::string& key : persistMd5HashList) {
    for (const std::string& dep : AssetBundleDepend::Instance().GetAssetAllDeps(key)) {
      if (std::find(m_mapNeedPersistPath.begin(), m_mapNeedPersistPath.end(), dep) == m_mapNeedPersistPath.end()) {
        m_mapNeedPersistPath.push_back(dep);
      }
    }
  }
}

bool AssetBundlePool::IsAssetBundleDependLoad(const std::string& assetMd5Path) const {
  auto it = m_allAssetBundle.find(assetMd5Path);
  return it != m_allAssetBundle.end() && it->second->m_persitAndLoadAllDep;
}

void AssetBundlePool::MarkAssetBundleDependLoad(const std::string& assetMd5Path) {
  auto it = m_allAssetBundle.find(assetMd5Path);
  // The mark is kept only for keys that must persist, and it disappears with the entry when the
  // bundle is freed.
  if (it != m_allAssetBundle.end() && IsNeedPersistAb(assetMd5Path)) it->second->m_persitAndLoadAllDep = true;
}

void AssetBundlePool::Forget(const std::string& key) {
  m_persitAssetBundle.erase(key);
  m_unusedRefAbSet.Erase(key);
  m_allAssetBundle.erase(key);
}

// Frees without looking at references or persistence; callers that care must check first. Unless
// the bundle pointer is already null, abInfo is destroyed on return and must not be used
// afterwards.
void AssetBundlePool::FreeAssetBundle(AssetBundleInfo& abInfo) {
  if (!abInfo.m_assetBundle) return;
  DecAllDependRef(abInfo);
  abInfo.m_assetBundle->Unload();  // assets already taken out stay with their holders
  abInfo.m_assetBundle.reset();
  // Other bundles may hold a raw pointer to this entry as their dependency. It has to be removed
  // before the entry dies, or their DecAllDependRef would read freed memory.
  for (auto& [key, other] : m_allAssetBundle) {
    auto& held = other->m_listAddRefer;
    held.erase(std::remove(held.begin(), held.end(), &abInfo), held.end());
  }
  // The key is copied because Forget destroys the entry that owns the string.
  std::string key = abInfo.m_assetMd5Path;
  Forget(key);
}

void AssetBundlePool::DropNeverExpireRefs() {
  std::vector<std::string> keys = std::move(m_neverExpireAssetBundleList);
  m_neverExpireAssetBundleList.clear();
  for (const std::string& key : keys) DecRef(key, AbReferSource::kNeverExpire);
}

void AssetBundlePool::UnloadAllUnused(bool needClearNeverExpireAb) {
  double start = engine::Time::RealtimeSinceStartup();
  if (needClearNeverExpireAb) DropNeverExpireRefs();
  int freed = 0;
  // Freeing a bundle can make its dependencies unused, so rounds go on until the set stays empty.
  // With A needing B and B needing C, A goes in the first round, B in the second and C in the
  // third, and freed ends at 3.
  while (!m_unusedRefAbSet.Empty()) {
    std::vector<std::string> keys;
    for (const auto& [key, unused] : m_unusedRefAbSet) keys.push_back(key);
    // Cleared before the frees, so that what is in the set afterwards is only what this round has
    // released.
    m_unusedRefAbSet.Clear();
    for (const std::string& key : keys) {
      auto it = m_allAssetBundle.find(key);
      if (it == m_allAssetBundle.end()) continue;
      if (!IsUnusedAb(*it->second)) {
        BLogger::Warning("ab is used, maybe bug: {0}", MapMd5Name(key));
        continue;
      }
      FreeAssetBundle(*it->second);
      ++freed;
    }
  }
  BLogger::Info("------------unloadunused pool used time: {0}, abCount[{1}]--------------",
                engine::Time::RealtimeSinceStartup() - start, freed);
}

void AssetBundlePool::ForceUnloadAll() {
  DropNeverExpireRefs();
  // Keys are copied first because each free erases from the map being walked. Reference counts and
  // persistence are ignored; only the shader bundle is spared.
  std::vector<std::string> keys;
  for (const auto& [key, info] : m_allAssetBundle) {
    if (key != kShaderBundle) keys.push_back(key);
  }
  for (const std::string& key : keys) ForceUnloadBinAssetBundle(key);
}

void AssetBundlePool::ForceUnloadBinAssetBundle(const std::string& abPath) {
  auto it = m_allAssetBundle.find(abPath);
  if (it != m_allAssetBundle.end()) FreeAssetBundle(*it->second);
}

void AssetBundlePool::UnloadBinAssetBundle(const std::string& abPath) {
  if (m_allAssetBundle.count(abPath) == 0) return;
  m_waitUnloadAbList.push_back(abPath);
  // A newer request moves this frame on for the whole queue, which is freed by the first Update in
  // a later frame.
  m_unloadWaitLastFrame = engine::Time::FrameCount();
}

void AssetBundlePool::RealUnloadBinAssetBundle(const std::string& abPath) {
  auto it = m_allAssetBundle.find(abPath);
  // Use is judged now rather than at the request. A bundle in use again is skipped and does not
  // return to the queue.
  if (it != m_allAssetBundle.end() && IsUnusedAb(*it->second)) FreeAssetBundle(*it->second);
}

void AssetBundlePool::BatFreeWaitUnloadAb() {
  std::vector<std::string> keys = std::move(m_waitUnloadAbList);
  m_waitUnloadAbList.clear();
  // Goes from the newest request to the oldest. With B queued before A and A depending on B, A is
  // freed first, which releases B in time for its own check.
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) RealUnloadBinAssetBundle(*it);
}

void AssetBundlePool::StartAutoExpire() { m_startAutoExpireTime = GameTime(); }

void AssetBundlePool::Update() {
  if (m_unloadWaitLastFrame > 0 && m_unloadWaitLastFrame < engine::Time::FrameCount() && !m_waitUnloadAbList.empty()) {
    BatFreeWaitUnloadAb();
  }
  // A start time of 1 or less means stopped, which is how the 0 from StopAutoExpire works. After a
  // start, game time must advance by 10 before the first pass.
  if (m_startAutoExpireTime <= 1.0 || GameTime() - m_startAutoExpireTime < 10) return;
  // Bundles of an open load are left alone. These returns do not move m_nextExpireCheck, so a pass
  // that is due runs as soon as loading has ended.
  if (!m_listAllocStack.empty() || GameTime() < m_nextExpireCheck) return;
  if (AssetBundleLoader::HasInstance() && AssetBundleLoader::Instance()->IsHaveLoadingTask()) return;
  ExpirePass();
  m_nextExpireCheck = GameTime() + AssetBundlePoolConfig::AutoCheckFreeAssetBundleInterval;
}

void AssetBundlePool::ExpirePass() {
  m_unloadTempList.clear();
  for (const auto& [key, unused] : m_unusedRefAbSet) {
    auto it = m_allAssetBundle.find(key);
    if (it == m_allAssetBundle.end()) continue;
    if (it->second->RefCnt() > 0) {
      BLogger::Warning("Assetbundle has refer num , but in unused list: {0}", MapMd5Name(key));
      continue;
    }
    if (it->second->CheckExpire(AssetBundlePoolConfig::AutoFreeAssetBundleExpireTime)) {
      m_unloadTempList.push_back(it->second.get());
    }
  }
  // Only keys are carried into the second loop, since freeing destroys entries and alters the
  // unused set that the first loop walks.
  std::vector<std::string> keys;
  for (AssetBundleInfo* info : m_unloadTempList) keys.push_back(info->m_assetMd5Path);
  m_unloadTempList.clear();
  double start = engine::Time::RealtimeSinceStartup();
  for (size_t at = 0; at < keys.size(); ++at) {
    bool overTime = engine::Time::RealtimeSinceStartup() - start >= AssetBundlePoolConfig::AutoFreeMaxDurOnce;
    // With the limit at 4, positions 0 to 4 are handled, so up to five bundles go in one pass. The
    // rest stay in the unused set for a later pass.
    if (overTime || int(at) > AssetBundlePoolConfig::AutoFreeMaxFreeAssetOnce) return;
    if (!ExpireEntry(keys[at])) return;
  }
}

// False when the pass must end here.
bool AssetBundlePool::ExpireEntry(const std::string& key) {
  auto it = m_allAssetBundle.find(key);
  if (it == m_allAssetBundle.end() || !it->second->m_assetBundle) {
    BLogger::Info("CortLoadAllForUnload faield, abInfo[{0}]", MapMd5Name(key));
    return false;
  }
  if (!IsUnusedAb(*it->second)) {
    BLogger::Info("CortCheckExpire faield, abInfo[{0}] is used again, cancel this unload", MapMd5Name(key));
    return false;
  }
  if (!m_listAllocStack.empty()) {
    BLogger::Info("loading task is processing, cancel this expire check");
    return false;
  }
  // A bundle refreshed since it was collected is kept, and the pass still goes on to the next key.
  if (it->second->CheckExpire(AssetBundlePoolConfig::AutoFreeAssetBundleExpireTime)) FreeAssetBundle(*it->second);
  return true;
}

// The returned reference points at a member that the next call overwrites.
const AssetBundlePoolStat& AssetBundlePool::GetStat() {
  m_stat.assetBundleCount = int32_t(m_allAssetBundle.size());
  m_stat.noClearnAssetBundleCout = int32_t(m_persitAssetBundle.size());
  m_stat.abLoadingStackCount = int32_t(m_listAllocStack.size());
  m_stat.abUnusedCount = int32_t(m_unusedRefAbSet.Size());
  m_stat.loadingResourceCount =
      AssetBundleLoader::HasInstance() ? AssetBundleLoader::Instance()->GetAsyncLoadingResourceCount() : 0;
  m_stat.templateCacheCount = XResCacheMgr::Instance().GetCacheCount();
  return m_stat;
}

std::vector<std::string> AssetBundlePool::GetAllPersistAssetBundle() const {
  return {m_persitAssetBundle.begin(), m_persitAssetBundle.end()};
}

std::string AssetBundlePool::GetAllAssetBundleDebugInfo() const {
  std::string persistBlock, normalBlock;
  int persistCount = 0, normalCount = 0;
  for (const auto& [key, info] : m_allAssetBundle) {
    std::string lines =
        lumo::Format("{0},ref count:{1},persist:{2},unused set:{3}, from:{4}\n", key, info->RefCnt(),
                     info->m_persist ? "True" : "False", IsInUnusedSet(key) ? "True" : "False", info->m_debugFrom);
    // One line for each reference, so a source that holds several appears several times.
    for (const std::string& source : info->m_referedBy) lines += "\t-" + source + "\n";
    (info->m_persist ? persistBlock : normalBlock) += lines;
    ++(info->m_persist ? persistCount : normalCount);
  }
  return persistBlock + "--------------------------persistCount:" + std::to_string(persistCount) + "\n" + normalBlock +
         "--------------------------normalCount:" + std::to_string(normalCount);
}

}  // namespace ZavGame

/*
 * Keeps released nodes inactive under one persistent root, grouped by resource path, and hands
 * them out again. DelayDestroy passes a node straight to AddCacheGo or puts it in a list sorted by
 * due time, which Update drains; AllocCacheGo takes a rested node back out. Records keyed by
 * instance id cover nodes in use as well as idle ones, and AddGoProperty and RemoveGoProperty keep
 * m_goRefCnt in step with them. Resting and expiry are measured with m_frameTime, which LateUpdate
 * sets once a frame, while delays use the current clock.
 */
#include "ZavGameLib/resources/XGoPoolMgr.h"

#include <algorithm>

#include "Engine/core/Time.h"
#include "ZavGameLib/resources/XResCacheMgr.h"
#include "ZavGameLib/resources/XResource.h"

namespace ZavGame {

namespace {

// Removes entry `at` by moving the last entry into its place.
void RemoveAt(std::vector<lumo::Ref<engine::Node>>& list, size_t at) {
  // Order is not kept: removing index 1 of A, B, C, D leaves A, D, C. A loop must therefore look
  // at the same index again.
  list[at] = std::move(list.back());
  list.pop_back();
}

}  // namespace

bool GoPoolNode::AddCacheGo(engine::Node& go) {
  // The size is compared as a signed number, so a maximum of 0 or less keeps nothing.
  if (int32_t(m_listGo.size()) >= m_maxCacheCnt) return false;
  m_listGo.emplace_back(&go);
  return true;
}

float XGoPoolMgr::Now() { return static_cast<float>(engine::Time::TimeSinceStart()); }

void XGoPoolMgr::Start() {
  // Until the root exists, AddCacheGo destroys what it is given.
  if (!UBehhaviourRoot::IsPlaying() || m_poolRootTrans) return;
  engine::World& world = GetNode().GetWorld();
  engine::Node& root = world.CreateNode("_XG_GO_POOL_ROOT");
  world.MarkPersistent(root);
  m_poolRootTrans = lumo::Ref<engine::Node>(&root);
}

void XGoPoolMgr::OnDestroy() { m_poolRootTrans = {}; }

bool XGoPoolMgr::AddCacheGo(const std::string& resPath, engine::Node& go) {
  // Takes the layer and scale the node has now, so a later reuse restores these and not the values
  // it was created with.
  GoProperty property{resPath, go.Layer(), m_frameID, m_frameTime, go.GetTransform().LocalScale()};
  return AddCacheGo(resPath, go, std::move(property));
}

bool XGoPoolMgr::IsPooledOrWaiting(const engine::Node& go) const {
  for (const auto& entry : m_delayDestroyList) {
    if (entry->m_goHashId == go.InstanceId() && entry->m_go) return true;
  }
  // Pooled nodes are parented to the root, so any other parent settles the answer without a scan
  // of the pools.
  if (!m_poolRootTrans || go.GetTransform().Parent() != GetRootTrans()) return false;
  for (const auto& [path, node] : m_cacheGo) {
    for (const auto& pooled : node.m_listGo) {
      if (pooled.Get() == &go) return true;
    }
  }
  return false;
}

bool XGoPoolMgr::AddCacheGo(const std::string& resPath, engine::Node& go, GoProperty property) {
  if (!m_poolRootTrans) {
    DoDestroy(go);
    return false;
  }
  // Releasing an object twice would put it in the pool twice and hand it out to two owners.
  if (IsPooledOrWaiting(go)) {
    BLogger::Info("object already released to the pool, ignored: {0}", resPath);
    return false;
  }
  go.SetActive(false);
  GoPoolNode& node = GetOrNewResourceNode(resPath);
  if (!node.AddCacheGo(go)) {
    // The log comes before DoDestroy because resPath may belong to the very record that DoDestroy
    // erases, as when the caller passes on what IsNeedRecycle returned.
    if (LogWhenPoolFull) BLogger::Info("cache is full, ResPath[{0}] Max cache count:{1}", resPath, node.m_maxCacheCnt);
    DoDestroy(go);
    return false;
  }
  go.GetTransform().SetParent(GetRootTrans(), false);
  // The record may date from the node's creation; the rest period has to count from this release.
  property.frameID = m_frameID;
  property.frameTime = m_frameTime;
  AddGoProperty(go.InstanceId(), property);
  ++m_totalPoolObjectCount;
  // Only a release renews this time, so a pool's expiry runs from the last node put in, not the
  // last one taken out.
  if (node.m_cacheFreeTime != 0) node.m_poolGoRefreshTime = m_frameTime;
  return true;
}

engine::Node* XGoPoolMgr::AllocCacheGo(const std::string& resPath, engine::Transform* parentTrans, bool haveLocalPos,
                                       const engine::Vec3& localPos, const engine::Quat& localRot, bool initEnable) {
  auto found = m_cacheGo.find(resPath);
  if (found == m_cacheGo.end()) return nullptr;
  XResCacheMgr::Instance().GetCacheData(resPath);
  std::vector<lumo::Ref<engine::Node>>& list = found->second.m_listGo;
  for (size_t at = 0; at < list.size();) {
    engine::Node* go = list[at].Get();
    if (go == nullptr) {
      --m_totalPoolObjectCount;
      RemoveAt(list, at);
      continue;
    }
    auto property = m_goProperty.find(go->InstanceId());
    if (property == m_goProperty.end()) {
      --m_totalPoolObjectCount;
      BLogger::Warning("AllocCacheGo Find property failed, bug [{0}]", go->Name());
      RemoveAt(list, at);
      continue;
    }
    float t = property->second.frameTime;
    // With a wait of 1, a node released at 10 is passed over at frame times 10 to 11 and taken at
    // 11.5. A frame time before the release stamp does not hold it back.
    if (t <= m_frameTime && m_frameTime <= t + XResource::PoolWaitReuseTime) {
      ++at;  // a freshly pooled object rests first
      continue;
    }
    engine::Transform& tf = go->GetTransform();
    tf.SetParent(nullptr, true);
    // Set while the node has no parent, so the scale is not relative to parentTrans; the
    // reparenting below then keeps the world pose.
    tf.SetLocalScale(property->second.initScale);
    int32_t layer = property->second.layer;
    // The layer is copied first because this erases the record that `property` points to. Without
    // a record, the node is not recycled at its next release. When the pool is not paused the
    // record stays and counts the node as in use.
    if (m_pauseGoPool) RemoveGoProperty(go->InstanceId());
    tf.SetParent(parentTrans, true);
    go->SetLayer(layer);
    if (haveLocalPos) {
      tf.SetLocalPosition(localPos);
      tf.SetLocalRotation(localRot);
    }
    go->SetActive(initEnable);
    RemoveAt(list, at);
    --m_totalPoolObjectCount;
    return go;
  }
  return nullptr;
}

void XGoPoolMgr::DelayDestroy(engine::Node& go, const GoProperty& property, float delayTime) {
  if (delayTime <= kImmediatePoolDelay) {
    AddCacheGo(property.resPath, go, property);
    return;
  }
  if (IsPooledOrWaiting(go)) {
    BLogger::Info("object already released to the pool, ignored: {0}", property.resPath);
    return;
  }
  std::unique_ptr<DelayDestroyGo> entry = AllocDelayNode();
  entry->m_property = property;
  entry->m_go = lumo::Ref<engine::Node>(&go);
  entry->m_goHashId = go.InstanceId();
  entry->m_destroyTime = Now() + delayTime;
  float due = entry->m_destroyTime;
  // Update relies on this order. A new entry goes before those with an equal time: 5 added to 3,
  // 5, 8 lands at index 1.
  auto at = std::find_if(m_delayDestroyList.begin(), m_delayDestroyList.end(),
                         [due](const auto& waiting) { return waiting->m_destroyTime >= due; });
  m_delayDestroyList.insert(at, std::move(entry));
}

std::unique_ptr<DelayDestroyGo> XGoPoolMgr::AllocDelayNode() {
  if (m_freeDelayNode.empty()) return std::make_unique<DelayDestroyGo>();
  std::unique_ptr<DelayDestroyGo> node = std::move(m_freeDelayNode.back());
  m_freeDelayNode.pop_back();
  return node;
}

void XGoPoolMgr::FreeDelayNode(std::unique_ptr<DelayDestroyGo> node) {
  node->m_go = {};
  m_freeDelayNode.push_back(std::move(node));
}

void XGoPoolMgr::DoDestroy(engine::Node& go) {
  RemoveGoProperty(go.InstanceId());
  go.GetWorld().Destroy(go);
}

// The reference stays valid while other paths are added, as std::map does not move its entries,
// but not once this path's entry is erased.
GoPoolNode& XGoPoolMgr::GetOrNewResourceNode(const std::string& resPath) {
  auto found = m_cacheGo.find(resPath);
  if (found != m_cacheGo.end()) return found->second;
  GoPoolNode node;
  XResCacheMgr::Instance().GetCacheCfg(resPath, node.m_maxCacheCnt, node.m_cacheFreeTime, node.m_minCacheCnt);
  return m_cacheGo.emplace(resPath, std::move(node)).first->second;
}

void XGoPoolMgr::AddGoProperty(int64_t hashCode, const GoProperty& property) {
  // Counted only for a new record: a node recorded at creation and pooled later still counts once.
  if (!m_goProperty.contains(hashCode)) ++GetOrNewResourceNode(property.resPath).m_goRefCnt;
  m_goProperty[hashCode] = property;
}

void XGoPoolMgr::AddNewRecycleProperty(engine::Node& go, const std::string& resPath, const engine::Vec3& initScale) {
  if (m_pauseGoPool) return;
  AddGoProperty(go.InstanceId(), GoProperty{resPath, go.Layer(), m_frameID, m_frameTime, initScale});
}

void XGoPoolMgr::RemoveGoProperty(int64_t hashCode) {
  auto found = m_goProperty.find(hashCode);
  if (found == m_goProperty.end()) return;
  --GetOrNewResourceNode(found->second.resPath).m_goRefCnt;
  m_goProperty.erase(found);
}

const GoProperty* XGoPoolMgr::IsNeedRecycle(engine::Node& go, bool forceNoPool) {
  auto found = m_goProperty.find(go.InstanceId());
  if (found == m_goProperty.end()) return nullptr;
  if (!m_pauseGoPool && !forceNoPool && XResCacheMgr::Instance().IsResourceCached(found->second.resPath)) {
    // Points into the record map, so it must not be used after the node's record is removed.
    return &found->second;
  }
  RemoveGoProperty(go.InstanceId());
  return nullptr;
}

bool XGoPoolMgr::IsNeedAutoFree(const std::string& resPath) const {
  auto found = m_cacheGo.find(resPath);
  // True when every recorded node is idle: 3 records with 2 pooled nodes give false. A path
  // without a pool also gives true.
  return found == m_cacheGo.end() || int32_t(found->second.m_listGo.size()) >= found->second.m_goRefCnt;
}

bool XGoPoolMgr::IsExistInCache(const std::string& resPath) const {
  auto found = m_cacheGo.find(resPath);
  return found != m_cacheGo.end() && found->second.m_goRefCnt > 0;
}

void XGoPoolMgr::EmptyNode(GoPoolNode& node, bool keepWorldPose) {
  for (const auto& pooled : node.m_listGo) {
    if (engine::Node* go = pooled.Get()) {
      go->GetTransform().SetParent(nullptr, keepWorldPose);
      DoDestroy(*go);
    }
  }
  // Takes off the whole list, including references whose node is already gone, because those are
  // still in the total.
  m_totalPoolObjectCount -= int32_t(node.m_listGo.size());
  node.m_listGo.clear();
}

void XGoPoolMgr::FreeGoByResPath(const std::string& resPath) {
  auto found = m_cacheGo.find(resPath);
  if (found == m_cacheGo.end()) return;
  BLogger::Assert(int32_t(found->second.m_listGo.size()) >= found->second.m_goRefCnt,
                  "pool of {0} freed while an instance is in use", resPath);
  // Must come before the erase: destroying a node drops its record, and that would create the pool
  // entry anew if it were already gone.
  EmptyNode(found->second, true);
  m_cacheGo.erase(found);
}

void XGoPoolMgr::FreeAllCacheGo() {
  for (auto& [path, node] : m_cacheGo) EmptyNode(node, false);
  m_cacheGo.clear();
  // Nodes still in use lose their records too, so IsNeedRecycle then answers null for them.
  m_goProperty.clear();
  m_totalPoolObjectCount = 0;
}

void XGoPoolMgr::HandleDue(DelayDestroyGo& entry) {
  engine::Node* go = entry.m_go.Get();
  if (go == nullptr) {
    BLogger::Warning("delay destroy gameobject is freed: {0}", entry.m_property.resPath);
    // The node can no longer give its id, so the one saved by DelayDestroy finds the record.
    RemoveGoProperty(entry.m_goHashId);
    return;
  }
  entry.m_go = {};  // no longer waiting, so the pool takes it
  AddCacheGo(entry.m_property.resPath, *go, entry.m_property);
}

void XGoPoolMgr::ClearAllDelayDestroy() {
  // Every entry is handled now, whatever its due time. Moving the list out first keeps the loop
  // apart from entries added meanwhile.
  std::vector<std::unique_ptr<DelayDestroyGo>> waiting = std::move(m_delayDestroyList);
  m_delayDestroyList.clear();
  for (auto& entry : waiting) HandleDue(*entry);
  m_freeDelayNode.clear();
}

void XGoPoolMgr::CheckPoolCacheFree() {
  if (!XResource::PoolCacheFreeEnable) return;
  m_listToDel.clear();
  for (auto& [path, node] : m_cacheGo) {
    // A free time of 0 means the pool does not expire. With 30 and a last release at 100, it is
    // emptied at the first frame time above 130.
    if (node.m_cacheFreeTime == 0 || !(node.m_poolGoRefreshTime + float(node.m_cacheFreeTime) < m_frameTime)) continue;
    EmptyNode(node, false);
    // Erasing here would invalidate the iterator of the running loop, so the paths are collected
    // and erased afterwards.
    m_listToDel.push_back(path);
  }
  for (const std::string& path : m_listToDel) m_cacheGo.erase(path);
  m_listToDel.clear();
}

void XGoPoolMgr::Update() {
  float now = Now();
  // Counts the due entries at the front; the sorted list lets the scan stop at the first later
  // one.
  size_t due = 0;
  while (due < m_delayDestroyList.size() && m_delayDestroyList[due]->m_destroyTime <= now) ++due;
  if (due > 0) {
    std::vector<std::unique_ptr<DelayDestroyGo>> ready(std::make_move_iterator(m_delayDestroyList.begin()),
                                                       std::make_move_iterator(m_delayDestroyList.begin() + due));
    // The moved-from slots hold null pointers and must go before HandleDue, whose call to
    // IsPooledOrWaiting reads through every entry in the list.
    m_delayDestroyList.erase(m_delayDestroyList.begin(), m_delayDestroyList.begin() + due);
    for (auto& entry : ready) {
      HandleDue(*entry);
      FreeDelayNode(std::move(entry));
    }
  }
  CheckPoolCacheFree();
}

void XGoPoolMgr::LateUpdate() {
  ++m_frameID;
  // Releases made before the next LateUpdate are all stamped with this time.
  m_frameTime = Now();
}

}  // namespace ZavGame

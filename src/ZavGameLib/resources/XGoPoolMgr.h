#pragma once

// Freed engine objects kept per object template, so that the next instantiation of the template reuses one, and
// delayed frees. An object is recorded for recycling only when the cache configuration gives its template a pool,
// and a freed object is pooled only while its template is held in the resource cache; everything else is
// destroyed.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/scene/Transform.h"
#include "Support/Ref.h"
#include "ZavGameLib/base/BBehaviourSingleton.h"

namespace ZavGame {

struct GoProperty {
  std::string resPath;
  int32_t layer = 0;
  uint32_t frameID = 0;
  float frameTime = 0;
  engine::Vec3 initScale{1, 1, 1};
};

class GoPoolNode {
 public:
  // False, leaving the list alone, when the pool is full.
  bool AddCacheGo(engine::Node& go);

  std::vector<lumo::Ref<engine::Node>> m_listGo;
  int32_t m_maxCacheCnt = 10;
  int32_t m_goRefCnt = 0;
  int32_t m_minCacheCnt = 0;
  int32_t m_cacheFreeTime = 0;
  float m_poolGoRefreshTime = 0;
};

struct DelayDestroyGo {
  GoProperty m_property;
  lumo::Ref<engine::Node> m_go;
  int64_t m_goHashId = 0;
  float m_destroyTime = 0;
};

class XGoPoolMgr : public BBehaviourSingleton<XGoPoolMgr> {
 public:
  static constexpr float kImmediatePoolDelay = 0.001f;

  XGoPoolMgr() = default;
  // Pools are not copied with their node: a clone starts empty.
  XGoPoolMgr(const XGoPoolMgr& other) : BBehaviourSingleton(other) {}

  int TotalPoolObjectCount() const { return m_totalPoolObjectCount; }
  int DelayDestroyCount() const { return int(m_delayDestroyList.size()); }
  int FreedDestroyCount() const { return int(m_freeDelayNode.size()); }
  bool PauseGoPool() const { return m_pauseGoPool; }
  void SetPauseGoPool(bool pause) { m_pauseGoPool = pause; }
  bool LogWhenPoolFull = true;

  engine::Transform* GetRootTrans() const { return m_poolRootTrans ? &m_poolRootTrans->GetTransform() : nullptr; }
  bool AddCacheGo(const std::string& resPath, engine::Node& go);
  // Answers whether the object was kept. An object that is already pooled or waiting is left where it is.
  bool AddCacheGo(const std::string& resPath, engine::Node& go, GoProperty property);
  engine::Node* AllocCacheGo(const std::string& resPath, engine::Transform* parentTrans, bool haveLocalPos,
                             const engine::Vec3& localPos, const engine::Quat& localRot, bool initEnable);
  void DelayDestroy(engine::Node& go, const GoProperty& property, float delayTime);
  void DoDestroy(engine::Node& go);

  GoPoolNode& GetOrNewResourceNode(const std::string& resPath);
  void AddGoProperty(int64_t hashCode, const GoProperty& property);
  void AddNewRecycleProperty(engine::Node& go, const std::string& resPath, const engine::Vec3& initScale);
  void RemoveGoProperty(int64_t hashCode);
  // The object's record when it may go to the pool; otherwise its record is dropped.
  const GoProperty* IsNeedRecycle(engine::Node& go, bool forceNoPool);
  bool IsNeedAutoFree(const std::string& resPath) const;
  bool IsExistInCache(const std::string& resPath) const;
  // Whether the object sits in a pool or waits for a delayed free.
  bool IsPooledOrWaiting(const engine::Node& go) const;

  void FreeGoByResPath(const std::string& resPath);
  void FreeAllCacheGo();
  void ClearAllDelayDestroy();
  void CheckPoolCacheFree();

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<DelayDestroyGo> AllocDelayNode();
  void FreeDelayNode(std::unique_ptr<DelayDestroyGo> node);
  void HandleDue(DelayDestroyGo& entry);
  void EmptyNode(GoPoolNode& node, bool keepWorldPose);
  static float Now();

  std::map<std::string, GoPoolNode> m_cacheGo;
  std::map<int64_t, GoProperty> m_goProperty;
  std::vector<std::unique_ptr<DelayDestroyGo>> m_delayDestroyList;
  std::vector<std::unique_ptr<DelayDestroyGo>> m_freeDelayNode;
  std::vector<std::string> m_listToDel;
  lumo::Ref<engine::Node> m_poolRootTrans;  // idle objects wait under it; the world owns it
  uint32_t m_frameID = 1;
  float m_frameTime = 0;
  bool m_pauseGoPool = false;
  int32_t m_totalPoolObjectCount = 0;
};

}  // namespace ZavGame

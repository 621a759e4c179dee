#pragma once

// Binds view objects to a kernel entity's transform: the first placement snaps the views onto the entity, and
// every later move lets them glide toward it at the speed that would take one smoothing period. Gliding binders
// are stepped each display frame by the binder pool, right after the kernel's step.

#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/kernel/FCollections.h"
#include "Engine/scene/Transform.h"
#include "FixedMath/TSVector.h"
#include "Support/Callback.h"
#include "Support/Ref.h"

namespace engine {
class Node;
}
namespace BattleCore {
class EntityTransform;
}

namespace LumoGame {

// A kernel fixed-point vector as a float vector.
engine::Vec3 TsToVec(const BattleCore::TSVector& v);

// Seconds in which a view catches up with its kernel entity: one and a half logic frames. The battle sets its
// frame rate when it starts.
float SmoothDeltaTime();
void SetLogicFrameRate(int32_t fps);

class IEntityTransformBinder {
 public:
  virtual ~IEntityTransformBinder() = default;
  virtual void AddTrans(engine::Transform& trans) = 0;
  virtual void Destroy() = 0;
  virtual void SyncInit() = 0;
  virtual void Sync() = 0;
  // Moves the views one frame; false takes the binder out of the pool.
  virtual bool UpdateTransformPos() = 0;
  virtual void DestroyDebugInfo() {}

  // True exactly while a node of the pool refers to this binder.
  bool m_inPool = false;
};

// A node of the pool's list of gliding binders.
struct EntityTransformBindNode : BattleCore::FLinkNode<EntityTransformBindNode> {
  IEntityTransformBinder* m_binder = nullptr;
};

// How moves are shown, for the developer console.
enum class EntityTransformDebugMode : int32_t {
  Off = 0,
  SmoothWithDebugViews = 1,
  Synchronous = 2,  // every move snaps
};

// The binders that are gliding this frame, in the order they started, on a list of pooled nodes, so that joining
// and leaving never allocate once warm.
class EntityTransformBinderPool {
 public:
  static EntityTransformBinderPool& Instance();
  ~EntityTransformBinderPool();

  // Appends a node for the binder and marks it as in the pool; nothing when it already is.
  void AddBinder(IEntityTransformBinder& binder);
  // Unlinks the first node of the binder; nothing when it has none.
  void RmvBinder(IEntityTransformBinder& binder);
  // Steps every gliding binder once; binders that join during the walk are stepped in the same walk.
  void Update();
  size_t Count() const { return m_count; }

  static EntityTransformDebugMode DebugEntityTransform() { return s_debugMode; }
  // Stores the mode and drops the debug views of every gliding binder.
  void SetDebugTransform(EntityTransformDebugMode mode);

 private:
  EntityTransformBindNode* AllocNode();
  void Unlink(EntityTransformBindNode* node);

  static inline EntityTransformDebugMode s_debugMode = EntityTransformDebugMode::Off;
  BattleCore::FLinkList<EntityTransformBindNode> m_listBinder;
  size_t m_count = 0;
  std::vector<std::unique_ptr<EntityTransformBindNode>> m_nodes;  // every node made
  std::vector<EntityTransformBindNode*> m_free;
};

// Views follow the entity's position, its look rotation and its scale; rotation and scale are never smoothed.
class EntityTransformBinder : public IEntityTransformBinder {
 public:
  using RotChanged = lumo::Callback<void(const engine::Quat&)>;
  using PosChanged = lumo::Callback<void()>;

  ~EntityTransformBinder() override;
  void Create(BattleCore::EntityTransform& entityTrans, float smoothTime, RotChanged onRotChanged = {});
  void AddTrans(engine::Transform& trans) override;
  void RmvTrans(engine::Transform& trans);
  void SetTransPosChgCallBack(PosChanged callback) { m_chgCallBack = std::move(callback); }
  void SetTransRotChgCallBack(RotChanged callback) { m_chgRotCallBack = std::move(callback); }
  void Destroy() override;
  void SyncInit() override;
  void Sync() override { Sync(false); }
  // With `needCachePos` the glide heads for where the entity is now, even if it moves on.
  void Sync(bool needCachePos);
  // Freezes the entity's ground position (its height dropped) as the target while `needCache` holds.
  void SyncCachePos(bool needCache);
  // A kernel position on the ground: (x, 0, z).
  static engine::Vec3 ConvertEntityPos(const BattleCore::TSVector& pos);
  bool UpdateTransformPos() override;
  void DestroyDebugInfo() override { OnDestroyDebugInfo(); }

  bool IsCreated() const { return m_entityTrans != nullptr; }
  // Where the views are heading: the frozen position while one is cached, else the entity's position.
  engine::Vec3 EntityPosition() const;
  const engine::Vec3& CurrentPos() const { return m_curPos; }
  float SmoothPosSpeed() const { return m_smoothPosSpeed; }
  size_t TransCount() const { return m_listTrans.size(); }

 protected:
  // Writes the pose to every bound transform.
  virtual void DoSetTransformPos(const engine::Vec3& position, const engine::Quat& rotation, const engine::Vec3& scale,
                                 bool isInit);
  virtual void OnDestroy() {}
  virtual void OnSyncPos(const engine::Vec3& position) {}
  virtual void OnDestroyDebugInfo() {}

  std::vector<lumo::Ref<engine::Node>> m_listTrans;

 private:
  void SetTransformPos(bool isInit, const engine::Vec3& position);
  engine::Quat EntityRotation() const;
  engine::Vec3 EntityScale() const;
  void LeavePool();

  BattleCore::EntityTransform* m_entityTrans = nullptr;
  float m_smoothDurTime = 0;
  float m_smoothPosSpeed = 0;
  engine::Vec3 m_curPos{0};
  PosChanged m_chgCallBack;
  RotChanged m_chgRotCallBack;
  engine::Vec3 m_entityCachePos{0};
  bool m_entityPosCache = false;
};

// Bullets: the full world position (height included) and the scale, never a rotation.
class BullectEntityTransformBinder : public EntityTransformBinder {
 protected:
  void DoSetTransformPos(const engine::Vec3& position, const engine::Quat& rotation, const engine::Vec3& scale,
                         bool isInit) override;
};

}  // namespace LumoGame

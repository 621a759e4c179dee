#pragma once

// Binds view objects to a kernel entity's transform: on each kernel step the views glide to the new pose within
// one smoothing period, and on a placement they snap. Binders whose ends are still moving are stepped each frame
// by the binder pool.

#include <vector>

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

  bool m_inPool = false;
};

// The binders that are moving this frame, stepped in the frame update right after the kernel's step.
class EntityTransformBinderPool {
 public:
  static EntityTransformBinderPool& Instance();
  void Add(IEntityTransformBinder& binder);
  void Remove(IEntityTransformBinder& binder);
  void Update();
  size_t Count() const { return m_list.size(); }

 private:
  std::vector<IEntityTransformBinder*> m_list;
};

// Views follow the entity's position with the height folded into depth, its rotation and its scale.
class EntityTransformBinder : public IEntityTransformBinder {
 public:
  using RotChanged = lumo::Callback<void(const engine::Quat&)>;

  ~EntityTransformBinder() override;
  void Create(BattleCore::EntityTransform& entityTrans, float smoothTime, RotChanged onRotChanged = {});
  void AddTrans(engine::Transform& trans) override;
  void RmvTrans(engine::Transform& trans);
  void Destroy() override;
  void SyncInit() override;
  void Sync() override;
  bool UpdateTransformPos() override;

  bool IsCreated() const { return m_entityTrans != nullptr; }
  const engine::Vec3& CurrentPos() const { return m_curPos; }

 protected:
  // Writes the view pose to every bound transform.
  virtual void ApplyTransform(engine::Transform& trans);
  engine::Vec3 TargetPos() const;

  BattleCore::EntityTransform* m_entityTrans = nullptr;
  std::vector<lumo::Ref<engine::Node>> m_listTrans;
  float m_smoothDurTime = 0;
  float m_speed = 0;
  engine::Vec3 m_curPos{0};
  engine::Quat m_curRot{1, 0, 0, 0};
  engine::Vec3 m_curScale{1};
  RotChanged m_onRotChanged;
};

// Bullets: the full world position (height included) and the scale, never a rotation.
class BullectEntityTransformBinder : public EntityTransformBinder {
 protected:
  void ApplyTransform(engine::Transform& trans) override;
};

}  // namespace LumoGame

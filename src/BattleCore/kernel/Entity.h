#pragma once

// The base of every battle object with a place in the world: the context it lives in, a fixed-point transform,
// a queue of visual events and an optional visual made by the host.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleCore/kernel/EntityVisual.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSQuaternion.h"
#include "FixedMath/TSVector.h"
#include "FixedMath/TSVector2.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;
class Entity;

// Position, facing, scale and the entity's collider record in the collision grid. Every setter compares by exact
// fixed-point equality and skips all work when the value is unchanged.
class EntityTransform {
 public:
  explicit EntityTransform(Entity& owner) : entity(owner) {}

  const TSVector& position() const { return m_position; }
  void position(const TSVector& value);
  const TSVector2& position2d() const { return m_position2d; }
  const TSVector& SourcePosition() const { return m_sourcePosition; }
  void SourcePosition(const TSVector& value);
  const TSVector& forward() const { return m_forward; }
  void forward(const TSVector& value) { SetForwardNormal(value.Normalized()); }
  void SetForwardNormal(const TSVector& forwardNormal);
  const TSQuaternion& rotation();
  const TSVector& Scale() const { return m_scale; }
  void Scale(const TSVector& value);
  void SetScale(FP s) { Scale(TSVector(s, s, s)); }
  void SetScale(FP x, FP y, FP z) { Scale(TSVector(x, y, z)); }

  // Places a newly created entity: no comparison, no grid, no actor hook; the initial-position event is sent now.
  void SetInitPos(const TSVector& pos, const TSVector& initForward);
  TSVector TransformPoint(const TSVector& point);

  void EnableGridRecord(const TSVector2& size, FP footOffset, int32_t layer, int32_t tag);
  void DisableGridRecord();
  void UpdateGrid();

  TSVector m_sourcePosition;
  TSVector2 m_position2d;
  TSVector m_position;
  TSQuaternion m_rotation = TSQuaternion::identity;
  bool m_rotationDirty = false;
  TSVector m_forward = TSVector::forward;
  Entity& entity;
  TSVector m_scale = TSVector::one;
  bool m_enableGridRecord = false;
  uint64_t m_colliderObjUid = 0;
  TSVector2 m_gridInfoSize;
  FP m_gridFootOffset;
  int32_t m_gridInfoLayer = 0;
  int32_t m_gridInfoTag = 0;

 private:
  void EntityPosChg();
  void SendChanged();
};

struct EntityCmptDebugInfo {
  std::string m_name;
  std::vector<std::pair<std::string, std::string>> m_info;
};

// Component dumps for a debug overlay; nothing in the battle fills it.
class EntityDebuger {
 public:
  EntityCmptDebugInfo* FindDebugCmpt(const std::string& name);
  std::vector<EntityCmptDebugInfo> m_cmptInfo;
};

class Entity : public lumo::Tracked {
 public:
  // Kinds that live in object pools construct without a context and bind one with InitEntity.
  Entity() = default;
  explicit Entity(BattleContext& context) { InitEntity(context); }
  ~Entity() override;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  virtual BattleContext& Context() const { return *m_context; }
  virtual std::string name() const = 0;
  virtual int32_t GetTypeId() const = 0;
  // The actor behind this entity, if it is one.
  virtual ActorEntity* AsActor() { return nullptr; }
  // Called when an effective move changes the position (actors override it).
  virtual void EntityPosChg() {}

  // Stores the context; the first call also makes the transform and the event queue, later calls only rebind.
  void InitEntity(BattleContext& context);
  bool HasContext() const { return m_context != nullptr; }
  EntityVisualEventParam& EventParam() { return m_eventParam; }
  EntityVisualEventCache& VisualEventCache() { return *m_visualEventCache; }

  void CreateVisual();
  void DestoryVisual();
  void SendVisualEvent(int32_t eventId, VisualEventParam param = {}, bool canMerged = false, bool syncSend = false);
  void FlushVisualEvent();
  // Prepares a pooled entity for its pool: no visual, no queued events, position zero.
  void ClearWhenInPool();

  std::unique_ptr<EntityTransform> transform;
  IEntityVisual* visual = nullptr;

 protected:
  BattleContext* m_context = nullptr;
  EntityVisualEventParam m_eventParam;
  std::unique_ptr<EntityVisualEventCache> m_visualEventCache;
};

}  // namespace BattleCore

/*
 * Keeps an entity's transform, its collider in the grid and its visual in step. An effective
 * change to the transform queues a change event without a parameter, and repeated ones merge into
 * a single entry. InitEntity must run before anything that needs the transform or the context.
 * Events reach the visual when the queue is flushed, either explicitly or by a synchronous send.
 */
#include "BattleCore/kernel/Entity.h"

#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/KernelSystems.h"

namespace BattleCore {

// ---- transform

void EntityTransform::SendChanged() { entity.SendVisualEvent(BASE_TRANSFROM_CHANGE, {}, true, false); }

// The plane position is updated first because UpdateGrid reads it, and the actor hook runs after
// the grid already holds the new place.
void EntityTransform::position(const TSVector& value) {
  if (value == m_position) return;
  m_position = value;
  m_position2d = value.ToPlane();
  UpdateGrid();
  EntityPosChg();
  SendChanged();
}

void EntityTransform::SourcePosition(const TSVector& value) {
  if (value == m_sourcePosition) return;
  m_sourcePosition = value;
  SendChanged();
}

void EntityTransform::SetForwardNormal(const TSVector& forwardNormal) {
  const bool changed = forwardNormal != m_forward;
  m_forward = forwardNormal;
  // Rotation is computed lazily: several turns between two reads cost one LookRotation.
  m_rotationDirty = true;
  if (changed) SendChanged();
}

const TSQuaternion& EntityTransform::rotation() {
  if (m_rotationDirty) {
    m_rotation = TSQuaternion::LookRotation(m_forward);
    m_rotationDirty = false;
  }
  return m_rotation;
}

void EntityTransform::Scale(const TSVector& value) {
  if (value == m_scale) return;
  m_scale = value;
  SendChanged();
}

void EntityTransform::SetInitPos(const TSVector& pos, const TSVector& initForward) {
  m_position = pos;
  m_position2d = pos.ToPlane();
  // A changed facing queues a change event first, so the synchronous send below delivers that one
  // and then the initial position, unless a job is running and the flush is put off.
  SetForwardNormal(initForward.Normalized());
  entity.SendVisualEvent(BASE_TRANSFROM_INIT_POS, {}, true, true);
}

TSVector EntityTransform::TransformPoint(const TSVector& point) { return m_position + rotation() * point; }

void EntityTransform::EnableGridRecord(const TSVector2& size, FP footOffset, int32_t layer, int32_t tag) {
  if (entity.Context().IsSkillEditor) return;
  m_gridInfoSize = size;
  m_gridFootOffset = footOffset;
  m_gridInfoLayer = layer;
  m_gridInfoTag = tag;
  m_enableGridRecord = true;
  // If a collider already exists, this only moves it using the new foot offset. The new size,
  // layer and tag reach the grid when a collider is next added, after DisableGridRecord.
  UpdateGrid();
}

void EntityTransform::DisableGridRecord() {
  BattleContext& context = entity.Context();
  if (context.IsSkillEditor) return;
  m_enableGridRecord = false;
  if (m_colliderObjUid != 0) {
    if (context.levelMapGrid2dMgr) context.levelMapGrid2dMgr->RmvCollider(m_colliderObjUid);
    // Zero means "no collider", so a later enable adds a fresh one.
    m_colliderObjUid = 0;
  }
}

void EntityTransform::UpdateGrid() {
  if (!entity.HasContext()) return;
  BattleContext& context = entity.Context();
  if (context.IsSkillEditor || !m_enableGridRecord || !context.levelMapGrid2dMgr) return;
  // The collider sits at the feet: with a plane position of (4, 5) and a foot offset of 2, it is
  // placed at (4, 3).
  const TSVector2 foot(m_position2d.x, m_position2d.y - m_gridFootOffset);
  if (m_colliderObjUid != 0) {
    context.levelMapGrid2dMgr->ChgActorColliderPos(m_colliderObjUid, foot);
  } else {
    m_colliderObjUid = context.levelMapGrid2dMgr->AddActorCircleCollider(foot, m_gridInfoSize, m_gridInfoLayer,
                                                                         entity.AsActor(), m_gridInfoTag);
  }
}

void EntityTransform::EntityPosChg() {
  if (entity.AsActor()) entity.EntityPosChg();
}

EntityCmptDebugInfo* EntityDebuger::FindDebugCmpt(const std::string& name) {
  for (auto& info : m_cmptInfo)
    if (info.m_name == name) return &info;
  return nullptr;
}

// ---- entity

Entity::~Entity() {
  // Queued nodes return to their context's pools, so the context must outlive an entity that still
  // has events queued.
  if (m_visualEventCache) m_visualEventCache->Clear();
}

void Entity::InitEntity(BattleContext& context) {
  m_context = &context;
  if (!transform) {
    transform = std::make_unique<EntityTransform>(*this);
    m_visualEventCache = std::make_unique<EntityVisualEventCache>(*this);
  }
}

void Entity::CreateVisual() {
  // Stays null if the factory has nothing for this type or fails, and events are then dropped when
  // sent.
  if (!visual) visual = Context().visualFactory.CreateVisual(*this);
}

void Entity::DestoryVisual() {
  if (m_context) m_context->visualFactory.FreeVisual(*this);
}

void Entity::SendVisualEvent(int32_t eventId, VisualEventParam param, bool canMerged, bool syncSend) {
  if (!m_visualEventCache) {
    if (HasContext()) EntityVisualEventParam::FreeEventParam(Context(), eventId, param);
    return;
  }
  m_visualEventCache->SendEvent(eventId, std::move(param), canMerged);
  // Delivers the whole queue in order, not just this event.
  if (syncSend) FlushVisualEvent();
}

void Entity::FlushVisualEvent() {
  if (m_visualEventCache) m_visualEventCache->Flush();
}

void Entity::ClearWhenInPool() {
  // The visual goes first, so that once it is gone the position reset below queues no new event.
  DestoryVisual();
  if (m_visualEventCache) m_visualEventCache->Clear();
  if (transform) transform->position(TSVector::zero);
}

}  // namespace BattleCore

/*
 * Keeps bound scene nodes in step with a kernel entity's transform. Create stores the entity and
 * takes its pose as the starting point, and AddTrans attaches nodes. Sync either writes the new
 * pose at once or sets a speed and joins the pool, whose Update calls UpdateTransformPos until the
 * target is reached. The pool holds bare pointers, so Destroy, which the destructor also runs, has
 * to take the binder out.
 */
#include "GameLogic/battle/visual/EntityTransformBinder.h"

#include <algorithm>

#include "BattleCore/kernel/Entity.h"
#include "Engine/scene/Node.h"
#include "GameLogic/core/GameTime.h"

namespace LumoGame {

namespace {
// A divisor in SmoothDeltaTime, so SetLogicFrameRate replaces zero or negative rates with 15. At
// 15 the smoothing time is 1.5 / 15 = 0.1 s, at 30 it is 0.05 s.
int32_t g_logicFps = 15;
constexpr float kSnapSmoothTime = 1e-4f;
}  // namespace

engine::Vec3 TsToVec(const BattleCore::TSVector& v) { return {v.x.AsFloat(), v.y.AsFloat(), v.z.AsFloat()}; }

float SmoothDeltaTime() { return 1.5f / static_cast<float>(g_logicFps); }
void SetLogicFrameRate(int32_t fps) { g_logicFps = fps > 0 ? fps : 15; }

// ---- pool

EntityTransformBinderPool& EntityTransformBinderPool::Instance() {
  static EntityTransformBinderPool pool;
  return pool;
}

void EntityTransformBinderPool::Add(IEntityTransformBinder& binder) {
  // Sync may come again while the binder is still gliding; the flag keeps it in the list once, so
  // it moves one step per frame.
  if (binder.m_inPool) return;
  binder.m_inPool = true;
  m_list.push_back(&binder);
}

void EntityTransformBinderPool::Remove(IEntityTransformBinder& binder) {
  auto it = std::find(m_list.begin(), m_list.end(), &binder);
  if (it != m_list.end()) m_list.erase(it);
  binder.m_inPool = false;
}

// Binders may leave the pool while it is walked; a removed slot is skipped.
void EntityTransformBinderPool::Update() {
  for (size_t i = 0; i < m_list.size();) {
    IEntityTransformBinder* binder = m_list[i];
    if (binder->UpdateTransformPos()) {
      ++i;
      continue;
    }
    // A binder that removed itself during the call has already let the next one slide into slot i,
    // so nothing is erased then. Either way i stays put.
    if (i < m_list.size() && m_list[i] == binder) m_list.erase(m_list.begin() + static_cast<std::ptrdiff_t>(i));
    binder->m_inPool = false;
  }
}

// ---- entity binder

EntityTransformBinder::~EntityTransformBinder() { Destroy(); }

void EntityTransformBinder::Create(BattleCore::EntityTransform& entityTrans, float smoothTime,
                                   RotChanged onRotChanged) {
  m_entityTrans = &entityTrans;
  m_smoothDurTime = smoothTime;
  m_onRotChanged = std::move(onRotChanged);
  // The pose is only stored here. SyncInit is the call that writes it to the nodes and reports the
  // rotation.
  m_curPos = TargetPos();
  m_curRot = engine::rotation::LookRotation(TsToVec(entityTrans.forward()));
  m_curScale = TsToVec(entityTrans.Scale());
}

engine::Vec3 EntityTransformBinder::TargetPos() const { return TsToVec(m_entityTrans->position()); }

void EntityTransformBinder::AddTrans(engine::Transform& trans) {
  m_listTrans.emplace_back(&trans.GetNode());
  if (m_entityTrans) ApplyTransform(trans);
}

void EntityTransformBinder::RmvTrans(engine::Transform& trans) {
  std::erase_if(m_listTrans, [&](const lumo::Ref<engine::Node>& n) { return n.Get() == &trans.GetNode(); });
}

void EntityTransformBinder::Destroy() {
  if (m_inPool) EntityTransformBinderPool::Instance().Remove(*this);
  m_listTrans.clear();
  m_entityTrans = nullptr;
  m_onRotChanged = {};
}

void EntityTransformBinder::SyncInit() {
  if (!m_entityTrans) return;
  m_curPos = TargetPos();
  m_curRot = engine::rotation::LookRotation(TsToVec(m_entityTrans->forward()));
  m_curScale = TsToVec(m_entityTrans->Scale());
  for (auto& node : m_listTrans) {
    if (engine::Node* n = node.Get()) ApplyTransform(n->GetTransform());
  }
  if (m_onRotChanged) m_onRotChanged(m_curRot);
}

void EntityTransformBinder::Sync() {
  if (!m_entityTrans) return;
  engine::Quat rot = engine::rotation::LookRotation(TsToVec(m_entityTrans->forward()));
  bool rotChanged = rot != m_curRot;
  m_curRot = rot;
  m_curScale = TsToVec(m_entityTrans->Scale());
  if (m_smoothDurTime <= kSnapSmoothTime) {
    m_curPos = TargetPos();
    for (auto& node : m_listTrans) {
      if (engine::Node* n = node.Get()) ApplyTransform(n->GetTransform());
    }
  } else {
    // The speed is fixed per Sync: 3 units to cover in 0.1 s gives 30 units per second. An unmoved
    // entity gets speed 0 but still joins the pool, because the next update is what writes its new
    // rotation and scale.
    m_speed = glm::length(TargetPos() - m_curPos) / m_smoothDurTime;
    EntityTransformBinderPool::Instance().Add(*this);
  }
  if (rotChanged && m_onRotChanged) m_onRotChanged(m_curRot);
}

bool EntityTransformBinder::UpdateTransformPos() {
  if (!m_entityTrans) return false;
  engine::Vec3 target = TargetPos();
  engine::Vec3 delta = target - m_curPos;
  float step = m_speed * GameTime::deltaTime;
  float dist = glm::length(delta);
  bool reached = dist <= step;
  // A zero distance always counts as reached, since the step is not negative, so the division
  // never sees dist == 0.
  m_curPos = reached ? target : m_curPos + delta / dist * step;
  for (auto& node : m_listTrans) {
    if (engine::Node* n = node.Get()) ApplyTransform(n->GetTransform());
  }
  return !reached;
}

// The battle's height axis is folded into depth for the ground views.
void EntityTransformBinder::ApplyTransform(engine::Transform& trans) {
  // Position (2, 1, 5) is shown at (2, 0, 6).
  trans.SetLocalPose(engine::Vec3(m_curPos.x, 0, m_curPos.y + m_curPos.z), m_curRot, m_curScale);
}

void BullectEntityTransformBinder::ApplyTransform(engine::Transform& trans) {
  trans.SetLocalPosition(m_curPos);
  trans.SetLocalScale(m_curScale);
}

}  // namespace LumoGame

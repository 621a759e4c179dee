/*
 * Moves view nodes after their kernel entity, either at once or gliding over several frames. Sync
 * takes the new target, sets a speed and puts the binder in the shared pool; the pool's Update
 * then calls UpdateTransformPos on each binder until it reports arrival. SyncInit places the views
 * directly and ends any glide. m_curPos is the position last shown and the start of the next step,
 * and m_inPool tells whether the binder is linked in the pool.
 */
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"

#include <algorithm>

#include "BattleCore/kernel/Entity.h"
#include "Engine/scene/Node.h"
#include "GameLogic/framework/core/GameTime.h"

namespace LumoGame {

namespace {
int32_t g_logicFps = 15;
constexpr float kSnapSmoothTime = 1e-4f;

// Read at every Sync and every step, so switching the mode during a glide makes the next step snap
// to the target.
bool Synchronous() {
  return EntityTransformBinderPool::DebugEntityTransform() == EntityTransformDebugMode::Synchronous;
}
}  // namespace

engine::Vec3 TsToVec(const BattleCore::TSVector& v) { return {v.x.AsFloat(), v.y.AsFloat(), v.z.AsFloat()}; }

// One and a half logic frames, in seconds: 0.1 at 15 fps, 0.05 at 30.
float SmoothDeltaTime() { return 1.5f / static_cast<float>(g_logicFps); }
void SetLogicFrameRate(int32_t fps) { g_logicFps = fps > 0 ? fps : 15; }

// ---- pool

EntityTransformBinderPool& EntityTransformBinderPool::Instance() {
  static EntityTransformBinderPool pool;
  return pool;
}

// Clearing the flag keeps binders that outlive the pool from calling into it, since LeavePool acts
// only while it is set.
EntityTransformBinderPool::~EntityTransformBinderPool() {
  for (auto* node = m_listBinder.Head(); node; node = node->m_next) node->m_binder->m_inPool = false;
}

// m_nodes owns the nodes and m_free lends them out again; the addresses stay valid when m_nodes
// grows because each node is allocated separately.
EntityTransformBindNode* EntityTransformBinderPool::AllocNode() {
  if (m_free.empty()) return m_nodes.emplace_back(std::make_unique<EntityTransformBindNode>()).get();
  EntityTransformBindNode* node = m_free.back();
  m_free.pop_back();
  return node;
}

// The pool stores a plain pointer, so a binder must leave before it dies; Destroy does this.
void EntityTransformBinderPool::AddBinder(IEntityTransformBinder& binder) {
  if (binder.m_inPool) return;
  EntityTransformBindNode* node = AllocNode();
  node->m_binder = &binder;
  m_listBinder.AddTail(node);
  ++m_count;
  binder.m_inPool = true;
}

// The list removal and the flag need the node's links and binder, so both come before the reset.
// The emptied m_binder is what Update checks after a step.
void EntityTransformBinderPool::Unlink(EntityTransformBindNode* node) {
  m_listBinder.Remove(node);
  node->m_binder->m_inPool = false;
  *node = {};
  m_free.push_back(node);
  --m_count;
}

void EntityTransformBinderPool::RmvBinder(IEntityTransformBinder& binder) {
  for (auto* node = m_listBinder.Head(); node; node = node->m_next) {
    if (node->m_binder == &binder) {
      Unlink(node);
      // The walk must stop here, as Unlink has reset the node and its m_next.
      return;
    }
  }
}

// The successor is taken before the binder runs, so a binder may leave, and others join at the tail.
void EntityTransformBinderPool::Update() {
  for (auto* node = m_listBinder.Head(); node;) {
    EntityTransformBindNode* next = node->m_next;
    // A binder destroyed by its own step has already left.
    if (node->m_binder && !node->m_binder->UpdateTransformPos() && node->m_binder) Unlink(node);
    node = next;
  }
}

void EntityTransformBinderPool::SetDebugTransform(EntityTransformDebugMode mode) {
  s_debugMode = mode;
  for (auto* node = m_listBinder.Head(); node; node = node->m_next) node->m_binder->DestroyDebugInfo();
}

// ---- entity binder

EntityTransformBinder::~EntityTransformBinder() { Destroy(); }

// The entity transform is held by pointer and must stay alive until Destroy. An empty onRotChanged
// leaves an earlier callback in place.
void EntityTransformBinder::Create(BattleCore::EntityTransform& entityTrans, float smoothTime,
                                   RotChanged onRotChanged) {
  m_entityTrans = &entityTrans;
  m_smoothDurTime = smoothTime;
  m_entityPosCache = false;
  if (onRotChanged) m_chgRotCallBack = std::move(onRotChanged);
  m_curPos = EntityPosition();
}

engine::Vec3 EntityTransformBinder::EntityPosition() const {
  if (m_entityPosCache) return m_entityCachePos;
  return m_entityTrans ? TsToVec(m_entityTrans->position()) : engine::Vec3(0);
}

// Like EntityScale, this needs a bound entity; SetTransformPos is reached only after its callers
// have checked for one.
engine::Quat EntityTransformBinder::EntityRotation() const {
  return engine::rotation::LookRotation(TsToVec(m_entityTrans->forward()));
}

engine::Vec3 EntityTransformBinder::EntityScale() const { return TsToVec(m_entityTrans->Scale()); }

void EntityTransformBinder::AddTrans(engine::Transform& trans) {
  m_listTrans.emplace_back(&trans.GetNode());
  // Places all views, not just the new one, so it appears at the entity without gliding in.
  if (m_entityTrans) SetTransformPos(true, EntityPosition());
}

// Takes out one entry, so a node added twice has to be removed twice.
void EntityTransformBinder::RmvTrans(engine::Transform& trans) {
  auto first = std::ranges::find_if(m_listTrans, [&](const auto& n) { return n.Get() == &trans.GetNode(); });
  if (first != m_listTrans.end()) m_listTrans.erase(first);
}

void EntityTransformBinder::LeavePool() {
  if (m_inPool) EntityTransformBinderPool::Instance().RmvBinder(*this);
  m_inPool = false;
}

void EntityTransformBinder::Destroy() {
  LeavePool();
  OnDestroy();
  m_chgCallBack = {};
  m_listTrans.clear();
  m_entityTrans = nullptr;
  m_chgRotCallBack = {};
  m_entityPosCache = false;
}

// Drops the height, so a cached target lies at y 0 while an uncached one keeps the entity's y.
engine::Vec3 EntityTransformBinder::ConvertEntityPos(const BattleCore::TSVector& pos) {
  return {pos.x.AsFloat(), 0.0f, pos.z.AsFloat()};
}

void EntityTransformBinder::SyncCachePos(bool needCache) {
  m_entityPosCache = false;
  if (needCache && m_entityTrans) m_entityCachePos = ConvertEntityPos(m_entityTrans->position());
  // While set, EntityPosition returns the stored point and a glide keeps its target even if the
  // entity moves on. When clear, each step reads the entity's current position.
  m_entityPosCache = needCache;
}

// Placement: the views, then who follows the position, then who follows the rotation.
void EntityTransformBinder::SetTransformPos(bool isInit, const engine::Vec3& position) {
  m_curPos = position;
  const engine::Quat rotation = EntityRotation();
  DoSetTransformPos(position, rotation, EntityScale(), isInit);
  if (m_chgCallBack) m_chgCallBack();
  if (m_chgRotCallBack) m_chgRotCallBack(rotation);
}

void EntityTransformBinder::DoSetTransformPos(const engine::Vec3& position, const engine::Quat& rotation,
                                              const engine::Vec3& scale, bool) {
  for (auto& node : m_listTrans) {
    if (engine::Node* n = node.Get()) {
      // Views stay at height 0 whatever the target's y. The position is in world space, rotation
      // and scale are local.
      n->GetTransform().SetPosition({position.x, 0, position.z});
      n->GetTransform().SetLocalRotation(rotation);
      n->GetTransform().SetLocalScale(scale);
    }
  }
}

void EntityTransformBinder::SyncInit() {
  if (m_listTrans.empty() || !m_entityTrans) return;
  m_entityPosCache = false;
  const engine::Vec3 target = EntityPosition();
  SetTransformPos(true, target);
  OnSyncPos(target);
  // The views are already at the target, so a glide still running has nothing left to do.
  LeavePool();
}

void EntityTransformBinder::Sync(bool needCachePos) {
  if (m_listTrans.empty() || !m_entityTrans) return;
  SyncCachePos(needCachePos);
  const engine::Vec3 target = EntityPosition();
  OnSyncPos(target);
  // This also keeps a zero duration out of the division below. A binder still pooled from an
  // earlier move leaves at its next step.
  if (m_smoothDurTime <= kSnapSmoothTime || Synchronous()) {
    SetTransformPos(false, target);
    return;
  }
  // One speed per move: a new move while gliding only changes it.
  m_smoothPosSpeed = glm::length(target - m_curPos) / m_smoothDurTime;
  EntityTransformBinderPool::Instance().AddBinder(*this);
}

bool EntityTransformBinder::UpdateTransformPos() {
  // The first view stands for the whole binder: once it is gone, the glide ends.
  if (m_listTrans.empty() || !m_listTrans.front() || !m_entityTrans) {
    m_inPool = false;
    return false;
  }
  const engine::Vec3 target = EntityPosition();
  const engine::Vec3 delta = target - m_curPos;
  const float step = m_smoothPosSpeed * GameTime::deltaTime;
  // Squares avoid a root, and a zero delta counts as reached, so normalize is not given a zero
  // vector. The last step lands exactly on the target instead of passing it.
  const bool reached = glm::dot(delta, delta) <= step * step || Synchronous();
  SetTransformPos(false, reached ? target : m_curPos + glm::normalize(delta) * step);
  // Only the flag changes here; the false result makes the pool's Update free the node.
  if (reached) m_inPool = false;
  return !reached;
}

// Unlike the base, this keeps the height and leaves the nodes' rotation alone; the rotation still
// goes to m_chgRotCallBack.
void BullectEntityTransformBinder::DoSetTransformPos(const engine::Vec3& position, const engine::Quat&,
                                                     const engine::Vec3& scale, bool) {
  for (auto& node : m_listTrans) {
    if (engine::Node* n = node.Get()) {
      n->GetTransform().SetPosition(position);
      n->GetTransform().SetLocalScale(scale);
    }
  }
}

}  // namespace LumoGame

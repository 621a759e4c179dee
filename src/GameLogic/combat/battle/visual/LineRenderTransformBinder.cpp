/*
 * Glides the two ends of a line from where they are drawn to their targets over several frames.
 * Create picks the mode and resets the ends, AddTrans lists the line controllers, and Sync (entity
 * mode) or SetTargetDestPos (free mode) sets the speeds and joins the pool. UpdateTransformPos
 * then advances the ends and returns false once both have arrived. A smoothing time of
 * kLineSnapSmoothTime or less skips the glide.
 */
#include "GameLogic/combat/battle/visual/LineRenderTransformBinder.h"

#include "BattleCore/kernel/Entity.h"
#include "Engine/scene/Node.h"
#include "GameBase/script/ZScriptBehaviour.h"
#include "GameLogic/framework/core/GameTime.h"

namespace LumoGame {

namespace {
constexpr float kLineSnapSmoothTime = 1e-4f;
}

LineRenderTransformBinder::~LineRenderTransformBinder() { Destroy(); }

void LineRenderTransformBinder::Create(BattleCore::EntityTransform& entityTrans, float smoothTime) {
  m_entityTrans = &entityTrans;
  m_smoothDurTime = smoothTime;
  m_sourcePos = EntitySource();
  m_destPos = EntityDest();
  m_reachSource = m_reachDest = true;
  m_created = true;
  m_entityMode = true;
}

void LineRenderTransformBinder::Create(const engine::Vec3& head, const engine::Vec3& tail, float smoothTime) {
  m_entityTrans = nullptr;
  m_smoothDurTime = smoothTime;
  // The head's target is the head itself and m_reachSource stays true, so in free mode the tail
  // alone moves.
  m_sourcePos = m_targetSourcePos = head;
  m_destPos = m_targetDestPos = tail;
  m_reachSource = m_reachDest = true;
  m_created = true;
  m_entityMode = false;
}

engine::Vec3 LineRenderTransformBinder::EntitySource() const { return TsToVec(m_entityTrans->SourcePosition()); }
engine::Vec3 LineRenderTransformBinder::EntityDest() const { return TsToVec(m_entityTrans->position()); }

void LineRenderTransformBinder::AddTrans(engine::Transform& trans) {
  ILineRenderController* line = ZScriptBehaviour::GetLineRenderCmpt(&trans.GetNode(), true);
  if (!line) return;
  m_listTrans.push_back(line);
  // Needs the entity that Create stores, so Create has to come before AddTrans.
  if (m_entityTrans) line->SetPosition(EntitySource(), EntityDest());
}

void LineRenderTransformBinder::SetTransformPos(const engine::Vec3& head, const engine::Vec3& tail) {
  for (ILineRenderController* line : m_listTrans) line->SetPosition(head, tail);
}

void LineRenderTransformBinder::JoinPool() { EntityTransformBinderPool::Instance().AddBinder(*this); }

void LineRenderTransformBinder::SetTargetDestPos(const engine::Vec3& target) {
  if (!m_created || m_entityMode) return;
  m_targetDestPos = target;
  m_reachDest = false;
  if (m_smoothDurTime <= kLineSnapSmoothTime) {
    m_destPos = target;
    m_reachDest = true;
    SetTransformPos(m_targetSourcePos, target);
    return;
  }
  // Measured from the drawn tail, not from the previous target, so a new target in mid-glide again
  // takes a full period: 6 units left over 0.1 seconds give a speed of 60. The snap branch above
  // keeps the divisor from being zero.
  m_smoothDestSpeed = glm::length(target - m_destPos) / m_smoothDurTime;
  JoinPool();
}

void LineRenderTransformBinder::Sync() {
  if (!m_created || m_listTrans.empty() || !m_entityTrans) return;
  engine::Vec3 source = EntitySource();
  engine::Vec3 dest = EntityDest();
  if (m_smoothDurTime <= kLineSnapSmoothTime) {
    m_sourcePos = source;
    m_destPos = dest;
    SetTransformPos(source, dest);
    return;
  }
  m_smoothSourceSpeed = glm::length(source - m_sourcePos) / m_smoothDurTime;
  m_smoothDestSpeed = glm::length(dest - m_destPos) / m_smoothDurTime;
  m_reachSource = m_reachDest = false;
  JoinPool();
}

// The binder's own head and tail stay where they were: the next glide starts from them.
void LineRenderTransformBinder::SyncInit() {
  if (!m_created || m_listTrans.empty() || !m_entityTrans) return;
  SetTransformPos(EntitySource(), EntityDest());
}

engine::Vec3 LineRenderTransformBinder::SmoothPos(const engine::Vec3& current, const engine::Vec3& target, float speed,
                                                  bool& reached) {
  engine::Vec3 delta = target - current;
  float dist = glm::length(delta);
  float step = speed * GameTime::deltaTime;
  // Also catches a distance of 0, which the division below could not take. At speed 60 and a frame
  // of 0.02 seconds the step is 1.2: a distance of 6 shrinks to 4.8, while a distance of 1 lands
  // on the target.
  if (dist <= step) {
    reached = true;
    return target;
  }
  reached = false;
  return current + delta / dist * step;
}

bool LineRenderTransformBinder::UpdateTransformPos() {
  if (!m_created) {
    m_inPool = false;
    return false;
  }
  if (!m_reachSource) {
    // Entity mode reads the position afresh on each update, while the speed stays the one set by
    // the last Sync.
    engine::Vec3 target = m_entityTrans ? EntitySource() : m_targetSourcePos;
    m_sourcePos = SmoothPos(m_sourcePos, target, m_smoothSourceSpeed, m_reachSource);
  }
  if (!m_reachDest) {
    engine::Vec3 target = m_entityTrans ? EntityDest() : m_targetDestPos;
    m_destPos = SmoothPos(m_destPos, target, m_smoothDestSpeed, m_reachDest);
  }
  SetTransformPos(m_sourcePos, m_destPos);
  if (m_reachSource && m_reachDest) {
    // Cleared along with the false result, so that a later Destroy does not ask the pool to remove
    // this binder.
    m_inPool = false;
    return false;
  }
  return true;
}

void LineRenderTransformBinder::Destroy() {
  // A binder still gliding leaves the pool before its lines and entity are dropped. The destructor
  // comes through here too.
  if (m_inPool) EntityTransformBinderPool::Instance().RmvBinder(*this);
  m_listTrans.clear();
  m_entityTrans = nullptr;
  m_created = false;
}

}  // namespace LumoGame

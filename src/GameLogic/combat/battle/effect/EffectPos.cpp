/*
 * Resolves an attach point plus offset to a world position, and to a rotation on request. Init
 * stores the target and offset, and each later query looks the point up again, so the result
 * follows the target as it moves. An empty result means there is no usable point just now, and a
 * later query may succeed. EffectPos works on an actor guarded by its life token, EffectPosEx on a
 * scene node and its named child.
 */
#include "GameLogic/combat/battle/effect/EffectPos.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/skills/SkillElemData.h"
#include "Engine/scene/Node.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"
#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {

void EffectPos::InitActor(IEffectActor* actor, std::shared_ptr<lumo::LifeToken> token, const SkillDummyParam& param,
                          bool isSelfAxis) {
  m_isActorPos = true;
  m_target = actor;
  m_targetToken = std::move(token);
  m_dmParam.m_pos = param.m_pos;
  m_dmParam.m_posOffset = TsToVec(param.m_posOffset);
  if (actor && isSelfAxis) {
    // The actor's facing is read once, here. Later turns affect the offset only through the attach
    // point's transform.
    m_dmParam.m_posOffset = engine::rotation::LookRotation(actor->KernelForward()) * m_dmParam.m_posOffset;
  }
}

void EffectPos::InitActorByName(IEffectActor* actor, std::shared_ptr<lumo::LifeToken> token,
                                const std::string& dummyName, const engine::Vec3& offset) {
  BattleCore::DummyPoint point = BattleCore::AvatarDefine::GetDummyPointByName(dummyName);
  if (point == BattleCore::DummyPoint::DM_NONE) {
    ZLogger::EditorFatal("Invalid dummy name: {0}", dummyName);
    // An unknown name drops any earlier binding too, so the effect doesn't stay on the previous
    // actor.
    Clear();
    return;
  }
  m_isActorPos = true;
  m_target = actor;
  m_targetToken = std::move(token);
  m_dmParam.m_pos = point;
  m_dmParam.m_posOffset = offset;
}

void EffectPos::Clear() {
  m_isActorPos = false;
  m_target = nullptr;
  m_targetToken.reset();
  m_dmParam = {};
}

engine::Transform* EffectPos::ActorPoint() const {
  // The token has to be checked before the actor is touched, since m_target is a raw pointer that
  // may outlive its actor.
  if (!m_isActorPos || !m_target || !m_targetToken || !m_targetToken->alive) return nullptr;
  if (!m_target->IsModelVisible()) return nullptr;
  return m_target->GetDummyPoint(m_dmParam.m_pos);
}

engine::Vec3 EffectPos::GetEffectPos(const engine::Transform& point, const EffectVisualDummyParam& param) {
  if (param.m_posOffset == engine::Vec3(0)) return point.Position();
  // With a point at (5, 0, 0), unrotated and scaled by 2, an offset of (0, 1, 0) gives (5, 2, 0).
  return point.TransformPoint(param.m_posOffset);
}

std::optional<engine::Vec3> EffectPos::GetWorldPos() const {
  engine::Transform* point = ActorPoint();
  if (!point) return std::nullopt;
  return GetEffectPos(*point, m_dmParam);
}

std::optional<EffectPose> EffectPos::GetWorldPosRot() const {
  engine::Transform* point = ActorPoint();
  if (!point) return std::nullopt;
  return EffectPose{GetEffectPos(*point, m_dmParam), point->Rotation()};
}

void EffectPosEx::Init(engine::Node* target, const SkillDummyParam& param) {
  m_isActorPos = target != nullptr;
  m_target = target;
  m_dmParam.m_pos = param.m_pos;
  m_dmParam.m_posOffset = TsToVec(param.m_posOffset);
}

engine::Node* EffectPosEx::TargetActor() const { return m_isActorPos ? m_target.Get() : nullptr; }

engine::Transform* EffectPosEx::PointTransform() const {
  engine::Node* target = TargetActor();
  if (!target || !target->ActiveSelf()) return nullptr;
  auto name = BattleCore::AvatarDefine::GetDummyPointName(m_dmParam.m_pos);
  if (!name) return nullptr;
  // The child is searched for on every query, so a replaced child is picked up, at the cost of a
  // search each time.
  return ZEngineUtil::FindChildByName(&target->GetTransform(), *name);
}

std::optional<engine::Vec3> EffectPosEx::GetWorldPos() const {
  engine::Transform* point = PointTransform();
  if (!point) return std::nullopt;
  return GetEffectPos(*point, m_dmParam);
}

std::optional<EffectPose> EffectPosEx::GetWorldPosRot() const {
  engine::Transform* point = PointTransform();
  if (!point) return std::nullopt;
  return EffectPose{GetEffectPos(*point, m_dmParam), point->Rotation()};
}

}  // namespace LumoGame

/*
 * Answers follow-up events by asking BulletMgr for shoot points, and the element's position type
 * decides which event counts. A shot places points on its accepted targets or at the place it hit,
 * a scene hit needs FromHitPoint, and a self trigger needs FromCaster. Points at a place go
 * through CreateFreePoint, points on an actor straight to the manager. Both routes pass the
 * handle's skill id and damage attributes, plus the limit shared through m_ownPlayData when the
 * element sets an interval.
 */
#include "BattleCore/skills/repeat/SkillRepeatShootPointHandle.h"

#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/SkillServices.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

const FP kMinShareInterval = FP::EN4;
const FP kAboveHit = FP::EN2;

}  // namespace

std::optional<std::string> SkillRepeatShootPointHandle::CheckElementConfig(std::string& errorField) const {
  const SkillRepeatTriggleParam& trigger = *ElemData().m_triggleRepeat;
  const bool listens = trigger.m_eventType == SkillRepeatTriggleEvent::ShootEvent ||
                       trigger.m_eventType == SkillRepeatTriggleEvent::KillTarget;
  // Such a follow-up would trigger itself.
  if (listens && trigger.m_shootId == ElemData().m_impactData->m_shootId) {
    errorField = "m_shootId";
    return "无效的shootid, 触发的shootid和产生的shootid不能一样";
  }
  return std::nullopt;
}

SkillShootPointNumLimit* SkillRepeatShootPointHandle::GetShareShootPointLimit() const {
  const FP interval = ElemData().m_shareFireInterval;
  // An interval below the threshold means no sharing, and without play data there is nowhere to
  // get the limit from; either way the points get null.
  if (interval < kMinShareInterval || !m_ownPlayData) return nullptr;
  return m_ownPlayData->TryGetOrCreateShareLimit(interval);
}

CreateBulletBaseParam SkillRepeatShootPointHandle::CreateBaseParam(ActorEntity* caster) {
  return Context().bulletMgr->CreateBaseParam(caster, m_skillId, m_damageAttr);
}

void SkillRepeatShootPointHandle::CreateFreePoint(ActorEntity* caster, const TSVector& pos) {
  Context().bulletMgr->CreateShootPointBullet(CreateBaseParam(caster), m_elemData, pos, TSVector::forward,
                                              GetShareShootPointLimit());
}

void SkillRepeatShootPointHandle::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
  const auto type = ElemData().m_position->m_type;
  // This relies on the enum's numeric order: types after FromHitPoint are ignored here, and those
  // before it fall through to the target loop.
  if (static_cast<int32_t>(type) > static_cast<int32_t>(SkillElemPositionType::FromHitPoint)) return;
  // At most one point per shot, not per target; a hit position of zero counts as not set.
  if (type == SkillElemPositionType::FromHitPoint) {
    // Only shots of bullets and shoot points carry the place they hit.
    if (shootData.IsHaveTargetData() && shootData.m_isFromFlyObjHit && shootData.m_bulletHitPos != TSVector::zero)
      CreateFreePoint(caster, shootData.m_bulletHitPos);
    return;
  }
  const SkillRepeatTriggleParam& trigger = *ElemData().m_triggleRepeat;
  BulletMgr& mgr = *Context().bulletMgr;
  for (const SkillShootTargetData& target : shootData.m_listTarget) {
    if (!SkillShootUtil::CanTriggerTarget(trigger, target)) continue;
    // The target's own ratios go along, where OnSelfTrigger passes one for both.
    mgr.CreateShootPointBullet(CreateBaseParam(caster), m_elemData, target.m_target.Get(), GetShareShootPointLimit(),
                               target.m_damageRatio, target.m_fiveEleDamageRatio);
  }
}

void SkillRepeatShootPointHandle::OnHitScene(ActorEntity* caster, const HitWallTriggerData& hit) {
  const auto type = ElemData().m_position->m_type;
  if (type != SkillElemPositionType::FromHitPoint) {
    BLogger::EditorWarning("invalid position type: {0}", static_cast<int32_t>(type));
    return;
  }
  // Lifted slightly above the hit position; x and z stay.
  CreateFreePoint(caster, TSVector(hit.hitPos.x, hit.hitPos.y + kAboveHit, hit.hitPos.z));
}

void SkillRepeatShootPointHandle::OnSelfTrigger(ActorEntity* caster) {
  if (ElemData().m_position->m_type != SkillElemPositionType::FromCaster) return;
  Context().bulletMgr->CreateShootPointBullet(CreateBaseParam(caster), m_elemData, nullptr, GetShareShootPointLimit(),
                                              FP::One, FP::One);
}

}  // namespace BattleCore

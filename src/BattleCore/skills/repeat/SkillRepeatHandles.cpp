/*
 * Carries out the follow-ups of the simpler elements once an event has been routed to them.
 * Handles that change the battle do so through shared helpers, while the visual ones look up a
 * callback in the manager's VisualInter and run it inside GuardRepeatVisual. For a skill's own
 * handles the record has already matched the event id; whether a single target counts is decided
 * here, by CanTriggerTarget in the light-chain and visual loops.
 */
#include "BattleCore/skills/repeat/SkillRepeatHandles.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/SkillServices.h"
#include "BattleCore/skills/damage/SkillDamageHelper.h"
#include "BattleCore/skills/elements/SkillLightChainHandle.h"
#include "BattleCore/skills/elements/SkillSummonNpcHandle.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"
#include "BattleCore/skills/repeat/SkillRepeatVisual.h"
#include "Support/Format.h"

namespace BattleCore {

namespace {

// Shown to content authors: the shoot id that triggers the chain and the one it produces must
// differ.
constexpr const char* kSameShootId = "无效的shootid, 触发的shootid和产生的shootid不能一样";

bool IsShootOrKill(SkillRepeatTriggleEvent eventType) {
  return eventType == SkillRepeatTriggleEvent::ShootEvent || eventType == SkillRepeatTriggleEvent::KillTarget;
}

}  // namespace

// ---- light chain

std::optional<std::string> SkillRepeatLightChainHandle::CheckElementConfig(std::string& errorField) const {
  // A chain waiting for the shoot id it produces itself would set itself off again. With both ids
  // at 3 and a shoot or kill event, the field name is reported and AddElementHandle drops the
  // handle; with another event type equal ids pass. m_triggleRepeat has to be set.
  const SkillRepeatTriggleParam& trigger = *ElemData().m_triggleRepeat;
  if (IsShootOrKill(trigger.m_eventType) && trigger.m_shootId == ElemData().m_impactData->m_shootId) {
    errorField = "m_shootId";
    return kSameShootId;
  }
  return std::nullopt;
}

// Common launch for all events; the callers have checked the caster. Target and ignore may be
// null, and the position argument is zero in every case.
void SkillRepeatLightChainHandle::Fire(ActorEntity* caster, ActorEntity* target, const ActorEntity* ignore) const {
  SkillLightChainHandle::CreateBullet(Context(), m_skillId, m_elemData, m_damageAttr, caster, target, TSVector::zero,
                                      ignore);
}

void SkillRepeatLightChainHandle::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
  if (IsNoneActor(caster)) return;
  const SkillRepeatTriggleParam& trigger = *ElemData().m_triggleRepeat;
  for (size_t i = 0; i < shootData.m_listTarget.size(); ++i) {
    const SkillShootTargetData& record = shootData.m_listTarget[i];
    // Each accepted record starts its own chain: three targets of which one is refused give two
    // chains.
    if (!SkillShootUtil::CanTriggerTarget(trigger, record)) continue;
    ActorEntity* target = record.m_target.Get();
    // The struck actor goes in twice, as the chain's target and as the actor to ignore.
    Fire(caster, target, target);
  }
}

void SkillRepeatLightChainHandle::OnHitScene(ActorEntity* caster, const HitWallTriggerData& hit) {
  // The chain starts from its own position rule; the hit point is not passed on.
  if (!IsNoneActor(caster)) Fire(caster, nullptr, nullptr);
}

void SkillRepeatLightChainHandle::OnSelfTrigger(ActorEntity* caster) {
  // A self event or a finished translate brings no target, so only a chain that starts from the
  // caster can run; other position types do nothing.
  if (IsNoneActor(caster) || ElemData().m_chainData->m_position->m_type != SkillElemPositionType::FromCaster) return;
  Fire(caster, nullptr, nullptr);
}

// ---- summon

void SkillRepeatSummonNpcHandle::SummonAround(ActorEntity* caster, ActorEntity* centre) const {
  // Both actors are needed: the centre gives the position, the caster the side of the summoned
  // NPCs.
  if (IsNoneActor(caster) || IsNoneActor(centre)) return;
  const SkillElemSummonNpc& elem = ElemData();
  SkillSummonNpcHandle::SummonNpc(Context(), elem.m_npcResID, elem.m_summonNpcCount, elem.m_range, centre->Position(),
                                  caster->Side());
}

void SkillRepeatSummonNpcHandle::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
  // This is the element's own m_shootID, compared in addition to the trigger's id that the record
  // checks. A global handle is not filtered by shoot id before it gets here, so for it this is the
  // only such test.
  if (ElemData().m_shootID != FP(shootData.m_shootId) || !shootData.IsHaveTargetData()) return;
  // Every target present gets the full count around it: a count of 2 and three targets ask for 6
  // NPCs.
  for (size_t i = 0; i < shootData.m_listTarget.size(); ++i)
    SummonAround(caster, shootData.m_listTarget[i].m_target.Get());
}

// ---- buff

int32_t SkillRepeatBuffHandle::GetBuffId() const {
  const SkillElemBuff& elem = ElemData();
  // Otherwise the id comes from the skill's row by index. A row with two ids accepts 0 and 1; an
  // index of -1 or 2, or a missing row, gives 0.
  if (elem.m_buffIdSourceType == SKillBuffIdSourceType::SpecBuffId) return elem.m_buffId;
  const SkillBaseConfg* row = SkillConfigMgr::Instance().GetSkillBaseConfig(m_skillId);
  if (row == nullptr || elem.m_buffIndex < 0 || elem.m_buffIndex >= static_cast<int32_t>(row->BuffID.size())) return 0;
  return row->BuffID[static_cast<size_t>(elem.m_buffIndex)];
}

int32_t SkillRepeatBuffHandle::GetBuffStackCount() const {
  // Zero leaves the stacking to the buff helper. A destroyed handle has no record left and gives
  // zero too.
  if (ElemData().m_canRepeatAddStack || m_ownPlayData == nullptr) return 0;
  return m_ownPlayData->m_stackCount;
}

void SkillRepeatBuffHandle::Add(ActorEntity* target, ActorEntity* caster) const {
  if (IsNoneActor(target)) return;
  Context().damageHelper->AddBuff(target, caster, GetBuffId(), m_skillId, GetBuffStackCount());
}

void SkillRepeatBuffHandle::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
  // Without a caster the owner stays null, and Add skips it.
  ActorEntity* owner = IsNoneActor(caster) ? nullptr : caster->GetOwnerEntity();
  switch (ElemData().m_objectType) {
    case SkillBufferObjetType::SKILL_BUFF_OBJECT_CASTER:
      // The caster and owner cases run once per shot, however many targets it reached.
      Add(caster, caster);
      break;
    case SkillBufferObjetType::SKILL_BUFF_OBJECT_TARGET:
      for (size_t i = 0; i < shootData.m_listTarget.size(); ++i) {
        ActorEntity* target = shootData.m_listTarget[i].m_target.Get();
        // Asks for the actor's present state rather than the record's m_isDead, as it may have
        // died since the shot was recorded.
        if (!ActorEntityHelper::IsDied(target)) Add(target, caster);
      }
      break;
    case SkillBufferObjetType::SKILL_BUFF_OBJECT_CASTER_OWNER:
      Add(owner, caster);
      break;
    case SkillBufferObjetType::SKILL_BUFF_OBJECT_CASTER_AND_OWNER:
      Add(caster, caster);
      // An actor that is its own owner would otherwise get the buff twice.
      if (!ActorEquals(owner, caster)) Add(owner, caster);
      break;
  }
}

// ---- animation

void SkillRepeatAnimationHandle::OnTranslateFinish(ActorEntity* caster, int32_t translateId) {
  // Only an active-type animation with a positive duration is switched; anything else leaves the
  // current index alone.
  const SkillElemAnimation& elem = ElemData();
  if (IsNoneActor(caster) || elem.m_dispType != SkillDispType::SKILL_ACTIVE || !elem.m_animatorTime ||
      elem.m_animatorTime->m_durTime <= FP::Zero)
    return;
  // m_prepareAnim wins over m_animatorId: with it set the index is 100 whatever the id says.
  m_animIndex = elem.m_prepareAnim ? 100 : elem.m_animatorId;
  if (ActorVisualRuntime* visual = caster->VisualRuntime()) visual->SetSkillAnimIndex(m_animIndex);
}

// ---- visual proxies

template <class T>
SkillRepeatVisualInterface& SkillRepeatVisualProxyHandle<T>::Visual() const {
  // A reference to the manager's one set of callbacks, read anew at each event, so a callback set
  // after the handle was created still takes effect. The base depends on T, hence the explicit
  // this.
  return this->m_repeatMgr->VisualInter;
}

template <class T>
std::string SkillRepeatVisualProxyHandle<T>::Title(const char* callback) const {
  // Names the callback and the skill, so that a reported failure can be traced to its content.
  return lumo::Format("[Exception]SkillRepeatVisualInterface.{0}. skillId:{1}.", callback, this->m_skillId);
}

template <class T>
void SkillRepeatVisualProxyHandle<T>::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
  auto& callback = Visual().OnShootTarget;
  if (!callback) return;
  const SkillRepeatTriggleParam& trigger = *this->ElemData().m_triggleRepeat;
  // Each target by itself, so that one failure does not skip the others.
  for (size_t i = 0; i < shootData.m_listTarget.size(); ++i) {
    const SkillShootTargetData& record = shootData.m_listTarget[i];
    if (!SkillShootUtil::CanTriggerTarget(trigger, record)) continue;
    GuardRepeatVisual(Title("OnShootTarget"), [&] { callback(this->m_handleGID, this->m_skillId, record); });
  }
}

// The hit is a local copy in DispatchHitScene, so a callback that wants to keep it beyond the call
// has to copy it.
template <class T>
void SkillRepeatVisualProxyHandle<T>::OnHitScene(ActorEntity* caster, const HitWallTriggerData& hit) {
  if (auto& callback = Visual().OnHitScene)
    GuardRepeatVisual(Title("OnHitScene"), [&] { callback(this->m_handleGID, this->m_skillId, hit); });
}

template <class T>
void SkillRepeatVisualProxyHandle<T>::OnTranslateStart(ActorEntity* caster, int32_t translateId) {
  if (auto& callback = Visual().OnTranslateStart)
    GuardRepeatVisual(Title("OnTranslateStart"), [&] { callback(this->m_handleGID, this->m_skillId); });
}

template <class T>
void SkillRepeatVisualProxyHandle<T>::OnTranslateFinish(ActorEntity* caster, int32_t translateId) {
  if (auto& callback = Visual().OnTranslateFinish)
    GuardRepeatVisual(Title("OnTranslateFinish"), [&] { callback(this->m_handleGID, this->m_skillId); });
}

template <class T>
void SkillRepeatVisualProxyHandle<T>::OnSelfTrigger(ActorEntity* caster) {
  if (auto& callback = Visual().OnSelfTrigger)
    GuardRepeatVisual(Title("OnSelfTrigger"), [&] { callback(this->m_handleGID, this->m_skillId); });
}

// The member definitions live in this source file, so other files can link only against these
// three instantiations. A new visual element type needs its own line here, below the definitions.
template class SkillRepeatVisualProxyHandle<SkillElemEffect>;
template class SkillRepeatVisualProxyHandle<SkillElemSound>;
template class SkillRepeatVisualProxyHandle<SkillElemHideObj>;

// Runs at the end of Init, when the ids and the manager are bound. A creation callback set later
// than that is not called for this handle.
void SkillRepeatEffectHandle::OnInit() {
  if (auto& callback = Visual().OnCreateEffectHandle)
    GuardRepeatVisual(Title("OnCreateEffectHandle"), [&] { callback(m_handleGID, m_skillId, ElemData()); });
}

void SkillRepeatSoundHandle::OnInit() {
  if (auto& callback = Visual().OnCreateSoundHandle)
    GuardRepeatVisual(Title("OnCreateSoundHandle"), [&] { callback(m_handleGID, m_skillId, ElemData()); });
}

void SkillRepeatHideObjHandle::OnInit() {
  if (auto& callback = Visual().OnCreateHideObjHandle)
    GuardRepeatVisual(Title("OnCreateHideObjHandle"), [&] { callback(m_handleGID, m_skillId, ElemData()); });
}

}  // namespace BattleCore

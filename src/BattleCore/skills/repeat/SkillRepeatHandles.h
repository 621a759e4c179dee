/*
 * Declares handle classes that differ mainly in which events they override and what action those
 * lead to. An event travels from the manager through the skill's record to one of the virtual
 * methods, which ends in a single private helper, member or callback, so the events of one element
 * share one action. The element data and the constructors come from SkillTemplateRepeatHandle, and
 * events that a class leaves out fall to that base. OnInit runs once, before the record can pass
 * any event on.
 */
#pragma once

// The follow-up forms of the light-chain, summon, buff, clear, animation and visual elements. They act within the
// event call and keep no state between events; the caster passed to every event is the manager's owner.

#include <cstdint>
#include <memory>
#include <string>

#include "BattleCore/skills/SkillBulletDisp.h"
#include "BattleCore/skills/SkillElemData.h"
#include "BattleCore/skills/elements/SkillClearHandle.h"
#include "BattleCore/skills/repeat/SkillElementRepeatHandle.h"

namespace BattleCore {

// Starts one chain per accepted target of a shot, but a single chain without target for the other
// events.
class SkillRepeatLightChainHandle : public SkillTemplateRepeatHandle<SkillElemLightChain> {
 public:
  using SkillTemplateRepeatHandle::SkillTemplateRepeatHandle;
  std::string HandleName() const override { return "SkillRepeatLightChainHandle"; }
  std::optional<std::string> CheckElementConfig(std::string& errorField) const override;

  void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
  void OnHitScene(ActorEntity* caster, const HitWallTriggerData& hit) override;
  void OnSelfTrigger(ActorEntity* caster) override;
  // Shares the self trigger's condition: the chain must start from the caster.
  void OnTranslateFinish(ActorEntity* caster, int32_t translateId) override { OnSelfTrigger(caster); }

 private:
  // Callers check the caster first; target and ignore may be null.
  void Fire(ActorEntity* caster, ActorEntity* target, const ActorEntity* ignore) const;
};

// Summons around each target of a shot, and around the caster when the event brings no target.
class SkillRepeatSummonNpcHandle : public SkillTemplateRepeatHandle<SkillElemSummonNpc> {
 public:
  using SkillTemplateRepeatHandle::SkillTemplateRepeatHandle;
  std::string HandleName() const override { return "SkillRepeatSummonNpcHandle"; }

  void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
  // The caster is also the centre, so the NPCs appear around it and not at the point of impact.
  void OnHitScene(ActorEntity* caster, const HitWallTriggerData& hit) override { SummonAround(caster, caster); }
  void OnSelfTrigger(ActorEntity* caster) override { SummonAround(caster, caster); }

 private:
  // Does nothing when either actor is missing.
  void SummonAround(ActorEntity* caster, ActorEntity* centre) const;
};

// Only a shot looks at m_objectType to choose who gets the buff; a scene hit, a self trigger and a
// finished translate add it to the caster whatever that field says.
class SkillRepeatBuffHandle : public SkillTemplateRepeatHandle<SkillElemBuff> {
 public:
  using SkillTemplateRepeatHandle::SkillTemplateRepeatHandle;
  std::string HandleName() const override { return "SkillRepeatBuffHandle"; }

  // 0 passes on: the buff helper then only warns.
  int32_t GetBuffId() const;
  // One more stack, or as often as the attached skill was played while it played.
  int32_t GetBuffStackCount() const;

  void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
  void OnHitScene(ActorEntity* caster, const HitWallTriggerData& hit) override { AddToCaster(caster); }
  void OnSelfTrigger(ActorEntity* caster) override { AddToCaster(caster); }
  void OnTranslateFinish(ActorEntity* caster, int32_t translateId) override { AddToCaster(caster); }

 private:
  // A missing target is skipped, so callers may pass an owner that does not exist.
  void Add(ActorEntity* target, ActorEntity* caster) const;
  void AddToCaster(ActorEntity* caster) const { Add(caster, caster); }
};

// Every event leads to the same Trigger with the caster alone; neither the targets of a shot nor
// the hit point are passed on.
class SkillRepeatClearHandle : public SkillTemplateRepeatHandle<SkillElemClear> {
 public:
  using SkillTemplateRepeatHandle::SkillTemplateRepeatHandle;
  std::string HandleName() const override { return "SkillRepeatClearHandle"; }

  // m_comm has to know the context and the element before the first Trigger, and Init has bound
  // the context by the time it calls this.
  void OnInit() override { m_comm.Init(Context(), m_elemData); }
  void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override { m_comm.Trigger(caster); }
  void OnHitScene(ActorEntity* caster, const HitWallTriggerData& hit) override { m_comm.Trigger(caster); }
  void OnSelfTrigger(ActorEntity* caster) override { m_comm.Trigger(caster); }
  void OnTranslateFinish(ActorEntity* caster, int32_t translateId) override { m_comm.Trigger(caster); }

 private:
  SkillClearComm m_comm;
};

// Reacts to a finished translate only, by giving the actor's visual a new animation index.
class SkillRepeatAnimationHandle : public SkillTemplateRepeatHandle<SkillElemAnimation> {
 public:
  using SkillTemplateRepeatHandle::SkillTemplateRepeatHandle;
  std::string HandleName() const override { return "SkillRepeatAnimationHandle"; }

  void OnTranslateFinish(ActorEntity* caster, int32_t translateId) override;

 private:
  // The index chosen last; 0 until a finished translate has set one.
  int32_t m_animIndex = 0;
};

// The follow-up forms of effects, sounds and hidden objects only tell the presentation; they change nothing in
// the battle.
template <class T>
class SkillRepeatVisualProxyHandle : public SkillTemplateRepeatHandle<T> {
 public:
  using SkillTemplateRepeatHandle<T>::SkillTemplateRepeatHandle;

  // Called once per accepted target, while the other events make one callback each. The
  // definitions are in the source file and instantiated there for three element types.
  void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
  void OnHitScene(ActorEntity* caster, const HitWallTriggerData& hit) override;
  void OnTranslateStart(ActorEntity* caster, int32_t translateId) override;
  void OnTranslateFinish(ActorEntity* caster, int32_t translateId) override;
  void OnSelfTrigger(ActorEntity* caster) override;

 protected:
  // Protected, because the derived classes use both in OnInit to report their creation.
  SkillRepeatVisualInterface& Visual() const;
  std::string Title(const char* callback) const;
};

// Adds only the creation notice; the events are handled by the proxy. The same holds for the sound
// and hidden-object classes below.
class SkillRepeatEffectHandle : public SkillRepeatVisualProxyHandle<SkillElemEffect> {
 public:
  using SkillRepeatVisualProxyHandle::SkillRepeatVisualProxyHandle;
  std::string HandleName() const override { return "SkillRepeatEffectHandle"; }
  void OnInit() override;
};

class SkillRepeatSoundHandle : public SkillRepeatVisualProxyHandle<SkillElemSound> {
 public:
  using SkillRepeatVisualProxyHandle::SkillRepeatVisualProxyHandle;
  std::string HandleName() const override { return "SkillRepeatSoundHandle"; }
  void OnInit() override;
};

class SkillRepeatHideObjHandle : public SkillRepeatVisualProxyHandle<SkillElemHideObj> {
 public:
  using SkillRepeatVisualProxyHandle::SkillRepeatVisualProxyHandle;
  std::string HandleName() const override { return "SkillRepeatHideObjHandle"; }
  void OnInit() override;
};

}  // namespace BattleCore

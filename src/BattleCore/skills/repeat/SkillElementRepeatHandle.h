#pragma once

// The base of follow-up handles: one per follow-up element of a skill, per actor. A handle sleeps until the
// follow-up manager passes it an event its trigger listens to; it then acts at once (fires bullets, adds buffs,
// moves actors...). Handles live as long as their follow-up record and keep their own state between events.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/skills/SkillElemData.h"
#include "BattleCore/skills/repeat/SkillRepeatData.h"
#include "GameProto/battle/SkillConfig.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;
class SkillPlayData;
class SkillRepeatMgr;
class SkillRepeatPlayData;

class SkillElementRepeatHandle : public lumo::Tracked {
 public:
  ~SkillElementRepeatHandle() override = default;

  virtual BattleContext& Context() const { return *m_context; }
  virtual SkillElemTriggerType GetTriggerType() const { return SkillElemTriggerType::TriggerTypeRepeat; }
  virtual const SkillRepeatTriggleParam* GetRepeatTriggleParam() const { return nullptr; }
  // An error text when the element cannot work as a follow-up; errorField names the field at fault.
  virtual std::optional<std::string> CheckElementConfig(std::string& errorField) const { return std::nullopt; }
  virtual void OnInit() {}
  virtual void OnDestroy() {}

  virtual void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {}
  virtual void OnKillTarget(ActorEntity* caster, ActorEntity* killed) {}
  virtual void OnKilled(ActorEntity* owner) {}
  virtual void OnTranslateStart(ActorEntity* caster, int32_t translateId) {}
  virtual void OnTranslateFinish(ActorEntity* caster, int32_t translateId) {}
  virtual void OnHitScene(ActorEntity* caster, const HitWallTriggerData& hit) {}
  virtual void OnSelfTrigger(ActorEntity* caster) {}
  virtual void OnPlaySkill(ActorEntity* caster, SkillPlayData& play) {}
  virtual void OnHitted(ActorEntity* caster) {}

  // Binds the handle to its record and the skill row, takes the next handle id of the battle, then OnInit.
  void Init(BattleContext& context, SkillRepeatPlayData& playData, const SkillBaseConfg& config);
  void Destroy();
  // True while the record's cooldown group runs (also when the manager is gone).
  bool IsInGCD() const;
  // Starts the record's cooldown group.
  void RecordGCD() const;
  // The handle's class, for error messages.
  virtual std::string HandleName() const = 0;

  BattleContext* m_context = nullptr;
  SkillRepeatPlayData* m_ownPlayData = nullptr;
  SkillRepeatMgr* m_repeatMgr = nullptr;
  uint32_t m_skillId = 0;
  std::vector<SkillAttrDamageData> m_damageAttr;
  uint32_t m_handleGID = 0;
  int32_t m_maxStartBattleCount = 0;
  int32_t m_currStartBattleCount = 0;
  FTimerSlot m_currStartBattleTimer;  // never armed; destroyed with the handle
};

// A follow-up handle of one element record.
template <class T>
class SkillTemplateRepeatHandle : public SkillElementRepeatHandle {
 public:
  explicit SkillTemplateRepeatHandle(std::shared_ptr<T> elemData) : m_elemData(std::move(elemData)) {}

  SkillElemTriggerType GetTriggerType() const override { return m_elemData->m_triggerType; }
  const SkillRepeatTriggleParam* GetRepeatTriggleParam() const override { return m_elemData->m_triggleRepeat.get(); }
  const T& ElemData() const { return *m_elemData; }

 protected:
  std::shared_ptr<T> m_elemData;
};

}  // namespace BattleCore

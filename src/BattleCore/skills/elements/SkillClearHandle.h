#pragma once

// Clears hostile fly bullets aimed at the caster's side when it starts.

#include "BattleCore/skills/caster/SkillElementHandle.h"

namespace BattleCore {

// The clearing rule, shared with the follow-up form.
class SkillClearComm {
 public:
  void Init(BattleContext& context, std::shared_ptr<SkillElemClear> elemData);
  void Trigger(ActorEntity* caster);
  void ClearBullet(ActorEntity* caster);
  BattleContext& Context() const { return *m_context; }

 private:
  BattleContext* m_context = nullptr;
  std::shared_ptr<SkillElemClear> m_elemData;
};

class SkillClearHandle : public SkillTemplateHandle<SkillElemClear> {
 public:
  using SkillTemplateHandle::SkillTemplateHandle;

 protected:
  void OnInit() override { m_comm.Init(Context(), m_elemData); }
  void OnStart(SkillPlayData& play, SkillTriggleEvent eventType) override { m_comm.Trigger(CasterActor()); }

 private:
  SkillClearComm m_comm;
};

}  // namespace BattleCore

#pragma once

// The base of every timeline element handle. The caster makes one handle per element of a play's display data;
// a handle waits for its start trigger, runs, and stops at its stop trigger or when the play is stopped. Statuses
// only move forward, so a handle runs at most once per play.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "BattleCore/skills/SkillDispData.h"
#include "GameProto/battle/SkillConfig.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;
class SkillPlayData;
class SkillRepeatMgr;

enum class SkillElementStatus : int32_t {
  ELEM_STATUS_INIT = 0,  // waiting for its start trigger
  ELEM_STATUS_RUN = 1,
  ELEM_STATUS_STOP = 2,
};

// The skill row's damage attributes, as handles and bullets read them.
using SkillDamageAttrs = std::span<const SkillAttrDamageData>;

// Tracked, so timer callbacks bound to a handle lapse once it is gone.
class SkillElementHandle : public lumo::Tracked {
 public:
  ~SkillElementHandle() override = default;

  // The caster actor's battle context.
  virtual BattleContext& Context() const;
  virtual const SkillTriggleParam* GetStartTriggleParam() const { return nullptr; }
  virtual const SkillTriggleParam* GetStopTriggleParam() const { return nullptr; }
  // An error text when the element cannot run (the offending field's name goes to errorField); empty when valid.
  virtual std::string CheckElementConfig(std::string& errorField) const { return {}; }

  // Numbers the handle and binds it to the play; then OnInit.
  void Init(SkillPlayData& play, SkillDamageAttrs damageAttr);
  // Only from ELEM_STATUS_INIT: runs the handle.
  void Start(SkillPlayData& play, SkillTriggleEvent eventType);
  // OnStop only when the handle was running.
  void Stop();
  // Stops a running handle first; OnDestroy in every status.
  void Destroy();
  // The caster actor's follow-up manager, or null.
  SkillRepeatMgr* GetRepeatTrigger() const;

  SkillElementStatus Status() const { return m_status; }
  ActorEntity* CasterActor() const { return m_casterActor.Get(); }
  uint32_t HandleGID() const { return m_handleGID; }
  SkillPlayData* PlayData() const { return m_playData; }
  // The class name, for configuration warnings.
  std::string HandleName() const;

  uint32_t m_handleGID = 0;
  uint32_t m_skillId = 0;
  SkillDamageAttrs m_damageAttr;

 protected:
  virtual void OnInit() {}
  virtual void OnDestroy() {}
  virtual void OnStart(SkillPlayData& play, SkillTriggleEvent eventType) {}
  virtual void OnStop() {}

  SkillPlayData* m_playData = nullptr;

 private:
  // Process-wide; handle numbers only identify handles to the presentation.
  static uint32_t NextHandleGID();

  SkillElementStatus m_status = SkillElementStatus::ELEM_STATUS_INIT;
  lumo::Ref<ActorEntity> m_casterActor;
  BattleContext* m_context = nullptr;
};

// A handle over one element record of type T; the element's own triggers start and stop it.
template <class T>
class SkillTemplateHandle : public SkillElementHandle {
 public:
  explicit SkillTemplateHandle(std::shared_ptr<T> elemData) : m_elemData(std::move(elemData)) {}

  const SkillTriggleParam* GetStartTriggleParam() const override { return m_elemData->m_triggleStart.get(); }
  const SkillTriggleParam* GetStopTriggleParam() const override { return m_elemData->m_triggleStop.get(); }
  const T& ElemData() const { return *m_elemData; }

 protected:
  std::shared_ptr<T> m_elemData;
};

// The common base of the handles that shoot or spawn (bullets, shoot points, light chains, summons).
template <class T>
class SkillShootBaseHandle : public SkillTemplateHandle<T> {
 public:
  using SkillTemplateHandle<T>::SkillTemplateHandle;
};

// Runs a presentation callback for the handle; a failure is reported to the host and logged, and the battle goes on.
void GuardVisualCall(const SkillElementHandle& handle, const char* name, const std::function<void()>& call);

// Reports a handle's start, stop and destruction to the play's presentation callbacks.
void NotifyVisualHandleStart(SkillElementHandle& handle);
void NotifyVisualHandleStop(SkillElementHandle& handle);
void NotifyVisualHandleDestroy(SkillElementHandle& handle);

// The base of the handles that only drive the presentation (effects, line effects, sounds).
template <class T>
class SkillVisualProxyHandle : public SkillTemplateHandle<T> {
 public:
  using SkillTemplateHandle<T>::SkillTemplateHandle;

 protected:
  void OnStart(SkillPlayData& play, SkillTriggleEvent eventType) override { NotifyVisualHandleStart(*this); }
  void OnStop() override { NotifyVisualHandleStop(*this); }
  void OnDestroy() override { NotifyVisualHandleDestroy(*this); }
};

}  // namespace BattleCore

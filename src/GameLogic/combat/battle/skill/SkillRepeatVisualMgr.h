/*
 * Declares the handles that turn kernel triggers into client-side reactions, and the manager that
 * holds them. The base handle gives each trigger an empty hook, a template layer adds typed access
 * to the element data, and the concrete handles override only the triggers they react to. The
 * manager owns the handles, and its trigger entry points take the same handle id and skill id pair
 * as FindHandle. Shot and wall-hit data enter the manager as kernel types, while the hooks take
 * the float versions.
 */
#pragma once

// The client side of an actor's follow-up elements: effects, sounds and hidden side models that fire when a shot
// reaches a target, a dash starts or ends, a bullet hits a wall or the kernel triggers them.

#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/skills/SkillElemData.h"
#include "Engine/scene/Transform.h"
#include "GameLogic/combat/battle/skill/SkillCasterVisualCmpt.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "Support/Ref.h"

namespace BattleCore {
struct SkillRepeatVisualInterface;
struct SkillShootTargetData;
struct HitWallTriggerData;
}  // namespace BattleCore

namespace LumoGame {

class GameActor;

// A wall hit in floats.
struct HitWallTriggerDataVisual {
  engine::Vec3 hitPos{0};
  engine::Vec3 hitNormal{0};
  engine::Vec3 hitInDir{0};
  int32_t wallLayer = 0;
};

// The hooks do nothing by default, so a new kind of handle overrides only what it needs and
// ignores other triggers without further code.
class SkillRepeatHandleVisual : public lumo::Tracked {
 public:
  explicit SkillRepeatHandleVisual(uint32_t handleId) : m_handleGID(handleId) {}
  virtual ~SkillRepeatHandleVisual() = default;

  void Init(uint32_t skillId);
  // Cleanup hangs on this call: the destructor is defaulted and does not run OnDestroy, so a
  // handle deleted without Destroy skips its subclass's cleanup.
  void Destroy() { OnDestroy(); }

  virtual void OnInit() {}
  virtual void OnDestroy() {}
  virtual void OnShootTarget(GameActor* caster, const SkillShootTargetDataVisual* shootData) {}
  virtual void OnTranslateStart(GameActor* caster) {}
  virtual void OnTranslateFinish(GameActor* caster) {}
  virtual void OnHitScene(GameActor* caster, const HitWallTriggerDataVisual& triggerData) {}
  virtual void OnSelfTrigger(GameActor* caster) {}

  uint32_t m_handleGID = 0;
  uint32_t m_skillId = 0;
};

// Keeps the address of the element data and makes no copy. The element must outlive the handle, so
// never pass a temporary to the constructor.
template <class T>
class SkillTemplateRepeatHandleVisual : public SkillRepeatHandleVisual {
 public:
  SkillTemplateRepeatHandleVisual(uint32_t handleId, const T& elem)
      : SkillRepeatHandleVisual(handleId), m_elemData(&elem) {}
  const T& ElemData() const { return *m_elemData; }

 protected:
  const T* m_elemData;
};

// A dash start, a dash end and a self trigger carry no position of their own, so all three go
// through CreateByCasterMode. Shots and wall hits bring data and have their own overrides.
class SkillRepeatEffectHandleVisual : public SkillTemplateRepeatHandleVisual<BattleCore::SkillElemEffect> {
 public:
  using SkillTemplateRepeatHandleVisual::SkillTemplateRepeatHandleVisual;
  void OnInit() override;
  void OnDestroy() override;
  void OnShootTarget(GameActor* caster, const SkillShootTargetDataVisual* shootData) override;
  void OnTranslateStart(GameActor* caster) override { CreateByCasterMode(caster); }
  void OnTranslateFinish(GameActor* caster) override { CreateByCasterMode(caster); }
  void OnHitScene(GameActor* caster, const HitWallTriggerDataVisual& triggerData) override;
  void OnSelfTrigger(GameActor* caster) override { CreateByCasterMode(caster); }

  const SkillEffectHandleComm& Comm() const { return m_comm; }
  // The last effect it made, 0 for none.
  uint64_t LastEffect() const { return m_lastEffect; }

 private:
  void CreateByCasterMode(GameActor* caster);
  void CreateTargetWorldEffect(GameActor* caster, const SkillShootTargetDataVisual& shootData);

  SkillEffectHandleComm m_comm;
  uint64_t m_lastEffect = 0;
};

// OnTranslateStart is not overridden, so a dash makes no sound when it starts, only when it ends.
// A wall hit goes straight to Play and uses neither the caster nor the hit data.
class SkillRepeatSoundHandleVisual : public SkillTemplateRepeatHandleVisual<BattleCore::SkillElemSound> {
 public:
  using SkillTemplateRepeatHandleVisual::SkillTemplateRepeatHandleVisual;
  void OnShootTarget(GameActor* caster, const SkillShootTargetDataVisual* shootData) override;
  void OnTranslateFinish(GameActor* caster) override;
  void OnHitScene(GameActor* caster, const HitWallTriggerDataVisual& triggerData) override { Play(); }
  void OnSelfTrigger(GameActor* caster) override;
  int32_t PlayCount() const { return m_playCount; }

 private:
  void Play();
  int32_t m_playCount = 0;
};

// Reacts to shots alone; dashes, wall hits and self triggers fall through to the empty base hooks.
class SkillRepeatHideObjHandleVisual : public SkillTemplateRepeatHandleVisual<BattleCore::SkillElemHideObj> {
 public:
  using SkillTemplateRepeatHandleVisual::SkillTemplateRepeatHandleVisual;
  void OnDestroy() override;
  void OnShootTarget(GameActor* caster, const SkillShootTargetDataVisual* shootData) override;
  bool NeedRecovery() const { return m_needRecovery; }

 private:
  void Recovery();

  GameTimerPtr m_gameTimer;
  bool m_needRecovery = false;
  lumo::Ref<GameActor> m_caster;
};

class SkillRepeatVisualMgr : public lumo::Tracked {
 public:
  explicit SkillRepeatVisualMgr(GameActor* ownActor);
  virtual ~SkillRepeatVisualMgr();

  void Init(BattleCore::SkillRepeatVisualInterface& visualInter);
  // Takes ownership: the caller's pointer is empty after the call, so read anything needed from
  // the handle beforehand or fetch it again with FindHandle.
  void AddHandle(uint32_t skillId, std::unique_ptr<SkillRepeatHandleVisual> handle);
  // The result is borrowed. It is valid only while the manager still holds that handle, so don't
  // keep it across OnDestroyHandle or OnSelfDestroy.
  SkillRepeatHandleVisual* FindHandle(uint32_t handleId, uint32_t skillId) const;
  void OnDestroyHandle(uint32_t handleId, uint32_t skillId);
  void OnSelfDestroy();
  void OnShootTarget(uint32_t handleId, uint32_t skillId, const BattleCore::SkillShootTargetData& shot);
  void OnHitScene(uint32_t handleId, uint32_t skillId, const BattleCore::HitWallTriggerData& hit);
  virtual void OnSelfTrigger(uint32_t handleId, uint32_t skillId);

  size_t HandleCount() const { return m_listHandle.size(); }
  bool IsDestroyed() const { return m_destroy; }
  GameActor* OwnActor() const { return m_ownActor.Get(); }

 private:
  lumo::Ref<GameActor> m_ownActor;
  // Handles sit behind unique_ptr, so a pointer from FindHandle survives growth of the vector when
  // more handles are added.
  std::vector<std::unique_ptr<SkillRepeatHandleVisual>> m_listHandle;
  bool m_destroy = false;
  BattleCore::SkillRepeatVisualInterface* m_visualInter = nullptr;
};

}  // namespace LumoGame

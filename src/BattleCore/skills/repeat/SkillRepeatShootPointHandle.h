#pragma once

// The follow-up shoot point: makes shoot points when its follow-up event arrives, on each target of a shot, where
// a bullet hit, where it met the scene, or on the caster. Points of one follow-up record may share one hit book.

#include <memory>
#include <optional>
#include <string>

#include "BattleCore/skills/SkillBulletDisp.h"
#include "BattleCore/skills/bullet/BulletParams.h"
#include "BattleCore/skills/repeat/SkillElementRepeatHandle.h"

namespace BattleCore {

class SkillShootPointNumLimit;

class SkillRepeatShootPointHandle : public SkillTemplateRepeatHandle<SkillElemShootPoint> {
 public:
  using SkillTemplateRepeatHandle::SkillTemplateRepeatHandle;
  std::string HandleName() const override { return "SkillRepeatShootPointHandle"; }
  std::optional<std::string> CheckElementConfig(std::string& errorField) const override;

  void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
  void OnHitScene(ActorEntity* caster, const HitWallTriggerData& hit) override;
  void OnSelfTrigger(ActorEntity* caster) override;
  void OnTranslateFinish(ActorEntity* caster, int32_t translateId) override { OnSelfTrigger(caster); }

  // The record's shared hit book when the element asks for a shared interval; else none.
  SkillShootPointNumLimit* GetShareShootPointLimit() const;

 private:
  CreateBulletBaseParam CreateBaseParam(ActorEntity* caster);
  void CreateFreePoint(ActorEntity* caster, const TSVector& pos);
};

}  // namespace BattleCore

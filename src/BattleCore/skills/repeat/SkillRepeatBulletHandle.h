#pragma once

// The follow-up bullet: fires a volley whenever its follow-up event arrives, from the caster, from each hit
// target or from where a bullet met the scene, in a direction that depends on the element's fire direction. The
// volley itself is laid out as on the timeline; this is how bullets split, bounce on to the next enemy or burst
// from a wall.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/skills/SkillBulletDisp.h"
#include "BattleCore/skills/bullet/BulletParams.h"
#include "BattleCore/skills/repeat/SkillElementRepeatHandle.h"

namespace BattleCore {

class SkillShootPointNumLimit;

class SkillRepeatBulletHandle : public SkillTemplateRepeatHandle<SkillElemBullet> {
 public:
  explicit SkillRepeatBulletHandle(std::shared_ptr<SkillElemBullet> elemData);
  std::string HandleName() const override { return "SkillRepeatBulletHandle"; }
  std::optional<std::string> CheckElementConfig(std::string& errorField) const override;

  void OnDestroy() override { DestroySeqTimer(); }
  void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
  void OnHitScene(ActorEntity* caster, const HitWallTriggerData& hit) override;
  void OnSelfTrigger(ActorEntity* caster) override;
  void OnTranslateFinish(ActorEntity* caster, int32_t translateId) override { OnSelfTrigger(caster); }

  CreatFlyBulletParam CreateFlyParam();
  void CreateBulletInst(ActorEntity* caster, CreatFlyBulletParam& flyParam);
  void FireForDirSeq();
  // The nearest enemy of the centre within the distance, or none; direction is toward it on the ground.
  ActorEntity* FindNearEnemyDir(const ActorEntitySideFilter& side, const TSVector& centre, FP maxDistance,
                                ActorEntity* ignoreActor, TSVector& direction) const;
  SkillShootPointNumLimit* GetShareBulletFireLimit();
  void DestroySeqTimer();

 private:
  TSVector FirePosition(const ActorEntity& actor) const;
  void FireFromTarget(ActorEntity* caster, const SkillShootTargetData& record);

  FP m_rangeEnemy;
  int32_t m_seqFireIndex = 0;
  FTimerSlot m_fireSeqTimer;
  CreateBulletBaseParam m_baseParam;
  CreatFlyBulletParam m_flyParam;
  // The actors of the stored records, which may be gone by the next step of the sequence.
  lumo::Ref<ActorEntity> m_seqCaster;
  lumo::Ref<ActorEntity> m_seqTarget;
  lumo::Ref<ActorEntity> m_seqIgnore;
};

}  // namespace BattleCore

#pragma once

// The payloads of follow-up events (a scene hit is a HitWallTriggerData: the manager owns one and refills it
// for every scene event) and the presentation's callbacks for follow-up handles.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/grid/BoundaryBoxData.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "Support/Ref.h"

namespace BattleCore {

struct DamageInfo;
class SkillElemEffect;
class SkillElemSound;
class SkillElemHideObj;

// One actor that a shot reached.
struct SkillShootTargetData {
  TSVector m_inDir;  // the direction the shot came in
  lumo::Ref<ActorEntity> m_target;
  bool m_isMiss = false;
  bool m_isDead = false;  // the hit killed it
  FP m_damageRatio = FP::One;
  FP m_fiveEleDamageRatio = FP::One;
};

// A shot's targets, as a shoot event reports them.
class SkillTriggleShootData {
 public:
  SkillTriggleShootData() = default;
  SkillTriggleShootData(ActorEntity* target, int32_t shootId, const TSVector& inDir, const DamageInfo* damage) {
    Set(target, shootId, inDir, damage);
  }

  void Set(ActorEntity* target, int32_t shootId, const TSVector& inDir, const DamageInfo* damage);
  // The in-direction of each target is its position minus the creator's.
  void Set(std::span<ActorEntity* const> targets, int32_t shootId, const TSVector& creatorPos,
           const DamageInfo* damage);
  void Reset(int32_t shootId);
  void AddTarget(ActorEntity* target, bool isMiss, bool isDead, const TSVector& inDir, FP damageRatio,
                 FP fiveEleDamageRatio);
  bool IsHaveTargetData() const { return !m_listTarget.empty(); }

  std::vector<SkillShootTargetData> m_listTarget;
  int32_t m_shootId = 0;
  TSVector m_bulletHitPos;
  bool m_isFromFlyObjHit = false;
};

// What the presentation hooks onto an actor's follow-up handles; every callback may be empty.
struct SkillRepeatVisualInterface {
  std::function<void(uint32_t handleId, uint32_t skillId, const SkillElemEffect&)> OnCreateEffectHandle;
  std::function<void(uint32_t handleId, uint32_t skillId, const SkillElemSound&)> OnCreateSoundHandle;
  std::function<void(uint32_t handleId, uint32_t skillId, const SkillElemHideObj&)> OnCreateHideObjHandle;
  std::function<void(uint32_t handleId, uint32_t skillId)> OnDestroyHandle;
  std::function<void()> OnSelfDestroy;
  std::function<void(uint32_t handleId, uint32_t skillId, const SkillShootTargetData&)> OnShootTarget;
  std::function<void(uint32_t handleId, uint32_t skillId)> OnTranslateStart;
  std::function<void(uint32_t handleId, uint32_t skillId)> OnTranslateFinish;
  std::function<void(uint32_t handleId, uint32_t skillId, const HitWallTriggerData&)> OnHitScene;
  std::function<void(uint32_t handleId, uint32_t skillId)> OnSelfTrigger;

  void Clear() { *this = SkillRepeatVisualInterface{}; }
};

}  // namespace BattleCore

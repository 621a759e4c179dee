#pragma once

// Target choice by hatred: every attacker's damage is summed, and at a fixed interval each attacker's hatred
// becomes its damage per second over the interval scaled by a factor of its distance. The attacker with the highest
// hatred is the monster's target, and its skills aim at it while hatred is active.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/kernel/FMemPool.h"
#include "FixedMath/FP.h"
#include "GameProto/battle/Hatred.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
struct DamageInfo;
struct SkillImpactData;
struct SkillImpactSource;

enum class HatredType : int32_t { None = 0, SelectTotalHatredVal = 1 };

// One attacker's share, pooled by the battle's context.
class HatredData : public FMemPoolObject {
 public:
  void InitFromPool() override {
    ActorId = 0;
    Actor = nullptr;
    TotalDamage = 0;
    Hatred = 0;
  }

  uint32_t ActorId = 0;
  lumo::Ref<ActorEntity> Actor;
  int32_t TotalDamage = 0;
  int32_t Hatred = 0;
};

class ActorHatredCmpt : public ActorEntityCmpt {
 public:
  ~ActorHatredCmpt() override;

  void InitCmpt(const HatredConfig& cfg);
  void Awake() override;
  void FixedUpdate(FP deltaTime) override;
  void OnDestroy() override;

  // Books damage from an attacker; ignored for a dead or destroyed owner and for damage below 1.
  void AddDamage(ActorEntity* caster, int32_t damage);
  void OnActorDie(ActorEntity* actor);

  HatredType CurHatredType = HatredType::None;
  const HatredData* CurHatredData() const { return m_curHatredData; }
  const std::vector<HatredData*>& HatredList() const { return m_hatredDataList; }
  FP UpdateDpsTime() const { return m_updateDpsTime; }

 private:
  void ProcessDamage(ActorEntity* caster, DamageInfo& damageInfo, SkillImpactData* impactData,
                     SkillImpactSource* source);
  void UpdateHatred();
  int32_t HatredValue(const HatredData& data) const;
  void ChooseCurrent();
  void Remove(uint32_t actorId);
  void Append(HatredData* data);
  bool OwnerAlive() const;

  std::unordered_map<uint32_t, std::unique_ptr<HatredData>> m_hatredDataDict;
  std::vector<HatredData*> m_hatredDataList;
  // The list's storage capacity as the sort's depth limit counts it: 4, then doubling, never shrinking.
  int32_t m_listCapacity = 0;
  HatredData* m_curHatredData = nullptr;
  HatredConfig m_hatredCfg;
  FP m_minVal = FP::One;
  FP m_updateDpsTime = FP::One;
  FP m_lastUpdateDpsTime;
  std::vector<uint32_t> m_tempDieActorIdList;
  bool m_subscribed = false;
};

}  // namespace BattleCore

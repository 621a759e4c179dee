#pragma once

// Pets: companions of a player, born beside it, following it and casting the one skill their quality unlocks.
// The player's pet component creates them, frees them when the player dies and creates them again on relive.

#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/PetCfgMgr.h"
#include "BattleCore/actors/kinds/SkillDamageCache.h"
#include "Support/OrderedMap.h"
#include "Support/Ref.h"

namespace BattleCore {

class PlayerEntity;

class PetEntity : public ActorEntity {
 public:
  using ActorEntity::ActorEntity;

  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityPet); }
  uint32_t ActorCfgID() const override { return m_baseConfig ? m_baseConfig->PetID : 0; }
  ActorEntityType ActorType() const override { return ActorEntityType::ePet; }
  uint32_t GetSkillByIdx(int32_t idx) const override { return m_skillID; }
  uint32_t GetAITaskID() const override { return m_baseConfig->AITaskID; }
  void AfterCreated() override;
  bool OnCreate(ActorEntityCreateData& createData) override;
  bool OnEnterMap() override;
  bool OnInitActorAttr() override;
  void OnDestroy() override;
  ActorEntity* GetOwnerEntity() override { return m_ownerEntity.Get(); }
  bool CanIgnoreBox() const override { return true; }
  bool CanIgnoreWater() const override { return true; }
  void SumSkillDamage(const SkillImpactSource* source, int32_t damage) override;

  // Sets the owner and makes it the pet's target.
  void SetOwnerEntity(ActorEntity* playerEntity);
  // Puts the pet at the owner's position plus its birth offset, or nearer the owner where a wall stands between:
  // a pet is never set down where the owner could not walk.
  void StandBeside(const ActorEntity& owner);
  uint32_t SkillID() const { return m_skillID; }

 private:
  const PetCreateParam& Param() const;

  const PetBaseConfig* m_baseConfig = nullptr;
  const PetSkillUnlockConfig* m_skillUnlockConfig = nullptr;
  lumo::Ref<ActorEntity> m_ownerEntity;
  uint32_t m_skillID = 0;
};

// The player's pets and their damage totals, by pet id.
class PetMgrCmpt : public ActorEntityCmpt {
 public:
  void Start() override { OnActorPet(); }
  void OnDestroy() override;

  void OnActorPet();
  void FreePets();
  void ProcessLearnSkill();
  void RefreshPetSkill();
  void SumPetSkillDamage(uint32_t pet, const SkillImpactSource* source, int32_t damage);
  const lumo::OrderedMap<uint32_t, SkillDamageCache>& GetPetDamagesByActor() const { return m_petDamageCaches; }
  const std::vector<lumo::Ref<PetEntity>>& Pets() const { return m_petList; }

 private:
  std::vector<lumo::Ref<PetEntity>> m_petList;
  lumo::OrderedMap<uint32_t, SkillDamageCache> m_petDamageCaches;
};

}  // namespace BattleCore

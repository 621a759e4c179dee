#pragma once

// Summons: companions built from a summon entry of the build, on the field for a limited time; their model, speed,
// skills and AI come from the summon tables, and their AI grows with their skill count.

#include <cstdint>
#include <vector>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "Support/Ref.h"

namespace BattleCore {

class PlayerEntity;

class SummonPetEntity : public ActorEntity {
 public:
  using ActorEntity::ActorEntity;

  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntitySummonPet); }
  ActorEntityType ActorType() const override { return ActorEntityType::eSummonPet; }
  uint32_t GetSkillByIdx(int32_t idx) const override;
  uint32_t GetAITaskID() const override;
  void AfterCreated() override {}
  bool OnCreate(ActorEntityCreateData& createData) override;
  bool OnEnterMap() override;
  bool OnInitActorAttr() override;
  void OnDestroy() override;
  // Nothing in the battle sets a summon's owner.
  ActorEntity* GetOwnerEntity() override { return m_ownerEntity.Get(); }
  bool CanIgnoreBox() const override { return false; }
  bool CanIgnoreWater() const override { return false; }

  const std::vector<uint32_t>& SkillIDList() const { return m_skillIDList; }

  // Calls the summons of the player's line-up one unit behind it, on its side, each for its table's fight time.
  // Returns how many were created; a summon without a base row is skipped and logged.
  static int32_t CallBuildSummons(PlayerEntity& player);

 private:
  void OnSummonTimeOut();

  std::vector<uint32_t> m_skillIDList;
  lumo::Ref<ActorEntity> m_ownerEntity;
  FTimerSlot m_summonTimer;
  PlayerSummonElemData m_data;
};

}  // namespace BattleCore

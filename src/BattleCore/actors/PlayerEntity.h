#pragma once

// The player kind, as far as the actors' core and the kernel read it.
// TODO(player): the player's creation hooks, components, build and skills.

#include <cstdint>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/PlayerCreateParam.h"

namespace BattleCore {

class PlayerEntity : public ActorEntity {
 public:
  using ActorEntity::ActorEntity;

  ActorEntityType ActorType() const override { return ActorEntityType::eGamePlayer; }
  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityHero); }
  bool OnCreate(ActorEntityCreateData& createData) override {
    if (createData.m_playerParam) m_roleId = createData.m_playerParam->roleId;
    return true;
  }

  uint64_t m_roleId = 0;
  uint64_t m_killMonsterNumber = 0;
};

}  // namespace BattleCore

#pragma once

// The monster kind, as far as the actors' core and the kernel read it.
// TODO(monster): the monster row, its components, AI, hatred, scaling and the model tables.

#include <cstdint>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCreateData.h"

namespace BattleCore {

class MonsterEntity : public ActorEntity {
 public:
  using ActorEntity::ActorEntity;

  ActorEntityType ActorType() const override { return ActorEntityType::eMonster; }
  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityMonster); }
  bool OnCreate(ActorEntityCreateData& createData) override {
    m_monsterId = createData.m_monsterID;
    return true;
  }
  bool IsWorldBoss() const override { return m_isWorldBoss; }
  uint32_t MonsterID() const { return m_monsterId; }

  uint32_t m_monsterId = 0;
  bool m_isWorldBoss = false;
};

}  // namespace BattleCore

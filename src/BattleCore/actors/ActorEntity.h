#pragma once

// The fighting units of a battle. An actor reference kept across frames is a Ref, which tests false once the actor
// is destroyed: that is the liveness test of every such reference.

#include <cstdint>
#include <memory>
#include <string>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/Entity.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

class RandomSkillCmpt;
class SkillCaster;

class ActorEntity : public Entity {
 public:
  ActorEntity(BattleContext& context, ActorEntityType type, ActorEntitySide side)
      : Entity(context), m_actorType(type), m_side(side) {}

  std::string name() const override { return "Actor" + std::to_string(m_actorId); }
  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityMonster); }
  ActorEntity* AsActor() override { return this; }
  // TODO(actors): the movement, grid and hatred hooks of a move.
  void EntityPosChg() override {}

  uint32_t ActorID() const { return m_actorId; }
  ActorEntityType ActorType() const { return m_actorType; }
  ActorEntitySide Side() const { return m_side; }
  bool IsDestroyed() const { return m_destroyed; }
  bool IsDead() const { return m_dead; }
  ActorData& Data() { return m_actorData; }
  const ActorData& Data() const { return m_actorData; }

  // TODO(skills): the actor's skill caster and random-skill components.
  SkillCaster* GetSkillCaster() const { return nullptr; }
  RandomSkillCmpt* GetRandomSkillCmpt() const { return nullptr; }

  uint32_t m_actorId = 0;
  ActorEntityType m_actorType;
  ActorEntitySide m_side;
  bool m_destroyed = false;
  bool m_dead = false;
  ActorData m_actorData;
  int32_t m_realTotalDamage = 0;
  int32_t RealTotalDamageCnt = 0;
};

class PlayerEntity : public ActorEntity {
 public:
  PlayerEntity(BattleContext& context, ActorEntitySide side, uint64_t roleId)
      : ActorEntity(context, ActorEntityType::eGamePlayer, side), m_roleId(roleId) {}
  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityHero); }

  uint64_t m_roleId = 0;
  uint64_t m_killMonsterNumber = 0;
};

class MonsterEntity : public ActorEntity {
 public:
  MonsterEntity(BattleContext& context, ActorEntitySide side, uint32_t monsterId, bool isWorldBoss)
      : ActorEntity(context, ActorEntityType::eMonster, side), m_monsterId(monsterId), m_isWorldBoss(isWorldBoss) {}

  // TODO(actors): read from the monster's row of the monster table.
  uint32_t MonsterID() const { return m_monsterId; }
  bool IsWorldBoss() const { return m_isWorldBoss; }

  uint32_t m_monsterId = 0;
  bool m_isWorldBoss = false;
};

// The actor notifications that the kernel's command runners raise.
// TODO(actors): raise them on the actor's event bus (ActorEntityEventDispatcher); until then they are dropped.
class ActorEntityEventHelper {
 public:
  static void SendCtrlMoveDir(ActorEntity& actor, bool move, const TSVector2& dir) {}
  static void SendStateEvent(ActorEntity& actor, ActorStateEvent stateEvent) {}
  static void SendBianShenStart(ActorEntity& actor, uint32_t bianShenType) {}
  static void SendSummonPet(ActorEntity& actor) {}
  static void SendUpdateWorldBossHP(ActorEntity& actor, int32_t hp, int32_t hpCount) {}
};

}  // namespace BattleCore

#pragma once

// Owns a battle's actors, in creation order, with the player list and the per-side lists.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleSystem.h"

namespace BattleCore {

class ActorEntityMgr : public BattleSystem {
 public:
  // Registers a created actor under the next actor id of this battle.
  // TODO(actors): CreateActorEntity from the create data, the creation event and the per-frame stepping.
  ActorEntity& AddActorEntity(std::unique_ptr<ActorEntity> actor);

  ActorEntity* GetActorById(uint32_t actorId) const;
  // The live list of a side's actors, or null.
  const std::vector<ActorEntity*>* GetAllActorsBySide(ActorEntitySide side) const;
  PlayerEntity* FindPlayerEntityByRoleId(uint64_t roleId) const;
  bool IsMultiPlayer() const { return m_listPlayer.size() > 1; }

  const std::vector<std::unique_ptr<ActorEntity>>& Actors() const { return m_listActor; }

  // TODO(actors): the actors' per-frame steps and their path-move job.
  void FixedUpdate() override {}
  void JobUpdate() override {}
  void OnDestroy() override;

  std::vector<PlayerEntity*> m_listPlayer;

 private:
  std::vector<std::unique_ptr<ActorEntity>> m_listActor;
  std::map<ActorEntitySide, std::vector<ActorEntity*>> m_sideActors;
  uint32_t m_nextActorId = 1;
};

// Actor state kept for the bullets and hits of gone actors.
// TODO(actors): the snapshots themselves.
class ActorSnapshotMgr : public BattleSystem {};

}  // namespace BattleCore

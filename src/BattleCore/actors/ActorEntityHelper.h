#pragma once

// Predicates and small operations on actors shared by skills, AI, bullets and levels.

#include <cstdint>

#include "BattleCore/actors/ActorEntity.h"

namespace BattleCore {

class ActorEntityHelper {
 public:
  // Absent, destroyed or dead.
  static bool IsDied(const ActorEntity* actor);
  static bool IsPlayerActor(const ActorEntity* actor);
  static bool CanBeSelectAsTarget(const ActorEntity* actor);
  static ActorEntitySideFilter GetEnemySide(const ActorEntity& actor) { return GetEnemySide(actor.Side()); }
  static ActorEntitySideFilter GetEnemySide(ActorEntitySide side) { return ActorEntitySideFilter(side, true); }
  // Asks the state machine for Move; whether the actor is now moving.
  static bool TryMoveState(ActorEntity& actor);
  // A change of HP without a caster, reported to the actor as a skill impact of its own; a gain stops at MaxHP.
  static void DirectAddHp(ActorEntity& actor, int32_t num);
  // The collision-grid layer of an actor of a side: the attackers' for side 1 and the PvP sides, the defenders'
  // for side 2, none (0) for any other side.
  static int32_t SideGridLayer(ActorEntitySide side);
  // With a layer other than 0, records the actor in the collision grid on that layer: its capsule's width and
  // height, its walk radius as foot radius, tag 0.
  static void EnableGridRecord(ActorEntity& actor, int32_t layer);
};

}  // namespace BattleCore

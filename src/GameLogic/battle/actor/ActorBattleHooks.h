#pragma once

// What the actors need of the running battle: the parent of their objects, the battle root that depths are
// measured from, and whether a battle is running. The battle system fills these in as it starts and ends.

#include <cstdint>

#include "Engine/scene/Node.h"
#include "Support/Ref.h"

namespace LumoGame {

class ActorBattleHooks {
 public:
  // TODO(battle): BattleSys sets these from TransActorRoot, TransBattleRoot and m_isInBattle.
  static void SetActorRoot(engine::Node* root) { s_actorRoot = root; }
  static engine::Transform* ActorRoot() { return s_actorRoot ? &s_actorRoot->GetTransform() : nullptr; }
  static void SetBattleRoot(engine::Node* root) { s_battleRoot = root; }
  static engine::Transform* BattleRoot() { return s_battleRoot ? &s_battleRoot->GetTransform() : nullptr; }
  static void SetInBattle(bool inBattle) { s_inBattle = inBattle; }
  static bool IsInBattle() { return s_inBattle; }

 private:
  static inline lumo::Ref<engine::Node> s_actorRoot;
  static inline lumo::Ref<engine::Node> s_battleRoot;
  static inline bool s_inBattle = false;
};

// The battle's sorting layers, back to front.
class BattleSortingLayers {
 public:
  static void Install();
};

// Depth sorting of actors: lower on the battle plane draws in front.
class ActorSortingHelper {
 public:
  static constexpr float DefaultInterval = 10.0f;
  static constexpr float DefaultIntervalZ = 1.0f / DefaultInterval;
  static constexpr int32_t MaxSortOrderLimit = 100000;

  static int32_t GetBeginOrder(const engine::Vec3& position);
  static void InitActorModelSorting(class GameActor& actor);
  // The order now given to the actor.
  static int32_t RefreshActorModelSorting(class GameActor& actor);
  // Every actor sorts afresh.
  static void HandelOverstep(class GameActor& actor);
};

}  // namespace LumoGame

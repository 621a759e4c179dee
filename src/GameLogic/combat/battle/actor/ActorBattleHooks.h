#pragma once

// What the actors need of the running battle: the parent of their objects, the battle root that depths are
// measured from, and whether a battle is running. They come from the battle system, unless a host (a test, a
// preview) sets its own.

#include <cstdint>

#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
#include "Support/Ref.h"

namespace LumoGame {

class ActorBattleHooks {
 public:
  static void SetActorRoot(engine::Node* root) { s_actorRoot = root; }
  static engine::Transform* ActorRoot();
  static void SetBattleRoot(engine::Node* root) { s_battleRoot = root; }
  static engine::Transform* BattleRoot();
  static void SetInBattle(bool inBattle) { s_inBattle = inBattle; }
  static bool IsInBattle();
  // The canvas that widgets following actors go under, and the camera that sees the battle.
  static void SetUiRoot(engine::Node* root) { s_uiRoot = root; }
  static engine::Transform* UiRoot();
  // A host's own canvas, drawn without a UI camera.
  static bool HasHostUiRoot() { return static_cast<bool>(s_uiRoot); }
  static void SetBattleCamera(engine::Camera* camera) { s_camera = camera; }
  static engine::Camera* BattleCamera();

 private:
  static inline lumo::Ref<engine::Node> s_actorRoot;
  static inline lumo::Ref<engine::Node> s_battleRoot;
  static inline bool s_inBattle = false;
  static inline lumo::Ref<engine::Node> s_uiRoot;
  static inline lumo::Ref<engine::Camera> s_camera;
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
  // How much lower on the plane than the player's own hero another actor may stand and still draw behind her.
  static constexpr float kHeroTieDepth = 0.55f;

  static int32_t GetBeginOrder(const engine::Vec3& position);
  // The layer first ("Default" for flying monsters, "Actor" for the others), then the order of its depth.
  static void InitActorModelSorting(class GameActor& actor);
  static void InitSetOrderLayer(class GameActor& actor);
  static void SetOrder(class GameActor& actor, int32_t order);
  // The order now given to the actor.
  static int32_t RefreshActorModelSorting(class GameActor& actor);
  // Every actor sorts afresh.
  static void HandelOverstep(class GameActor& actor);
  // The order an actor takes at a depth order: the player's own hero wins a tie with her.
  static int32_t TieBrokenOrder(const class GameActor& actor, int32_t order);
  // Another actor that draws behind the hero: within the depth where she wins the tie, or a boss covering her.
  static bool BesideHero(const class GameActor& actor);
  static bool CoversHero(const class GameActor& actor, const class GameActor& hero);

  // Objects that are not actors: drops, level items and effects.
  static int32_t GetBeginOrder(const engine::Node& obj);
  static void InitActorModelSorting(engine::Node* obj, int32_t sortingLayerId);
  static void RefreshActorModelSorting(engine::Node* obj, int32_t sortingLayerId);
  // The object's sorting group, added when missing, takes the layer and the order.
  static void SetOrder(engine::Node* obj, int32_t order, int32_t sortingLayerId);
  // Puts an effect's recorded renderers on the layer its skill asks for (a SkillEffectSortlayer).
  static void RefreshEffectOrder(engine::Node* effect, int32_t sortLayer);

 private:
  static void ApplyOrder(class GameActor& actor, int32_t order);
  static void SortAroundHero();
};

}  // namespace LumoGame

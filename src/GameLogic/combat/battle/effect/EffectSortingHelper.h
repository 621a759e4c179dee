#pragma once

// Layers and sorting of battle effects.

#include <cstdint>

namespace engine {
class Node;
}
namespace BattleCore {
enum class SkillEffectSortlayer : int32_t;
}

namespace LumoGame {

struct EffectLayerDef {
  static constexpr int32_t DefaultLayer = 0;
  static constexpr int32_t EffectLayer = 9;
  static constexpr int32_t ColliderSceneBoxLayer = 12;
  static constexpr int32_t WalkerLayer = 8;  // the ground the editor camera rests on
};

class EffectSortingHelper {
 public:
  // Puts every renderer of the effect on "Default" (over actors) or "Shadow" (behind them), keeping its own order.
  static void RefreshEffectOrder(engine::Node* effect, BattleCore::SkillEffectSortlayer layer);
};

}  // namespace LumoGame

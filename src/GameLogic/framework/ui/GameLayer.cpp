/*
 * Names the project's layers on the engine and resolves each `LayerCache` to an id on its first
 * use. `LayerId` runs the registration before its own look-up, so callers need no set-up call.
 */
#include "GameLogic/framework/ui/GameLayer.h"

#include <utility>

#include "Engine/render/Layers.h"

namespace LumoGame {

void GameLayer::RegisterLayers() {
  // A function-local static runs its initialiser once, so later calls do no work.
  static const bool once = [] {
    // The project's layer table; the battle kernel reads the same names through its host.
    const std::pair<int, const char*> layers[] = {{0, "Default"},
                                                  {5, "UI"},
                                                  {8, "Effect"},
                                                  {9, "Collider_Walk"},
                                                  {10, "Collider_Boundary"},
                                                  {11, "Collider_Scene_Box"},
                                                  {12, "Collider_Scene_Water"},
                                                  {13, "Actor_None"},
                                                  {14, "Actor_Atk"},
                                                  {15, "Actor_Def"},
                                                  {16, "Collider_Atk_Box"},
                                                  {17, "Collider_Def_box"},
                                                  {18, "UI_Actor"},
                                                  {19, "UI_Shenqi"}};
    for (const auto& [id, name] : layers) {
      // A name the engine already knows keeps its present id; the number in the table counts only
      // for a missing name.
      if (engine::Layers::NameToLayer(name) < 0) engine::Layers::SetName(id, name);
    }
    return true;
  }();
  (void)once;
}

// An unknown name reads as the default layer.
int LayerCache::LayerId() {
  if (!m_cached) {
    GameLayer::RegisterLayers();
    m_layerId = engine::Layers::NameToLayer(m_name);
    // The fallback 0 is cached like a found id, so a name registered later is not noticed by this
    // object.
    if (m_layerId < 0) m_layerId = 0;
    m_cached = true;
  }
  return m_layerId;
}

}  // namespace LumoGame

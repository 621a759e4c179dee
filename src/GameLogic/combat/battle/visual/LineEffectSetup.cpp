/*
 * Gives the line renderers under a node a LineRenderController for the binder to move; a line that
 * already has either kind of controller keeps it, so a repeated call adds nothing.
 */
#include "GameLogic/combat/battle/visual/LineEffectSetup.h"

#include "Engine/effects/LineRenderer.h"
#include "Engine/scene/Node.h"
#include "GameComponents/effects/LineControllers.h"

namespace LumoGame {

void LineEffectSetup::AddControllers(engine::Node& go) {
  for (engine::LineRenderer* line : go.GetComponentsInChildren<engine::LineRenderer>(true)) {
    engine::Node& node = line->GetNode();
    if (!node.GetComponent<LineRenderController>() && !node.GetComponent<ComplexLineRenderController>()) {
      node.AddComponent<LineRenderController>();
    }
  }
}

}  // namespace LumoGame

#pragma once

// What of a window a player can still see: effects that have played out leave nothing over what they marked.

#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"

namespace LumoGame::testing {

// The graphics under a node (itself included) that a player can still see: shown and not faded out.
inline int VisibleGraphicsUnder(const engine::Node& node) {
  int count = 0;
  for (const auto* graphic : node.GetComponentsInChildren<engine::ui::Graphic>()) {
    count += graphic->GetNode().ActiveInHierarchy() && graphic->Alpha() > 0.02f ? 1 : 0;
  }
  return count;
}

}  // namespace LumoGame::testing

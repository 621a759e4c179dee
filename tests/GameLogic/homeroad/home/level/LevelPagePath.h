#pragma once

// The driver's path of a node under a window: the window's name, then the names down to the node.

#include <string>

#include "Engine/scene/Node.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame::testing {

inline std::string PathIn(const UIWindow& window, const engine::Node& node) {
  std::string path = node.Name();
  for (engine::Transform* up = node.GetTransform().Parent(); up != nullptr && &up->GetNode() != window.gameObject();
       up = up->Parent()) {
    path = up->GetNode().Name() + "/" + path;
  }
  return window.name() + "/" + path;
}

}  // namespace LumoGame::testing

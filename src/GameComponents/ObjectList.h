#pragma once

// The object lists that authors fill on effect and scene templates. A list may hold empty or destroyed entries;
// they are skipped.

#include <vector>

#include "Engine/scene/Node.h"
#include "Support/Ref.h"

namespace LumoGame {

using NodeList = std::vector<lumo::Ref<engine::Node>>;

inline void SetListActive(const NodeList& nodes, bool active) {
  for (const auto& node : nodes) {
    if (node) node->SetActive(active);
  }
}

}  // namespace LumoGame

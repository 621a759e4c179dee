#pragma once

// The order in which the frame draws the UI's graphics: which of one window's shown graphics stand over a node of
// another.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Graphic.h"

namespace LumoGame::testing {

// The place of a node's graphic in the frame's drawing, from the front: a lower place is drawn over a higher one.
inline size_t PlaceFromTheFront(const engine::Node& node) {
  const auto* graphic = node.GetComponent<engine::ui::Graphic>();
  if (graphic == nullptr) return SIZE_MAX;
  size_t place = 0;
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::SortingCanvases()) {
    canvas->Prepare(true);
    const auto& graphics = canvas->Graphics();
    const auto found = std::find(graphics.rbegin(), graphics.rend(), graphic);
    if (found != graphics.rend()) return place + static_cast<size_t>(found - graphics.rbegin());
    place += graphics.size();
  }
  return SIZE_MAX;
}

// The names of the shown graphics under `root` that are drawn over the graphic of `cover`; `shown` counts all the
// shown graphics under `root`.
inline std::vector<std::string> GraphicsDrawnOver(const engine::Node& cover, const engine::Node& root,
                                                  size_t* shown = nullptr) {
  const size_t coverPlace = PlaceFromTheFront(cover);
  std::vector<std::string> over;
  size_t count = 0;
  for (const engine::ui::Graphic* graphic : root.GetComponentsInChildren<engine::ui::Graphic>()) {
    if (!graphic->GetNode().ActiveInHierarchy()) continue;
    ++count;
    if (PlaceFromTheFront(graphic->GetNode()) < coverPlace) over.push_back(graphic->GetNode().Name());
  }
  if (shown != nullptr) *shown = count;
  return over;
}

}  // namespace LumoGame::testing

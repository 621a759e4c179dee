#pragma once

// Where text sits against its anchor point or rectangle, shared by world text and the UI.

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// Nine places in a rectangle, row by row from the top.
enum class TextAnchor : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0, 0.5 or 1 along x (left to right) and y (bottom to top).
inline glm::vec2 AnchorFraction(TextAnchor anchor) {
  int i = static_cast<int>(anchor);
  return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

}  // namespace engine

#pragma once

// Two small layouts: children on a circle, and active children in a row or column sorted by name.

#include <vector>

#include "Engine/scene/Component.h"
#include "Support/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace LumoGame {

class CircleLayoutGroup : public engine::Component {
 public:
  enum class Direction { Right = 0, Left = 1 };
  int m_radius = 0;
  float m_rotate = 0;
  Direction m_direction = Direction::Right;
  // Child 0 at the top (turned by `m_rotate`), the rest clockwise for Right and counter-clockwise for Left.
  void Reposition();
};

class UISimpleSorting : public engine::Component {
 public:
  bool m_Horizontal = false;
  void ForceSorting();
  // Lays out again when a child went or changed its length.
  void UpdateSorting();

 private:
  float Length(engine::ui::RectTransform& rect) const;
  std::vector<lumo::Ref<engine::ui::RectTransform>> m_rectTransforms;
  std::vector<float> m_rectTransLengthList;
};

}  // namespace LumoGame

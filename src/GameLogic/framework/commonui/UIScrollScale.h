#pragma once

// Reports for each child of a scroll view a scale that follows its distance from the viewport's centre; the
// owner applies it. Not a component: the owning window calls Update each frame.

#include <array>
#include <functional>

#include "Engine/scene/Transform.h"
#include "Support/Ref.h"

namespace engine::ui {
class ScrollRect;
class RectTransform;
}  // namespace engine::ui

namespace LumoGame {

class UIScrollScale {
 public:
  using Callback = std::function<void(engine::ui::RectTransform& child, float scale)>;

  void Init(engine::ui::ScrollRect& view, float centerScale, float borderScale, float borderRange);
  void Update();
  void SetCallback(Callback callback) { m_callback = std::move(callback); }

 private:
  lumo::Ref<engine::ui::ScrollRect> m_view;
  float m_centerScale = 1, m_borderScale = 1, m_borderRange = 1;
  lumo::Ref<engine::ui::RectTransform> m_root;
  Callback m_callback;
  std::array<engine::Vec3, 4> m_arrCorners{};
};

}  // namespace LumoGame

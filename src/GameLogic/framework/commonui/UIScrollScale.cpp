/*
 * Turns each child's horizontal distance from the viewport's centre into a scale and passes it to
 * the callback, once from Init and then on each Update. A callback set before Init also receives
 * that first round.
 */
#include "GameLogic/framework/commonui/UIScrollScale.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"

#include "GameLogic/framework/commonui/ScrollCentre.h"

namespace LumoGame {

void UIScrollScale::Init(engine::ui::ScrollRect& view, float centerScale, float borderScale, float borderRange) {
  m_view = &view;
  m_centerScale = centerScale;
  m_borderScale = borderScale;
  m_borderRange = borderRange;
  m_root = view.Content();
  Update();
}

void UIScrollScale::Update() {
  if (!m_root || !m_view) return;
  engine::ui::RectTransform& viewport = m_view->Viewport();
  float centre = CentreInViewport(viewport, viewport, m_arrCorners).x;
  for (engine::Transform* child : m_root->GetNode().GetTransform().Children()) {
    auto& rect = engine::ui::RectTransform::Of(child->GetNode());
    // With a centre scale of 1, a border scale of 0.8 and a range of 200, a distance of 100 gives
    // 0.9; from 200 on it stays 0.8.
    float d = std::clamp(std::abs(CentreInViewport(rect, viewport, m_arrCorners).x - centre), 0.0f, m_borderRange);
    float scale =
        m_borderRange > 0 ? m_centerScale + (m_borderScale - m_centerScale) * d / m_borderRange : m_centerScale;
    if (m_callback) m_callback(rect, scale);
  }
  // The callback may resize children, so the layout is rebuilt once after all have been reported.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*m_root);
}

}  // namespace LumoGame

/*
 * Moves a scroll view's content until a chosen child sits at the viewport's centre, at once or by
 * a damped glide. CenterOnChild, FindClosest and the end of a drag choose m_targetIdx and, except
 * for an immediate move, set m_isMoving; Update then glides frame by frame and clears the flag.
 * The target callback runs when the choice is made, not on arrival; the end-moving callback runs
 * when the glide ends. Init must come first, since it supplies the scroll view, the content and
 * the drag listeners.
 */
#include "GameLogic/framework/commonui/UICenterOnChild.h"

#include <limits>

#include "Engine/core/SmoothDamp.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "GameLogic/framework/commonui/ScrollCentre.h"
#include "GameLogic/framework/core/GameTime.h"

namespace LumoGame {

void UICenterOnChild::Init(engine::ui::ScrollRect& scrollRect, float checkTheshold) {
  m_scrollRect = &scrollRect;
  // Centring the first or last child can pull the content past its edges, which unrestricted
  // movement allows. Without inertia the scroll view does not coast after release and compete with
  // the glide in Update.
  scrollRect.SetMovementType(engine::ui::ScrollRect::MovementType::Unrestricted);
  scrollRect.SetInertia(false);
  m_content = scrollRect.Content();
  m_xCheckThreshold = checkTheshold;
  auto& trigger = scrollRect.GetNode().GetOrAddComponent<engine::ui::EventTrigger>();
  m_eventTrigger = &trigger;
  using engine::ui::EventType;
  using Listener = engine::ui::EventTrigger::Listener;
  trigger.Add(EventType::Drag, Listener(this, &UICenterOnChild::OnDrag));
  trigger.Add(EventType::EndDrag, Listener(this, &UICenterOnChild::OnEndDrag));
  trigger.Add(EventType::BeginDrag, Listener(this, &UICenterOnChild::OnStartDrag));
}

int32_t UICenterOnChild::ChildCount() const {
  return m_content ? static_cast<int32_t>(m_content->GetNode().GetTransform().Children().size()) : 0;
}

engine::ui::RectTransform* UICenterOnChild::Child(int32_t index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return &engine::ui::RectTransform::Of(m_content->GetNode().GetTransform().Children()[index]->GetNode());
}

engine::Vec2 UICenterOnChild::OffsetToCentre(engine::ui::RectTransform& child) const {
  engine::ui::RectTransform& viewport = m_scrollRect->Viewport();
  return CentreInViewport(child, viewport, m_cornersArr) - CentreInViewport(viewport, viewport, m_cornersArr);
}

void UICenterOnChild::NotifyTarget(int32_t tabIndex) {
  // The two-argument callback takes precedence: with both set, the other is not called.
  if (m_callback2) {
    m_callback2(m_targetIdx, tabIndex);
  } else if (m_callback) {
    m_callback(m_targetIdx);
  }
}

void UICenterOnChild::CenterOnChild(int32_t childIndex, bool isImmediately, int32_t tabIndex) {
  engine::ui::RectTransform* child = Child(childIndex);
  if (child == nullptr || !m_scrollRect) return;
  // Offsets are measured from laid-out corners, so pending layout changes are applied before
  // measuring.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*m_content);
  m_targetIdx = childIndex;
  if (isImmediately) {
    m_content->SetAnchoredPosition(m_content->AnchoredPosition() - OffsetToCentre(*child));
    m_velocity = {0, 0};
  } else {
    m_isMoving = true;
  }
  NotifyTarget(tabIndex);
}

void UICenterOnChild::Update() {
  if (!m_isMoving || !m_scrollRect || !m_content) return;
  engine::ui::RectTransform* child = Child(m_targetIdx);
  if (child != nullptr) {
    const engine::Vec2 current = m_content->AnchoredPosition();
    // Worked out anew each frame: the offset shrinks as the content moves, so the target stays
    // put, and it follows a child whose layout changes during the glide.
    const engine::Vec2 target = current - OffsetToCentre(*child);
    const float dt = GameTime::deltaTime;
    engine::Vec2 next{engine::SmoothDamp(current.x, target.x, m_velocity.x, m_Elasticity, dt),
                      engine::SmoothDamp(current.y, target.y, m_velocity.y, m_Elasticity, dt)};
    m_content->SetAnchoredPosition(next);
    if (m_onDragCallback) m_onDragCallback(m_targetIdx);
    // The glide goes on until its speed falls below 1 unit per second; a child that no longer
    // exists ends it too.
    if (glm::length(m_velocity) >= 1) return;
  }
  m_isMoving = false;
  if (m_onEndMovingCallback) m_onEndMovingCallback(m_targetIdx);
}

void UICenterOnChild::OnStartDrag(engine::ui::PointerEventData&) {
  if (m_content) m_startX = m_content->AnchoredPosition().x;
  if (m_onStartDragCallback) m_onStartDragCallback();
}

void UICenterOnChild::OnDrag(engine::ui::PointerEventData&) {
  m_isMoving = false;
  if (m_onDragCallback) m_onDragCallback(m_targetIdx);
}

void UICenterOnChild::OnEndDrag(engine::ui::PointerEventData&) {
  if (m_xCheckThreshold == 0) {
    FindClosest(0);
    return;
  }
  if (!m_content) return;
  // Content moving left brings in the next child. With a threshold of 50 and a start at x = 0, a
  // release at -80 pages from child 2 to child 3; a release at -30 keeps child 2, and the glide
  // takes the content back to it without a notification.
  const float dx = m_content->AnchoredPosition().x - m_startX;
  int32_t target = m_targetIdx;
  if (dx > m_xCheckThreshold && target > 0) {
    --target;
  } else if (dx < -m_xCheckThreshold && target + 1 < ChildCount()) {
    ++target;
  }
  if (target != m_targetIdx) {
    m_targetIdx = target;
    NotifyTarget(0);
  }
  m_isMoving = true;
}

void UICenterOnChild::FindClosest(int32_t tabIndex) {
  const int32_t count = ChildCount();
  if (count == 0 || !m_scrollRect) return;
  float best = std::numeric_limits<float>::max();
  for (int32_t i = 0; i < count; ++i) {
    engine::Vec2 d = OffsetToCentre(*Child(i));
    float squared = glm::dot(d, d);
    // Strictly less, so the lower index wins a tie.
    if (squared < best) {
      best = squared;
      m_targetIdx = i;
    }
  }
  NotifyTarget(tabIndex);
  m_isMoving = true;
}

}  // namespace LumoGame

#pragma once

// Snaps a horizontal scroll view so that one child sits at the centre of its viewport, with swipe paging. Not a
// component: the owning window calls Update each frame.

#include <array>
#include <cstdint>
#include <functional>

#include "Engine/scene/Transform.h"
#include "Support/Ref.h"

namespace engine::ui {
class ScrollRect;
class RectTransform;
class EventTrigger;
struct PointerEventData;
}  // namespace engine::ui

namespace LumoGame {

class UICenterOnChild : public lumo::Tracked {
 public:
  using IndexCallback = std::function<void(int32_t)>;
  using TabCallback = std::function<void(int32_t, int32_t)>;

  // `checkTheshold` is the swipe distance that pages; 0 snaps to the closest child instead.
  void Init(engine::ui::ScrollRect& scrollRect, float checkTheshold);
  void Update();
  // Out of range does nothing. The content moves at once or glides there.
  void CenterOnChild(int32_t childIndex, bool isImmediately, int32_t tabIndex = 0);
  void FindClosest(int32_t tabIndex);

  void SetCallback(IndexCallback callback) { m_callback = std::move(callback); }
  void SetCallback(TabCallback callback) { m_callback2 = std::move(callback); }
  void SetOnStartDragCallback(std::function<void()> callback) { m_onStartDragCallback = std::move(callback); }
  void SetOnDragCallBack(IndexCallback callback) { m_onDragCallback = std::move(callback); }
  void SetOnEndMovingCallback(IndexCallback callback) { m_onEndMovingCallback = std::move(callback); }
  void SetElasticity(float elasticity) { m_Elasticity = elasticity; }
  // Kept for callers; every child may be centred.
  void SetCanNotMoveId(int32_t) {}
  void RemoveCanNotMoveId(int32_t) {}

  void OnStartDrag(engine::ui::PointerEventData& data);
  void OnDrag(engine::ui::PointerEventData& data);
  void OnEndDrag(engine::ui::PointerEventData& data);

  int32_t TargetIndex() const { return m_targetIdx; }
  bool IsMoving() const { return m_isMoving; }

 private:
  int32_t ChildCount() const;
  engine::ui::RectTransform* Child(int32_t index) const;
  // The distance the content still has to move for the child to sit at the centre.
  engine::Vec2 OffsetToCentre(engine::ui::RectTransform& child) const;
  void NotifyTarget(int32_t tabIndex);

  float m_Elasticity = 0.1f;
  lumo::Ref<engine::ui::ScrollRect> m_scrollRect;
  lumo::Ref<engine::ui::RectTransform> m_content;
  lumo::Ref<engine::ui::EventTrigger> m_eventTrigger;
  IndexCallback m_callback;
  TabCallback m_callback2;
  std::function<void()> m_onStartDragCallback;
  IndexCallback m_onDragCallback;
  IndexCallback m_onEndMovingCallback;
  int32_t m_targetIdx = 0;
  bool m_isMoving = false;
  engine::Vec2 m_velocity{0, 0};
  float m_xCheckThreshold = 0;
  float m_startX = 0;
  mutable std::array<engine::Vec3, 4> m_cornersArr{};
};

}  // namespace LumoGame

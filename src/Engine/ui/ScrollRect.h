#pragma once

// A scroll view: a content rectangle dragged inside a viewport, with inertia and elastic or clamped edges.
//
// A drag along an axis this view does not scroll goes to the nearest scroll view above that does, so a
// horizontal page strip holding vertical lists works with either gesture.

#include "Engine/ui/EventSystem.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* r) { content_ = lumo::Ref<RectTransform>(r); }
  // The visible window; this node's rectangle when none is set.
  RectTransform& Viewport() const;
  void SetViewport(RectTransform* r) { viewport_ = lumo::Ref<RectTransform>(r); }
  bool Horizontal() const { return horizontal_; }
  bool Vertical() const { return vertical_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  void SetVertical(bool v) { vertical_ = v; }
  void SetMovementType(MovementType m) { movement_ = m; }
  MovementType Movement() const { return movement_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  void SetInertia(bool v) { inertia_ = v; }
  // The fraction of the velocity left after one second.
  void SetDecelerationRate(float v) { deceleration_ = v; }
  void SetScrollSensitivity(float v) { scrollSensitivity_ = v; }
  // A view that the window places itself (a strip of whole pages) leaves the wheel to the views above it.
  void SetWheel(bool v) { wheel_ = v; }
  bool Wheel() const { return wheel_; }
  void SetHorizontalScrollbar(Scrollbar* s);
  void SetVerticalScrollbar(Scrollbar* s);

  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool Dragging() const { return dragging_; }
  // 0 at the left or bottom, 1 at the right or top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 v);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }
  // Moves the content without the view seeing a scroll: for lists that recycle their rows.
  void ShiftContent(Vec2 delta);
  Signal<Vec2>& OnValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& d) override;
  void OnBeginDrag(PointerEventData& d) override;
  void OnDrag(PointerEventData& d) override;
  void OnEndDrag(PointerEventData& d) override;
  void OnScroll(PointerEventData& d) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 Size() const { return max - min; }
  };
  Bounds ViewBounds() const;
  // The content's own rectangle in the view's space, and the same widened to fill a view longer than it.
  Bounds ContentExtent() const;
  Bounds ContentBounds() const;
  // Whether the content is shorter than the view along an axis.
  bool ShorterThanView(int axis) const;
  // How far the content must move, after moving by `delta`, to be back inside its edges.
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 position);
  void SetNormalizedAxis(int axis, float v);
  void UpdateScrollbars();
  ScrollRect* ParentScroll() const;
  static float RubberDelta(float overStretching, float viewSize);
  // The pull past an edge that shows as `shown`: the inverse of RubberDelta.
  static float RubberPull(float shown, float viewSize);
  // Holds a wheel's move past an edge to the rubber band's share of it, counting on from the stretch before it.
  void StretchPastTheEdges(Vec2 pastBefore);

  lumo::Ref<RectTransform> content_, viewport_;
  lumo::Ref<Scrollbar> hbar_, vbar_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  float scrollSensitivity_ = 1;
  bool wheel_ = true;
  Signal<Vec2> onValueChanged_;

  Vec2 velocity_{0, 0};
  bool dragging_ = false;
  Vec2 pointerStart_{0, 0};
  Vec2 contentStart_{0, 0};
  Vec2 previousPosition_{0, 0};
  Vec2 lastNotified_{NAN, NAN};
};

}  // namespace engine::ui

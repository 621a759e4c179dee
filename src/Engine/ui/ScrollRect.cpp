/*
 * Moves a content rectangle under a viewport by writing its anchored position, driven by drags,
 * the wheel, scrollbars and a step in LateUpdate. Both rectangles are measured in the viewport's
 * local space; drags, the wheel and the frame step ask CalculateOffset how far a place lies
 * outside the edges, then write through SetContentPosition. LateUpdate measures velocity while a
 * drag lasts and spends it afterwards. The last position told to listeners is remembered, so the
 * frame step does not repeat what a handler has just reported.
 */
#include "Engine/ui/ScrollRect.h"

#include <cmath>

#include "Engine/core/SmoothDamp.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"

namespace engine::ui {

RectTransform& ScrollRect::Viewport() const {
  if (RectTransform* v = viewport_.Get()) {
    return *v;
  }
  return RectTransform::Of(GetNode());
}

void ScrollRect::OnCloned(const CloneMap& map) {
  map.Remap(content_);
  map.Remap(viewport_);
  map.Remap(hbar_);
  map.Remap(vbar_);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
  hbar_ = lumo::Ref<Scrollbar>(s);
  if (s != nullptr) {
    // The bar drives the view here, and UpdateScrollbars answers with SetValueWithoutNotify, so
    // the two do not call each other in a circle.
    s->OnValueChanged().AddListener({this, [this](float v) { SetNormalizedAxis(0, v); }});
  }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
  vbar_ = lumo::Ref<Scrollbar>(s);
  if (s != nullptr) {
    s->OnValueChanged().AddListener({this, [this](float v) { SetNormalizedAxis(1, v); }});
  }
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const engine::Rect& r = Viewport().GetRect();
  return {r.Min(), r.Max()};
}

// Without content this is the view itself, which leaves nothing to scroll. All four corners are
// transformed, because with a rotated content two opposite corners would not give its full extent.
ScrollRect::Bounds ScrollRect::ContentExtent() const {
  RectTransform* content = content_.Get();
  if (content == nullptr) {
    return ViewBounds();
  }
  const engine::Rect& r = content->GetRect();
  Mat4 toView = Viewport().GetTransform().WorldToLocal() * content->GetTransform().LocalToWorld();
  Vec2 lo(INFINITY), hi(-INFINITY);
  for (Vec2 corner : {r.Min(), r.Max(), Vec2(r.x, r.y + r.h), Vec2(r.x + r.w, r.y)}) {
    Vec2 p(toView * Vec4(corner, 0, 1));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* content = content_.Get();
  if (content == nullptr) {
    return ViewBounds();
  }
  // Content smaller than the view is treated as filling it, around its pivot.
  Bounds b = ContentExtent();
  Bounds view = ViewBounds();
  Vec2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float diff = view.Size()[axis] - b.Size()[axis];
    if (diff > 0) {
      // The missing length is shared out by the pivot. With a view 400 high, content 100 high and
      // a pivot y of 1, min drops by 300 and max stays, so a short list hangs from its top edge.
      b.min[axis] -= diff * pivot[axis];
      b.max[axis] += diff * (1 - pivot[axis]);
    }
  }
  return b;
}

// With a view of 0..400 and content of 0..1000, a delta of 50 opens a gap of 50 at the low edge
// and gives -50. ContentBounds is at least as long as the view, so a real gap can open at one end
// only. An axis that does not scroll keeps 0.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset(0, 0);
  if (movement_ == MovementType::Unrestricted) {
    return offset;
  }
  Bounds view = ViewBounds(), content = ContentBounds();
  bool axes[2] = {horizontal_, vertical_};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) {
      continue;
    }
    float min = content.min[axis] + delta[axis], max = content.max[axis] + delta[axis];
    if (min > view.min[axis] + 0.001f) {
      offset[axis] = view.min[axis] - min;
    } else if (max < view.max[axis] - 0.001f) {
      offset[axis] = view.max[axis] - max;
    }
  }
  return offset;
}

// The result grows with the pull but stays below the view's size, and keeps the pull's sign. In a
// view of 550, a pull of 1000 gives (1 - 1 / 2) * 550 = 275.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

float ScrollRect::RubberPull(float shown, float viewSize) {
  // The cap keeps the divisor below from reaching zero when the stretch shown is as long as the
  // view.
  const float part = std::min(std::abs(shown) / viewSize, 0.999f);
  return (1 / (1 - part) - 1) * viewSize / 0.55f * (shown < 0 ? -1.0f : 1.0f);
}

void ScrollRect::StretchPastTheEdges(Vec2 pastBefore) {
  RectTransform* content = content_.Get();
  // CalculateOffset gives the way back to the edge; negated, it is the signed distance the content
  // is now past it.
  const Vec2 past = -CalculateOffset({0, 0});
  if (content == nullptr || past == Vec2(0)) {
    return;
  }
  const Vec2 view = ViewBounds().Size();
  Vec2 position = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    // Only a stretch that grows is held back; one that the wheel gives up goes as the wheel turns.
    const float was = pastBefore[axis] * past[axis] > 0 ? pastBefore[axis] : 0;
    // Both rubber formulas divide by the view's length, so an empty view stops here too.
    if (past[axis] == 0 || std::abs(past[axis]) <= std::abs(was) || view[axis] <= 0) {
      continue;
    }
    // The old stretch is turned back into the pull behind it before the new move is added. In a
    // view of 550, a stretch of 275 stands for a pull of 1000; 1000 more makes 2000, which shows
    // as about 367 instead of 1275.
    const float pull = RubberPull(was, view[axis]) + (past[axis] - was);
    position[axis] += RubberDelta(pull, view[axis]) - past[axis];
  }
  SetContentPosition(position);
}

// Measures ContentExtent, since ContentBounds is already widened to the view and would not come
// out shorter. Half a unit of slack absorbs rounding.
bool ScrollRect::ShorterThanView(int axis) const {
  return ContentExtent().Size()[axis] < ViewBounds().Size()[axis] - 0.5f;
}

// An axis that does not scroll keeps its present coordinate whatever the caller computed, and an
// unchanged position is not written.
void ScrollRect::SetContentPosition(Vec2 position) {
  RectTransform* content = content_.Get();
  if (content == nullptr) {
    return;
  }
  Vec2 current = content->AnchoredPosition();
  if (!horizontal_) {
    position.x = current.x;
  }
  if (!vertical_) {
    position.y = current.y;
  }
  if (position != current) {
    content->SetAnchoredPosition(position);
  }
}

// The drag's start and the last frame's position move along with the content. Otherwise the next
// OnDrag would undo the shift, and LateUpdate would take it for speed: 80 units in 0.02 s would
// count as 4000 per second.
void ScrollRect::ShiftContent(Vec2 delta) {
  RectTransform* content = content_.Get();
  if (content == nullptr) {
    return;
  }
  content->SetAnchoredPosition(content->AnchoredPosition() + delta);
  contentStart_ += delta;
  previousPosition_ += delta;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

// Starts at the parent node so that the search cannot find this view again; callers repeat it to
// climb until it gives null.
ScrollRect* ScrollRect::ParentScroll() const {
  Node* parent = GetNode().Parent();
  return parent != nullptr ? parent->GetComponentInParent<ScrollRect>() : nullptr;
}

void ScrollRect::OnBeginDrag(PointerEventData& d) {
  if (!IsActiveAndEnabled()) {
    return;
  }
  // A drag mostly along an axis this view does not scroll belongs to the view above that does.
  Vec2 move = d.position - d.pressPosition;
  // An exact diagonal counts as vertical.
  bool alongX = std::abs(move.x) > std::abs(move.y);
  if ((alongX && !horizontal_) || (!alongX && !vertical_)) {
    for (ScrollRect* p = ParentScroll(); p != nullptr; p = p->ParentScroll()) {
      if (alongX ? p->Horizontal() : p->Vertical()) {
        // Returning before dragging_ is set makes this view ignore the gesture. When no view above
        // scrolls that way, the loop runs out and this view takes the drag itself.
        d.redirectDrag = lumo::Ref<Node>(&p->GetNode());
        return;
      }
    }
  }
  LayoutRebuilder::RebuildDirty();
  // Starts from the press, not the present point, so the distance covered before the drag was
  // recognised is made up by the first OnDrag.
  if (!Viewport().ScreenPointToLocal(d.pressPosition, pointerStart_)) {
    return;
  }
  contentStart_ = content_ ? content_->AnchoredPosition() : Vec2(0);
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& d) {
  RectTransform* content = content_.Get();
  if (!dragging_ || content == nullptr) {
    return;
  }
  Vec2 local;
  if (!Viewport().ScreenPointToLocal(d.position, local)) {
    return;
  }
  // Computed from the start of the drag rather than added up move by move, so errors do not gather
  // and the content returns with the pointer.
  Vec2 position = contentStart_ + (local - pointerStart_);
  Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
  // This puts the content exactly on the edge, and an elastic view then gives back the rubber
  // share. In a view of 550, 1000 past the low edge gives an offset of -1000, and subtracting
  // RubberDelta(-1000) leaves the content 275 past it.
  position += offset;
  if (movement_ == MovementType::Elastic) {
    Vec2 view = ViewBounds().Size();
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0) {
        position[axis] -= RubberDelta(offset[axis], view[axis]);
      }
    }
  }
  SetContentPosition(position);
  UpdateScrollbars();
  Vec2 n = NormalizedPosition();
  lastNotified_ = n;
  onValueChanged_.Invoke(n);
}

// The velocity is kept, so LateUpdate can let the content glide on.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollRect::OnScroll(PointerEventData& d) {
  RectTransform* content = content_.Get();
  if (content == nullptr || !IsActiveAndEnabled()) {
    return;
  }
  if (!wheel_) {
    for (ScrollRect* p = ParentScroll(); p != nullptr; p = p->ParentScroll()) {
      if (p->Wheel()) {
        p->OnScroll(d);
        return;
      }
    }
    // With no view above that takes the wheel, the turn is dropped.
    return;
  }
  Vec2 delta = d.scrollDelta;
  // A sideways strip inside a list leaves an up-and-down wheel to the nearest view above that scrolls up and
  // down, as it does such a drag; a strip alone still turns it into sideways motion.
  if (horizontal_ && !vertical_ && std::abs(delta.y) > std::abs(delta.x)) {
    for (ScrollRect* p = ParentScroll(); p != nullptr; p = p->ParentScroll()) {
      if (p->Vertical()) {
        p->OnScroll(d);
        return;
      }
    }
  }
  // The wheel gives the way the view looks (right, and up away from the player); the content moves the other
  // way. On a one-axis view the other wheel axis counts too: down and right both go on towards the end.
  delta = -delta;
  // A wheel turned down arrives here as (0, 1). On a sideways strip it becomes x = -1, which moves
  // the content left and brings on what lies to the right.
  if (vertical_ && !horizontal_) {
    if (std::abs(delta.x) > std::abs(delta.y)) {
      delta.y = -delta.x;
    }
    delta.x = 0;
  } else if (horizontal_ && !vertical_) {
    if (std::abs(delta.y) > std::abs(delta.x)) {
      delta.x = -delta.y;
    }
    delta.y = 0;
  }
  LayoutRebuilder::RebuildDirty();
  // A list shorter than its view has nothing to bring on: the wheel leaves it where it is. (A recycling list that
  // hides rows covers its view with the rows it shows.)
  for (int axis = 0; axis < 2; ++axis) {
    if (movement_ != MovementType::Unrestricted && ShorterThanView(axis)) {
      delta[axis] = 0;
    }
  }
  if (delta == Vec2(0)) {
    return;
  }
  // Taken before the move, so that StretchPastTheEdges can tell new stretch from what was already
  // there.
  const Vec2 pastBefore = -CalculateOffset({0, 0});
  Vec2 position = content->AnchoredPosition() + delta * scrollSensitivity_;
  if (movement_ == MovementType::Clamped) {
    position += CalculateOffset(position - content->AnchoredPosition());
  }
  SetContentPosition(position);
  // A recycling list brings on its rows as it hears of the move, which takes its end further on; then an elastic
  // view past its edge stretches by the drag's rubber rule, and springs back once the wheel stops.
  onValueChanged_.Invoke(NormalizedPosition());
  if (movement_ == MovementType::Elastic) {
    StretchPastTheEdges(pastBefore);
  }
  UpdateScrollbars();
  // Measured again, because a listener or the rubber step may have moved the content since the
  // first notice.
  Vec2 n = NormalizedPosition();
  lastNotified_ = n;
  onValueChanged_.Invoke(n);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (content == nullptr) {
    return;
  }
  LayoutRebuilder::RebuildDirty();
  float dt = Time::UnscaledDeltaTime();
  Vec2 offset = CalculateOffset({0, 0});
  if (!dragging_ && dt > 0 && (offset != Vec2(0) || velocity_ != Vec2(0))) {
    Vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movement_ == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        // The target is the edge. The present speed goes in and the damped speed is kept for the
        // next frame, so a fling runs into the spring without a jump.
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, dt);
        if (std::abs(speed) < 1) {
          speed = 0;
        }
        velocity_[axis] = speed;
      } else if (inertia_) {
        // Raising the rate to dt makes the slowing independent of frame rate: at 0.135, a speed of
        // 1000 is 135 after one second, however many frames that took.
        velocity_[axis] *= std::pow(deceleration_, dt);
        if (std::abs(velocity_[axis]) < 1) {
          velocity_[axis] = 0;
        }
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movement_ == MovementType::Clamped) {
      position += CalculateOffset(position - content->AnchoredPosition());
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0) {
    Vec2 fresh = (content->AnchoredPosition() - previousPosition_) / dt;
    // Blends in each frame's speed, so one uneven frame does not decide the fling. At dt = 0.02
    // the weight is 0.2: a steady 500 per second reads 100 after one frame and 180 after two. The
    // cap stops overshoot on frames longer than 0.1 s.
    velocity_ += (fresh - velocity_) * std::min(1.0f, dt * 10);
  }
  // Stored on frames without a drag as well, so a new drag does not count earlier movement as its
  // own speed.
  previousPosition_ = content->AnchoredPosition();
  Vec2 n = NormalizedPosition();
  // lastNotified_ starts as NaN, which differs from everything, so the first frame notifies. The
  // NaN test stops a position that is itself NaN from notifying on every frame.
  if (n != lastNotified_ && !(std::isnan(n.x) && std::isnan(lastNotified_.x))) {
    lastNotified_ = n;
    UpdateScrollbars();
    onValueChanged_.Invoke(n);
  }
}

Vec2 ScrollRect::NormalizedPosition() const {
  Bounds view = ViewBounds(), content = ContentBounds();
  Vec2 out(0, 0);
  for (int axis = 0; axis < 2; ++axis) {
    float range = content.Size()[axis] - view.Size()[axis];
    if (range > 0.001f) {
      // With a view of 0..400 and content of -150..850, the range is 600 and the result 150 / 600
      // = 0.25.
      out[axis] = (view.min[axis] - content.min[axis]) / range;
    } else {
      out[axis] = view.min[axis] > content.min[axis] + 0.001f ? 1.0f : 0.0f;
    }
  }
  return out;
}

// The inverse of NormalizedPosition: 0.25 of a range of 600 puts the content's low edge 150 below
// the view's. It writes past the horizontal and vertical switches and does not limit v. Listeners
// are not called here; LateUpdate sees the changed position and tells them.
void ScrollRect::SetNormalizedAxis(int axis, float v) {
  RectTransform* content = content_.Get();
  if (content == nullptr) {
    return;
  }
  LayoutRebuilder::RebuildDirty();
  Bounds view = ViewBounds(), content_bounds = ContentBounds();
  float range = content_bounds.Size()[axis] - view.Size()[axis];
  float wantedMin = view.min[axis] - v * range;
  Vec2 position = content->AnchoredPosition();
  position[axis] += wantedMin - content_bounds.min[axis];
  if (std::abs(position[axis] - content->AnchoredPosition()[axis]) > 0.001f) {
    content->SetAnchoredPosition(position);
    velocity_[axis] = 0;
    UpdateScrollbars();
  }
}

void ScrollRect::SetNormalizedPosition(Vec2 v) {
  SetNormalizedAxis(0, v.x);
  SetNormalizedAxis(1, v.y);
}

void ScrollRect::UpdateScrollbars() {
  Bounds view = ViewBounds(), content = ContentBounds();
  Vec2 n = NormalizedPosition();
  Scrollbar* bars[2] = {hbar_.Get(), vbar_.Get()};
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrollbar* bar = bars[axis]) {
      // The handle shows the visible share: a view of 400 over content of 1000 gives 0.4. Content
      // without length gives a full handle instead of a division by zero.
      float size = content.Size()[axis] > 0 ? view.Size()[axis] / content.Size()[axis] : 1;
      bar->SetSize(std::clamp(size, 0.0f, 1.0f));
      bar->SetValueWithoutNotify(n[axis]);
    }
  }
}

}  // namespace engine::ui

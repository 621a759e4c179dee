/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle around the pivot and a
 * local position for the transform. Setters go through Set, which marks the layout dirty; nothing
 * is computed until GetRect finds its cached version out of date and calls Recompute, which asks
 * the parent's rectangle first. Because Recompute also writes the transform, code that needs world
 * matrices has to call GetRect beforehand. Parts separately caches which UI interfaces the node's
 * components offer, so that callers need no casts of their own.
 */
#include "Engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <typeindex>
#include <unordered_map>

#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Layout.h"

namespace engine::ui {

void RectTransform::Set(Vec2& field, Vec2 value) {
  // Writing an unchanged value stops here, so layout code can set the same rectangle again without
  // marking the layout dirty once more.
  if (field == value) {
    return;
  }
  field = value;
  Touch();
  NotifyLayout();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  SetAnchorMin(min);
  SetAnchorMax(max);
}

void RectTransform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta({0, 0});
  SetAnchoredPosition({0, 0});
}

// Moves the lower left corner and leaves the upper right where it is. With pivot 0.5, moving it by
// 10 takes 10 off the size and moves the position by 5, so the far edge stays at 5 + 45 = 50 for a
// size that was 100.
void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 offset = v - OffsetMin();
  SetSizeDelta(sizeDelta_ - offset);
  SetAnchoredPosition(anchoredPosition_ + offset * (Vec2(1) - pivot_));
}

// The counterpart for the upper right corner: the size grows by the offset and the position moves
// by the pivot's share of it, which holds the lower left corner still.
void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - OffsetMax();
  SetSizeDelta(sizeDelta_ + offset);
  SetAnchoredPosition(anchoredPosition_ + offset * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  RectTransform* parent = ParentRect();
  float parentSize = parent != nullptr ? (i == 0 ? parent->GetRect().w : parent->GetRect().h) : 0;
  Vec2 delta = sizeDelta_;
  // The size delta is what remains after the anchors' share of the parent. In a parent 400 wide
  // with anchors 0 to 1, a size of 300 needs a delta of -100; without a parent the delta is the
  // size itself.
  delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
  bool end = edge == RectEdge::Top || edge == RectEdge::Right;
  float anchor = end ? 1.0f : 0.0f;
  Vec2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_, pos = anchoredPosition_;
  min[axis] = anchor;
  max[axis] = anchor;
  delta[axis] = size;
  // The anchored position places the pivot, so the pivot's distance from the chosen edge is added
  // to the inset. From the top with inset 10, size 50 and pivot 0.5 it is -10 - 25 = -35; from the
  // left it is 35.
  pos[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
  SetAnchors(min, max);
  SetSizeDelta(delta);
  SetAnchoredPosition(pos);
}

RectTransform* RectTransform::ParentRect() const {
  Node* parent = GetNode().Parent();
  // The lookup is repeated when the node has a new parent or the remembered rectangle is null, so
  // a RectTransform added to the parent later is still found.
  if (parent != parentNode_.value || (parent != nullptr && parent_->Get() == nullptr)) {
    parentNode_.value = parent;
    parent_.value = lumo::Ref<RectTransform>(parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr);
  }
  return parent_->Get();
}

// The pointer leads into the component's own cache, which is refilled in place when the node's
// components change, so it should not be kept across such a change.
const UiParts* RectTransform::PartsOf(const Node& node) {
  auto* rect = node.GetComponent<RectTransform>();
  return rect != nullptr ? &rect->Parts() : nullptr;
}

namespace {

// Where each UI interface sits inside a component of one concrete type, found once per type by casting:
// the layout of a most-derived type is fixed, so the offsets hold for every object of it.
struct PartOffsets {
  // Zero is a real offset, for an interface that starts where the Component does, so "not there"
  // needs a value that no object layout gives.
  static constexpr ptrdiff_t kNone = PTRDIFF_MIN;
  ptrdiff_t element = kNone, controller = kNone, group = kNone, layoutElement = kNone, graphic = kNone, effect = kNone,
            canvas = kNone, canvasGroup = kNone, mask = kNone;
  bool any = false;
  bool selfController = false;
};

template <class T>
ptrdiff_t OffsetOf(Component* c, bool& any) {
  auto* t = dynamic_cast<T*>(c);
  if (t == nullptr) {
    return PartOffsets::kNone;
  }
  any = true;
  return reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c);
}

// Keyed by the dynamic type, so the casts run once per concrete type. References into an
// `unordered_map` survive later insertions, which lets callers hold the result.
const PartOffsets& OffsetsFor(Component* c) {
  static std::unordered_map<std::type_index, PartOffsets> cache;
  auto [it, fresh] = cache.try_emplace(std::type_index(typeid(*c)));
  if (fresh) {
    PartOffsets& o = it->second;
    o.element = OffsetOf<ILayoutElement>(c, o.any);
    o.controller = OffsetOf<ILayoutController>(c, o.any);
    o.group = OffsetOf<LayoutGroup>(c, o.any);
    o.layoutElement = OffsetOf<LayoutElement>(c, o.any);
    o.graphic = OffsetOf<Graphic>(c, o.any);
    o.effect = OffsetOf<BaseMeshEffect>(c, o.any);
    o.canvas = OffsetOf<Canvas>(c, o.any);
    o.canvasGroup = OffsetOf<CanvasGroup>(c, o.any);
    o.mask = OffsetOf<RectMask2D>(c, o.any);
    if (auto* controller = dynamic_cast<ILayoutController*>(c)) {
      // Asked of the first object seen and then kept for the whole type, so ControlsSelf must give
      // the same answer for all objects of one type.
      o.selfController = controller->ControlsSelf();
    }
  }
  return it->second;
}

// The inverse of OffsetOf; the offset must come from the entry for this object's own concrete
// type.
template <class T>
T* At(Component* c, ptrdiff_t offset) {
  return offset == PartOffsets::kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

}  // namespace

const UiParts& RectTransform::Parts() const {
  UiParts& p = parts_.value;
  const Node& node = GetNode();
  if (p.componentsVersion == node.ComponentsVersion()) {
    return p;
  }
  p = UiParts();
  p.componentsVersion = node.ComponentsVersion();
  const auto& components = node.Components();
  // Controllers that set their own rectangle go straight into the list and the rest wait here to
  // be appended, so a fitter precedes a group even if it was added to the node after it. Within
  // both kinds the component order is kept.
  std::vector<std::pair<Component*, ILayoutController*>> others;
  for (const auto& owned : components) {
    Component* c = owned.get();
    if (c->IsDestroyed()) {
      continue;
    }
    const PartOffsets& o = OffsetsFor(c);
    if (!o.any) {
      continue;
    }
    if (auto* e = At<ILayoutElement>(c, o.element)) {
      p.elements.emplace_back(c, e);
    }
    if (auto* controller = At<ILayoutController>(c, o.controller)) {
      (o.selfController ? p.controllers : others).emplace_back(c, controller);
    }
    auto add = [c]<class T>(std::vector<T*>& list, ptrdiff_t offset) {
      if (T* t = At<T>(c, offset)) {
        list.push_back(t);
      }
    };
    add(p.groups, o.group);
    add(p.layoutElements, o.layoutElement);
    add(p.graphics, o.graphic);
    add(p.effects, o.effect);
    add(p.canvases, o.canvas);
    add(p.canvasGroups, o.canvasGroup);
    add(p.masks, o.mask);
  }
  p.controllers.insert(p.controllers.end(), others.begin(), others.end());
  return p;
}

// Adds the component when the node has none, unlike PartsOf and ParentRect, which only look.
RectTransform& RectTransform::Of(Node& node) { return node.GetOrAddComponent<RectTransform>(); }

const Rect& RectTransform::GetRect() const {
  if (cache_->version != version_) {
    Recompute();
  }
  return cache_->rect;
}

void RectTransform::Recompute() const {
  RectTransform* parent = ParentRect();
  Rect parentRect = parent != nullptr ? parent->GetRect() : Rect{};
  Vec2 parentSize{parentRect.w, parentRect.h};
  Vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
  // The reference point lies between the anchors at the pivot's fraction. In a 400 by 300 parent
  // with a centred pivot, anchors (0, 1) to (1, 1) and pivot (0.5, 1) give (0, 150); a size delta
  // of (0, 50) makes the size 400 by 50, and an anchored position of (0, -20) puts the pivot at
  // (0, 130).
  Vec2 reference = parentRect.Min() + parentSize * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
  Vec2 local = reference + anchoredPosition_;
  cache_->rect = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  cache_->version = version_;
  // The transform keeps whatever else moved it until this rectangle's own place changes.
  if (local != cache_->written) {
    cache_->written = local;
    Transform& t = GetTransform();
    t.SetLocalPosition({local.x, local.y, t.LocalPosition().z});
  }
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  // GetRect comes before the matrix because it may move the transform. The corners run from lower
  // left through upper left and upper right to lower right.
  const Rect& r = GetRect();
  const Mat4& m = GetTransform().LocalToWorld();
  auto at = [&m](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
  return {at(r.x, r.y), at(r.x, r.y + r.h), at(r.x + r.w, r.y + r.h), at(r.x + r.w, r.y)};
}

// The upright box around the four corners, so a rotated rectangle gives a larger one: a 100 by 100
// square turned by 45 degrees is about 141 wide.
Rect RectTransform::WorldRect() const {
  auto corners = WorldCorners();
  Vec2 lo(corners[0]), hi(corners[0]);
  for (const Vec3& c : corners) {
    lo = glm::min(lo, Vec2(c));
    hi = glm::max(hi, Vec2(c));
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
  // Called for its side effect: it brings the transform's position up to date before the matrix is
  // read.
  GetRect();
  Mat4 inverse = GetTransform().WorldToLocal();
  // A transform scaled to nothing on any axis has no inverse: nothing on it can be hit, rather than every point
  // landing on its origin.
  if (inverse == Mat4(0.0f)) {
    return false;
  }
  // The ray through the screen point along z, met with the rectangle's plane z = 0 in local space.
  Vec3 origin = Vec3(inverse * Vec4(screen, 0, 1));
  Vec3 direction = Vec3(inverse * Vec4(0, 0, 1, 0));
  // The rectangle is seen edge-on, and dividing by a z this small would be meaningless. The point
  // counts only if it already lies in the plane, within 0.001.
  if (std::abs(direction.z) < 1e-6f) {
    if (std::abs(origin.z) > 1e-3f) {
      return false;
    }
    local = Vec2(origin);
    return true;
  }
  // Solves for z = 0 along the ray: an origin z of 5 and a direction z of 0.5 give t = -10.
  // Negative values are accepted, so the plane is met on either side of the screen.
  float t = -origin.z / direction.z;
  local = Vec2(origin + direction * t);
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return ScreenPointToLocal(screen, local) && GetRect().Contains(local);
}

void RectTransform::NotifyLayout() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

void RectTransform::OnEnable() {
  Touch();
  NotifyLayout();
}

void RectTransform::OnDisable() {
  Touch();
  NotifyLayout();
}

void RectTransform::OnDestroy() {
  Touch();
  // The parent is marked rather than this rectangle, which is going away, so that its group can
  // close the gap. A parent that is itself destroyed is left alone.
  if (RectTransform* parent = ParentRect(); parent != nullptr && !parent->IsDestroyed()) {
    LayoutRebuilder::MarkLayoutForRebuild(*parent);
  }
}

}  // namespace engine::ui

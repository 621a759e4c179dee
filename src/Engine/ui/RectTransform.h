#pragma once

// A rectangle in its parent's rectangle: the size and place of every UI node.
//
// Each corner of the rectangle is pinned to a point of the parent's rectangle (the anchors, as fractions of
// the parent's size; min is bottom-left, y up) and moved from it by an offset. `sizeDelta` is how much
// larger the rectangle is than its anchors' span, and `anchoredPosition` is where the pivot sits relative
// to the anchors' reference point. The computed rectangle drives the node's local position; it is
// recomputed lazily, only after some rectangle changed.

#include <array>
#include <vector>

#include "Engine/render/Color.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/UiCommon.h"

namespace engine::ui {

class ILayoutElement;
class ILayoutController;
class LayoutGroup;
class LayoutElement;
class Graphic;
class Canvas;
class CanvasGroup;
class RectMask2D;
class BaseMeshEffect;

// The UI components of one node, found once and kept until the node's components change. Callers check
// `Enabled()` on each.
struct UiParts {
  std::vector<std::pair<Component*, ILayoutElement*>> elements;
  std::vector<std::pair<Component*, ILayoutController*>> controllers;  // fitters first
  std::vector<LayoutGroup*> groups;
  std::vector<LayoutElement*> layoutElements;
  std::vector<Graphic*> graphics;
  std::vector<BaseMeshEffect*> effects;
  std::vector<Canvas*> canvases;
  std::vector<CanvasGroup*> canvasGroups;
  std::vector<RectMask2D*> masks;

  template <class T>
  static T* FirstEnabled(const std::vector<T*>& list) {
    for (T* t : list) {
      if (t->Enabled()) {
        return t;
      }
    }
    return nullptr;
  }

 private:
  friend class RectTransform;
  uint64_t componentsVersion = UINT64_MAX;  // of the node, when they were found
};

enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Component {
 public:
  const Vec2& AnchorMin() const { return anchorMin_; }
  const Vec2& AnchorMax() const { return anchorMax_; }
  const Vec2& Pivot() const { return pivot_; }
  const Vec2& AnchoredPosition() const { return anchoredPosition_; }
  const Vec2& SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v) { Set(anchorMin_, v); }
  void SetAnchorMax(Vec2 v) { Set(anchorMax_, v); }
  void SetAnchors(Vec2 min, Vec2 max);
  // Stretches over the whole parent with no offsets.
  void Stretch();
  void SetPivot(Vec2 v) { Set(pivot_, v); }
  void SetAnchoredPosition(Vec2 v) { Set(anchoredPosition_, v); }
  void SetSizeDelta(Vec2 v) { Set(sizeDelta_, v); }
  // Corner offsets from the anchors: bottom-left and top-right.
  Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vec2(1) - pivot_); }
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Sets the size along one axis, keeping the anchors and the pivot's place.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent, `inset` from it, with `size` across.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

  // The rectangle in local space: its pivot is at the origin.
  const Rect& GetRect() const;
  Vec2 Size() const { return {GetRect().w, GetRect().h}; }
  // Corners in world space (UI world space is screen pixels, y up): bottom-left, top-left, top-right,
  // bottom-right.
  std::array<Vec3, 4> WorldCorners() const;
  // The axis-aligned bounds of the world corners.
  Rect WorldRect() const;
  // A screen point (pixels, y up) in this rectangle's local space; false when the plane is edge on.
  bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen) const;

  RectTransform* ParentRect() const;
  const UiParts& Parts() const;
  // The UI parts of a node, or null when it has no rectangle.
  static const UiParts* PartsOf(const Node& node);
  // The rectangle on a node, made when missing.
  static RectTransform& Of(Node& node);

  // Grows whenever any rectangle anywhere changes; caches compare it.
  static uint64_t Version() { return version_; }
  static void Touch() { ++version_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Set(Vec2& field, Vec2 value);
  void Recompute() const;
  void NotifyLayout();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{100, 100};

  struct Cache {
    uint64_t version = 0;
    Rect rect;
    Vec2 written{NAN, NAN};  // the local position last written to the transform
  };
  mutable Transient<Cache> cache_;
  mutable Transient<UiParts> parts_;
  mutable Transient<lumo::Ref<RectTransform>> parent_;
  mutable Transient<const Node*> parentNode_;
  static inline uint64_t version_ = 1;
};

}  // namespace engine::ui

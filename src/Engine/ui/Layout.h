#pragma once

// Automatic layout: elements report their minimum, preferred and flexible sizes; groups and fitters set
// rectangles from them.
//
// Layout is lazy. A change that affects layout marks its layout root dirty; dirty roots are rebuilt once,
// before the next draw or raycast, or at once by `LayoutRebuilder::ForceRebuildLayoutImmediate`. A rebuild
// runs in two sweeps: widths (measured children first, then set parents first), then heights, so that a
// text's height is measured at the width its group gave it.

#include <vector>

#include "Engine/scene/Component.h"
#include "Engine/ui/RectTransform.h"
#include "Support/Ref.h"

namespace engine::ui {

// Something with layout sizes. A negative value means "no opinion".
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return -1; }
  virtual float PreferredWidth() const { return -1; }
  virtual float FlexibleWidth() const { return -1; }
  virtual float MinHeight() const { return -1; }
  virtual float PreferredHeight() const { return -1; }
  virtual float FlexibleHeight() const { return -1; }
  // Where several components of a node give a size, the highest priority wins.
  virtual int LayoutPriority() const { return 0; }
};

// Something that sets rectangles: its own (fitters) or its children's (groups).
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // Fitters control their own rectangle and run before groups on the same node.
  virtual bool ControlsSelf() const { return false; }
};

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }
};

// Overrides the sizes of the node it sits on.
class LayoutElement : public Component, public ILayoutElement {
 public:
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool v) { Change(ignoreLayout_, v); }
  void SetMinWidth(float v) { Change(minWidth_, v); }
  void SetMinHeight(float v) { Change(minHeight_, v); }
  void SetPreferredWidth(float v) { Change(preferredWidth_, v); }
  void SetPreferredHeight(float v) { Change(preferredHeight_, v); }
  void SetFlexibleWidth(float v) { Change(flexibleWidth_, v); }
  void SetFlexibleHeight(float v) { Change(flexibleHeight_, v); }
  void SetLayoutPriority(int v) { Change(priority_, v); }

  float MinWidth() const override { return minWidth_; }
  float PreferredWidth() const override { return preferredWidth_; }
  float FlexibleWidth() const override { return flexibleWidth_; }
  float MinHeight() const override { return minHeight_; }
  float PreferredHeight() const override { return preferredHeight_; }
  float FlexibleHeight() const override { return flexibleHeight_; }
  int LayoutPriority() const override { return priority_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field != value) {
      field = value;
      OnEnable();
    }
  }
  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  int priority_ = 1;
};

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, Axis axis);
  static float GetPreferredSize(const RectTransform& rect, Axis axis);
  static float GetFlexibleSize(const RectTransform& rect, Axis axis);
  static bool IgnoresLayout(const RectTransform& rect);
};

// The base of horizontal, vertical and grid groups: arranges the active children that take part in layout.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  const RectOffset& Padding() const { return padding_; }
  void SetPadding(RectOffset p);
  TextAnchor ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a);

  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return totalMin_[0]; }
  float PreferredWidth() const override { return totalPreferred_[0]; }
  float FlexibleWidth() const override { return totalFlexible_[0]; }
  float MinHeight() const override { return totalMin_[1]; }
  float PreferredHeight() const override { return totalPreferred_[1]; }
  float FlexibleHeight() const override { return totalFlexible_[1]; }

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void SetDirty();
  template <class T>
  void Change(T& field, T value) {
    if (field != value) {
      field = value;
      SetDirty();
    }
  }
  RectTransform& Rect() const { return RectTransform::Of(GetNode()); }
  // Where a block of `requiredSpaceWithoutPadding` starts along an axis, from the left or the top.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;
  void SetTotals(int axis, float min, float preferred, float flexible);
  float MinSize(int axis) const { return totalMin_[axis]; }
  float PreferredSize(int axis) const { return totalPreferred_[axis]; }
  float FlexibleSize(int axis) const { return totalFlexible_[axis]; }
  // Places a child `pos` from the left or top edge; a negative size keeps its current size.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);

  std::vector<RectTransform*> children_;

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

// Lays children out in a row or a column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float v) { Change(spacing_, v); }
  void SetChildControlWidth(bool v) { Change(control_[0], v); }
  void SetChildControlHeight(bool v) { Change(control_[1], v); }
  void SetChildForceExpandWidth(bool v) { Change(expand_[0], v); }
  void SetChildForceExpandHeight(bool v) { Change(expand_[1], v); }
  void SetReverseArrangement(bool v) { Change(reverse_, v); }
  bool ChildControlWidth() const { return control_[0]; }
  bool ChildControlHeight() const { return control_[1]; }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct Sizes {
    float min, preferred, flexible;
  };
  Sizes ChildSizes(const RectTransform& child, int axis) const;
  void CalcAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);
  std::vector<RectTransform*> Ordered() const;

  bool vertical_;
  float spacing_ = 0;
  bool control_[2] = {true, true};
  bool expand_[2] = {true, true};
  bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  void SetCellSize(Vec2 v) { Change(cellSize_, v); }
  void SetSpacing(Vec2 v) { Change(spacing_, v); }
  void SetStartCorner(Corner v) { Change(startCorner_, v); }
  void SetStartAxis(Axis v) { Change(startAxis_, v); }
  void SetConstraint(Constraint v) { Change(constraint_, v); }
  void SetConstraintCount(int v) { Change(constraintCount_, std::max(1, v)); }
  const Vec2& CellSize() const { return cellSize_; }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCells(0); }
  void SetLayoutVertical() override { SetCells(1); }

 private:
  void SetCells(int axis);
  glm::ivec2 CellCounts() const;

  Vec2 cellSize_{100, 100};
  Vec2 spacing_{0, 0};
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

// Sizes its own rectangle to its content's minimum or preferred size.
class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  void SetHorizontalFit(FitMode m);
  void SetVerticalFit(FitMode m);
  FitMode HorizontalFit() const { return fit_[0]; }
  FitMode VerticalFit() const { return fit_[1]; }

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  bool ControlsSelf() const override { return true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit(int axis);
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

class LayoutRebuilder {
 public:
  // Marks the layout that `rect` takes part in for a rebuild before the next draw.
  static void MarkLayoutForRebuild(RectTransform& rect);
  // Lays out `rect` and everything under it now; sizes are right when this returns.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  // Rebuilds every layout marked dirty. Cheap when nothing is.
  static void RebuildDirty();
  static bool Rebuilding() { return rebuilding_; }

 private:
  static void Rebuild(RectTransform& root);
  static inline std::vector<lumo::Ref<RectTransform>> dirty_;
  static inline bool rebuilding_ = false;
};

}  // namespace engine::ui

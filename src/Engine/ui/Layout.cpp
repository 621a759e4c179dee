/*
 * Measures and places UI rectangles in two axis passes, horizontal before vertical, so that
 * heights may depend on final widths. Changes mark a layout root as dirty; LayoutRebuilder later
 * walks each root, measuring children before parents and then placing parents before children.
 * Groups add up their children's minimum, preferred and flexible sizes while measuring, and share
 * out their own rectangle from those totals while placing. The child list is gathered in the
 * horizontal measuring pass and reused by the later steps, so the order of passes must hold.
 */
#include "Engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"

namespace engine::ui {
namespace {

bool HasGroup(const RectTransform& rect) { return UiParts::FirstEnabled(rect.Parts().groups) != nullptr; }

bool HasController(const RectTransform& rect) {
  const auto& controllers = rect.Parts().controllers;
  return std::any_of(controllers.begin(), controllers.end(), [](const auto& c) { return c.first->Enabled(); });
}

// The highest-priority non-negative value among a node's elements; equal priorities take the largest.
template <class Get>
float Property(const RectTransform& rect, Get get, float fallback) {
  // The fallback stands when no enabled element has an opinion. If priority 0 says 50 and priority
  // 1 says -1, the result is 50; if priority 1 says 30, it is 30.
  float value = fallback;
  int priority = INT32_MIN;
  for (const auto& [component, e] : rect.Parts().elements) {
    if (!component->Enabled()) {
      continue;
    }
    float v = get(*e);
    if (v < 0) {
      continue;
    }
    if (e->LayoutPriority() > priority) {
      priority = e->LayoutPriority();
      value = v;
    } else if (e->LayoutPriority() == priority) {
      value = std::max(value, v);
    }
  }
  return value;
}

// Visits the active rectangles under a root, parents last when `postOrder` is set and first
// otherwise. The root itself is visited whatever its state.
void Walk(RectTransform& rect, bool postOrder, const std::function<void(RectTransform&)>& visit) {
  if (!postOrder) {
    visit(rect);
  }
  Node& node = rect.GetNode();
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    Node* child = node.Child(i);
    // An inactive child, or one without a RectTransform, is left out together with everything
    // below it.
    if (child->ActiveSelf()) {
      if (auto* childRect = child->GetComponent<RectTransform>()) {
        Walk(*childRect, postOrder, visit);
      }
    }
  }
  if (postOrder) {
    visit(rect);
  }
}

// Lets each enabled controller on one node place its children or size itself along a single axis.
void Controllers(RectTransform& rect, int axis) {
  for (const auto& [component, c] : rect.Parts().controllers) {
    if (!component->Enabled()) {
      continue;
    }
    // Counts controller calls rather than rebuilds, so one rebuild can add many.
    ++UiStats::Get().layoutPasses;
    axis == 0 ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
  }
}

}  // namespace

// LayoutElement

void LayoutElement::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(GetNode())); }
// Removing an element's sizes affects the surrounding layout just as adding them does, so both
// cases mark it.
void LayoutElement::OnDisable() { OnEnable(); }

// LayoutUtility

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
  return axis == Axis::Horizontal ? Property(
                                        rect, [](auto& e) { return e.MinWidth(); }, 0)
                                  : Property(rect, [](auto& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
  float preferred = axis == Axis::Horizontal ? Property(
                                                   rect, [](auto& e) { return e.PreferredWidth(); }, 0)
                                             : Property(rect, [](auto& e) { return e.PreferredHeight(); }, 0);
  // A preferred size is never below the minimum: minimum 100 and preferred 60 give 100. The
  // sharing of space between the two sizes depends on this.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
  return axis == Axis::Horizontal ? Property(
                                        rect, [](auto& e) { return e.FlexibleWidth(); }, 0)
                                  : Property(rect, [](auto& e) { return e.FlexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  for (LayoutElement* e : rect.Parts().layoutElements) {
    // One enabled element that asks to be ignored is enough, whatever other elements the node has.
    if (e->Enabled() && e->IgnoreLayout()) {
      return true;
    }
  }
  return false;
}

// LayoutGroup

void LayoutGroup::SetPadding(RectOffset p) {
  padding_ = p;
  SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) { Change(childAlignment_, a); }

void LayoutGroup::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(Rect()); }

// Gathers the children that take part in the layout. Vertical measuring and both placing steps
// reuse this list, so it must run first in every rebuild. The pointers are plain ones, refreshed
// only here.
void LayoutGroup::CalculateLayoutInputHorizontal() {
  children_.clear();
  Node& node = GetNode();
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    Node* child = node.Child(i);
    auto* rect = child->GetComponent<RectTransform>();
    if (rect != nullptr && child->ActiveSelf() && !LayoutUtility::IgnoresLayout(*rect)) {
      children_.push_back(rect);
    }
  }
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // The anchors form a 3 by 3 grid read row by row: value 5 gives column 2 and row 1, so 1.0
  // across and 0.5 down.
  int i = static_cast<int>(childAlignment_);
  return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;  // from the left, or from the top
}

// Finds where content of the given size begins once the leftover space is split by the alignment.
// A width of 200 with 10 of padding on each side and 100 of content leaves 80; centred, the
// content starts at 10 + 40 = 50. Content that is too large makes the surplus negative, so centred
// content spills over both sides.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  float available = axis == 0 ? Rect().GetRect().w : Rect().GetRect().h;
  float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  // A negative size means the child keeps the size it has and only moves.
  if (size < 0) {
    size = axis == 0 ? child.GetRect().w : child.GetRect().h;
  }
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

// HorizontalOrVerticalLayoutGroup

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::Ordered() const {
  // Works on a copy, so the gathered list keeps its sibling order. Measuring does not need this,
  // since sums and maxima do not depend on order.
  std::vector<RectTransform*> out = children_;
  if (reverse_) {
    std::reverse(out.begin(), out.end());
  }
  return out;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                                   int axis) const {
  Sizes s{};
  // A child whose size the group does not control counts with its present size as both minimum and
  // preferred, so shrinking never touches its share.
  if (!control_[axis]) {
    s.min = axis == 0 ? child.GetRect().w : child.GetRect().h;
    s.preferred = s.min;
    s.flexible = 0;
  } else {
    s.min = LayoutUtility::GetMinSize(child, static_cast<Axis>(axis));
    s.preferred = LayoutUtility::GetPreferredSize(child, static_cast<Axis>(axis));
    s.flexible = LayoutUtility::GetFlexibleSize(child, static_cast<Axis>(axis));
  }
  // Expanding gives every child a weight of at least 1. For a child that is not controlled, only
  // its slot grows, and the child is aligned inside it.
  if (expand_[axis]) {
    s.flexible = std::max(s.flexible, 1.0f);
  }
  return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  // The base call must come first, because it fills the list that the sums run over.
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
  float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  // True when the axis measured runs across the stacking direction, such as the width of a
  // vertical group.
  bool alongOther = vertical_ != (axis == 1);
  for (RectTransform* child : children_) {
    Sizes s = ChildSizes(*child, axis);
    if (alongOther) {
      // Across the stack the children lie side by side with the padding, so the largest decides
      // and nothing adds up.
      totalMin = std::max(s.min + padding, totalMin);
      totalPreferred = std::max(s.preferred + padding, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + spacing_;
      totalPreferred += s.preferred + spacing_;
      totalFlexible += s.flexible;
    }
  }
  // Each child added a spacing, one more than there are gaps. Three children of 50 with spacing 10
  // and padding 20 give 200, less 10, so 190. An empty group has nothing to take back.
  if (!alongOther && !children_.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0); }
void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1); }

// Uses the totals stored for the same axis by CalcAlongAxis, so measuring must have run before it.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  float size = axis == 0 ? Rect().GetRect().w : Rect().GetRect().h;
  float alignment = AlignmentOnAxis(axis);
  float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
  bool alongOther = vertical_ != (axis == 1);
  std::vector<RectTransform*> ordered = Ordered();
  if (alongOther) {
    float inner = size - padding;
    for (RectTransform* child : ordered) {
      Sizes s = ChildSizes(*child, axis);
      // The minimum wins over a smaller preferred or available size.
      float required = std::max(s.min, std::min(inner, s.flexible > 0 ? size : s.preferred));
      float start = StartOffset(axis, required);
      if (control_[axis]) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        float actual = axis == 0 ? child->GetRect().w : child->GetRect().h;
        // The child keeps its own size and is aligned within the slot reserved for it.
        SetChildAlongAxis(*child, axis, start + (required - actual) * alignment);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
  float flexibleMultiplier = 0;
  // The preferred total already contains padding and spacing, so the surplus is space that no
  // child has asked for.
  float surplus = size - PreferredSize(axis);
  if (surplus > 0) {
    if (FlexibleSize(axis) == 0) {
      // With nobody to take the surplus, the whole row or column is shifted by the alignment.
      // StartOffset adds the padding itself, so it is taken off here.
      pos = StartOffset(axis, PreferredSize(axis) - padding);
    } else {
      // Size given per unit of weight: a surplus of 60 over weights 1 and 2 makes this 20, so the
      // children gain 20 and 40.
      flexibleMultiplier = surplus / FlexibleSize(axis);
    }
  }
  float lerp = 0;
  // The check avoids dividing by zero when minimum and preferred totals agree. Otherwise, with
  // totals of 100 and 200 and a size of 150, the factor is 0.5, and a child ranging from 20 to 60
  // gets 40. Below the minimum total it stays 0, and the children run past the end instead of
  // shrinking further.
  if (MinSize(axis) != PreferredSize(axis)) {
    lerp = std::clamp((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)), 0.0f, 1.0f);
  }
  for (RectTransform* child : ordered) {
    Sizes s = ChildSizes(*child, axis);
    float childSize = s.min + (s.preferred - s.min) * lerp + s.flexible * flexibleMultiplier;
    if (control_[axis]) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      float actual = axis == 0 ? child->GetRect().w : child->GetRect().h;
      SetChildAlongAxis(*child, axis, pos + (childSize - actual) * alignment);
    }
    // Advances by the slot, not by the child's own size, so a child that is not controlled does
    // not pull its neighbours along.
    pos += childSize + spacing_;
  }
}

// GridLayoutGroup

glm::ivec2 GridLayoutGroup::CellCounts() const {
  int n = static_cast<int>(children_.size());
  if (constraint_ == Constraint::FixedColumnCount) {
    // Integer division rounded up: 7 children in 3 columns need 3 rows.
    return {constraintCount_, (n + constraintCount_ - 1) / constraintCount_};
  }
  if (constraint_ == Constraint::FixedRowCount) {
    return {(n + constraintCount_ - 1) / constraintCount_, constraintCount_};
  }
  float width = Rect().GetRect().w, height = Rect().GetRect().h;
  int x = 1, y = 1;
  if (cellSize_.x + spacing_.x > 0) {
    // The last cell has no gap after it, so one spacing is added to the width before dividing: 320
    // wide with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small extra keeps an
    // exact fit from rounding down to one fewer.
    x = std::max(1,
                 static_cast<int>((width - Padding().Horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
  }
  if (cellSize_.y + spacing_.y > 0) {
    y = std::max(1,
                 static_cast<int>((height - Padding().Vertical() + spacing_.y + 0.001f) / (cellSize_.y + spacing_.y)));
  }
  // The count along the start axis comes from the space available, but never exceeds the number of
  // children. The other count is then whatever holds them all, replacing the one worked out from
  // the size.
  if (startAxis_ == Axis::Horizontal) {
    x = std::min(x, std::max(1, n));
    y = std::max(1, (n + x - 1) / x);
  } else {
    y = std::min(y, std::max(1, n));
    x = std::max(1, (n + y - 1) / y);
  }
  return {x, y};
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int n = static_cast<int>(children_.size());
  int minColumns = 1, preferredColumns = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = (n + constraintCount_ - 1) / constraintCount_;
  } else {
    // With no fixed count, the preferred shape is close to a square: 10 children ask for 4
    // columns, while the minimum remains 1.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  auto width = [&](int columns) {
    return Padding().Horizontal() + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
  };
  // A negative flexible size is one that Property passes over, so the grid makes no claim to spare
  // space.
  SetTotals(0, width(minColumns), width(preferredColumns), -1);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int n = static_cast<int>(children_.size());
  int rows;
  if (constraint_ == Constraint::FixedColumnCount) {
    rows = (n + constraintCount_ - 1) / constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
  } else {
    // Reads the width already settled by the horizontal placing pass; the row count, and with it
    // the height, follows from that.
    float width = Rect().GetRect().w;
    int columns = std::max(
        1, static_cast<int>((width - Padding().Horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
    rows = (n + columns - 1) / columns;
  }
  float height = Padding().Vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
  // Minimum and preferred are the same, because once the rows are known the height has no room to
  // give.
  SetTotals(1, height, height, -1);
}

// Places every child along one axis, and is meant to be run once per axis. The cell index is
// worked out in full both times, but only the coordinate for the given axis is used.
void GridLayoutGroup::SetCells(int axis) {
  glm::ivec2 counts = CellCounts();
  int corner = static_cast<int>(startCorner_);
  // The corner's remainder picks left or right and its quotient picks top or bottom; 1 means
  // counting from the far side.
  int cornerX = corner % 2, cornerY = corner / 2;
  int perMain = startAxis_ == Axis::Horizontal ? counts.x : counts.y;
  int n = static_cast<int>(children_.size());
  // Trims the start axis to the cells really filled, so that alignment uses their extent: 3
  // children in 5 fixed columns are centred as 3, not as 5 with two gaps.
  glm::ivec2 actual = startAxis_ == Axis::Horizontal ? glm::ivec2(std::clamp(perMain, 1, std::max(1, n)), counts.y)
                                                     : glm::ivec2(counts.x, std::clamp(perMain, 1, std::max(1, n)));
  Vec2 required = Vec2(actual) * (cellSize_ + spacing_) - spacing_;
  float start = StartOffset(axis, required[axis]);
  for (int i = 0; i < n; ++i) {
    // With 3 cells per row, child 4 lands in column 1 of row 1.
    int x = startAxis_ == Axis::Horizontal ? i % perMain : i / perMain;
    int y = startAxis_ == Axis::Horizontal ? i / perMain : i % perMain;
    if (cornerX == 1) {
      // Mirrors the index for a right-hand corner: among 3 columns, 0 becomes 2 and 2 becomes 0.
      x = actual.x - 1 - x;
    }
    if (cornerY == 1) {
      y = actual.y - 1 - y;
    }
    int cell = axis == 0 ? x : y;
    SetChildAlongAxis(*children_[i], axis, start + (cellSize_[axis] + spacing_[axis]) * static_cast<float>(cell),
                      cellSize_[axis]);
  }
}

// ContentSizeFitter

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
  fit_[0] = m;
  // Called only for its marking, so that the new mode takes effect at the next rebuild.
  OnEnable();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
  fit_[1] = m;
  OnEnable();
}

void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(GetNode())); }
void ContentSizeFitter::OnDisable() { OnEnable(); }

// Sizes the node's own rectangle from its measured content. It depends on that axis having been
// measured already, which Rebuild's order ensures.
void ContentSizeFitter::Fit(int axis) {
  // The rectangle keeps its size on an unconstrained axis.
  if (fit_[axis] == FitMode::Unconstrained) {
    return;
  }
  RectTransform& rect = RectTransform::Of(GetNode());
  auto a = static_cast<Axis>(axis);
  float size =
      fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, a) : LayoutUtility::GetPreferredSize(rect, a);
  rect.SetSizeWithCurrentAnchors(a, size);
}

// LayoutRebuilder

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  // Resizing during a rebuild would mark the same layouts again, so marks raised while one is
  // running are dropped.
  if (rebuilding_ || rect.IsDestroyed()) {
    return;
  }
  // The root is the highest ancestor reached through parents that are layout groups.
  RectTransform* root = &rect;
  // The climb stops at the first parent without an enabled group, even if there are groups further
  // up. A rectangle inside a group that is itself inside a group is rebuilt from the outer one.
  for (RectTransform* parent = rect.ParentRect(); parent != nullptr && HasGroup(*parent);
       parent = parent->ParentRect()) {
    root = parent;
  }
  if (root == &rect && !HasController(rect)) {
    // Not part of any layout: only its parent may care, when that is a group (handled above) or a fitter.
    RectTransform* parent = rect.ParentRect();
    if (parent == nullptr || !HasController(*parent)) {
      return;
    }
    root = parent;
  }
  // Each root is queued once, however many of its descendants change before the next rebuild.
  for (const auto& d : dirty_) {
    if (d.Get() == root) {
      return;
    }
  }
  dirty_.emplace_back(root);
}

void LayoutRebuilder::RebuildDirty() {
  while (!dirty_.empty()) {
    // The queue is moved out before the loop, so that marks added meanwhile go into a fresh list
    // instead of disturbing the iteration. The outer loop then picks those up.
    auto pending = std::move(dirty_);
    dirty_.clear();
    for (auto& rect : pending) {
      // A root may have been destroyed or switched off since it was marked. It is then dropped
      // from the queue without being rebuilt.
      if (RectTransform* r = rect.Get(); r != nullptr && r->GetNode().ActiveInHierarchy()) {
        Rebuild(*r);
      }
    }
  }
}

// Rebuilds a rectangle now, whether or not it was marked. The queue is flushed first, so that
// ancestors have given it its current size before its own content is laid out.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  RebuildDirty();
  Rebuild(rect);
  std::erase_if(dirty_, [&rect](const auto& d) { return d.Get() == &rect; });
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
  // Only the outermost call clears the flag at the end; a nested call leaves it set, so marks stay
  // ignored until the whole rebuild is done.
  bool outer = !rebuilding_;
  rebuilding_ = true;
  for (int axis = 0; axis < 2; ++axis) {
    // Children are measured first, because a parent's totals are made from theirs.
    Walk(root, true, [axis](RectTransform& r) {
      for (const auto& [component, e] : r.Parts().elements) {
        if (component->Enabled()) {
          axis == 0 ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
        }
      }
    });
    // Parents are placed first, so a child shares out its space only after receiving its own size.
    // This finishes for the horizontal axis before any vertical measuring starts.
    Walk(root, false, [axis](RectTransform& r) { Controllers(r, axis); });
  }
  rebuilding_ = !outer;
}

}  // namespace engine::ui

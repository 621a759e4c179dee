/*
 * Prepares canvases for drawing and raycasts by flattening a node tree into an ordered list of
 * graphics, each stamped with its canvas, index, clip, alpha and raycast flag. Prepare and
 * PrepareForRaycast pass the work to the canvas that sorts for them, fit a root canvas to the
 * screen, rebuild dirty layouts, then call Collect unless the last result still holds. Collect
 * gathers what the ancestors impose, and Visit carries it down the tree. The groups and masks at
 * the end answer interaction and clipping queries.
 */
#include "Engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"

namespace engine::ui {
namespace {

template <class T>
T* EnabledOn(const Node& node, std::vector<T*> UiParts::* list) {
  const UiParts* parts = RectTransform::PartsOf(node);
  return parts != nullptr ? UiParts::FirstEnabled(parts->*list) : nullptr;
}

RectI ToScreenClip(const Rect& world) {
  int height = UiScreen::Size().y;
  int x0 = static_cast<int>(std::floor(world.x)), x1 = static_cast<int>(std::ceil(world.x + world.w));
  // World y grows upwards and clip y downwards: on a screen 600 high, a rectangle at y 100 with
  // height 50 gets top 450 and bottom 500. Rounding goes outwards so partly covered pixels stay
  // inside.
  int top = height - static_cast<int>(std::ceil(world.y + world.h));
  int bottom = height - static_cast<int>(std::floor(world.y));
  return {x0, top, x1 - x0, bottom - top};
}

}  // namespace

// Canvas

float Canvas::ScaleFactor() const {
  if (!IsRootCanvas()) {
    return ParentCanvas()->ScaleFactor();
  }
  Vec2 screen(UiScreen::Size());
  // Blends in powers of two, so that opposite ratios cancel: twice the reference width and half
  // its height with a match of 0.5 give 1, not 1.25. A match of 0 follows the width, 1 the height.
  float byWidth = std::log2(screen.x / reference_.x), byHeight = std::log2(screen.y / reference_.y);
  return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

Canvas* Canvas::ParentCanvas() const {
  Node* parent = GetNode().Parent();
  return parent != nullptr ? parent->GetComponentInParent<Canvas>() : nullptr;
}

Canvas& Canvas::RootCanvas() {
  Canvas* c = this;
  while (Canvas* parent = c->ParentCanvas()) {
    c = parent;
  }
  return *c;
}

Canvas& Canvas::SortingCanvas() {
  Canvas* c = this;
  // Only a canvas that sorts alone ends the climb, so the topmost one must do so.
  while (!c->SortsAlone()) {
    c = c->ParentCanvas();
  }
  return *c;
}

float Canvas::PixelSpaceHeight() const { return static_cast<float>(UiScreen::Size().y); }

SortKey Canvas::Key() const { return SortKey::Of(SortingLayers::Rank(sortingLayer_), sortingOrder_); }

// Appending keeps live_ in the order of enabling, which settles ties in SortingCanvases.
void Canvas::OnEnable() { live_.push_back(this); }
void Canvas::OnDisable() { std::erase(live_, this); }

std::vector<Canvas*> Canvas::SortingCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : live_) {
    if (!c->IsDestroyed() && c->GetNode().ActiveInHierarchy() && c->SortsAlone()) {
      out.push_back(c);
    }
  }
  // Front first; of equal keys, the later made draws later, so it is in front.
  std::reverse(out.begin(), out.end());
  // The swapped arguments sort from high to low. Being stable, the sort keeps the reversed order
  // among equal keys.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return SortKey::Before(b->Key(), a->Key()); });
  return out;
}

void Canvas::FitScreen() {
  RectTransform& rect = RectTransform::Of(GetNode());
  Vec2 screen(UiScreen::Size());
  float scale = ScaleFactor();
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
  if (rect.SizeDelta() != screen / scale) {
    // The size is divided by the scale that the transform applies again: a 1920 by 1080 screen at
    // scale 1.5 gets 1280 by 720 units.
    rect.SetSizeDelta(screen / scale);
    // A new screen size changes every stretched rectangle, so the layouts under the canvas run again.
    for (LayoutGroup* group : GetNode().GetComponentsInChildren<LayoutGroup>()) {
      LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(group->GetNode()));
    }
  }
  rect.SetAnchoredPosition(screen / 2.0f);
  Transform& t = GetTransform();
  if (t.LocalScale() != Vec3(scale, scale, 1)) {
    t.SetLocalScale({scale, scale, 1});
  }
}

void Canvas::Prepare(bool force) {
  if (!SortsAlone()) {
    SortingCanvas().Prepare(force);
    return;
  }
  // Fitting first, so that layouts rebuilt now see the screen's size.
  if (IsRootCanvas()) {
    FitScreen();
  }
  LayoutRebuilder::RebuildDirty();
  // The list is reused only within the same frame and while no rectangle version has changed; a
  // serial of 0 means nothing was collected yet.
  if (!force && preparedFrame_.value == Time::FrameCount() && preparedVersion_.value == RectTransform::Version() &&
      serial_.value != 0) {
    return;
  }
  Collect();
}

void Canvas::PrepareForRaycast() {
  if (!SortsAlone()) {
    SortingCanvas().PrepareForRaycast();
    return;
  }
  if (IsRootCanvas()) {
    FitScreen();
  }
  LayoutRebuilder::RebuildDirty();
  // Unlike Prepare, this ignores the frame and the rectangle version. A graphic that merely moves
  // keeps its index, alpha and clip, so the list can serve across frames.
  if (serial_.value != 0 && Unchanged()) {
    return;
  }
  Collect();
}

bool Canvas::Unchanged() const {
  if (preparedHierarchy_.value != Node::HierarchyVersion() || preparedSettings_.value != settingsVersion_) {
    return false;
  }
  // Moving a mask changes neither version above, so its clip is compared directly. A mask that no
  // longer exists also counts as a change.
  return std::all_of(maskClips_->begin(), maskClips_->end(), [](const MaskClip& m) {
    const RectMask2D* mask = m.mask.Get();
    return mask != nullptr && mask->ScreenClip() == m.clip;
  });
}

void Canvas::Collect() {
  preparedFrame_.value = Time::FrameCount();
  preparedVersion_.value = RectTransform::Version();
  preparedHierarchy_.value = Node::HierarchyVersion();
  preparedSettings_.value = settingsVersion_;
  serial_.value = nextSerial_++;
  graphics_->clear();
  maskClips_->clear();
  // Groups and masks above a nested canvas still apply to it.
  std::vector<Node*> above;
  for (Node* n = GetNode().Parent(); n != nullptr; n = n->Parent()) {
    above.push_back(n);
  }
  Inherited inherited;
  // Goes from the outermost ancestor inwards, since a group that ignores its parents must discard
  // what came before it.
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    if (auto* group = EnabledOn(**it, &UiParts::canvasGroups)) {
      inherited.alpha = group->IgnoreParentGroups() ? group->Alpha() : inherited.alpha * group->Alpha();
      inherited.blocks = group->BlocksRaycasts() && (group->IgnoreParentGroups() || inherited.blocks);
    }
    if (auto* mask = EnabledOn(**it, &UiParts::masks)) {
      RectI clip = ClipOf(*mask);
      inherited.clip = inherited.clip ? inherited.clip->Intersect(clip) : clip;
    }
  }
  int index = 0;
  Visit(GetNode(), inherited, index);
}

RectI Canvas::ClipOf(const RectMask2D& mask) {
  RectI clip = mask.ScreenClip();
  // Remembers the clip used, for Unchanged to compare later.
  maskClips_->push_back({lumo::Ref<RectMask2D>(const_cast<RectMask2D*>(&mask)), clip});
  return clip;
}

// The inherited state is a copy, so a node's group or mask affects its own subtree and not its
// siblings. The index is shared, so numbering runs on through the whole walk.
void Canvas::Visit(Node& node, Inherited inherited, int& index) {
  if (!node.ActiveSelf()) {
    return;
  }
  const UiParts* parts = RectTransform::PartsOf(node);
  if (parts != nullptr) {
    if (&node != &GetNode()) {
      // A nested canvas that sorts alone collects its own subtree; entering it here would list its
      // graphics twice.
      if (auto* nested = UiParts::FirstEnabled(parts->canvases); nested != nullptr && nested->SortsAlone()) {
        return;
      }
    }
    if (auto* group = UiParts::FirstEnabled(parts->canvasGroups)) {
      // Alphas multiply: 0.5 inside 0.5 gives 0.25, or 0.5 if the inner group ignores its parents.
      inherited.alpha = group->IgnoreParentGroups() ? group->Alpha() : inherited.alpha * group->Alpha();
      inherited.blocks = group->BlocksRaycasts() && (group->IgnoreParentGroups() || inherited.blocks);
    }
    if (auto* mask = UiParts::FirstEnabled(parts->masks)) {
      RectI clip = ClipOf(*mask);
      inherited.clip = inherited.clip ? inherited.clip->Intersect(clip) : clip;
    }
    for (Graphic* graphic : parts->graphics) {
      if (!graphic->Enabled()) {
        continue;
      }
      auto& s = graphic->state_.value;
      s.canvas = lumo::Ref<Canvas>(this);
      s.serial = serial_.value;
      // Parents are numbered before their children, and earlier siblings before later ones.
      s.drawIndex = index++;
      s.clip = inherited.clip;
      s.groupAlpha = inherited.alpha;
      s.blocksRaycasts = inherited.blocks;
      graphics_->push_back(graphic);
    }
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    Visit(*node.Child(i), inherited, index);
  }
}

// CanvasGroup

bool CanvasGroup::AllowsInteraction(const Node& node) {
  // Climbs from the node itself, so the nearest group decides first. A group that ignores its
  // parents ends the search, but only after its own flag has allowed interaction.
  for (const Node* n = &node; n != nullptr; n = n->Parent()) {
    if (auto* group = EnabledOn(*n, &UiParts::canvasGroups)) {
      if (!group->Interactable()) {
        return false;
      }
      if (group->IgnoreParentGroups()) {
        return true;
      }
    }
  }
  return true;
}

// RectMask2D

RectI RectMask2D::ScreenClip() const { return ToScreenClip(RectTransform::Of(GetNode()).WorldRect()); }

// Tests the rectangle itself, not the clip rounded to whole pixels.
bool RectMask2D::Contains(Vec2 screen) const { return RectTransform::Of(GetNode()).ContainsScreenPoint(screen); }

}  // namespace engine::ui

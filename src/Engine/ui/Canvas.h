#pragma once

// Canvases, canvas groups and rectangular masks.
//
// A root canvas covers the screen: its rectangle is the reference resolution (750 x 1334 by default)
// scaled to fit the screen, matching its width, its height or a blend of the two. Its graphics draw in
// hierarchy order at the canvas's sorting layer and order. A nested canvas with `overrideSorting` takes
// its own layer and order, absolute rather than relative to its parent, so a window can sit above an
// effect that sits above another window, all in one draw list.

#include <vector>

#include "Engine/render/SortingLayers.h"
#include "Engine/ui/Graphic.h"

namespace engine::ui {

class Canvas : public Component, public IPixelSpaceRoot {
 public:
  // Canvas space is the UI screen's pixels.
  float PixelSpaceHeight() const override;
  Vec2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 v) { reference_ = v; }
  // 0 keeps the reference width on screen, 1 the reference height; between, a blend.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float v) { match_ = std::clamp(v, 0.0f, 1.0f); }
  float ScaleFactor() const;

  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { SetSetting(overrideSorting_, v); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int v) { sortingOrder_ = v; }
  int SortingLayerId() const { return sortingLayer_; }
  void SetSortingLayerId(int id) { sortingLayer_ = id; }
  void SetSortingLayerName(std::string_view name) { sortingLayer_ = SortingLayers::IdOf(name); }

  bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
  // Sorts on its own: a root, or a nested canvas that overrides sorting.
  bool SortsAlone() const { return IsRootCanvas() || overrideSorting_; }
  Canvas* ParentCanvas() const;
  Canvas& RootCanvas();
  // The canvas whose order this one's graphics use.
  Canvas& SortingCanvas();
  // The sort key of this canvas's items.
  SortKey Key() const;

  // Lays out dirty layouts, fits a root to the screen and works out each graphic's draw order, mask and
  // group state. Runs once a frame from the first graphic that draws; raycasts run it again when needed.
  void Prepare(bool force = false);
  // The same for a pointer's hit: lays out and fits as Prepare does, and works the graphics out again only when
  // something that decides a hit changed since the last preparation (the tree of nodes and components, a
  // group's or a canvas's setting, a mask's place). A graphic's own place and flags are read at each hit.
  void PrepareForRaycast();
  // Graphics in draw order, back to front, of this sorting canvas (nested non-sorting canvases included).
  const std::vector<Graphic*>& Graphics() const { return graphics_.value; }
  // Every live canvas that sorts alone, front to back.
  static std::vector<Canvas*> SortingCanvases();
  uint64_t Serial() const { return serial_.value; }

  // Sets a setting of a canvas or canvas group that decides what its graphics take, and notes the change.
  template <class T>
  static void SetSetting(T& field, T value) {
    if (field != value) {
      field = value;
      ++settingsVersion_;
    }
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Inherited {
    float alpha = 1;
    bool blocks = true;
    bool interactable = true;
    std::optional<RectI> clip;
  };
  // A mask met by the last preparation, and the clip it gave.
  struct MaskClip {
    lumo::Ref<RectMask2D> mask;
    RectI clip;
  };
  void FitScreen();
  // Works out the graphics from the tree, after any fitting and layout.
  void Collect();
  void Visit(Node& node, Inherited inherited, int& index);
  // The clip of a mask, noted for the next raycast's check.
  RectI ClipOf(const RectMask2D& mask);
  // Whether the tree, the settings and every mask stand as the last preparation found them.
  bool Unchanged() const;

  Vec2 reference_{750, 1334};
  float match_ = 0;
  bool overrideSorting_ = false;
  int sortingOrder_ = 0;
  int sortingLayer_ = 0;
  Transient<std::vector<Graphic*>> graphics_;
  Transient<int64_t> preparedFrame_;
  Transient<uint64_t> preparedVersion_;
  Transient<uint64_t> serial_;
  Transient<uint64_t> preparedHierarchy_;
  Transient<uint64_t> preparedSettings_;
  Transient<std::vector<MaskClip>> maskClips_;
  static inline uint64_t nextSerial_ = 1;
  static inline uint64_t settingsVersion_ = 1;
  static inline std::vector<Canvas*> live_;
};

// Fades, disables and lets pointers through a whole subtree.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float v) { Canvas::SetSetting(alpha_, std::clamp(v, 0.0f, 1.0f)); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { Canvas::SetSetting(blocksRaycasts_, v); }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { Canvas::SetSetting(ignoreParentGroups_, v); }

  // Whether the groups above a node let it be used.
  static bool AllowsInteraction(const Node& node);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// Clips its subtree to its rectangle; nested masks clip to their intersection.
class RectMask2D : public Component {
 public:
  // The rectangle in screen pixels (y down), as the draw list clips.
  RectI ScreenClip() const;
  // A screen point (y up) inside the mask?
  bool Contains(Vec2 screen) const;
};

}  // namespace engine::ui

#pragma once

// The base of everything that draws: sprites, meshes, world text, lines, trails, particles, skeletons, UI.
//
// Each frame, for each camera, the render system walks the hierarchy and asks every visible renderer on a
// layer in the camera's mask to `Collect` its triangles into the camera's draw list. A `SortingGroup` makes
// its whole subtree sort as one item at the group's layer and order; inside it, items sort by their own.

#include <memory>

#include "Engine/render/DrawList.h"
#include "Engine/render/Material.h"
#include "Engine/render/SortingLayers.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Transform.h"

namespace engine {

// What a renderer needs to know of the camera it draws for.
struct DrawContext {
  DrawList& list;
  Mat4 view;            // world to camera
  Mat4 viewProjection;  // world to clip space
  Vec3 cameraPosition;
  glm::ivec2 screenSize;       // pixels
  SortKey group;               // the key prefix of the enclosing sorting groups
  float pixelSpaceHeight = 0;  // above 0 under a pixel-space root: world units are pixels, y up, of this height
};

// A component whose subtree lies in screen pixels (y up) rather than in the camera's world, such as a UI canvas.
// Renderers below it draw where they lie in those pixels, whichever camera walks them.
class IPixelSpaceRoot {
 public:
  virtual ~IPixelSpaceRoot() = default;
  virtual float PixelSpaceHeight() const = 0;
};

class Renderer : public Component {
 public:
  int SortingLayerId() const { return sortingLayer_; }
  void SetSortingLayerId(int id) { sortingLayer_ = id; }
  void SetSortingLayerName(std::string_view name) { sortingLayer_ = SortingLayers::IdOf(name); }
  const std::string& SortingLayerName() const { return SortingLayers::NameOf(sortingLayer_); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // The material's queue; 0 is the default. Kept for callers that set it, and used as a tie-break after order.
  int RenderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  const Color& Tint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }
  BlendMode Blend() const { return blend_; }
  void SetBlend(BlendMode blend) { blend_ = blend; }
  const DrawEffects& Effects() const { return effects_; }
  DrawEffects& MutableEffects() { return effects_; }
  // A screen rectangle (pixels, y down) outside of which nothing of this renderer draws: how renderers shown
  // inside masked UI panels are cut to the panel.
  const std::optional<RectI>& ClipRect() const { return clip_; }
  void SetClipRect(std::optional<RectI> clip) { clip_ = clip; }
  // The material shared with other renderers, null for the default one.
  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_.value = false;
  }
  // This renderer's own copy of its material, made on first use, so that changing it changes no other renderer.
  Material& MaterialInstance();

  // Appends this renderer's triangles for one camera.
  virtual void Collect(DrawContext& context) = 0;

 protected:
  // The key of this renderer's items: the group prefix, its own layer and order, and its distance.
  SortKey KeyFor(const DrawContext& context) const;
  DrawState StateFor(const Texture* texture) const;
  // The tint times a vertex colour.
  Color32 Tinted(const Color& color = colors::White) const;

 private:
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  int renderQueue_ = 0;
  Color tint_ = colors::White;
  BlendMode blend_ = BlendMode::Alpha;
  DrawEffects effects_;
  std::optional<RectI> clip_;
  // A copy of a renderer shares the material until it asks for its own instance.
  struct OwnsMaterial {
    bool value = false;
    OwnsMaterial() = default;
    OwnsMaterial(const OwnsMaterial&) {}
    OwnsMaterial& operator=(const OwnsMaterial&) {
      value = false;
      return *this;
    }
  };
  std::shared_ptr<Material> material_;
  OwnsMaterial ownsMaterial_;
};

// Sorts a subtree as one item.
class SortingGroup : public Component {
 public:
  int SortingLayerId() const { return sortingLayer_; }
  void SetSortingLayerId(int id) { sortingLayer_ = id; }
  void SetSortingLayerName(std::string_view name) { sortingLayer_ = SortingLayers::IdOf(name); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace engine

/*
 * Turns a renderer's stored settings into the sort key, draw state and tinted colour used when
 * collecting triangles.
 */
#include "Engine/render/Renderer.h"

#include "Engine/scene/Node.h"

namespace engine {

SortKey Renderer::KeyFor(const DrawContext& context) const {
  SortKey key = context.group.Nested(SortingLayers::Rank(sortingLayer_), sortingOrder_);
  // The queue shifts the depth: distance 10 with queue 3 gives 7.
  key.depth = glm::length(GetTransform().Position() - context.cameraPosition) - static_cast<float>(renderQueue_);
  return key;
}

DrawState Renderer::StateFor(const Texture* texture) const {
  DrawState state;
  state.texture = texture;
  state.blend = blend_;
  state.effects = effects_;
  state.clip = clip_;
  return state;
}

// The flag keeps later calls on the same copy; a null shared material starts from a
// default-constructed one.
Material& Renderer::MaterialInstance() {
  if (!ownsMaterial_.value) {
    material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    ownsMaterial_.value = true;
  }
  return *material_;
}

Color32 Renderer::Tinted(const Color& color) const { return ToColor32(tint_ * color); }

}  // namespace engine

#pragma once

// Draws a mesh at its node, textured (white without a texture) and coloured by tint times vertex colour.

#include "Engine/render/Mesh.h"
#include "Engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  const MeshPtr& GetMesh() const { return mesh_; }
  void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

  void Collect(DrawContext& context) override;

 private:
  MeshPtr mesh_;
  std::shared_ptr<Texture> texture_;
  std::vector<Vertex> scratch_;
  uint64_t warnedVersion_ = 0;
};

}  // namespace engine

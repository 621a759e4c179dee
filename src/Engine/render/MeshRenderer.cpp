#include "Engine/render/MeshRenderer.h"

#include "Engine/core/Log.h"
#include "Engine/scene/Node.h"

namespace engine {

bool Mesh::IsValid() const {
  if (triangles.size() % 3 != 0 || (!uvs.empty() && uvs.size() != positions.size()) ||
      (!colors.empty() && colors.size() != positions.size())) {
    return false;
  }
  for (uint32_t index : triangles) {
    if (index >= positions.size()) {
      return false;
    }
  }
  return true;
}

void MeshRenderer::Collect(DrawContext& context) {
  if (!mesh_ || mesh_->triangles.empty()) {
    return;
  }
  if (!mesh_->IsValid()) {
    if (warnedVersion_ != mesh_->version) {
      warnedVersion_ = mesh_->version;
      Log::Warningf("mesh of \"{0}\" has indices out of range or mismatched arrays; not drawn", GetTransform().Path());
    }
    return;
  }
  const Mat4& m = GetTransform().LocalToWorld();
  scratch_.resize(mesh_->positions.size());
  for (size_t i = 0; i < scratch_.size(); ++i) {
    Color vertexColor = mesh_->colors.empty() ? colors::White : FromColor32(mesh_->colors[i]);
    scratch_[i] = {Vec3(m * Vec4(mesh_->positions[i], 1)), mesh_->uvs.empty() ? Vec2(0, 0) : mesh_->uvs[i],
                   Tinted(vertexColor)};
  }
  const Texture* texture = texture_ ? texture_.get() : Texture::White().get();
  context.list.Add(KeyFor(context), StateFor(texture), scratch_, mesh_->triangles);
}

}  // namespace engine

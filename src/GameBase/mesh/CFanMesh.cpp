/*
 * Builds a strip or rectangle in the builder's own arrays and copies them into the display node's
 * mesh. Both builders look up the mesh first, convert world points to the node's local space, and
 * finish through Hand, which also marks the mesh as changed.
 */
#include "GameBase/mesh/CFanMesh.h"

#include "Engine/render/MeshRenderer.h"

namespace LumoGame {

engine::Mesh* CFanMesh::MeshOf(engine::Node* display) {
  auto* renderer = display ? display->GetComponent<engine::MeshRenderer>() : nullptr;
  return renderer ? renderer->GetMesh().get() : nullptr;
}

void CFanMesh::Hand(engine::Mesh& mesh) const {
  mesh.positions = vertices;
  // A rectangle's four vertices take white only when the colours at hand fit them.
  if (colors.size() == vertices.size()) {
    mesh.colors = colors;
  } else {
    mesh.colors.assign(vertices.size(), engine::Color32{});
  }
  mesh.uvs = uv;
  mesh.triangles = triangles;
  mesh.MarkChanged();
}

bool CFanMesh::BuildFan(engine::Node* display, const std::vector<FanSection>* sections) {
  engine::Mesh* mesh = MeshOf(display);
  // Rejected before Clear, so a failed call leaves the old mesh in place. At least two sections
  // also keep n - 1 above zero for the division and the sizes below.
  if (sections == nullptr || sections->size() < 2 || mesh == nullptr) return false;
  mesh->Clear();
  size_t n = sections->size();
  if (vertices.size() != 2 * n) vertices.resize(2 * n);
  if (colors.size() != 2 * n) colors.resize(2 * n);
  if (uv.size() != 2 * n) uv.resize(2 * n);
  if (triangles.size() != 6 * (n - 1)) triangles.resize(6 * (n - 1));
  const engine::Transform& space = display->GetTransform();
  for (size_t i = 0; i < n; ++i) {
    // Spreads u evenly by index, not by distance: three sections get 0, 0.5 and 1.
    float u = static_cast<float>(i) / static_cast<float>(n - 1);
    vertices[2 * i] = space.InverseTransformPoint((*sections)[i].point1);
    vertices[2 * i + 1] = space.InverseTransformPoint((*sections)[i].point0);
    uv[2 * i] = engine::Vec2(u, 0);
    uv[2 * i + 1] = engine::Vec2(u, 1);
    colors[2 * i] = colors[2 * i + 1] = engine::Color32{};
  }
  // Neighbouring quads share the two vertices of the section between them. For k = 1, v is 2 and
  // the indices are 2, 3, 4 and 4, 3, 5, both wound the same way.
  for (uint32_t k = 0; k + 1 < n; ++k) {
    uint32_t* quad = &triangles[6 * k];
    uint32_t v = 2 * k;
    quad[0] = v, quad[1] = v + 1, quad[2] = v + 2, quad[3] = v + 2, quad[4] = v + 1, quad[5] = v + 3;
  }
  Hand(*mesh);
  return true;
}

bool CFanMesh::BuildRect(engine::Node* display, const RectSection& rect) {
  engine::Mesh* mesh = MeshOf(display);
  if (mesh == nullptr) return false;
  const engine::Transform& space = display->GetTransform();
  mesh->Clear();
  vertices = {space.InverseTransformPoint(rect.LeftDown), space.InverseTransformPoint(rect.RightDown),
              space.InverseTransformPoint(rect.LeftUp), space.InverseTransformPoint(rect.RightUp)};
  uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  // Both triangles share the diagonal from right-down to left-up and have the same winding,
  // matching the order of vertices and uv above.
  triangles = {0, 1, 2, 1, 3, 2};
  Hand(*mesh);
  return true;
}

}  // namespace LumoGame

#pragma once

// Fills the mesh of a display node with a strip of quads: a fan from an ordered list of sections (two world
// points across the strip each), or a rectangle from four world corners. The points are turned into the node's
// local space; the builder's arrays are kept and reused while a fan keeps its section count.

#include <vector>

#include "Engine/render/Mesh.h"
#include "Engine/scene/Node.h"

namespace LumoGame {

class FanSection {
 public:
  FanSection(const engine::Vec3& p0, const engine::Vec3& p1) : point0(p0), point1(p1) {}
  engine::Vec3 point0;  // texture v = 1
  engine::Vec3 point1;  // texture v = 0
};

class RectSection {
 public:
  // Left-up, right-up, left-down, right-down; the caller passes at least four.
  explicit RectSection(const std::vector<engine::Vec3>& corners)
      : LeftUp(corners.at(0)), RightUp(corners.at(1)), LeftDown(corners.at(2)), RightDown(corners.at(3)) {}
  engine::Vec3 LeftUp, RightUp, LeftDown, RightDown;
};

class CFanMesh {
 public:
  // False, and the mesh untouched, for fewer than two sections or a node without a mesh.
  bool BuildFan(engine::Node* display, const std::vector<FanSection>* sections);
  bool BuildRect(engine::Node* display, const RectSection& rect);

  std::vector<engine::Vec3> vertices;
  std::vector<engine::Color32> colors;
  std::vector<engine::Vec2> uv;
  std::vector<uint32_t> triangles;

 private:
  static engine::Mesh* MeshOf(engine::Node* display);
  void Hand(engine::Mesh& mesh) const;
};

}  // namespace LumoGame

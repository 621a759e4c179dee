/*
 * Builds a camera-facing strip from a polyline and adds it to the draw list. DrawRibbon first
 * assigns texture u from the distances between points, then AddRibbon puts two vertices at each
 * point, offset across the line and the view, and joins neighbouring pairs with two triangles. A
 * closed strip repeats its first point at the end with a u of its own.
 */
#include "Engine/effects/Ribbon.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Near-zero vectors give the fallback, as dividing by their length would produce infinities or
// NaN.
Vec3 SafeNormalize(const Vec3& v, const Vec3& fallback) {
  float length = glm::length(v);
  return length > 1e-6f ? v / length : fallback;
}

// The direction along the line at point i: the average of the segments that meet there.
Vec3 Tangent(const std::vector<RibbonPoint>& points, size_t i, bool loop) {
  size_t n = points.size();
  // An open end takes itself as the missing neighbour, so that segment counts as zero and the
  // other alone sets the direction.
  size_t prev = i > 0 ? i - 1 : (loop ? n - 1 : i);
  size_t next = i + 1 < n ? i + 1 : (loop ? 0 : i);
  Vec3 in = SafeNormalize(points[i].position - points[prev].position, Vec3(0));
  Vec3 out = SafeNormalize(points[next].position - points[i].position, Vec3(0));
  // When the line folds straight back the two directions cancel, and the fallback settles on the x
  // axis.
  return SafeNormalize(in + out, SafeNormalize(out + in + Vec3(1e-3f, 0, 0), Vec3(1, 0, 0)));
}

// Perpendicular to the line and to the view, so the strip shows its full width.
Vec3 Side(const DrawContext& context, const Vec3& position, const Vec3& tangent) {
  Vec3 toCamera = SafeNormalize(context.cameraPosition - position, Vec3(0, 0, -1));
  Vec3 side = glm::cross(tangent, toCamera);
  // The cross product vanishes where the line points at the camera; the z axis then stands in for
  // the view, and +y if that fails too.
  return SafeNormalize(side, SafeNormalize(glm::cross(tangent, Vec3(0, 0, -1)), Vec3(0, 1, 0)));
}

}  // namespace

float AssignRibbonU(std::vector<RibbonPoint>& points, LineTextureMode mode, bool loop) {
  float total = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) {
      total += glm::distance(points[i].position, points[i - 1].position);
    }
    points[i].u = total;
  }
  float closing = total;
  if (loop && points.size() > 1) {
    closing += glm::distance(points.back().position, points.front().position);
  }
  if (mode == LineTextureMode::Stretch) {
    // For points at x = 0, 3 and 4, an open line gets u 0, 0.75 and 1; a loop is 8 long, so they
    // get 0, 0.375 and 0.5 and it closes at 1.
    float length = loop ? closing : total;
    for (auto& p : points) {
      p.u = length > 0 ? p.u / length : 0;
    }
    closing = 1;
  }
  return closing;
}

void AddRibbon(const DrawContext& context, const SortKey& key, const DrawState& state,
               const std::vector<RibbonPoint>& points, bool loop, float closingU) {
  if (points.size() < 2) {
    return;
  }
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  size_t count = points.size() + (loop ? 1 : 0);
  vertices.reserve(count * 2);
  indices.reserve((count - 1) * 6);
  for (size_t k = 0; k < count; ++k) {
    size_t i = k % points.size();
    const RibbonPoint& p = points[i];
    Vec3 half = Side(context, p.position, Tangent(points, i, loop)) * (p.width * 0.5f);
    // The repeated first point cannot use its own u of 0, or the closing segment would run the
    // whole texture backwards.
    float u = k == points.size() ? closingU : p.u;
    vertices.push_back({p.position + half, {u, 0}, p.color});
    vertices.push_back({p.position - half, {u, 1}, p.color});
  }
  for (uint32_t k = 0; k + 1 < count; ++k) {
    uint32_t a = k * 2;
    indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  context.list.Add(key, state, vertices, indices);
}

void RibbonRenderer::SetWidth(float start, float end) {
  widthMultiplier_ = 1;
  widthCurve_ = AnimationCurve::Linear(0, start, 1, end);
}

RibbonPoint RibbonRenderer::PointAt(const Vec3& position, float t) const {
  return {position, widthMultiplier_ * widthCurve_.Evaluate(t), Tinted(colorGradient_.Evaluate(t))};
}

void RibbonRenderer::DrawRibbon(DrawContext& context, std::vector<RibbonPoint>& points, bool loop) {
  // Must come before AddRibbon, which reads the u written here into the caller's points.
  float closingU = AssignRibbonU(points, textureMode_, loop);
  AddRibbon(context, KeyFor(context), StateFor(texture_.get()), points, loop, closingU);
}

}  // namespace engine

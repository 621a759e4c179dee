/*
 * Switches an image to grey, to a disc, or to both. The setters only record a change; the next
 * late update passes the grey flag to the image and asks for a refresh, while the disc is cut
 * whenever the mesh comes through ModifyMesh. The grey-only component follows the same path
 * without touching the mesh.
 */
#include "GameLogic/framework/ui/sprite/UIImageEffect.h"

#include <cmath>
#include <numbers>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"

namespace LumoGame {

namespace {

// The bounds of the mesh and the texture coordinates at its lower-left and upper-right corners.
struct MeshBounds {
  engine::Vec2 lo{0, 0}, hi{0, 0};
  engine::Vec2 uvLo{0, 0}, uvHi{0, 0};
};

// Needs at least one vertex, which ModifyMesh checks first. Each side takes the texture coordinate
// of a vertex lying on it, so a mirrored image, whose coordinates run the other way, stays
// mirrored.
MeshBounds BoundsOf(const engine::ui::UiMesh& mesh) {
  MeshBounds b;
  b.lo = b.hi = mesh.vertices.front().position;
  b.uvLo = b.uvHi = mesh.vertices.front().uv;
  for (const auto& v : mesh.vertices) {
    if (v.position.x <= b.lo.x) b.lo.x = v.position.x, b.uvLo.x = v.uv.x;
    if (v.position.y <= b.lo.y) b.lo.y = v.position.y, b.uvLo.y = v.uv.y;
    if (v.position.x >= b.hi.x) b.hi.x = v.position.x, b.uvHi.x = v.uv.x;
    if (v.position.y >= b.hi.y) b.hi.y = v.position.y, b.uvHi.y = v.uv.y;
  }
  return b;
}

}  // namespace

// The looks go in under the keys 11, 1 and 10. The plain key 0 gets no entry, which is why GetMat
// answers null for it.
void UIImageEffect::InitMat() {
  if (m_inited) return;
  m_inited = true;
  m_dicMats[GetMatKey(true, true)] = {true, true};
  m_dicMats[GetMatKey(false, true)] = {false, true};
  m_dicMats[GetMatKey(true, false)] = {true, false};
}

const UIImageMaterial* UIImageEffect::GetMat(bool isGray, bool isCircle) {
  InitMat();
  auto it = m_dicMats.find(GetMatKey(isGray, isCircle));
  return it == m_dicMats.end() ? nullptr : &it->second;
}

void UIImageEffect::SetIsGray(bool gray) {
  if (gray == m_gray) return;
  m_gray = gray;
  m_dirty = true;
}

void UIImageEffect::SetIsCircle(bool circle) {
  if (circle == m_circle) return;
  m_circle = circle;
  m_dirty = true;
}

engine::ui::Image* UIImageEffect::Img() {
  if (!m_imgLooked) {
    m_imgLooked = true;
    m_cacheImg = GetNode().GetComponent<engine::ui::Image>();
  }
  return m_cacheImg;
}

void UIImageEffect::LateUpdate() {
  if (!m_debugRefresh && !m_dirty) return;
  m_debugRefresh = false;
  m_dirty = false;
  ApplyChange();
}

void UIImageEffect::ApplyChange() {
  engine::ui::Image* image = Img();
  if (image == nullptr || !image->GetSprite() || !image->GetSprite()->texture) return;
  const UIImageMaterial* mat = GetMat(m_gray, m_circle);
  // The plain look has no material, so null here means that grey is switched off.
  image->SetGrey(mat != nullptr && mat->gray);
  Refresh();
}

// The mesh becomes a fan inscribed in its bounds, its texture coordinates taken in proportion, so that the
// image shows as a disc (an ellipse when it is not square).
void UIImageEffect::ModifyMesh(engine::ui::UiMesh& mesh) {
  if (!m_circle || !Enabled() || Img() == nullptr || mesh.vertices.empty()) return;
  const MeshBounds b = BoundsOf(mesh);
  // A mesh without width or height is left as it is; the bounds are a divisor further down.
  if (b.hi.x - b.lo.x <= 0 || b.hi.y - b.lo.y <= 0) return;
  // Colour and texture are read before the mesh is cleared. The whole disc takes the colour of the
  // first vertex and the texture of the first section.
  const engine::Color32 color = mesh.vertices.front().color;
  const auto* texture = mesh.sections.empty() ? nullptr : mesh.sections.front().texture;
  mesh.Clear();
  mesh.UseTexture(texture);
  const engine::Vec2 centre = (b.lo + b.hi) * 0.5f, radius = (b.hi - b.lo) * 0.5f;
  auto at = [&](engine::Vec2 p) {
    // The fraction runs from 0 to 1 across the bounds: with x from 0 to 100 and u from 0.2 to 0.6,
    // a point at x 50 gets u 0.4.
    engine::Vec2 t = (p - b.lo) / (b.hi - b.lo);
    return engine::ui::UiVertex{p, b.uvLo + (b.uvHi - b.uvLo) * t, color};
  };
  const uint32_t middle = mesh.AddVertex(at(centre));
  for (int i = 0; i < kCircleSegments; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
    mesh.AddVertex(at(centre + radius * engine::Vec2(std::cos(angle), std::sin(angle))));
  }
  // The modulo closes the fan: with 48 segments the last triangle, i = 47, joins vertex middle +
  // 48 back to middle + 1.
  for (uint32_t i = 0; i < kCircleSegments; ++i) {
    mesh.AddTriangle(middle, middle + 1 + i, middle + 1 + (i + 1) % kCircleSegments);
  }
}

void UIImageGray::SetGray(bool gray) {
  if (gray == m_gray) return;
  m_gray = gray;
  m_dirty = true;
}

void UIImageGray::LateUpdate() {
  if (!m_dirty) return;
  m_dirty = false;
  // The lookup is repeated at each change until an image is found, and the result is then kept.
  if (m_cacheImg == nullptr) m_cacheImg = GetNode().GetComponent<engine::ui::Image>();
  if (m_cacheImg == nullptr || !m_cacheImg->GetSprite() || !m_cacheImg->GetSprite()->texture) return;
  const UIImageMaterial* mat = GetMat(m_gray);
  m_cacheImg->SetGrey(mat != nullptr && mat->gray);
}

}  // namespace LumoGame

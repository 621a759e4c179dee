#include "GameComponents/ui/TextMeshEffects.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"

namespace LumoGame {

using engine::Vec2;
using engine::ui::UiMesh;
using engine::ui::UiVertex;

namespace {

engine::ui::Graphic* GraphicOf(engine::Component& c) { return c.GetNode().GetComponent<engine::ui::Graphic>(); }

engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
  return glm::mix(a, b, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace

// ---- Outline ----

void ZavTextOutline::SetOutLineColor(const engine::Color& color) {
  m_OutlineColor = color;
  Refresh();
}

void ZavTextOutline::SetOutlineWidth(int width) {
  m_OutlineWidth = std::max(0, width);
  Refresh();
}

void ZavTextOutline::Refresh() {
  if (auto* graphic = GraphicOf(*this)) {
    graphic->MutableEffects().outline = m_OutlineColor;
    graphic->MutableEffects().outlineWidth = static_cast<float>(m_OutlineWidth);
  }
  BaseMeshEffect::Refresh();
}

void ZavTextOutline::OnDisable() {
  if (auto* graphic = GraphicOf(*this)) graphic->MutableEffects().outline = engine::colors::Clear;
  BaseMeshEffect::OnDisable();
}

void ZavTextOutline::ModifyMesh(UiMesh& mesh) {
  if (m_OutlineWidth <= 0) return;
  const float w = static_cast<float>(m_OutlineWidth);
  // Each quad grows by w on every side; its texture coordinates grow in proportion so the glyph keeps its size.
  for (size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
    UiVertex* v = &mesh.vertices[q];
    Vec2 pMin = v[0].position, pMax = v[0].position, tAtMin = v[0].uv, tAtMax = v[0].uv;
    for (int i = 1; i < 4; ++i) {
      if (v[i].position.x < pMin.x || v[i].position.y < pMin.y) tAtMin = v[i].uv;
      if (v[i].position.x > pMax.x || v[i].position.y > pMax.y) tAtMax = v[i].uv;
      pMin = glm::min(pMin, v[i].position);
      pMax = glm::max(pMax, v[i].position);
    }
    Vec2 size = pMax - pMin;
    if (size.x <= 0 || size.y <= 0) continue;
    Vec2 uvPerPixel = (tAtMax - tAtMin) / size;
    Vec2 centre = (pMin + pMax) * 0.5f;
    for (int i = 0; i < 4; ++i) {
      Vec2 d(v[i].position.x > centre.x ? w : -w, v[i].position.y > centre.y ? w : -w);
      v[i].position += d;
      v[i].uv += d * uvPerPixel;
    }
  }
}

// ---- Gradient ----

void GradientColor::SetColors(const engine::Color& top, const engine::Color& bottom, const engine::Color& left,
                              const engine::Color& right) {
  if (top == m_colorTop && bottom == m_colorBottom && left == m_colorLeft && right == m_colorRight) return;
  m_colorTop = top;
  m_colorBottom = bottom;
  m_colorLeft = left;
  m_colorRight = right;
  Refresh();
}

void GradientColor::SetGradientOffsetVertical(float v) {
  v = std::clamp(v, -1.0f, 1.0f);
  if (v == m_gradientOffsetVertical) return;
  m_gradientOffsetVertical = v;
  Refresh();
}

void GradientColor::SetGradientOffsetHorizontal(float v) {
  v = std::clamp(v, -1.0f, 1.0f);
  if (v == m_gradientOffsetHorizontal) return;
  m_gradientOffsetHorizontal = v;
  Refresh();
}

void GradientColor::SetSplitTextGradient(bool v) {
  if (v == m_splitTextGradient) return;
  m_splitTextGradient = v;
  Refresh();
}

void GradientColor::ModifyMesh(UiMesh& mesh) {
  auto& verts = mesh.vertices;
  Vec2 lo(0), hi(0);
  for (size_t i = 0; i < verts.size(); ++i) {
    if (i == 0 || (m_splitTextGradient && i % ONE_TEXT_VERTEX == 0)) {
      size_t end = m_splitTextGradient ? std::min(verts.size(), i + ONE_TEXT_VERTEX) : verts.size();
      lo = hi = verts[i].position;
      for (size_t k = i; k < end; ++k) {
        lo = glm::min(lo, verts[k].position);
        hi = glm::max(hi, verts[k].position);
      }
    }
    Vec2 size = hi - lo;
    float tV = (size.y > 0 ? (verts[i].position.y - lo.y) / size.y : 0) + m_gradientOffsetVertical;
    float tH = (size.x > 0 ? (verts[i].position.x - lo.x) / size.x : 0) + m_gradientOffsetHorizontal;
    engine::Color c =
        engine::FromColor32(verts[i].color) * Lerp(m_colorBottom, m_colorTop, tV) * Lerp(m_colorLeft, m_colorRight, tH);
    verts[i].color = engine::ToColor32(c);
  }
}

// ---- Spacing ----

void TextSpacing::SetSpacing(float spacing) {
  if (spacing == m_spacing) return;
  m_spacing = spacing;
  Refresh();
}

void TextSpacing::ModifyMesh(UiMesh& mesh) {
  auto* text = GetNode().GetComponent<engine::ui::Text>();
  if (text == nullptr || m_spacing == 0) return;
  // Quads follow the laid-out glyphs that draw (spaces have none).
  const auto& glyphs = text->Layout().glyphs;
  size_t quad = 0;
  int line = -1;
  float index = 0;
  for (const auto& glyph : glyphs) {
    if (glyph.line != line) {
      line = glyph.line;
      index = 0;
    }
    bool drawn = glyph.c != U' ' && glyph.c != U'\n';
    if (drawn && quad * 4 + 3 < mesh.vertices.size()) {
      for (size_t k = 0; k < 4; ++k) mesh.vertices[quad * 4 + k].position.x += m_spacing * index;
      ++quad;
    }
    index += 1;
  }
}

}  // namespace LumoGame

/*
 * Changes a finished text mesh in place: an outline, a colour gradient or extra letter spacing.
 * Outline and gradient first unroll the indexed mesh into a triangle stream, which turns a glyph's
 * four vertices into six. Spacing edits the mesh directly and counts four vertices per drawn
 * glyph, so it has to run before either of the other two. Setters store their value and call
 * Refresh; the geometry changes when ModifyMesh runs.
 */
#include "GameComponents/ui/TextMeshEffects.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Engine/render/Material.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "ZavGameLib/resources/XResource.h"

namespace LumoGame {

using engine::Vec2;
using engine::ui::UiMesh;
using engine::ui::UiVertex;

namespace {

// The clamp matters because the gradient's offsets can push t outside 0 to 1.
engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
  return glm::mix(a, b, std::clamp(t, 0.0f, 1.0f));
}

// A mesh as a triangle stream: three vertices a triangle, in index order. Writing a stream back keeps the mesh's
// texture runs, since index k of the stream is vertex k.
template <class Vertex>
void GetUIVertexStream(const UiMesh& mesh, std::vector<Vertex>& stream) {
  stream.clear();
  for (uint32_t index : mesh.indices) {
    Vertex v{};
    // Only the UiVertex part is copied; the additional fields of a larger vertex type keep their
    // initial values.
    static_cast<UiVertex&>(v) = mesh.vertices[index];
    stream.push_back(v);
  }
}

template <class Vertex>
void AddUIVertexTriangleStream(UiMesh& mesh, const std::vector<Vertex>& stream) {
  mesh.vertices.assign(stream.begin(), stream.end());
  mesh.indices.resize(stream.size());
  std::iota(mesh.indices.begin(), mesh.indices.end(), 0u);
}

// The two edge directions of a triangle and the texture spans along them: the edge nearer the horizontal first.
struct TriangleAxes {
  Vec2 triX, triY, uvX, uvY;
};

// The absolute cosine between the edge and the given direction: 1 when parallel, 0 when
// perpendicular or when the edge has no length.
float Along(Vec2 edge, Vec2 right) {
  return glm::length(edge) > 0 ? std::abs(glm::dot(glm::normalize(edge), right)) : 0;
}

// Compares the two edges that meet at t[1]. For (0,0), (0,10), (10,10) the second edge is the
// horizontal one and becomes the X axis; a tie also picks the second.
TriangleAxes AxesOf(const ZavTextVertex* t, Vec2 right) {
  const Vec2 ab = t[1].position - t[0].position, bc = t[2].position - t[1].position;
  if (Along(ab, right) > Along(bc, right)) return {ab, bc, t[1].uv - t[0].uv, t[2].uv - t[1].uv};
  return {bc, ab, t[2].uv - t[1].uv, t[1].uv - t[0].uv};
}

// Texture units per pixel along an edge; 0 for an edge of no length, where a thin triangle would divide by 0.
Vec2 PerPixel(Vec2 uv, Vec2 edge) {
  const float length = glm::length(edge);
  return length > 0 ? uv / length : Vec2(0, 0);
}

struct Grow {
  Vec2 centre;
  TriangleAxes axes;
  Vec2 uvMin, uvMax;
  Vec2 right, up;
};

// Moves a vertex `w` pixels away from the centre on both axes, and its texture coordinates in proportion.
void SetNewPosAndUV(ZavTextVertex& v, const Grow& g, float w) {
  const float dx = v.position.x > g.centre.x ? w : -w;
  const float dy = v.position.y > g.centre.y ? w : -w;
  v.position += Vec2(dx, dy);
  // The texture step is measured along the edge, so its sign flips when the edge points against
  // the axis. An edge of 10 pixels spanning 0.1 gives 0.01 per pixel, and a move of 2 pixels
  // changes the coordinate by 0.02.
  const float s1 = glm::dot(g.axes.triX, g.right) > 0 ? 1.0f : -1.0f;
  const float s2 = glm::dot(g.axes.triY, g.up) > 0 ? 1.0f : -1.0f;
  v.uv += PerPixel(g.axes.uvX, g.axes.triX) * dx * s1 + PerPixel(g.axes.uvY, g.axes.triY) * dy * s2;
  v.uv1 = g.uvMin;
  v.uv2 = g.uvMax;
}

void GrowTriangle(ZavTextVertex* t, float w, Vec2 right, Vec2 up) {
  const Vec2 lo = ZavTextOutline::Min(t[0].position, t[1].position, t[2].position);
  const Vec2 hi = ZavTextOutline::Max(t[0].position, t[1].position, t[2].position);
  // Centre, edges and texture rectangle are taken before any vertex moves, so all three vertices
  // use the same values. The two triangles of an upright rectangular quad have the same bounding
  // box, and therefore grow alike without a gap along the diagonal.
  const Grow g{(lo + hi) * 0.5f,
               AxesOf(t, right),
               ZavTextOutline::Min(t[0].uv, t[1].uv, t[2].uv),
               ZavTextOutline::Max(t[0].uv, t[1].uv, t[2].uv),
               right,
               up};
  for (int k = 0; k < 3; ++k) SetNewPosAndUV(t[k], g, w);
}

// The outline drawing. Sampling a grown glyph only inside its unexpanded texture rectangle is drawing the glyph
// quad itself: once in the outline colour at each of eight offsets of the width, under all glyphs, and once as
// it is.
class TextOutlineDrawing {
 public:
  TextOutlineDrawing(float width, engine::Color32 color) : m_width(width), m_color(color) {}

  void Draw(const std::vector<ZavTextVertex>& grown, UiMesh& mesh) {
    m_glyphs = grown;
    // The negative width takes back the growth: a glyph spanning 0 to 10 arrives as -2 to 12 for a
    // width of 2 and returns to 0 to 10.
    for (size_t i = 0; i + 3 <= m_glyphs.size(); i += 3) GrowTriangle(&m_glyphs[i], -m_width, {1, 0}, {0, 1});
    // Copied because Clear follows, and the passes still need the texture runs. Their index ranges
    // fit m_glyphs, where index k is vertex k.
    const std::vector<engine::ui::UiMeshSection> sections = mesh.sections;
    mesh.Clear();
    const float w = m_width;
    // Eight outline passes and the plain one make nine copies, so a quad of six stream vertices
    // ends up as 54.
    for (Vec2 offset :
         {Vec2(-w, 0), Vec2(w, 0), Vec2(0, -w), Vec2(0, w), Vec2(-w, -w), Vec2(w, -w), Vec2(-w, w), Vec2(w, w)}) {
      AddPass(mesh, sections, offset, true);
    }
    AddPass(mesh, sections, {0, 0}, false);
  }

 private:
  void AddPass(UiMesh& mesh, const std::vector<engine::ui::UiMeshSection>& sections, Vec2 offset, bool outline) {
    for (const engine::ui::UiMeshSection& section : sections) {
      mesh.UseTexture(section.texture);
      const size_t end = std::min<size_t>(section.firstIndex + section.indexCount, m_glyphs.size());
      for (size_t i = section.firstIndex; i + 3 <= end; i += 3) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (size_t k = 0; k < 3; ++k) mesh.AddVertex(Shifted(m_glyphs[i + k], offset, outline));
        mesh.AddTriangle(first, first + 1, first + 2);
      }
    }
  }

  UiVertex Shifted(UiVertex v, Vec2 offset, bool outline) const {
    v.position += offset;
    if (outline) {
      // The outline's alpha is scaled by the glyph's own, so it fades with the text: 128 and 128
      // give 64.
      v.color = {m_color.r, m_color.g, m_color.b, static_cast<uint8_t>(m_color.a * v.color.a / 255)};
      v.ownColor = true;
    }
    return v;
  }

  float m_width;
  engine::Color32 m_color;
  // One buffer shared by all drawings; its contents hold only for the duration of a Draw call.
  static inline std::vector<ZavTextVertex> m_glyphs;
};

}  // namespace

// ---- Outline ----

const std::shared_ptr<engine::Material>& ZavTextOutline::M() {
  // Created on first use, and only once the shader can be found; until then the result is null and
  // a later call tries again.
  if (!m_material && ZavGame::XResource::FindShader(kShaderName)) {
    m_material = std::make_shared<engine::Material>(kShaderName);
  }
  return m_material;
}

void ZavTextOutline::Start() {
  // M() runs before Refresh, so that Refresh finds a material to write the colour and width to.
  if (auto* graphic = GetNode().GetComponent<engine::ui::Graphic>()) graphic->SetSharedMaterial(M());
  Refresh();
}

void ZavTextOutline::SetOutLineColor(const engine::Color& color) {
  m_OutlineColor = color;
  Refresh();
}

void ZavTextOutline::SetOutlineWidth(int width) {
  // A negative width becomes 0, which ModifyMesh treats as no outline.
  m_OutlineWidth = std::max(0, width);
  Refresh();
}

void ZavTextOutline::Refresh() {
  if (m_material) {
    m_material->SetVector("_OutlineColor", m_OutlineColor);
    m_material->SetVector("_OutlineWidth", engine::Vec4(static_cast<float>(m_OutlineWidth), 0, 0, 0));
  }
  BaseMeshEffect::Refresh();
}

void ZavTextOutline::ProcessVertices() {
  const auto w = static_cast<float>(m_OutlineWidth);
  for (size_t i = 0; i + 3 <= m_VetexList.size(); i += 3) GrowTriangle(&m_VetexList[i], w, vRight, vUp);
}

void ZavTextOutline::ModifyMesh(UiMesh& mesh) {
  // Returning here leaves the mesh indexed as it came, without unrolling it.
  if (!Enabled() || m_OutlineWidth <= 0) return;
  GetUIVertexStream(mesh, m_VetexList);
  ProcessVertices();
  TextOutlineDrawing(static_cast<float>(m_OutlineWidth), engine::ToColor32(m_OutlineColor)).Draw(m_VetexList, mesh);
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

void GradientColor::ModifyMesh(UiMesh& mesh) {
  if (!Enabled()) return;
  GetUIVertexStream(mesh, s_list);
  ModifyVertices(s_list);
  AddUIVertexTriangleStream(mesh, s_list);
}

void GradientColor::ModifyVertices(std::vector<UiVertex>& list) const {
  Vec2 lo(0), hi(0);
  for (size_t i = 0; i < list.size(); ++i) {
    // Bounds are measured once for the whole text, or again at the start of each block of
    // ONE_TEXT_VERTEX vertices when the gradient is split.
    if (i == 0 || (m_splitTextGradient && i % ONE_TEXT_VERTEX == 0)) {
      const size_t end = m_splitTextGradient ? std::min(list.size(), i + ONE_TEXT_VERTEX) : list.size();
      lo = hi = list[i].position;
      for (size_t k = i; k < end; ++k) {
        lo = glm::min(lo, list[k].position);
        hi = glm::max(hi, list[k].position);
      }
    }
    const Vec2 size = hi - lo;
    // The relative height picks the mix of bottom and top: y = 5 in a range of 0 to 20 gives 0.25,
    // and an offset of 0.5 makes it 0.75. A flat range counts as 0 to avoid dividing by zero.
    const float tV = (size.y > 0 ? (list[i].position.y - lo.y) / size.y : 0) + m_gradientOffsetVertical;
    const float tH = (size.x > 0 ? (list[i].position.x - lo.x) / size.x : 0) + m_gradientOffsetHorizontal;
    // The colours are multiplied, so white gradient ends leave the vertex colour as it was.
    const engine::Color c =
        engine::FromColor32(list[i].color) * Lerp(m_colorBottom, m_colorTop, tV) * Lerp(m_colorLeft, m_colorRight, tH);
    list[i].color = engine::ToColor32(c);
  }
}

// ---- Spacing ----

void TextSpacing::SetSpacing(float spacing) {
  // An unchanged value returns early and spares a refresh.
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
      // The shift grows with the position in the line, so a line's first character stays put. For
      // "A B" with spacing 2, A moves by 0 and B by 4, because the space advances index but not
      // quad.
      for (size_t k = 0; k < 4; ++k) mesh.vertices[quad * 4 + k].position.x += m_spacing * index;
      ++quad;
    }
    index += 1;
  }
}

}  // namespace LumoGame

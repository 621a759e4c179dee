#pragma once

// Mesh effects of UI texts: an outline of a chosen width and colour, a four-colour gradient over the whole text
// or per character, and extra spacing between characters. Each rewrites the generated mesh of the graphic on
// its node, so they cost nothing between rebuilds.

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/render/Color.h"
#include "Engine/ui/Graphic.h"

namespace engine {
class Material;
}

namespace LumoGame {

// A text vertex with the glyph's unexpanded texture rectangle: its minimum in `uv1`, its maximum in `uv2`.
struct ZavTextVertex : engine::ui::UiVertex {
  engine::Vec2 uv1{0, 0};
  engine::Vec2 uv2{0, 0};
};

// Draws an outline of a chosen width and colour: every glyph triangle grows by the width on each side, its
// texture coordinates extended in proportion, and carries its unexpanded texture rectangle, inside which alone
// the outline drawing samples the glyph.
class ZavTextOutline : public engine::ui::BaseMeshEffect {
 public:
  static constexpr const char* kShaderName = "Zavworks/UI/TextOutline";

  // The outline material, made on first use when its shader is there; null without the shader.
  const std::shared_ptr<engine::Material>& M();
  void SetM(std::shared_ptr<engine::Material> material) { m_material = std::move(material); }

  const engine::Color& OutlineColor() const { return m_OutlineColor; }
  int OutlineWidth() const { return m_OutlineWidth; }
  void SetOutLineColor(const engine::Color& color);
  void SetOutlineWidth(int width);
  // Passes the colour and width to the material and asks for a new mesh.
  void Refresh();
  void ModifyMesh(engine::ui::UiMesh& mesh) override;
  // Grows every triangle of the shared list by the outline width.
  void ProcessVertices();
  // The one list of every outline, reused on each rebuild: rebuilds run one at a time on the main thread.
  static std::vector<ZavTextVertex>& VertexList() { return m_VetexList; }

  static float Min(float a, float b, float c) { return std::min(a, std::min(b, c)); }
  static float Max(float a, float b, float c) { return std::max(a, std::max(b, c)); }
  static engine::Vec2 Min(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return {Min(a.x, b.x, c.x), Min(a.y, b.y, c.y)};
  }
  static engine::Vec2 Max(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return {Max(a.x, b.x, c.x), Max(a.y, b.y, c.y)};
  }

 protected:
  void Start() override;

 private:
  engine::Color m_OutlineColor = engine::colors::Black;
  int m_OutlineWidth = 1;
  std::shared_ptr<engine::Material> m_material;
  static inline std::vector<ZavTextVertex> m_VetexList;
  static constexpr engine::Vec2 vRight{1, 0};
  static constexpr engine::Vec2 vUp{0, 1};
};

// Tints a text with a vertical and a horizontal gradient: each vertex colour is multiplied by the colour of its
// height between bottom and top and of its place between left and right, over the whole text or, split, within
// each character's own box.
class GradientColor : public engine::ui::BaseMeshEffect {
 public:
  // The vertices of one character in the triangle stream.
  static constexpr size_t ONE_TEXT_VERTEX = 6;

  void SetColors(const engine::Color& top, const engine::Color& bottom, const engine::Color& left,
                 const engine::Color& right);
  const engine::Color& colorTop() const { return m_colorTop; }
  void SetColorTop(const engine::Color& c) { Set(m_colorTop, c); }
  const engine::Color& colorBottom() const { return m_colorBottom; }
  void SetColorBottom(const engine::Color& c) { Set(m_colorBottom, c); }
  const engine::Color& colorLeft() const { return m_colorLeft; }
  void SetColorLeft(const engine::Color& c) { Set(m_colorLeft, c); }
  const engine::Color& colorRight() const { return m_colorRight; }
  void SetColorRight(const engine::Color& c) { Set(m_colorRight, c); }
  float GradientOffsetVertical() const { return m_gradientOffsetVertical; }
  void SetGradientOffsetVertical(float v) { Set(m_gradientOffsetVertical, std::clamp(v, -1.0f, 1.0f)); }
  float GradientOffsetHorizontal() const { return m_gradientOffsetHorizontal; }
  void SetGradientOffsetHorizontal(float v) { Set(m_gradientOffsetHorizontal, std::clamp(v, -1.0f, 1.0f)); }
  bool SplitTextGradient() const { return m_splitTextGradient; }
  void SetSplitTextGradient(bool v) { Set(m_splitTextGradient, v); }

  void Refresh() { BaseMeshEffect::Refresh(); }
  void ModifyMesh(engine::ui::UiMesh& mesh) override;
  // Colours a triangle stream in place.
  void ModifyVertices(std::vector<engine::ui::UiVertex>& list) const;

 private:
  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Refresh();
  }

  engine::Color m_colorTop = engine::colors::White, m_colorBottom = engine::colors::White;
  engine::Color m_colorLeft = engine::colors::White, m_colorRight = engine::colors::White;
  float m_gradientOffsetVertical = 0, m_gradientOffsetHorizontal = 0;
  bool m_splitTextGradient = false;
  // Reused on every rebuild.
  static inline std::vector<engine::ui::UiVertex> s_list;
};

// Moves each character quad right by `spacing` pixels times its index in its line.
class TextSpacing : public engine::ui::BaseMeshEffect {
 public:
  void SetSpacing(float spacing);
  float Spacing() const { return m_spacing; }
  void ModifyMesh(engine::ui::UiMesh& mesh) override;

 private:
  float m_spacing = 0;
};

}  // namespace LumoGame

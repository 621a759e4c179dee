#pragma once

// Mesh effects of UI texts: an outline of a chosen width and colour, a four-colour gradient over the whole text
// or per character, and extra spacing between characters. Each rewrites the generated mesh of the graphic on
// its node, so they cost nothing between rebuilds.

#include "Engine/render/Color.h"
#include "Engine/ui/Graphic.h"

namespace LumoGame {

// Grows every glyph quad by the width on each side and draws the outline around the glyph's edge.
class ZavTextOutline : public engine::ui::BaseMeshEffect {
 public:
  const engine::Color& OutlineColor() const { return m_OutlineColor; }
  int OutlineWidth() const { return m_OutlineWidth; }
  void SetOutLineColor(const engine::Color& color);
  void SetOutlineWidth(int width);
  void Refresh();
  void ModifyMesh(engine::ui::UiMesh& mesh) override;

 protected:
  void Start() override { Refresh(); }
  void OnDisable() override;

 private:
  engine::Color m_OutlineColor = engine::colors::Black;
  int m_OutlineWidth = 1;
};

class GradientColor : public engine::ui::BaseMeshEffect {
 public:
  static constexpr size_t ONE_TEXT_VERTEX = 4;  // a character is one quad

  void SetColors(const engine::Color& top, const engine::Color& bottom, const engine::Color& left,
                 const engine::Color& right);
  void SetGradientOffsetVertical(float v);
  void SetGradientOffsetHorizontal(float v);
  void SetSplitTextGradient(bool v);
  float GradientOffsetVertical() const { return m_gradientOffsetVertical; }
  float GradientOffsetHorizontal() const { return m_gradientOffsetHorizontal; }
  void ModifyMesh(engine::ui::UiMesh& mesh) override;

 private:
  engine::Color m_colorTop = engine::colors::White, m_colorBottom = engine::colors::White;
  engine::Color m_colorLeft = engine::colors::White, m_colorRight = engine::colors::White;
  float m_gradientOffsetVertical = 0, m_gradientOffsetHorizontal = 0;
  bool m_splitTextGradient = false;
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

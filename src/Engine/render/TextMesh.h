#pragma once

// Text in the world: a string drawn with a font at a pixel size, anchored at the node, coloured.
// `CharacterSize` turns font pixels into world units.

#include <memory>
#include <string>

#include "Engine/render/Font.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/TextAnchor.h"

namespace engine {

class TextMesh : public Renderer {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // Null: the default font.
  const std::shared_ptr<Font>& GetFont() const { return font_; }
  void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int pixels) { fontSize_ = pixels; }
  float CharacterSize() const { return characterSize_; }
  void SetCharacterSize(float unitsPerPixel) { characterSize_ = unitsPerPixel; }
  TextAnchor Anchor() const { return anchor_; }
  void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }

  // The laid-out size in font pixels: the widest line, and the lines' total height.
  Vec2 MeasurePixels();

  void Collect(DrawContext& context) override;

 private:
  Font& UsedFont();

  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 32;
  float characterSize_ = 0.01f;
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  Color color_ = colors::White;
};

}  // namespace engine

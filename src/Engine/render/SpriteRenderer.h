#pragma once

// Draws a sprite at its node: simple (the sprite's own size) or nine-slice (stretched to `Size`, corners kept).

#include "Engine/render/Renderer.h"

namespace engine {

enum class SpriteDrawMode : uint8_t { Simple, Sliced };

class SpriteRenderer : public Renderer {
 public:
  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  // Multiplies the renderer's tint.
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  SpriteDrawMode DrawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
  // In world units; used by the sliced mode. Defaults to the sprite's size.
  Vec2 Size() const;
  void SetSize(const Vec2& size) { size_ = size; }
  // The sprite's natural size in world units.
  Vec2 SpriteSize() const;

  void Collect(DrawContext& context) override;

 private:
  void CollectSimple(DrawContext& context, const Mat4& m, Color32 color);
  void CollectSliced(DrawContext& context, const Mat4& m, Color32 color);

  SpritePtr sprite_;
  bool flipX_ = false;
  bool flipY_ = false;
  Color color_ = colors::White;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  std::optional<Vec2> size_;
};

}  // namespace engine

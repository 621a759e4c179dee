/*
 * Turns a sprite into triangles in the camera's draw list. `Collect` builds the node's matrix and
 * the colour once, then passes both to the simple path (one quad) or the sliced path (a 4 x 4
 * vertex grid). Both lay the sprite out around its pivot in local units and transform the corners
 * to world space.
 */
#include "Engine/render/SpriteRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// A region of 100 x 50 pixels at 100 pixels per unit measures 1 x 0.5. The zero result also keeps
// the division away from a zero scale.
Vec2 SpriteRenderer::SpriteSize() const {
  if (!sprite_ || sprite_->pixelsPerUnit <= 0) {
    return {0, 0};
  }
  return Vec2(sprite_->region.w, sprite_->region.h) / sprite_->pixelsPerUnit;
}

Vec2 SpriteRenderer::Size() const { return size_.value_or(SpriteSize()); }

void SpriteRenderer::Collect(DrawContext& context) {
  if (!sprite_ || !sprite_->texture || sprite_->region.Empty()) {
    return;
  }
  Mat4 m = GetTransform().LocalToWorld();
  if (flipX_ || flipY_) {
    // Mirror about the pivot, which sits at the local origin.
    m = m * glm::scale(Mat4(1), Vec3(flipX_ ? -1 : 1, flipY_ ? -1 : 1, 1));
  }
  Color32 color = Tinted(color_);
  if (drawMode_ == SpriteDrawMode::Sliced && sprite_->HasBorder()) {
    CollectSliced(context, m, color);
  } else {
    CollectSimple(context, m, color);
  }
}

void SpriteRenderer::CollectSimple(DrawContext& context, const Mat4& m, Color32 color) {
  // A sliced sprite without borders also comes here and still has to fill the size that was set.
  Vec2 size = drawMode_ == SpriteDrawMode::Sliced ? Size() : SpriteSize();
  // Puts the pivot at the origin: size (1, 0.5) with a centred pivot spans (-0.5, -0.25) to (0.5,
  // 0.25).
  Vec2 min = -sprite_->pivot * size;
  Vec2 max = min + size;
  auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
  context.list.AddQuad(KeyFor(context), StateFor(sprite_->texture.get()),
                       {at(min.x, min.y), at(max.x, min.y), at(max.x, max.y), at(min.x, max.y)}, sprite_->UvRect(),
                       color);
}

// Three columns and three rows: the borders keep their size, the middle stretches. When the size is smaller
// than the two borders, they shrink in proportion.
void SpriteRenderer::CollectSliced(DrawContext& context, const Mat4& m, Color32 color) {
  const Sprite& s = *sprite_;
  Vec2 size = Size();
  float ppu = s.pixelsPerUnit;
  Vec2 lowBorder = Vec2(s.border.x, s.border.y) / ppu;   // left, bottom
  Vec2 highBorder = Vec2(s.border.z, s.border.w) / ppu;  // right, top
  for (int axis = 0; axis < 2; ++axis) {
    float total = lowBorder[axis] + highBorder[axis];
    if (total > std::abs(size[axis]) && total > 0) {
      // Borders of 0.3 and 0.5 in a width of 0.4 give k = 0.5, so they become 0.15 and 0.25 and
      // the middle column has no width.
      float k = std::abs(size[axis]) / total;
      lowBorder[axis] *= k;
      highBorder[axis] *= k;
    }
  }
  Vec2 min = -s.pivot * size;
  float xs[4] = {min.x, min.x + lowBorder.x, min.x + size.x - highBorder.x, min.x + size.x};
  float ys[4] = {min.y, min.y + lowBorder.y, min.y + size.y - highBorder.y, min.y + size.y};
  auto tw = static_cast<float>(s.texture->Width());
  auto th = static_cast<float>(s.texture->Height());
  const RectI& r = s.region;
  // Texture coordinates use the full pixel borders even when the drawn ones shrank, so corners are
  // scaled down rather than cropped.
  float us[4] = {r.x / tw, (r.x + s.border.x) / tw, (r.x + r.w - s.border.z) / tw, (r.x + r.w) / tw};
  // v grows downwards in the texture: the bottom row of the sprite is its last pixel row.
  float vs[4] = {(r.y + r.h) / th, (r.y + r.h - s.border.y) / th, (r.y + s.border.w) / th, r.y / th};
  Vertex vertices[16];
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      vertices[row * 4 + col] = {Vec3(m * Vec4(xs[col], ys[row], 0, 1)), {us[col], vs[row]}, color};
    }
  }
  // Nine cells of two triangles need 9 * 6 = 54 indices.
  uint32_t indices[54];
  int n = 0;
  for (uint32_t row = 0; row < 3; ++row) {
    for (uint32_t col = 0; col < 3; ++col) {
      // A row holds four vertices, so the cell at row 1, column 2 starts at 6 and uses 6, 7, 11
      // and 6, 11, 10.
      uint32_t bl = row * 4 + col;
      for (uint32_t i : {bl, bl + 1, bl + 5, bl, bl + 5, bl + 4}) {
        indices[n++] = i;
      }
    }
  }
  context.list.Add(KeyFor(context), StateFor(s.texture.get()), vertices, indices);
}

}  // namespace engine

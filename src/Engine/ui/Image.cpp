/*
 * Builds the triangles for sprite images and raw texture images. `Image::PopulateMesh` picks the
 * texture, fits the rectangle with `DrawRect` and hands both to the generator for the image type;
 * some generators fall back to `Simple` or pass on to `Radial`. Positions are y up while texture v
 * grows downwards, so uv rectangles carry the top edge in y and the bottom edge in w throughout.
 * Setters only mark the vertices dirty, and the geometry follows at the next `Mesh` call.
 */
#include "Engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from `c` at `degrees` leaves the rectangle.
Vec2 RayToEdge(const engine::Rect& r, Vec2 c, float degrees) {
  Vec2 d(std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180));
  // The nearest side the ray faces wins: from the centre of a 100 by 50 rectangle, 0 degrees gives
  // 50 and 90 degrees gives 25. Components under 1e-6 are ignored because the cosine of 90 degrees
  // comes out as a tiny negative number; from a bottom-left corner that would pick the left side
  // at distance 0 and collapse the ray.
  float t = 1e30f;
  if (d.x > 1e-6f) t = std::min(t, (r.x + r.w - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.y + r.h - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
  return c + d * std::max(t, 0.0f);
}

float Wrap360(float degrees) {
  float w = std::fmod(degrees, 360.0f);
  // `fmod` keeps the sign, so -90 must be lifted to 270.
  return w < 0 ? w + 360 : w;
}

// The scale of a pair of borders that together measure `borders` across a rectangle `size` wide.
float BorderScale(float borders, float size, bool noMiddle) {
  if (borders <= 0) {
    return 1;
  }
  // Borders of 30 and 30 in a width of 40 scale by 0.67. Without a middle they also grow: in a
  // width of 120 they scale by 2.
  return borders > size || noMiddle ? size / borders : 1;
}
}  // namespace

// Image

void Image::SetSprite(SpritePtr sprite) {
  if (sprite_ == sprite) {
    return;
  }
  sprite_ = std::move(sprite);
  SetVerticesDirty();
  // The preferred size comes from the sprite, so a new one can change the layout as well as the
  // mesh.
  LayoutRebuilder::MarkLayoutForRebuild(Rect());
}

const Texture* Image::TextureOf() const {
  return sprite_ != nullptr && sprite_->texture != nullptr ? sprite_->texture.get() : WhiteTexture();
}

glm::vec4 Image::Uv() const { return sprite_ != nullptr ? sprite_->UvRect() : glm::vec4(0, 0, 1, 1); }

Vec2 Image::SpriteSize() const {
  if (sprite_ == nullptr) {
    return {0, 0};
  }
  return Vec2(sprite_->region.w, sprite_->region.h) / pixelsPerUnitMultiplier_;
}

float Image::PreferredWidth() const { return SpriteSize().x; }
float Image::PreferredHeight() const { return SpriteSize().y; }

void Image::SetNativeSize() {
  if (sprite_ == nullptr) {
    return;
  }
  RectTransform& rect = Rect();
  // With the anchors at one point the size delta is the whole size; anchors apart would add their
  // own span to it.
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta(SpriteSize());
}

engine::Rect Image::DrawRect() const {
  engine::Rect r = Rect().GetRect();
  Vec2 size = SpriteSize();
  if (!preserveAspect_ || size.x <= 0 || size.y <= 0 || r.w <= 0 || r.h <= 0) {
    return r;
  }
  float spriteRatio = size.x / size.y, rectRatio = r.w / r.h;
  Vec2 pivot = Rect().Pivot();
  if (spriteRatio > rectRatio) {
    float h = r.w / spriteRatio;
    // The pivot shares out the spare room: a 100 by 50 sprite in a 100 by 100 rectangle becomes 50
    // high, and pivot 0.5 moves it up by 25.
    r.y += (r.h - h) * pivot.y;
    r.h = h;
  } else {
    float w = r.h * spriteRatio;
    r.x += (r.w - w) * pivot.x;
    r.w = w;
  }
  return r;
}

void Image::PopulateMesh(UiMesh& mesh) {
  mesh.UseTexture(TextureOf());
  Color32 white{};
  engine::Rect r = DrawRect();
  bool bordered = sprite_ != nullptr && sprite_->HasBorder();
  switch (type_) {
    case Type::Simple:
      Simple(mesh, r, white);
      break;
    case Type::Sliced:
      // The border test also covers a missing sprite, which `Sliced` would dereference.
      bordered ? Sliced(mesh, r, white) : Simple(mesh, r, white);
      break;
    case Type::Tiled:
      Tiled(mesh, r, white);
      break;
    case Type::Filled:
      Filled(mesh, r, white);
      break;
  }
}

void Image::Simple(UiMesh& mesh, const engine::Rect& r, Color32 color) const {
  mesh.AddQuad(r.Min(), r.Max(), Uv(), color);
}

void Image::Sliced(UiMesh& mesh, const engine::Rect& r, Color32 color) const {
  glm::vec4 uv = Uv();
  Vec2 texSize(sprite_->texture ? sprite_->texture->Width() : 1, sprite_->texture ? sprite_->texture->Height() : 1);
  glm::vec4 b = sprite_->border / pixelsPerUnitMultiplier_;  // left, bottom, right, top
  // Texture cuts use the border in sprite pixels, while positions use it divided by the
  // multiplier; the multiplier thus thins the drawn border without changing which pixels it shows.
  glm::vec4 tb = sprite_->border;
  float us[4] = {uv.x, uv.x + tb.x / texSize.x, uv.z - tb.z / texSize.x, uv.z};
  // v grows downwards in the texture: the bottom row is v1.
  float vs[4] = {uv.w, uv.w - tb.y / texSize.y, uv.y + tb.w / texSize.y, uv.y};
  // Borders wider than the rectangle shrink in proportion; borders that meet in the texture leave no
  // middle to stretch, so they scale to fill the rectangle.
  float sx = BorderScale(b.x + b.z, r.w, us[2] <= us[1]);
  float sy = BorderScale(b.y + b.w, r.h, vs[2] >= vs[1]);
  float xs[4] = {r.x, r.x + b.x * sx, r.x + r.w - b.z * sx, r.x + r.w};
  float ys[4] = {r.y, r.y + b.y * sy, r.y + r.h - b.w * sy, r.y + r.h};
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      // Zero borders and a squeezed-out middle give cells without area, which are skipped.
      if ((x == 1 && y == 1 && !fillCenter_) || xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) {
        continue;
      }
      mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y + 1], us[x + 1], vs[y]}, color);
    }
  }
}

void Image::Tiled(UiMesh& mesh, const engine::Rect& r, Color32 color) const {
  Vec2 tile = SpriteSize();
  // A zero step would never advance the loops below, so an image without a sprite size is
  // stretched instead.
  if (tile.x <= 0 || tile.y <= 0) {
    Simple(mesh, r, color);
    return;
  }
  glm::vec4 uv = Uv();
  // Whole tiles from the bottom-left; the last row and column are cut, with their uv cut to match.
  constexpr int kMaxTiles = 4096;
  int count = 0;
  for (float y = r.y; y < r.y + r.h && count < kMaxTiles; y += tile.y) {
    for (float x = r.x; x < r.x + r.w && count < kMaxTiles; x += tile.x, ++count) {
      // In a width of 100, a 64-unit tile is followed by one of 36 that shows the left 36/64 of
      // the sprite. Past the tile limit the rest of the rectangle stays bare.
      float w = std::min(tile.x, r.x + r.w - x), h = std::min(tile.y, r.y + r.h - y);
      float u1 = uv.x + (uv.z - uv.x) * (w / tile.x);
      float v0 = uv.w + (uv.y - uv.w) * (h / tile.y);
      mesh.AddQuad({x, y}, {x + w, y + h}, {uv.x, v0, u1, uv.w}, color);
    }
  }
}

void Image::Filled(UiMesh& mesh, const engine::Rect& r, Color32 color) const {
  if (fillAmount_ <= 0) {
    return;
  }
  if (fillMethod_ != FillMethod::Horizontal && fillMethod_ != FillMethod::Vertical) {
    Radial(mesh, r, color);
    return;
  }
  glm::vec4 uv = Uv();
  engine::Rect f = r;
  bool reversed = fillOrigin_ == 1;
  if (fillMethod_ == FillMethod::Horizontal) {
    // The uv shrinks with the quad, so the sprite is revealed, not squeezed: 0.25 of a width of
    // 200 draws 50 units with a quarter of the u range.
    float w = r.w * fillAmount_, du = (uv.z - uv.x) * fillAmount_;
    if (reversed) {
      f.x = r.x + r.w - w;
      uv.x = uv.z - du;
    } else {
      uv.z = uv.x + du;
    }
    f.w = w;
  } else {
    float h = r.h * fillAmount_, dv = (uv.w - uv.y) * fillAmount_;
    if (reversed) {
      f.y = r.y + r.h - h;
      uv.w = uv.y + dv;
    } else {
      uv.y = uv.w - dv;
    }
    f.h = h;
  }
  mesh.AddQuad(f.Min(), f.Max(), uv, color);
}

void Image::Radial(UiMesh& mesh, const engine::Rect& r, Color32 color) const {
  Vec2 lo = r.Min(), hi = r.Max(), mid = r.Center();
  Vec2 center;
  float start = 0, range = 360;
  // Masking keeps the origin inside the four-entry tables below, whatever value was set.
  int o = fillOrigin_ & 3;
  if (fillMethod_ == FillMethod::Radial360) {
    center = mid;
    const float starts[4] = {-90, 180, 90, 0};
    start = starts[o];
  } else {
    // The range [first, first + span] counter-clockwise; a clockwise fill starts at its far end.
    float first;
    if (fillMethod_ == FillMethod::Radial90) {
      const Vec2 corners[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
      const float firsts[4] = {0, -90, 180, 90};
      center = corners[o];
      first = firsts[o];
      range = 90;
    } else {
      const Vec2 edges[4] = {{mid.x, lo.y}, {lo.x, mid.y}, {mid.x, hi.y}, {hi.x, mid.y}};
      const float firsts[4] = {0, -90, 180, 90};
      center = edges[o];
      first = firsts[o];
      range = 180;
    }
    start = fillClockwise_ ? first + range : first;
  }
  float sweep = range * fillAmount_;
  float direction = fillClockwise_ ? -1.0f : 1.0f;
  // The fan: centre, the start ray, the corners inside the sweep in order, the end ray.
  std::vector<std::pair<float, Vec2>> points;
  // Half of a clockwise 360 fill from the bottom of a square starts at -90 and sweeps 180. The
  // left corners lie 45 and 135 degrees along and are kept; the right ones, at 225 and 315, fall
  // outside. The fan then has three triangles.
  for (Vec2 corner : {lo, Vec2(lo.x, hi.y), hi, Vec2(hi.x, lo.y)}) {
    Vec2 d = corner - center;
    // For a 90-degree fill one corner is the centre itself and has no direction.
    if (glm::length(d) < 1e-4f) {
      continue;
    }
    float angle = std::atan2(d.y, d.x) * 180 / kPi;
    float s = Wrap360(direction * (angle - start));
    // Corners on the start or end ray are left out, since those rays already add the same point
    // and would form empty triangles.
    if (s > 1e-3f && s < sweep - 1e-3f) {
      points.emplace_back(s, corner);
    }
  }
  // The corners were visited in a fixed order; the fan needs them in sweep order or its triangles
  // would overlap.
  std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  glm::vec4 uv = Uv();
  auto vertex = [&](Vec2 p) {
    Vec2 t = (p - lo) / glm::max(hi - lo, Vec2(1e-6f));
    return UiVertex{p, {uv.x + (uv.z - uv.x) * t.x, uv.w + (uv.y - uv.w) * t.y}, color};
  };
  uint32_t c = mesh.AddVertex(vertex(center));
  uint32_t previous = mesh.AddVertex(vertex(RayToEdge(r, center, start)));
  points.emplace_back(sweep, RayToEdge(r, center, start + direction * sweep));
  for (const auto& [s, p] : points) {
    uint32_t next = mesh.AddVertex(vertex(p));
    mesh.AddTriangle(c, previous, next);
    previous = next;
  }
}

// RawImage

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  SetVerticesDirty();
}

void RawImage::SetUvRect(const engine::Rect& r) {
  uvRect_ = r;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  if (texture_ == nullptr) {
    return;
  }
  RectTransform& rect = Rect();
  rect.SetAnchorMax(rect.AnchorMin());
  // Only the shown part counts: a 256-pixel-wide texture with a uv width of 0.5 gives 128.
  rect.SetSizeDelta({texture_->Width() * uvRect_.w, texture_->Height() * uvRect_.h});
}

// The v range is flipped: a uv rectangle with y 0.5 and height 0.5 becomes v 0 to 0.5, the top
// half of the texture.
void RawImage::PopulateMesh(UiMesh& mesh) {
  mesh.UseTexture(texture_ != nullptr ? texture_.get() : WhiteTexture());
  engine::Rect r = Rect().GetRect();
  // uvRect is y up; texture v is y down.
  glm::vec4 uv{uvRect_.x, 1 - (uvRect_.y + uvRect_.h), uvRect_.x + uvRect_.w, 1 - uvRect_.y};
  mesh.AddQuad(r.Min(), r.Max(), uv, Color32{});
}

}  // namespace engine::ui

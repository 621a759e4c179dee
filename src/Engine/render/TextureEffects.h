#pragma once

// The per-draw looks that the backend bakes into derived copies of the part of a texture that is drawn: straight
// alpha for premultiplied images, grey, highlight and outline. Looks are quantised so that an animated highlight
// reuses a few dozen copies instead of making one per frame. An outline grows inside the texture's bounds,
// so images meant to be outlined keep a transparent margin as wide as the outline.

#include <compare>
#include <cstdint>

#include "Engine/render/DrawList.h"
#include "Engine/render/Texture.h"

namespace engine {

struct TextureLook {
  bool unpremultiply = false;
  bool grey = false;
  uint8_t highlight = 0;  // 0..kHighlightSteps
  uint8_t outlineWidth = 0;
  uint8_t outlineR = 0, outlineG = 0, outlineB = 0, outlineA = 0;

  static constexpr int kHighlightSteps = 32;
  static constexpr int kMaxOutlineWidth = 16;

  bool IsPlain() const { return !unpremultiply && !grey && highlight == 0 && (outlineWidth == 0 || outlineA == 0); }
  friend auto operator<=>(const TextureLook&, const TextureLook&) = default;
};

TextureLook LookOf(const DrawState& state);
// The pixels of `area` of `source` (inside it) with the look applied, `area`'s size, same sampling. Each pixel is
// what the look of the whole texture has there, but for those within the outline's width of a side of `area`
// that is not a side of the texture: an outline there would grow from pixels outside it.
Texture ApplyLook(const Texture& source, const TextureLook& look, const RectI& area);

}  // namespace engine

#pragma once

// A strip of quads along a polyline that faces the camera: what lines and trails draw.

#include <vector>

#include "Engine/render/Renderer.h"

namespace engine {

enum class LineTextureMode : uint8_t {
  Stretch,  // the texture spans the whole line once
  Tile,     // the texture repeats once per world unit of length
};

struct RibbonPoint {
  Vec3 position;
  float width = 1;
  Color32 color;
  float u = 0;
};

// Texture u for each point by `mode`, from the points' positions. Returns the u at which a loop closes on the
// first point again (counted in the stretch when `loop`).
float AssignRibbonU(std::vector<RibbonPoint>& points, LineTextureMode mode, bool loop = false);

// Appends the strip; fewer than two points draw nothing. With `loop` the last point joins the first, reaching
// it at `closingU`.
void AddRibbon(const DrawContext& context, const SortKey& key, const DrawState& state,
               const std::vector<RibbonPoint>& points, bool loop = false, float closingU = 0);

}  // namespace engine

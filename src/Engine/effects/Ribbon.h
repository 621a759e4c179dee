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

// Texture u for each point by `mode`, from the points' positions.
void AssignRibbonU(std::vector<RibbonPoint>& points, LineTextureMode mode);

// Appends the strip; fewer than two points draw nothing. With `loop` the last point joins the first.
void AddRibbon(const DrawContext& context, const SortKey& key, const DrawState& state,
               const std::vector<RibbonPoint>& points, bool loop);

}  // namespace engine

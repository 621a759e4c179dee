#pragma once

// A strip of quads along a polyline that faces the camera: what lines and trails draw.

#include <memory>
#include <vector>

#include "Engine/effects/Curves.h"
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

// What lines and trails share: a width and a colour that run along the strip, from 0 at its start to 1 at its
// end, and a texture.
class RibbonRenderer : public Renderer {
 public:
  float WidthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float width) { widthMultiplier_ = width; }
  const AnimationCurve& WidthCurve() const { return widthCurve_; }
  void SetWidthCurve(AnimationCurve curve) { widthCurve_ = std::move(curve); }
  // From `start` to `end`, with the multiplier at 1.
  void SetWidth(float start, float end);
  const Gradient& ColorGradient() const { return colorGradient_; }
  void SetColorGradient(Gradient gradient) { colorGradient_ = std::move(gradient); }
  void SetColors(const Color& start, const Color& end) { colorGradient_ = Gradient::Between(start, end); }

  LineTextureMode TextureMode() const { return textureMode_; }
  void SetTextureMode(LineTextureMode mode) { textureMode_ = mode; }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

 protected:
  // A point `t` along the strip, with its width and tinted colour.
  RibbonPoint PointAt(const Vec3& position, float t) const;
  // Gives the points their texture u and appends the strip.
  void DrawRibbon(DrawContext& context, std::vector<RibbonPoint>& points, bool loop);

 private:
  float widthMultiplier_ = 0.1f;
  AnimationCurve widthCurve_ = AnimationCurve::Constant(0, 1, 1);
  Gradient colorGradient_;
  LineTextureMode textureMode_ = LineTextureMode::Stretch;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine

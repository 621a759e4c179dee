#pragma once

// A polyline drawn as a camera-facing strip.
//
// Positions are in world space, or in the node's local space when `UseWorldSpace` is off (the line then moves
// with its node). Width is `WidthMultiplier` times the width curve over the line (0 at the first point, 1 at
// the last); colour is the gradient over the line times the tint.

#include <memory>
#include <span>
#include <vector>

#include "Engine/effects/Curves.h"
#include "Engine/effects/Ribbon.h"
#include "Engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // Growing keeps the old points and adds points at the origin; a negative count is taken as 0.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (and read as the origin).
  void SetPosition(int index, const Vec3& position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::span<const Vec3> positions);
  const std::vector<Vec3>& Positions() const { return positions_; }

  bool UseWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  float WidthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float width) { widthMultiplier_ = width; }
  const AnimationCurve& WidthCurve() const { return widthCurve_; }
  void SetWidthCurve(AnimationCurve curve) { widthCurve_ = std::move(curve); }
  void SetWidth(float start, float end);
  const Gradient& ColorGradient() const { return colorGradient_; }
  void SetColorGradient(Gradient gradient) { colorGradient_ = std::move(gradient); }
  void SetColors(const Color& start, const Color& end) { colorGradient_ = Gradient::Between(start, end); }

  LineTextureMode TextureMode() const { return textureMode_; }
  void SetTextureMode(LineTextureMode mode) { textureMode_ = mode; }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

  void Collect(DrawContext& context) override;

 private:
  std::vector<Vec3> positions_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
  float widthMultiplier_ = 0.1f;
  AnimationCurve widthCurve_ = AnimationCurve::Constant(0, 1, 1);
  Gradient colorGradient_;
  LineTextureMode textureMode_ = LineTextureMode::Stretch;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine

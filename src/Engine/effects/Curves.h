#pragma once

// Values that change over a normalized time 0..1 for particles, trails and lines: colour gradients, and the
// settings that take a constant, a random pick between two constants, or a curve (or gradient) sampled at the
// particle's normalized age. Curves are the engine's keyed `AnimationCurve`.

#include <cstdint>
#include <vector>

#include "Engine/render/Color.h"
#include "Engine/tween/Curve.h"

namespace engine {

// Colour keys and alpha keys, linear between keys and held beyond them, interpolated apart so that a fade can be
// authored without touching the hue.
class Gradient {
 public:
  struct ColorKey {
    float time = 0;
    Color color = colors::White;  // its alpha is ignored
  };
  struct AlphaKey {
    float time = 0;
    float alpha = 1;
  };

  Gradient() = default;
  Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
  // From one colour to another, alpha included.
  static Gradient Between(const Color& from, const Color& to);

  const std::vector<ColorKey>& ColorKeys() const { return colorKeys_; }
  const std::vector<AlphaKey>& AlphaKeys() const { return alphaKeys_; }
  // White and opaque where no keys are given.
  Color Evaluate(float time) const;

 private:
  std::vector<ColorKey> colorKeys_;
  std::vector<AlphaKey> alphaKeys_;
};

class MinMaxCurve {
 public:
  enum class Mode : uint8_t { Constant, RandomBetweenConstants, Curve };

  MinMaxCurve(float constant = 0) : min_(constant), max_(constant) {}  // NOLINT(google-explicit-constructor)
  static MinMaxCurve Range(float min, float max);
  // The curve's value times `multiplier`.
  static MinMaxCurve FromCurve(AnimationCurve curve, float multiplier = 1);

  Mode GetMode() const { return mode_; }
  // `time` is normalized 0..1; `random` 0..1 picks between the constants.
  float Evaluate(float time, float random = 0) const;
  // The largest value it can give, for sizing.
  float MaxValue() const;

 private:
  Mode mode_ = Mode::Constant;
  float min_ = 0;
  float max_ = 0;
  AnimationCurve curve_;
};

class MinMaxGradient {
 public:
  enum class Mode : uint8_t { Color, RandomBetweenColors, Gradient };

  MinMaxGradient(const engine::Color& color = colors::White)  // NOLINT(google-explicit-constructor)
      : min_(color), max_(color) {}
  static MinMaxGradient Range(const engine::Color& a, const engine::Color& b);
  static MinMaxGradient FromGradient(engine::Gradient gradient);

  Mode GetMode() const { return mode_; }
  engine::Color Evaluate(float time, float random = 0) const;

 private:
  Mode mode_ = Mode::Color;
  engine::Color min_;
  engine::Color max_;
  engine::Gradient gradient_;
};

}  // namespace engine

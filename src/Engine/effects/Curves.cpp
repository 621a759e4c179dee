/*
 * Evaluates gradients and min-max settings at a normalized time. Gradient sorts its colour and
 * alpha keys once on construction, which Sample relies on, and samples the two lists separately.
 * The min-max types store a mode, and Evaluate uses it to choose between a constant, a blend by
 * the caller's random number, and a curve or gradient.
 */
#include "Engine/effects/Curves.h"

#include <algorithm>

namespace engine {
namespace {

// Linear interpolation over keys sorted by `time`, holding the ends.
template <class Key, class Get>
auto Sample(const std::vector<Key>& keys, float time, Get get) -> decltype(get(keys.front())) {
  // Needs at least one key; Gradient checks for an empty list before calling.
  if (time <= keys.front().time) {
    return get(keys.front());
  }
  if (time >= keys.back().time) {
    return get(keys.back());
  }
  // The early returns leave time strictly between the end keys, so next and prev both exist. For
  // keys at 0 and 1 with values 2 and 6, time 0.25 gives 2 + 4 * 0.25 = 3.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  auto prev = next - 1;
  float span = next->time - prev->time;
  float f = span > 0 ? (time - prev->time) / span : 0;
  return get(*prev) + (get(*next) - get(*prev)) * f;
}

template <class Key>
void SortByTime(std::vector<Key>& keys) {
  // Stable, so keys given at the same time keep their order and can form a sharp jump.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
    : colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)) {
  SortByTime(colorKeys_);
  SortByTime(alphaKeys_);
}

Gradient Gradient::Between(const Color& from, const Color& to) {
  return Gradient({{0, from}, {1, to}}, {{0, from.a}, {1, to.a}});
}

Color Gradient::Evaluate(float time) const {
  glm::vec3 rgb(1);
  float alpha = 1;
  if (!colorKeys_.empty()) {
    rgb = Sample(colorKeys_, time, [](const ColorKey& k) { return glm::vec3(k.color); });
  }
  if (!alphaKeys_.empty()) {
    alpha = Sample(alphaKeys_, time, [](const AlphaKey& k) { return k.alpha; });
  }
  return Color(rgb, alpha);
}

MinMaxCurve MinMaxCurve::Range(float min, float max) {
  MinMaxCurve c(min);
  c.mode_ = Mode::RandomBetweenConstants;
  c.max_ = max;
  return c;
}

MinMaxCurve MinMaxCurve::FromCurve(AnimationCurve curve, float multiplier) {
  // In curve mode min_ holds the multiplier.
  MinMaxCurve c(multiplier);
  c.mode_ = Mode::Curve;
  c.curve_ = std::move(curve);
  return c;
}

float MinMaxCurve::Evaluate(float time, float random) const {
  switch (mode_) {
    case Mode::Constant:
      return min_;
    case Mode::RandomBetweenConstants:
      return min_ + (max_ - min_) * random;
    case Mode::Curve:
      return curve_.Evaluate(time) * min_;
  }
  return min_;
}

float MinMaxCurve::MaxValue() const {
  if (mode_ != Mode::Curve) {
    return std::max(min_, max_);
  }
  float top = 0;
  for (const auto& key : curve_.Keys()) {
    // Scaled before comparing, since a negative multiplier turns the lowest key into the highest
    // value. As top starts at 0, the result is not negative.
    top = std::max(top, key.value * min_);
  }
  return top;
}

MinMaxGradient MinMaxGradient::Range(const engine::Color& a, const engine::Color& b) {
  MinMaxGradient g(a);
  g.mode_ = Mode::RandomBetweenColors;
  g.max_ = b;
  return g;
}

MinMaxGradient MinMaxGradient::FromGradient(engine::Gradient gradient) {
  MinMaxGradient g;
  g.mode_ = Mode::Gradient;
  g.gradient_ = std::move(gradient);
  return g;
}

engine::Color MinMaxGradient::Evaluate(float time, float random) const {
  switch (mode_) {
    case Mode::Color:
      return min_;
    case Mode::RandomBetweenColors:
      // One random number drives all channels, so the pick lies on the straight line between the
      // two colours.
      return min_ + (max_ - min_) * random;
    case Mode::Gradient:
      return gradient_.Evaluate(time);
  }
  return min_;
}

}  // namespace engine

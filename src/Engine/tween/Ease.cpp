/*
 * Turns linear progress into eased progress with closed formulas. Evaluate picks the formula by
 * switch and hands the power, exponential, elastic and bounce families to shared helpers, while
 * EaseName looks up a label by the enum's value. Nothing is stored between calls, and progress
 * isn't clamped in general: only Expo and Elastic pin values at or beyond the ends.
 */
#include "Engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness, shifted so that neighbours meet at 1. Their low points are 0,
// 0.75, 0.9375 and 0.984375, so each bounce is a quarter of the height of the one before.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) {
    return n * t * t;
  }
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float OutPower(float t, int power) { return 1 - std::pow(1 - t, static_cast<float>(power)); }
float InOutPower(float t, int power) {
  // The factor makes the first half reach 0.5 at the middle, where the mirrored second half takes
  // over. For power 2, 0.25 gives 2 * 0.0625 = 0.125 and 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? std::pow(2.0f, power - 1.0f) * std::pow(t, static_cast<float>(power))
                  : 1 - std::pow(-2 * t + 2, static_cast<float>(power)) / 2;
}

float Elastic(Ease ease, float t) {
  if (t <= 0 || t >= 1) {
    return t <= 0 ? 0.0f : 1.0f;
  }
  constexpr float c4 = 2 * kPi / 3;
  constexpr float c5 = 2 * kPi / 4.5f;
  switch (ease) {
    case Ease::InElastic:
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
    case Ease::OutElastic:
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    // InOutElastic, the one other ease that Evaluate sends here.
    default:
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                      : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5) / 2 + 1;
  }
}

float Expo(Ease ease, float t) {
  // The powers only come near the ends: InExpo would give 2^-10, about 0.001, at 0. Returning 0
  // and 1 directly makes the ends exact.
  if (t <= 0 || t >= 1) {
    return t <= 0 ? 0.0f : 1.0f;
  }
  switch (ease) {
    case Ease::InExpo:
      return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -10 * t);
    default:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
  }
}

}  // namespace

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo:
      return Expo(ease, t);
    case Ease::InCirc:
      // Needs t within -1 to 1; beyond that the root's argument is negative and the result is NaN.
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack:
      // The square term wins early on, which pulls the value below 0: at 0.5 it is about 0.338 -
      // 0.425 = -0.088.
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5f ? (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : ((2 * t - 2) * (2 * t - 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return Elastic(ease, t);
    case Ease::InBounce:
      // Mirrored in both time and value, so this is the out bounce played backwards.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half holds a whole bounce at half height: 0.25 gives (1 - OutBounce(0.5)) / 2, about
      // 0.117.
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  return t;
}

std::string_view EaseName(Ease ease) {
  // The enum's value is the index, so the names must stay in the order of Ease.
  static constexpr std::string_view kNames[kEaseCount] = {
      "Linear",    "InQuad",     "OutQuad",    "InOutQuad",    "InCubic",    "OutCubic",  "InOutCubic", "InQuart",
      "OutQuart",  "InOutQuart", "InQuint",    "OutQuint",     "InOutQuint", "InSine",    "OutSine",    "InOutSine",
      "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",     "OutBack",
      "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};
  int index = static_cast<int>(ease);
  return index >= 0 && index < kEaseCount ? kNames[index] : "?";
}

}  // namespace engine

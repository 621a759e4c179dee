#pragma once

#include "FixedMath/FP.h"

namespace BattleCore {

// Fixed-point helpers beyond the operators of FP.
struct TSMath {
  // Moves `current` towards `target` like a critically damped spring reaching it in about `smoothTime`
  // seconds, never faster than `maxSpeed`; `currentVelocity` is carried from call to call. Never overshoots.
  static FP SmoothDamp(FP current, FP target, FP& currentVelocity, FP smoothTime, FP maxSpeed, FP deltaTime);
  static FP Clamp(FP value, FP min, FP max) { return FP::Clamp(value, min, max); }
  static FP Lerp(FP a, FP b, FP t) { return FP::Lerp(a, b, t); }
};

}  // namespace BattleCore

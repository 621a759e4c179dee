/*
 * Eases a value towards a target step by step, with the velocity held by the caller as the only
 * memory between steps.
 */
#include "FixedMath/TSMath.h"

namespace BattleCore {

FP TSMath::SmoothDamp(FP current, FP target, FP& currentVelocity, FP smoothTime, FP maxSpeed, FP deltaTime) {
  // Keeps the division below away from zero.
  smoothTime = FP::Max(FP::EN4, smoothTime);
  FP omega = FP::Two / smoothTime;
  FP x = omega * deltaTime;
  // exp(-x) by its Padé-like approximation.
  FP damping = FP::One / (FP::One + x + FP(48) * FP::EN2 * x * x + FP(235) * FP::EN3 * x * x * x);
  FP change = current - target;
  FP originalTarget = target;
  FP maxChange = maxSpeed * smoothTime;
  change = FP::Clamp(change, -maxChange, maxChange);
  // Limiting the distance to the target is what limits the speed.
  target = current - change;
  FP temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * damping;
  FP output = target + (change + temp) * damping;
  // True once the output reaches or passes the real target from either side; it is then pinned
  // there.
  if ((originalTarget - current > FP::Zero) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = (output - originalTarget) / deltaTime;
  }
  return output;
}

}  // namespace BattleCore

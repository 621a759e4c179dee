#pragma once

// A rotation curve of a skill element. Curves carry no keys in the battle, so every evaluation gives 0 and a
// curve rotation holds its start facing.

#include "FixedMath/FP.h"

namespace BattleCore {

class BattleAnimationCurve {
 public:
  FP Evaluate(FP time) const { return FP::Zero; }
};

}  // namespace BattleCore

#include "FixedMath/TSVector2.h"

namespace BattleCore {

FP TSVector2::Magnitude() const { return fixed_detail::ExactLength(x.RawValue(), y.RawValue(), 0); }

TSVector2 TSVector2::Normalized() const {
  FP length = Magnitude();
  if (length == FP::Zero) return zero;
  return {x / length, y / length};
}

}  // namespace BattleCore

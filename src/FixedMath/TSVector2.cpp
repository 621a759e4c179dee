#include "FixedMath/TSVector2.h"

namespace BattleCore {

FP TSVector2::Magnitude() const { return fixed_detail::ExactLength(x.RawValue(), y.RawValue(), 0); }

TSVector2 TSVector2::Normalized() const {
  using u128 = unsigned __int128;
  uint64_t ax = fixed_detail::Magnitude(x.RawValue()), ay = fixed_detail::Magnitude(y.RawValue());
  u128 sum = static_cast<u128>(ax) * ax + static_cast<u128>(ay) * ay;
  if (sum == 0) return zero;
  uint64_t length = fixed_detail::Isqrt128(sum);
  if (length > static_cast<uint64_t>(INT64_MAX)) return *this / FP::MaxValue;  // beyond the range: as x / MaxValue
  // Each component is at most the length, so the quotients fit and equal the truncating FP divisions.
  auto divide = [length](int64_t raw, uint64_t magnitude) {
    auto quotient = static_cast<int64_t>(fixed_detail::DivideFits64(static_cast<u128>(magnitude) << 32, length));
    return FP::FromRaw(raw < 0 ? -quotient : quotient);
  };
  return {divide(x.RawValue(), ax), divide(y.RawValue(), ay)};
}

}  // namespace BattleCore

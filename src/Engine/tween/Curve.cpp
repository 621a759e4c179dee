/*
 * Keeps keys sorted by time and samples them. Evaluate handles an empty curve, a single key and a
 * non-finite time itself; otherwise Wrap folds the time into the keyed range and EvaluateInside
 * blends the two keys around it. Insertions all go through AddKey, because the binary searches and
 * the front and back lookups rely on its order.
 */
#include "Engine/tween/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  for (const auto& key : keys) {
    AddKey(key);
  }
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero. They get slope 0, and the second key then replaces the
  // first, leaving one key with v1.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float time) { return k.time < time; });
  if (at != keys_.end() && at->time == key.time) {
    *at = key;
  } else {
    at = keys_.insert(at, key);
  }
  return static_cast<int>(at - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < Length()) {
    keys_.erase(keys_.begin() + index);
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) {
    return 0;
  }
  if (keys_.size() == 1 || !std::isfinite(time)) {
    return keys_.front().value;
  }
  return EvaluateInside(Wrap(time));
}

float AnimationCurve::Wrap(float time) const {
  float start = keys_.front().time;
  float end = keys_.back().time;
  float length = end - start;
  bool before = time < start;
  // A range without length must not reach fmod, which would return NaN for a zero divisor.
  if (length <= 0 || (!before && time <= end)) {
    return std::clamp(time, start, end);
  }
  WrapMode mode = before ? preWrap_ : postWrap_;
  float offset = time - start;
  switch (mode) {
    case WrapMode::Clamp:
      return before ? start : end;
    case WrapMode::Loop: {
      float local = std::fmod(offset, length);
      // fmod keeps the sign of the offset: with keys from 0 to 2, time -0.5 leaves -0.5, which
      // becomes 1.5.
      return start + (local < 0 ? local + length : local);
    }
    case WrapMode::PingPong: {
      float period = 2 * length;
      float local = std::fmod(offset, period);
      if (local < 0) {
        local += period;
      }
      // The second half of the period runs backwards: with keys from 0 to 2, time 3 gives 4 - 3 =
      // 1.
      return start + (local <= length ? local : period - local);
    }
  }
  return std::clamp(time, start, end);
}

float AnimationCurve::EvaluateInside(float time) const {
  // Finds the first key strictly later than the time, so dt below is above zero.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys_.begin()) {
    return keys_.front().value;
  }
  if (next == keys_.end()) {
    return keys_.back().value;
  }
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  float dt = b.time - a.time;
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) {
    return a.value;
  }
  float t = (time - a.time) / dt;
  float t2 = t * t;
  float t3 = t2 * t;
  float h00 = 2 * t3 - 3 * t2 + 1;
  float h10 = t3 - 2 * t2 + t;
  float h01 = -2 * t3 + 3 * t2;
  float h11 = t3 - t2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine

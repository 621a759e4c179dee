#pragma once

// A keyframed curve of one float over time, as authored for hit squashes, spring chains and rotations.
//
// Between two keys the value follows a cubic Hermite segment through their values with the out tangent of the
// first and the in tangent of the second (slopes in value per second). An infinite tangent holds the first
// key's value up to the second key (a step). Outside the keys the wrap modes decide: clamp holds the end value,
// loop repeats the keyed range and ping-pong plays it back and forth.

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line between two points, with the line's slope as tangents.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat tangents at both ends: starts and ends gently.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // Keeps the keys sorted by time; a key at the time of an existing one replaces it. Returns its index.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  void RemoveKey(int index);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  int Length() const { return static_cast<int>(keys_.size()); }

  WrapMode PreWrapMode() const { return preWrap_; }
  void SetPreWrapMode(WrapMode mode) { preWrap_ = mode; }
  WrapMode PostWrapMode() const { return postWrap_; }
  void SetPostWrapMode(WrapMode mode) { postWrap_ = mode; }

  // 0 for a curve without keys; the key's value for a curve with one.
  float Evaluate(float time) const;

 private:
  float Wrap(float time) const;
  float EvaluateInside(float time) const;

  std::vector<Keyframe> keys_;
  WrapMode preWrap_ = WrapMode::Clamp;
  WrapMode postWrap_ = WrapMode::Clamp;
};

}  // namespace engine

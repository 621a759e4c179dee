#pragma once

// The data of an animator: parameters, and layers of states joined by transitions.
//
// States name their clip; the animator finds it in the skeleton it drives when it binds, so one controller
// serves every skeleton that has clips of those names. Parameters and states are known by the hash of their
// name (`AnimatorHash`), which callers compute once.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// FNV-1a over the name's bytes: the same number on every machine and in every run.
constexpr int32_t AnimatorHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  }
  return static_cast<int32_t>(h);
}

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  int32_t hash = 0;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;  // bools and triggers: non-zero is true
};

enum class AnimatorConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int32_t parameter = 0;  // hash
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  int32_t hash = 0;
  std::string clip;  // empty: a state that poses nothing
  float speed = 1;
  int32_t speedParameter = 0;  // a float parameter that multiplies the speed; 0 for none
  bool loop = true;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // state index, or any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool hasExitTime = false;
  float exitTime = 1;                // normalized time of the source state
  float duration = 0;                // seconds of blending
  float offset = 0;                  // normalized time the destination starts at
  bool canTransitionToSelf = false;  // for any-state transitions
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 1;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // tried in order, any-state ones first

  int FindState(int32_t hash) const;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  // Layer 0 is the base; each later one overrides the bones its clips key, by its weight.
  std::vector<AnimatorLayer> layers;

  int FindParameter(int32_t hash) const;
  int FindLayer(std::string_view name) const;
};

}  // namespace engine

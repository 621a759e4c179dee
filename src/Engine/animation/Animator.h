#pragma once

// The state machine that plays clips on a skeleton from parameters.
//
// Each frame, in the loop's animation phase (or when `Advance` is called by hand, as screens that stay up while
// game time is stopped do), every layer advances its state, takes the first transition whose conditions hold
// and whose exit time has come, and blends into the new state over the transition's duration. The base layer
// poses the skeleton; each later layer replaces the bones its clips key, mixed by the layer's weight. Clip
// events reach the listeners once per pass through the clip, however long the frame.
//
// The animator drives the first `SkeletonRenderer` on its node or below, found when it binds.

#include <memory>
#include <vector>

#include "Engine/animation/AnimationClip.h"
#include "Engine/animation/AnimatorController.h"
#include "Engine/animation/PhaseHook.h"
#include "Engine/animation/SkeletonRenderer.h"

namespace engine {

class Animator : public Component {
 public:
  using EventListener = lumo::Callback<void(const AnimationEvent&)>;

  struct StateInfo {
    int32_t hash = 0;
    std::string name;
    float normalizedTime = 0;  // counts on past 1 on a loop
    float length = 0;          // seconds
    bool loop = true;
  };

  static int32_t StringToHash(std::string_view name) { return AnimatorHash(name); }

  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
  // Sets the controller and starts over: default states, default parameter values, default layer weights.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  // Finds the skeleton again, and starts over like `SetController`.
  void Rebind();
  SkeletonRenderer* Target() const { return target_.Get(); }

  // Parameters by name or hash. A missing parameter, or one of another type, is reported (unless warnings
  // are off) and changes nothing.
  void SetFloat(int32_t hash, float value);
  void SetFloat(std::string_view name, float value) { SetFloat(AnimatorHash(name), value); }
  void SetInteger(int32_t hash, int value);
  void SetInteger(std::string_view name, int value) { SetInteger(AnimatorHash(name), value); }
  void SetBool(int32_t hash, bool value);
  void SetBool(std::string_view name, bool value) { SetBool(AnimatorHash(name), value); }
  // A trigger stays set until a transition that tests it is taken.
  void SetTrigger(int32_t hash);
  void SetTrigger(std::string_view name) { SetTrigger(AnimatorHash(name)); }
  void ResetTrigger(int32_t hash);
  void ResetTrigger(std::string_view name) { ResetTrigger(AnimatorHash(name)); }
  float GetFloat(int32_t hash) const;
  int GetInteger(int32_t hash) const;
  bool GetBool(int32_t hash) const;
  bool HasParameter(int32_t hash) const;
  bool LogWarnings() const { return logWarnings_; }
  void SetLogWarnings(bool on) { logWarnings_ = on; }

  // Jumps to a state at once, at `normalizedTime`, in `layer` (-1: the first layer that has it). False for an
  // unknown state.
  bool Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  bool HasState(int layer, int32_t stateHash) const;

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  StateInfo GetCurrentStateInfo(int layer) const;
  // The state being blended into, when in transition.
  std::optional<StateInfo> GetNextStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  int AddEventListener(EventListener listener);
  void RemoveEventListener(int id);

  // Advances by `seconds` times the speed, poses the skeleton and sends events.
  void Advance(float seconds);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  struct LayerState {
    int state = 0;
    ClipCursor cursor;
    int next = -1;
    ClipCursor nextCursor;
    float blend = 0;     // seconds into the transition
    float duration = 0;  // of the transition
    float weight = 1;
  };

  void OnFrame();
  void Reset();
  void FindTarget();
  // Finds the skeleton and its clips again, keeping states, times and parameters.
  void Retarget();
  ClipCursor CursorFor(int layer, int state, float normalizedTime) const;
  float StateSpeed(const AnimatorState& state) const;
  void StepLayer(int layer, float dt, std::vector<const AnimationEvent*>& fired);
  void TryTransitions(int layer, double before);
  bool Holds(const AnimatorTransition& transition, const LayerState& layer, double before) const;
  void Take(int layer, const AnimatorTransition& transition);
  void Pose();
  int Parameter(int32_t hash, AnimatorParameterType type, const char* what) const;
  StateInfo Info(int layer, int state, const ClipCursor& cursor) const;

  PhaseHook hook_;
  std::shared_ptr<const AnimatorController> controller_;
  lumo::Ref<SkeletonRenderer> target_;
  const SkeletonData* boundData_ = nullptr;  // the data the clips were found in
  // Per layer, per state: the clip found in the target's data.
  std::vector<std::vector<std::shared_ptr<const AnimationClip>>> clips_;
  std::vector<float> values_;
  std::vector<LayerState> layers_;
  float speed_ = 1;
  bool logWarnings_ = true;
  AnimationEventListeners listeners_;
  SkeletonPose pose_;
  SkeletonPose layerPose_;
  SkeletonPose blendPose_;
};

}  // namespace engine

/*
 * Steps an animator's layers through their states and poses a skeleton with the result. A rebind
 * first looks up the clip of each state, then rebuilds parameter values and layer states, so
 * `clips_`, `values_` and `layers_` share the indices of the controller's lists. `Advance` then
 * moves the cursors, tries transitions in layers that are not blending, poses once and sends the
 * gathered events last. Setters only write into `values_`; a transition sees the change at the
 * next step. Cursors are built on raw clip pointers, which the shared pointers in `clips_` keep
 * alive.
 */
#include "Engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"

namespace engine {
namespace {

// Both times are normalized and count on past 1 on a loop. Without a loop, or from an exit time of
// 1 up, the test stays true once reached.
bool ExitReached(double before, double now, float exitTime, bool loop) {
  if (!loop || exitTime >= 1) {
    return now >= exitTime;
  }
  // On a loop, an exit time below one comes round once per pass.
  double pass = std::floor(now - exitTime);
  return pass >= 0 && before < pass + exitTime;
}

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

}  // namespace

int AnimatorLayer::FindState(int32_t hash) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].hash == hash) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int AnimatorController::FindParameter(int32_t hash) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].hash == hash) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void Animator::Awake() { Rebind(); }

void Animator::OnEnable() {
  hook_.Attach(GetWorld(), Phase::Animation, lumo::Callback<void()>(this, &Animator::OnFrame));
}

void Animator::OnDisable() { hook_.Detach(); }

void Animator::OnCloned(const CloneMap& map) { map.Remap(target_); }

void Animator::OnFrame() { Advance(engine::Time::DeltaTime()); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Rebind();
}

// The target comes first because `Reset` builds its cursors from `clips_`, which `FindTarget`
// fills.
void Animator::Rebind() {
  FindTarget();
  Reset();
}

// Leaves the cursors on clips that `clips_` may no longer hold, so each caller must go on to renew
// them, by `Reset` or `Retarget`.
void Animator::FindTarget() {
  SkeletonRenderer* found = GetNode().GetComponent<SkeletonRenderer>();
  if (found == nullptr) {
    found = GetNode().GetComponentInChildren<SkeletonRenderer>(true);
  }
  target_ = found;
  boundData_ = found != nullptr ? found->Data().get() : nullptr;
  clips_.clear();
  if (!controller_) {
    return;
  }
  const SkeletonData* data = found != nullptr ? found->Data().get() : nullptr;
  for (const AnimatorLayer& layer : controller_->layers) {
    auto& clips = clips_.emplace_back();
    for (const AnimatorState& state : layer.states) {
      auto clip = data != nullptr && !state.clip.empty() ? data->FindClip(state.clip) : nullptr;
      if (!clip && !state.clip.empty() && data != nullptr && logWarnings_) {
        Log::Warningf("animator state '{0}' has no clip '{1}'", state.name, state.clip);
      }
      // A missing clip is stored as null rather than skipped; otherwise later states in the layer
      // would read their neighbour's clip.
      clips.push_back(std::move(clip));
    }
  }
}

// Swaps the clips under the running cursors, both sides of a blend included, where `Reset` would
// start the states over.
void Animator::Retarget() {
  FindTarget();
  for (int l = 0; l < LayerCount(); ++l) {
    LayerState& layer = layers_[l];
    if (layer.state >= 0) {
      layer.cursor.SetClip(clips_[l][layer.state].get());
    }
    if (layer.next >= 0) {
      layer.nextCursor.SetClip(clips_[l][layer.next].get());
    }
  }
}

void Animator::Reset() {
  values_.clear();
  layers_.clear();
  if (!controller_) {
    return;
  }
  for (const AnimatorParameter& p : controller_->parameters) {
    values_.push_back(p.defaultValue);
  }
  for (size_t l = 0; l < controller_->layers.size(); ++l) {
    const AnimatorLayer& data = controller_->layers[l];
    LayerState state;
    // An out-of-range default state is pulled to the nearest valid index: 7 in a layer of three
    // states becomes 2. A layer without states gets -1, which stepping and posing test for.
    state.state = data.states.empty() ? -1 : std::clamp(data.defaultState, 0, static_cast<int>(data.states.size()) - 1);
    state.cursor = CursorFor(static_cast<int>(l), state.state, 0);
    state.weight = l == 0 ? 1 : data.defaultWeight;
    layers_.push_back(state);
  }
}

// Turns normalized time into the cursor's seconds: 0.5 in a two-second clip starts at 1.0. A state
// with no clip, or one of zero duration, counts as one second long, so its start time stays
// defined.
ClipCursor Animator::CursorFor(int layer, int state, float normalizedTime) const {
  if (state < 0) {
    return {};
  }
  const AnimatorState& data = controller_->layers[layer].states[state];
  const AnimationClip* clip = clips_.empty() ? nullptr : clips_[layer][state].get();
  float length = clip != nullptr && clip->duration > 0 ? clip->duration : 1;
  return ClipCursor(clip, data.loop, normalizedTime * length);
}

// The parameter's current value is read at every step, so changing it alters a state already
// playing. An unknown parameter leaves the state's own speed.
float Animator::StateSpeed(const AnimatorState& state) const {
  float speed = state.speed;
  if (state.speedParameter != 0) {
    int index = controller_->FindParameter(state.speedParameter);
    if (index >= 0) {
      speed *= values_[index];
    }
  }
  return speed;
}

// Shared gate of the setters: gives the index into `values_` only when both hash and type match,
// else -1, on which they write nothing. The getters skip the type check and return zero for an
// unknown hash without a warning.
int Animator::Parameter(int32_t hash, AnimatorParameterType type, const char* what) const {
  int index = controller_ ? controller_->FindParameter(hash) : -1;
  if (index >= 0 && controller_->parameters[index].type == type) {
    return index;
  }
  if (logWarnings_) {
    Log::Warningf("animator {0}: no {1} parameter with hash {2}", std::string(what), std::string(TypeName(type)), hash);
  }
  return -1;
}

void Animator::SetFloat(int32_t hash, float value) {
  if (int i = Parameter(hash, AnimatorParameterType::Float, "SetFloat"); i >= 0) {
    values_[i] = value;
  }
}

void Animator::SetInteger(int32_t hash, int value) {
  if (int i = Parameter(hash, AnimatorParameterType::Int, "SetInteger"); i >= 0) {
    // Every type shares one float array, so whole numbers are exact only up to 16777216 in
    // magnitude.
    values_[i] = static_cast<float>(value);
  }
}

void Animator::SetBool(int32_t hash, bool value) {
  if (int i = Parameter(hash, AnimatorParameterType::Bool, "SetBool"); i >= 0) {
    values_[i] = value ? 1.0f : 0.0f;
  }
}

void Animator::SetTrigger(int32_t hash) {
  if (int i = Parameter(hash, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) {
    values_[i] = 1;
  }
}

void Animator::ResetTrigger(int32_t hash) {
  if (int i = Parameter(hash, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) {
    values_[i] = 0;
  }
}

float Animator::GetFloat(int32_t hash) const {
  int i = controller_ ? controller_->FindParameter(hash) : -1;
  return i >= 0 ? values_[i] : 0;
}

// Rounds to the nearest whole number, halves away from zero, so a float parameter of 2.5 reads as
// 3.
int Animator::GetInteger(int32_t hash) const { return static_cast<int>(std::lround(GetFloat(hash))); }

bool Animator::GetBool(int32_t hash) const { return GetFloat(hash) != 0; }

bool Animator::HasParameter(int32_t hash) const { return controller_ && controller_->FindParameter(hash) >= 0; }

bool Animator::HasState(int layer, int32_t stateHash) const {
  return controller_ && layer >= 0 && layer < LayerCount() && controller_->layers[layer].FindState(stateHash) >= 0;
}

// Bypasses conditions and exit times and leaves triggers set. Without a controller `layers_` is
// empty, so the loop body, which reads `controller_`, does not run.
bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
  int32_t hash = AnimatorHash(state);
  for (int l = 0; l < LayerCount(); ++l) {
    if (layer >= 0 && l != layer) {
      continue;
    }
    int s = controller_->layers[l].FindState(hash);
    if (s >= 0) {
      LayerState& target = layers_[l];
      target.state = s;
      target.cursor = CursorFor(l, s, normalizedTime);
      // Drops a blend in progress; otherwise the next steps would finish it and replace the state
      // just chosen.
      target.next = -1;
      return true;
    }
  }
  if (logWarnings_) {
    Log::Warningf("animator has no state '{0}'", std::string(state));
  }
  return false;
}

int Animator::GetLayerIndex(std::string_view name) const { return controller_ ? controller_->FindLayer(name) : -1; }

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < LayerCount() ? layers_[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // The base layer always counts fully.
  if (layer > 0 && layer < LayerCount()) {
    layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
  }
}

// A layer without states yields the default info, with hash 0 and an empty name.
Animator::StateInfo Animator::Info(int layer, int state, const ClipCursor& cursor) const {
  StateInfo info;
  if (state < 0) {
    return info;
  }
  const AnimatorState& data = controller_->layers[layer].states[state];
  info.hash = data.hash;
  info.name = data.name;
  info.normalizedTime = cursor.NormalizedTime();
  info.length = cursor.Length();
  info.loop = data.loop;
  return info;
}

Animator::StateInfo Animator::GetCurrentStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount()) {
    return {};
  }
  return Info(layer, layers_[layer].state, layers_[layer].cursor);
}

std::optional<Animator::StateInfo> Animator::GetNextStateInfo(int layer) const {
  if (!IsInTransition(layer)) {
    return std::nullopt;
  }
  return Info(layer, layers_[layer].next, layers_[layer].nextCursor);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() && layers_[layer].next >= 0;
}

int Animator::AddEventListener(EventListener listener) { return listeners_.Add(std::move(listener)); }

void Animator::RemoveEventListener(int id) { listeners_.Remove(id); }

void Animator::Advance(float seconds) {
  if (!controller_ || layers_.empty()) {
    return;
  }
  // Negative time or speed is held at zero: the animator stands still instead of running
  // backwards, but still poses.
  float dt = std::max(seconds * speed_, 0.0f);
  std::vector<const AnimationEvent*> fired;
  for (int l = 0; l < LayerCount(); ++l) {
    StepLayer(l, dt, fired);
  }
  Pose();
  // Sent only after every layer has stepped and the skeleton is posed, so a listener sees this
  // frame's states and pose.
  listeners_.Dispatch(*this, fired);
}

void Animator::StepLayer(int l, float dt, std::vector<const AnimationEvent*>& fired) {
  LayerState& layer = layers_[l];
  if (layer.state < 0) {
    return;
  }
  const AnimatorLayer& data = controller_->layers[l];
  // A layer that shows nothing sends no events.
  std::vector<const AnimationEvent*> muted;
  auto& events = layer.weight > 0 ? fired : muted;
  // Taken before the cursor moves, since a looping exit time is judged by the span this step
  // covers.
  double before = layer.cursor.NormalizedTime();
  layer.cursor.Advance(dt * StateSpeed(data.states[layer.state]), events);
  if (layer.next >= 0) {
    layer.nextCursor.Advance(dt * StateSpeed(data.states[layer.next]), events);
    // Blend time runs on the animator's clock, not scaled by either state's speed. A 0.25 second
    // blend stepped by 0.1 ends on the third step, and the new cursor has already advanced by all
    // of it.
    layer.blend += dt;
    if (layer.blend >= layer.duration) {
      layer.state = layer.next;
      layer.cursor = layer.nextCursor;
      layer.next = -1;
    }
    // No transition is tried while blending, nor on the step that ends it. A looping state with
    // exit time 0.2 whose blend ends at 0.3 therefore exits at 1.2.
    return;
  }
  TryTransitions(l, before);
}

// Takes at most one transition per step, so a chain of states with instant transitions moves on by
// one state each frame.
void Animator::TryTransitions(int l, double before) {
  const AnimatorLayer& data = controller_->layers[l];
  const LayerState& layer = layers_[l];
  // Any-state transitions first, then those of the current state, each in the order given.
  for (bool any : {true, false}) {
    for (const AnimatorTransition& t : data.transitions) {
      bool fromAny = t.from == AnimatorTransition::kAnyState;
      if (fromAny == any && Holds(t, layer, before)) {
        Take(l, t);
        return;
      }
    }
  }
}

bool Animator::Holds(const AnimatorTransition& t, const LayerState& layer, double before) const {
  if (t.from == AnimatorTransition::kAnyState) {
    if (t.to == layer.state && !t.canTransitionToSelf) {
      return false;
    }
  } else if (t.from != layer.state) {
    return false;
  }
  // A transition with neither exit time nor conditions would hold on every step, so it is treated
  // as never ready.
  if (!t.hasExitTime && t.conditions.empty()) {
    return false;
  }
  if (t.hasExitTime && !ExitReached(before, layer.cursor.NormalizedTime(), t.exitTime, layer.cursor.Loop())) {
    return false;
  }
  for (const AnimatorCondition& c : t.conditions) {
    int i = controller_->FindParameter(c.parameter);
    if (i < 0) {
      // A condition on an unknown parameter fails the whole transition, even for the modes that
      // test for false or unequal.
      return false;
    }
    float v = values_[i];
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = v != 0;
        break;
      case AnimatorConditionMode::IfNot:
        ok = v == 0;
        break;
      case AnimatorConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = v < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        // An exact float comparison; it suits integer parameters, which are stored as whole
        // numbers.
        ok = v == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = v != c.threshold;
        break;
    }
    if (!ok) {
      return false;
    }
  }
  return true;
}

// Clears just the triggers this transition tests. Layers step in index order, so a trigger used up
// by layer 0 is already unset when layer 1 checks it in the same frame.
void Animator::Take(int l, const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions) {
    int i = controller_->FindParameter(c.parameter);
    if (i >= 0 && controller_->parameters[i].type == AnimatorParameterType::Trigger) {
      values_[i] = 0;
    }
  }
  LayerState& layer = layers_[l];
  ClipCursor next = CursorFor(l, t.to, t.offset);
  // An instant switch shows the new state in this frame's pose, as posing follows the stepping of
  // all layers.
  if (t.duration <= 0) {
    layer.state = t.to;
    layer.cursor = next;
    layer.next = -1;
    return;
  }
  layer.next = t.to;
  layer.nextCursor = next;
  // Starting at zero means this frame still shows the old state in full; the mix begins with the
  // next step.
  layer.blend = 0;
  layer.duration = t.duration;
}

void Animator::Pose() {
  SkeletonRenderer* target = target_.Get();
  Skeleton* skeleton = target != nullptr ? target->GetSkeleton() : nullptr;
  if (skeleton == nullptr) {
    return;
  }
  if (&skeleton->Data() != boundData_) {
    Retarget();  // the skeleton was given new data: its clips index other bones
  }
  const SkeletonData& data = skeleton->Data();
  // `blendPose_` is scratch space shared by all layers, so it is reset before each use and must
  // stay distinct from `out`. A blend 0.1 seconds into 0.25 mixes in the new state at 0.4.
  auto sampleLayer = [&](int l, SkeletonPose& out) {
    const LayerState& layer = layers_[l];
    layer.cursor.Sample(out);
    if (layer.next >= 0) {
      blendPose_.Reset(data);
      layer.nextCursor.Sample(blendPose_);
      out.MixWith(blendPose_, layer.duration > 0 ? layer.blend / layer.duration : 1);
    }
  };
  pose_.Reset(data);
  sampleLayer(0, pose_);
  for (int l = 1; l < LayerCount(); ++l) {
    // A layer of zero weight is left out of the pose, yet `StepLayer` keeps it moving, so raising
    // its weight shows it at its current time.
    if (layers_[l].weight <= 0 || layers_[l].state < 0) {
      continue;
    }
    layerPose_.Reset(data);
    sampleLayer(l, layerPose_);
    pose_.Override(layerPose_, layers_[l].weight);
  }
  pose_.ApplyTo(*skeleton);
}

}  // namespace engine

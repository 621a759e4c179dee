#pragma once

// Keyed poses over time for a skeleton, and the cursor that plays one.
//
// A clip keys bone translation, rotation and scale (linear between keys), slot attachments (stepped: a key
// holds until the next) and slot colours (linear), and carries named events at fixed times. Sampling writes
// only what the clip keys into a `SkeletonPose`, which records what was keyed so that layers can replace
// exactly those bones.

#include <string>
#include <vector>

#include "Engine/animation/Skeleton.h"
#include "Support/Callback.h"

namespace engine {

struct AnimationEvent {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

template <class V>
struct ClipKey {
  float time = 0;
  V value{};
};

struct BoneTimeline {
  int bone = 0;
  std::vector<ClipKey<Vec2>> translate;
  std::vector<ClipKey<float>> rotate;
  std::vector<ClipKey<Vec2>> scale;
};

struct SlotTimeline {
  int slot = 0;
  std::vector<ClipKey<std::string>> attachment;
  std::vector<ClipKey<Color>> color;
};

// A skeleton's pose being built: values and which of them some clip keyed.
struct SkeletonPose {
  std::vector<BonePose> bones;
  std::vector<uint8_t> boneKeyed;
  std::vector<std::string> attachments;
  std::vector<uint8_t> attachmentKeyed;
  std::vector<Color> colors;
  std::vector<uint8_t> colorKeyed;

  // The setup pose, nothing keyed.
  void Reset(const SkeletonData& data);
  // Blends `other` in by `t` where either keyed; stepped values switch at one half.
  void MixWith(const SkeletonPose& other, float t);
  // Replaces what `layer` keyed, blended by `weight`: an override layer.
  void Override(const SkeletonPose& layer, float weight);
  void ApplyTo(Skeleton& skeleton) const;
};

class AnimationClip {
 public:
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<AnimationEvent> events;  // sorted by time

  // Writes the clip's values at `time` seconds (clamped to the clip) into `pose`.
  void Sample(float time, SkeletonPose& pose) const;
  // Sets the skeleton to the clip at `time` over its current pose.
  void Apply(Skeleton& skeleton, float time) const;
};

// Where a clip is in its playback: time, looping, and the events passed.
class ClipCursor {
 public:
  ClipCursor() = default;
  ClipCursor(const AnimationClip* clip, bool loop, float time = 0) : clip_(clip), loop_(loop), time_(time) {}

  // Moves on by `seconds` and appends the events passed, each once per pass through the clip. Events exactly at
  // the starting time count on the first advance, so an event at 0 fires when the clip starts.
  void Advance(float seconds, std::vector<const AnimationEvent*>& fired);

  const AnimationClip* Clip() const { return clip_; }
  // Plays another clip from the same time.
  void SetClip(const AnimationClip* clip) { clip_ = clip; }
  bool Loop() const { return loop_; }
  // Seconds since start, not wrapped.
  double Elapsed() const { return time_; }
  // Seconds into the clip.
  float LocalTime() const;
  // Elapsed over length; keeps counting past 1 on a loop. A clip of no length counts as one second.
  float NormalizedTime() const;
  float Length() const;
  bool Finished() const { return !loop_ && time_ >= Length(); }
  void Sample(SkeletonPose& pose) const;

 private:
  const AnimationClip* clip_ = nullptr;
  bool loop_ = true;
  bool started_ = false;
  double time_ = 0;
};

// The listeners of a component's clip events.
class AnimationEventListeners {
 public:
  using Listener = lumo::Callback<void(const AnimationEvent&)>;

  int Add(Listener listener);
  void Remove(int id);
  // Sends each event to each listener. Listeners may add or remove listeners, change the clips that sent the
  // events, or destroy `owner`, which ends the sending.
  void Dispatch(const lumo::Tracked& owner, const std::vector<const AnimationEvent*>& fired) const;

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int next_ = 0;
};

}  // namespace engine

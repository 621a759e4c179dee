/*
 * Samples keyed clips into poses, blends poses and writes the result to a skeleton. A pose must be
 * Reset before it is sampled, mixed or applied, because the other methods index its arrays without
 * resizing them. Sample writes values and raises keyed flags, MixWith and Override go by those
 * flags, and ApplyTo writes the whole pose whatever they say. ClipCursor turns elapsed time into
 * clip time, and its Advance collects pointers into the clip's own events, which
 * AnimationEventListeners::Dispatch copies before it calls a listener.
 */
#include "Engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Log.h"

namespace engine {
namespace {

// The keys around `time`, and how far between them it lies.
template <class V>
size_t Locate(const std::vector<ClipKey<V>>& keys, float time, float& f) {
  // Finds the first key strictly later than `time`, so of several keys at one time the last
  // counts. With keys at 0, 1 and 3 and a time of 1.5, `next` is the key at 3, the result is index
  // 1 and `f` is 0.5 / 2 = 0.25. The keys must be sorted, and callers must not pass an empty list,
  // since they index with the result.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey<V>& k) { return t < k.time; });
  if (next == keys.begin()) {
    f = 0;
    return 0;
  }
  if (next == keys.end()) {
    f = 0;
    return keys.size() - 1;
  }
  auto prev = next - 1;
  float span = next->time - prev->time;
  f = span > 0 ? (time - prev->time) / span : 0;
  return static_cast<size_t>(prev - keys.begin());
}

template <class V>
V Linear(const std::vector<ClipKey<V>>& keys, float time) {
  float f = 0;
  size_t i = Locate(keys, time, f);
  if (f == 0 || i + 1 >= keys.size()) {
    return keys[i].value;
  }
  // Rotation goes through the same plain arithmetic, so a bone keyed from 350 to 10 passes through
  // 180 halfway and does not take the short way round.
  return keys[i].value + (keys[i + 1].value - keys[i].value) * f;
}

template <class V>
const V& Stepped(const std::vector<ClipKey<V>>& keys, float time) {
  float f = 0;
  return keys[Locate(keys, time, f)].value;
}

}  // namespace

void SkeletonPose::Reset(const SkeletonData& data) {
  size_t bones = data.bones.size();
  size_t slots = data.slots.size();
  this->bones.resize(bones);
  boneKeyed.assign(bones, 0);
  attachments.resize(slots);
  attachmentKeyed.assign(slots, 0);
  colors.resize(slots);
  colorKeyed.assign(slots, 0);
  for (size_t i = 0; i < bones; ++i) {
    this->bones[i] = data.bones[i].setup;
  }
  for (size_t i = 0; i < slots; ++i) {
    attachments[i] = data.slots[i].attachment;
    colors[i] = data.slots[i].color;
  }
}

void SkeletonPose::MixWith(const SkeletonPose& other, float t) {
  for (size_t i = 0; i < bones.size(); ++i) {
    if (boneKeyed[i] || other.boneKeyed[i]) {
      bones[i] = BonePose::Mix(bones[i], other.bones[i], t);
      boneKeyed[i] = 1;
    }
  }
  for (size_t i = 0; i < attachments.size(); ++i) {
    if (other.attachmentKeyed[i] && t >= 0.5f) {
      attachments[i] = other.attachments[i];
      attachmentKeyed[i] = 1;
    }
    if (colorKeyed[i] || other.colorKeyed[i]) {
      // When only one side keyed the slot, the other side's unkeyed value still takes part. A
      // channel at 0 here and 1 in `other` becomes 0.25 at a `t` of 0.25.
      colors[i] = colors[i] + (other.colors[i] - colors[i]) * t;
      colorKeyed[i] = 1;
    }
  }
}

void SkeletonPose::Override(const SkeletonPose& layer, float weight) {
  if (weight <= 0) {
    return;
  }
  for (size_t i = 0; i < bones.size(); ++i) {
    if (layer.boneKeyed[i]) {
      bones[i] = BonePose::Mix(bones[i], layer.bones[i], weight);
      boneKeyed[i] = 1;
    }
  }
  for (size_t i = 0; i < attachments.size(); ++i) {
    if (layer.attachmentKeyed[i] && weight >= 0.5f) {
      attachments[i] = layer.attachments[i];
    }
    if (layer.colorKeyed[i]) {
      colors[i] = colors[i] + (layer.colors[i] - colors[i]) * weight;
    }
  }
}

void SkeletonPose::ApplyTo(Skeleton& skeleton) const {
  for (size_t i = 0; i < bones.size(); ++i) {
    skeleton.SetLocalPose(static_cast<int>(i), bones[i]);
  }
  for (size_t i = 0; i < attachments.size(); ++i) {
    skeleton.SetAttachment(static_cast<int>(i), attachments[i]);
    skeleton.SetSlotColor(static_cast<int>(i), colors[i]);
  }
}

void AnimationClip::Sample(float time, SkeletonPose& pose) const {
  time = std::clamp(time, 0.0f, duration);
  for (const BoneTimeline& timeline : bones) {
    if (timeline.bone >= static_cast<int>(pose.bones.size())) {
      continue;  // a clip of another skeleton
    }
    BonePose& bone = pose.bones[timeline.bone];
    if (!timeline.translate.empty()) {
      bone.position = Linear(timeline.translate, time);
    }
    if (!timeline.rotate.empty()) {
      bone.rotation = Linear(timeline.rotate, time);
    }
    if (!timeline.scale.empty()) {
      bone.scale = Linear(timeline.scale, time);
    }
    // The flag stands for the whole bone: a channel without keys keeps what the pose already held,
    // but is blended along with the rest in a later MixWith or Override.
    pose.boneKeyed[timeline.bone] = 1;
  }
  for (const SlotTimeline& timeline : slots) {
    if (timeline.slot >= static_cast<int>(pose.attachments.size())) {
      continue;
    }
    if (!timeline.attachment.empty()) {
      pose.attachments[timeline.slot] = Stepped(timeline.attachment, time);
      pose.attachmentKeyed[timeline.slot] = 1;
    }
    if (!timeline.color.empty()) {
      pose.colors[timeline.slot] = Linear(timeline.color, time);
      pose.colorKeyed[timeline.slot] = 1;
    }
  }
}

void AnimationClip::Apply(Skeleton& skeleton, float time) const {
  SkeletonPose pose;
  pose.Reset(skeleton.Data());
  // The current pose replaces the setup values from Reset, because ApplyTo writes every bone and
  // slot and would otherwise send the unkeyed ones back to setup.
  for (int i = 0; i < skeleton.BoneCount(); ++i) {
    pose.bones[i] = skeleton.LocalPose(i);
  }
  for (int i = 0; i < skeleton.SlotCount(); ++i) {
    pose.attachments[i] = skeleton.AttachmentName(i);
    pose.colors[i] = skeleton.SlotColor(i);
  }
  Sample(time, pose);
  pose.ApplyTo(skeleton);
}

float ClipCursor::Length() const { return clip_ != nullptr ? clip_->duration : 0; }

float ClipCursor::LocalTime() const {
  float length = Length();
  if (length <= 0) {
    return 0;
  }
  if (!loop_) {
    return static_cast<float>(std::min<double>(time_, length));
  }
  // A time of exactly one length wraps to 0, while a cursor that does not loop stays at the end.
  return static_cast<float>(std::fmod(time_, static_cast<double>(length)));
}

float ClipCursor::NormalizedTime() const {
  float length = Length();
  return static_cast<float>(time_ / (length > 0 ? length : 1.0));
}

void ClipCursor::Sample(SkeletonPose& pose) const {
  if (clip_ != nullptr) {
    clip_->Sample(LocalTime(), pose);
  }
}

void ClipCursor::Advance(float seconds, std::vector<const AnimationEvent*>& fired) {
  double from = time_;
  double to = time_ + std::max(seconds, 0.0f);
  // Only the first step includes its starting time. Later steps leave it out, because the step
  // before already counted it as its end.
  bool inclusive = !started_;
  started_ = true;
  time_ = to;
  if (clip_ == nullptr || clip_->events.empty()) {
    return;
  }
  double length = clip_->duration;
  if (!loop_ || length <= 0) {
    // With the range capped at the length, a cursor already past the end finds no more events. A
    // looping clip of length 0 also takes this branch, which keeps the division below from
    // dividing by zero.
    double end = std::min<double>(to, length);
    for (const AnimationEvent& event : clip_->events) {
      bool after = inclusive ? event.time >= from : event.time > from;
      if (after && event.time <= end) {
        fired.push_back(&event);
      }
    }
    return;
  }
  // Pass by pass, so that a long step fires each event once for every time the clip went round.
  double firstPass = std::floor(from / length);
  double lastPass = std::floor(to / length);
  for (double pass = firstPass; pass <= lastPass; ++pass) {
    for (const AnimationEvent& event : clip_->events) {
      // With a length of 2 and a step from 1.5 to 4.5, passes 0 to 2 are tried. An event at 0.5
      // falls at 0.5, 2.5 and 4.5, and the last two fire.
      double at = pass * length + event.time;
      bool after = inclusive ? at >= from : at > from;
      if (after && at <= to) {
        fired.push_back(&event);
      }
    }
  }
}

int AnimationEventListeners::Add(Listener listener) {
  listeners_.emplace_back(++next_, std::move(listener));
  return next_;
}

void AnimationEventListeners::Remove(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void AnimationEventListeners::Dispatch(const lumo::Tracked& owner,
                                       const std::vector<const AnimationEvent*>& fired) const {
  if (fired.empty() || listeners_.empty()) {
    return;
  }
  std::vector<AnimationEvent> events;
  events.reserve(fired.size());
  for (const AnimationEvent* event : fired) {
    events.push_back(*event);
  }
  // The loop runs over a copy, so Add and Remove inside a listener cannot upset it and count from
  // the next Dispatch. The token is taken before the first call and checked before each one,
  // because after `owner` is gone only locals may be touched.
  auto listeners = listeners_;
  auto alive = owner.Token();
  for (const AnimationEvent& event : events) {
    for (const auto& entry : listeners) {
      if (!alive->alive) {
        return;
      }
      Guarded("animation event", [&] { entry.second(event); });
    }
  }
}

}  // namespace engine

#pragma once

// A component that plays one clip at a time: play, stop, pause, loop, volume, mute and the mixer group it is
// routed to. Its state runs on the engine's unscaled clock, with or without a device: a one-shot stops being
// played once its clip's length has passed. Disabling or destroying the source stops it.

#include <memory>

#include "Engine/audio/AudioClip.h"
#include "Engine/audio/AudioMixer.h"
#include "Engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  // A clone keeps the settings, not the playing state.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  // A new clip stops the one playing.
  void SetClip(std::shared_ptr<AudioClip> clip);

  // From the start. Without a clip nothing plays.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }
  // Seconds into the clip.
  float PlaybackTime() const { return position_; }

  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  AudioMixerGroup* OutputGroup() const { return group_.Get(); }
  void SetOutputGroup(AudioMixerGroup* group);
  // What reaches the output: volume, groups and the master volume; 0 when muted anywhere.
  float EffectiveVolume() const;

 protected:
  void Update() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  enum class State { Stopped, Playing, Paused };

  void StartChannel();
  void HaltChannel();
  void ApplyVolume();

  std::shared_ptr<AudioClip> clip_;
  lumo::Ref<AudioMixerGroup> group_;
  State state_ = State::Stopped;
  float position_ = 0;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  int channel_ = -1;
  int64_t startFrame_ = 0;
  float appliedVolume_ = -1;
};

// Marks where sounds are heard from. Sounds are two-dimensional, so its place does not change them.
class AudioListener : public Component {};

}  // namespace engine

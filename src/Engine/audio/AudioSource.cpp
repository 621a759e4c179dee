/*
 * Runs a source's playing state on the engine clock and drives a mixer channel alongside it. Play
 * starts both, Update advances the position and ends or wraps the clip, and Stop resets both. The
 * state never waits on the channel, so it moves on the same way when channel_ is -1.
 */
#include "Engine/audio/AudioSource.h"

#include <cmath>

#include "Engine/audio/Audio.h"
#include "Engine/audio/AudioDevice.h"
#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Transform.h"

namespace engine {

// The state, position and channel keep their defaults, so the copy never shares a channel with the
// original.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      group_(other.group_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() { HaltChannel(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves it playing.
  if (clip != clip_) {
    Stop();
    clip_ = std::move(clip);
  }
}

void AudioSource::Play() {
  Stop();
  if (!clip_) {
    return;
  }
  if (IsDestroyed() || !IsActiveAndEnabled()) {
    Log::Warningf("audio source on {0} is inactive: it cannot play {1}", GetTransform().Path(), clip_->Name());
    return;
  }
  Audio::EnsureOpen();
  state_ = State::Playing;
  // Update skips the frame in which Play was called, because that frame's delta covers time before
  // the start.
  startFrame_ = Time::FrameCount();
  StartChannel();
}

void AudioSource::Stop() {
  HaltChannel();
  state_ = State::Stopped;
  position_ = 0;
}

void AudioSource::Pause() {
  if (state_ == State::Playing) {
    state_ = State::Paused;
    audio_device::Pause(channel_, this);
  }
}

void AudioSource::UnPause() {
  if (state_ == State::Paused) {
    state_ = State::Playing;
    audio_device::Resume(channel_, this);
  }
}

void AudioSource::SetLoop(bool loop) { loop_ = loop; }

void AudioSource::SetVolume(float volume) {
  volume_ = volume < 0 ? 0 : volume;
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::SetOutputGroup(AudioMixerGroup* group) {
  group_ = group;
  ApplyVolume();
}

float AudioSource::EffectiveVolume() const {
  if (mute_) {
    return 0;
  }
  float groupVolume = group_ ? group_->EffectiveVolume() : 1;
  return volume_ * groupVolume * Audio::Volume();
}

void AudioSource::Update() {
  if (state_ != State::Playing || startFrame_ == Time::FrameCount()) {
    ApplyVolume();
    return;
  }
  position_ += Time::UnscaledDeltaTime();
  float length = clip_->Length();
  if (position_ >= length) {
    if (!loop_) {
      Stop();
      return;
    }
    // Keeps the overshoot: 2.05 seconds into a 2-second clip becomes 0.05. A clip of length 0
    // would make fmod return NaN.
    position_ = length > 0 ? std::fmod(position_, length) : 0;
    if (!audio_device::IsPlaying(channel_, this)) {
      StartChannel();  // looping was switched on while the clip played once
    }
  }
  ApplyVolume();
}

void AudioSource::StartChannel() {
  HaltChannel();
  channel_ = audio_device::Play(clip_->Chunk(), loop_, this);
  // No effective volume is negative, so -1 makes ApplyVolume set the level on the new channel.
  appliedVolume_ = -1;
  ApplyVolume();
}

void AudioSource::HaltChannel() {
  audio_device::Halt(channel_, this);
  channel_ = -1;
}

// Update calls this each time it leaves the source unstopped, which is how changes to a group or
// the master volume reach the channel. The device is called only when the result differs.
void AudioSource::ApplyVolume() {
  float volume = EffectiveVolume();
  if (channel_ >= 0 && volume != appliedVolume_) {
    audio_device::SetVolume(channel_, this, volume);
    appliedVolume_ = volume;
  }
}

}  // namespace engine

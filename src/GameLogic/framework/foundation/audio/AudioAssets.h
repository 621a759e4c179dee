/*
 * Wraps engine audio objects as resource assets, so that they can be loaded like other resources;
 * the two wrappers differ in who keeps the object alive.
 */
#pragma once

// The resource kinds that the audio loads: a clip and the mixer.

#include <memory>

#include "Engine/audio/AudioClip.h"
#include "Engine/audio/AudioMixer.h"
#include "GameLogic/framework/resources/ZResources.h"

namespace LumoGame {

class AudioClipAsset : public ResourceAsset {
 public:
  explicit AudioClipAsset(std::shared_ptr<engine::AudioClip> clip) : m_clip(std::move(clip)) {}
  // A copy of this pointer keeps the clip alive after the asset is gone.
  const std::shared_ptr<engine::AudioClip>& Clip() const { return m_clip; }

 private:
  std::shared_ptr<engine::AudioClip> m_clip;
};

class AudioMixerAsset : public ResourceAsset {
 public:
  explicit AudioMixerAsset(std::unique_ptr<engine::AudioMixer> mixer) : m_mixer(std::move(mixer)) {}
  // Borrowed: the mixer dies with this asset.
  engine::AudioMixer* Mixer() const { return m_mixer.get(); }

 private:
  std::unique_ptr<engine::AudioMixer> m_mixer;
};

}  // namespace LumoGame

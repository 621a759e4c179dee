#pragma once

// A voice clip as the desktop voice service keeps it: mono 16-bit samples at 16 kHz, stored and sent as a WAV
// file. Reading takes any 16-bit PCM WAV (mono or stereo, any rate) and makes a clip of it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace LumoGame {

struct VoiceClip {
  static constexpr int kSampleRate = 16000;
  std::vector<int16_t> samples;

  int DurationSeconds() const;
  std::string ToWav() const;
  // Nothing for bytes that are not a 16-bit PCM WAV.
  static std::optional<VoiceClip> FromWav(const std::string& bytes);
  // Linear resampling of mono samples from one rate to the clip's.
  static std::vector<int16_t> Resample(const std::vector<int16_t>& samples, int fromRate);
};

}  // namespace LumoGame

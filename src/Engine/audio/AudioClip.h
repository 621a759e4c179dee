#pragma once

// A decoded sound: WAV or OGG Vorbis, from memory or a file. Shared by the sources that play it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class AudioClip {
 public:
  // Null, with a warning naming the clip and the reason, when the bytes are not a sound that can be played.
  static std::shared_ptr<AudioClip> FromMemory(std::span<const uint8_t> bytes, std::string name);
  static std::shared_ptr<AudioClip> Load(const std::string& path);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  int Frequency() const { return frequency_; }
  int Channels() const { return channels_; }
  // The mixer's decoded sound, or null without a device.
  void* Chunk() const { return chunk_; }

 private:
  AudioClip(std::string name, float length, int frequency, int channels, void* chunk)
      : name_(std::move(name)), length_(length), frequency_(frequency), channels_(channels), chunk_(chunk) {}

  std::string name_;
  float length_;
  int frequency_;
  int channels_;
  void* chunk_;
};

}  // namespace engine

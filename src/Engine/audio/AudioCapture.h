#pragma once

// Sound from the system's first capture device (a microphone), as mono 16-bit samples at a chosen rate. The device
// fills a buffer on its own thread; the owner takes what has arrived, on its own thread, whenever it likes.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioCapture {
 public:
  // Null when no capture device opens (none present, or the audio system cannot start).
  static std::unique_ptr<AudioCapture> OpenFirstDevice(int sampleRate);

  ~AudioCapture();
  AudioCapture(const AudioCapture&) = delete;
  AudioCapture& operator=(const AudioCapture&) = delete;

  // The samples captured since the last call.
  std::vector<int16_t> Take();

 private:
  struct Impl;
  explicit AudioCapture(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

#pragma once

// Where the desktop voice service's recordings come from: the first capture device, or a WAV file that stands in
// for a microphone (a machine without one, and tests).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioCapture;
}

namespace LumoGame {

class IVoiceCapture {
 public:
  virtual ~IVoiceCapture() = default;
  // False when nothing can be recorded now.
  virtual bool Start() = 0;
  // Mono 16 kHz samples captured since the last call.
  virtual std::vector<int16_t> Take() = 0;
  virtual void Stop() = 0;
};

class DeviceVoiceCapture : public IVoiceCapture {
 public:
  DeviceVoiceCapture();
  ~DeviceVoiceCapture() override;
  bool Start() override;
  std::vector<int16_t> Take() override;
  void Stop() override;

 private:
  std::unique_ptr<engine::AudioCapture> m_device;
};

// Each recording hears the whole file, at once.
class FileVoiceCapture : public IVoiceCapture {
 public:
  explicit FileVoiceCapture(std::string path) : m_path(std::move(path)) {}
  bool Start() override;
  std::vector<int16_t> Take() override;
  void Stop() override { m_pending.clear(); }

 private:
  std::string m_path;
  std::vector<int16_t> m_pending;
};

}  // namespace LumoGame

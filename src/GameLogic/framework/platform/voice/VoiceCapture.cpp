/*
 * Feeds recordings from a device held open between `Start` and `Stop`, or from a file decoded
 * whole in `Start`.
 */
#include "GameLogic/framework/platform/voice/VoiceCapture.h"

#include <fstream>
#include <iterator>

#include "Engine/audio/AudioCapture.h"
#include "GameLogic/framework/platform/voice/VoiceClip.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

DeviceVoiceCapture::DeviceVoiceCapture() = default;
DeviceVoiceCapture::~DeviceVoiceCapture() = default;

bool DeviceVoiceCapture::Start() {
  m_device = engine::AudioCapture::OpenFirstDevice(VoiceClip::kSampleRate);
  return m_device != nullptr;
}

// Empty unless a device is open.
std::vector<int16_t> DeviceVoiceCapture::Take() { return m_device ? m_device->Take() : std::vector<int16_t>{}; }

// Closes the device; samples not yet taken are lost.
void DeviceVoiceCapture::Stop() { m_device.reset(); }

bool FileVoiceCapture::Start() {
  std::ifstream in(m_path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Decoding also mixes to mono and resamples, so the samples match a device's.
  std::optional<VoiceClip> clip = VoiceClip::FromWav(bytes);
  if (!clip) {
    BLogger::Warning("the voice input file is not a 16-bit PCM WAV file: {0}", m_path);
    return false;
  }
  m_pending = std::move(clip->samples);
  return true;
}

std::vector<int16_t> FileVoiceCapture::Take() {
  std::vector<int16_t> out;
  // The swap empties `m_pending`, so a second call returns nothing.
  out.swap(m_pending);
  return out;
}

}  // namespace LumoGame

// Sound headers from untrusted bytes: read without a device, so only our own header parsing runs.

#include <cstddef>
#include <cstdint>
#include <span>

#include "Engine/audio/Audio.h"
#include "Engine/audio/AudioClip.h"
#include "Engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    engine::Log::Subscribe([](engine::LogLevel, std::string_view) {});
    engine::Audio::Open(engine::AudioOutput::Silent);
    return true;
  }();
  (void)ready;
  auto clip = engine::AudioClip::FromMemory(std::span<const uint8_t>(data, size), "fuzz");
  if (clip && !(clip->Length() >= 0)) {
    __builtin_trap();
  }
  return 0;
}

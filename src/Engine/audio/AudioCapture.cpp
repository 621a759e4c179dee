/*
 * Opens the first capture device through SDL and collects its samples until the owner takes them.
 * SDL calls Fill on its audio thread, which appends to a buffer, while Take empties that buffer
 * from the owner's thread; one mutex guards it on both sides.
 */
#include "Engine/audio/AudioCapture.h"

#include <SDL.h>

#include <mutex>

#include "Engine/core/Log.h"

namespace engine {

struct AudioCapture::Impl {
  SDL_AudioDeviceID device = 0;
  std::mutex mutex;
  std::vector<int16_t> samples;

  static void Fill(void* self, Uint8* stream, int length) {
    auto* impl = static_cast<Impl*>(self);
    const auto* begin = reinterpret_cast<const int16_t*>(stream);
    std::lock_guard lock(impl->mutex);
    // The length is in bytes: 2048 bytes make 1024 samples.
    impl->samples.insert(impl->samples.end(), begin, begin + length / static_cast<int>(sizeof(int16_t)));
  }
};

AudioCapture::AudioCapture(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

AudioCapture::~AudioCapture() {
  // Closing the device ends the callbacks, so it must come before impl_ is freed.
  SDL_CloseAudioDevice(impl_->device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioCapture> AudioCapture::OpenFirstDevice(int sampleRate) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warningf("audio capture: no audio system ({0})", SDL_GetError());
    return nullptr;
  }
  const char* name = SDL_GetNumAudioDevices(1) > 0 ? SDL_GetAudioDeviceName(0, 1) : nullptr;
  if (name == nullptr) {
    Log::Warningf("audio capture: no capture device");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  SDL_AudioSpec want{};
  want.freq = sampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &Impl::Fill;
  // The callback keeps this raw pointer. Moving the unique_ptr later leaves the Impl at the same
  // address.
  want.userdata = impl.get();
  SDL_AudioSpec have{};
  // With 0 for the allowed changes SDL converts to the wanted format, so `have` needs no check.
  impl->device = SDL_OpenAudioDevice(name, 1, &want, &have, 0);
  if (impl->device == 0) {
    Log::Warningf("audio capture: the capture device does not open ({0})", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens devices paused; this starts the callbacks.
  SDL_PauseAudioDevice(impl->device, 0);
  return std::unique_ptr<AudioCapture>(new AudioCapture(std::move(impl)));
}

std::vector<int16_t> AudioCapture::Take() {
  std::lock_guard lock(impl_->mutex);
  std::vector<int16_t> out;
  out.swap(impl_->samples);
  return out;
}

}  // namespace engine

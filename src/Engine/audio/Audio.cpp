/*
 * Opens the sound output through SDL_mixer, plays chunks on its channels and measures what was
 * mixed. `owners` records who last started a sound on each channel; the per-channel calls take
 * channel and owner together and do nothing when the two do not match, so an old channel number
 * cannot disturb a sound that has since taken the channel. Without an open device `Play` returns
 * -1 and the other calls have no effect.
 */
#include "Engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/audio/AudioDevice.h"
#include "Engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFirstChannelCount = 32;

struct AudioState {
  bool open = false;
  bool device = false;
  float volume = 1;
  std::vector<const void*> owners;
};

AudioState& State() {
  static AudioState state;
  return state;
}

// Filled on the audio thread after each mix, read on the main thread.
std::atomic<uint64_t> g_mixedFrames{0};
std::atomic<int32_t> g_mixedPeak{0};

void MeasureMix(void*, Uint8* stream, int len) {
  const auto* samples = reinterpret_cast<const int16_t*>(stream);
  int count = len / static_cast<int>(sizeof(int16_t));
  int32_t peak = 0;
  for (int i = 0; i < count; ++i) {
    // Widened before `abs`, because 32768, the size of the lowest 16-bit sample, does not fit in
    // 16 bits.
    peak = std::max(peak, std::abs(static_cast<int32_t>(samples[i])));
  }
  // Two samples, left and right, make one frame: 4096 bytes are 2048 samples and 1024 frames.
  g_mixedFrames += static_cast<uint64_t>(count / 2);
  int32_t seen = g_mixedPeak.load();
  // A failed exchange reloads `seen`, so the loop ends once this peak is stored or the stored one
  // is at least as high.
  while (peak > seen && !g_mixedPeak.compare_exchange_weak(seen, peak)) {
  }
}

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warningf("audio: no sound device ({0}); playing silently", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warningf("audio: the sound device did not open ({0}); playing silently", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_SetPostMix(&MeasureMix, nullptr);
  Mix_AllocateChannels(kFirstChannelCount);
  // Must stay as long as the mixer's channel list, since channel numbers index it.
  State().owners.assign(kFirstChannelCount, nullptr);
  return true;
}

bool Owns(int channel, const void* owner) {
  auto& owners = State().owners;
  return State().device && channel >= 0 && channel < static_cast<int>(owners.size()) && owners[channel] == owner;
}

}  // namespace

bool Audio::Open(AudioOutput output) {
  Close();
  auto& state = State();
  // Set even when no device opens, so that `EnsureOpen` does not try again on each call.
  state.open = true;
  state.device = output == AudioOutput::Device && OpenDevice();
  return state.device;
}

void Audio::Close() {
  auto& state = State();
  if (state.device) {
    // Channels are halted and the measuring callback removed while the device is still open; the
    // subsystem goes last, as the mixer runs on it.
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  state.owners.clear();
  state.device = false;
  state.open = false;
}

bool Audio::IsOpen() { return State().open; }
bool Audio::HasDevice() { return State().device; }

void Audio::EnsureOpen() {
  if (!State().open) {
    Open();
  }
}

Audio::MixedOutput Audio::TakeMixedOutput() {
  MixedOutput out;
  // Each exchange reads and clears in one step, so a mix finishing meanwhile is counted now or
  // next time, never lost. A peak of 16384 gives 0.5.
  out.frames = g_mixedFrames.exchange(0);
  out.peak = static_cast<float>(g_mixedPeak.exchange(0)) / 32768.0f;
  return out;
}

float Audio::Volume() { return State().volume; }
void Audio::SetVolume(float volume) { State().volume = std::clamp(volume, 0.0f, 1.0f); }

namespace audio_device {

int Play(void* chunk, bool loop, const void* owner) {
  auto& state = State();
  if (!state.device || chunk == nullptr) {
    return -1;
  }
  auto* sound = static_cast<Mix_Chunk*>(chunk);
  int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel is busy: make more and try once again.
    int count = static_cast<int>(state.owners.size()) * 2;
    // Doubling goes from 32 to 64 channels and so on. Sounds already playing keep their channels,
    // and the owner list grows to match.
    Mix_AllocateChannels(count);
    state.owners.resize(count, nullptr);
    channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
  }
  if (channel < 0) {
    Log::Warningf("audio: a sound did not start ({0})", Mix_GetError());
    return -1;
  }
  state.owners[channel] = owner;
  return channel;
}

// The owner entry outlives a sound that ends by itself, so the mixer has to be asked as well.
bool IsPlaying(int channel, const void* owner) { return Owns(channel, owner) && Mix_Playing(channel) != 0; }

void Halt(int channel, const void* owner) {
  if (Owns(channel, owner)) {
    Mix_HaltChannel(channel);
    State().owners[channel] = nullptr;
  }
}

void Pause(int channel, const void* owner) {
  if (Owns(channel, owner)) {
    Mix_Pause(channel);
  }
}

void Resume(int channel, const void* owner) {
  if (Owns(channel, owner)) {
    Mix_Resume(channel);
  }
}

void SetVolume(int channel, const void* owner, float volume) {
  if (Owns(channel, owner)) {
    // Maps 0..1 to the mixer's whole steps up to 128: 0.5 becomes 64.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  }
}

}  // namespace audio_device
}  // namespace engine

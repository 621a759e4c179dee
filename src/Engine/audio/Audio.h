#pragma once

// The sound output. It opens on first need: the system's audio device, or silence when there is none (or when
// asked for). Either way sources keep their state on the engine's clock, so a game without a device, or a test,
// sees sounds start, loop and end as they would with one.

#include <cstdint>

namespace engine {

enum class AudioOutput {
  Device,  // the platform's default device (SDL_AUDIODRIVER picks another); silent when it cannot open
  Silent,  // no device at all: nothing is decoded or heard
};

class Audio {
 public:
  // Opens the output; an open output is closed first. Returns whether a device is playing sound.
  static bool Open(AudioOutput output = AudioOutput::Device);
  // Stops every sound and releases the device.
  static void Close();
  static bool IsOpen();
  // True when sounds are heard (a device, even a dummy one, is open).
  static bool HasDevice();
  // Opens the default output when nothing is open yet.
  static void EnsureOpen();

  // The master volume (linear, 0 to 1) applied to every source.
  static float Volume();
  static void SetVolume(float volume);

  // What the mixer has handed the device since the last call: the sample frames mixed and the loudest sample, as a
  // fraction of full scale. Nothing is mixed without a device.
  struct MixedOutput {
    uint64_t frames = 0;
    float peak = 0;
  };
  static MixedOutput TakeMixedOutput();
};

}  // namespace engine

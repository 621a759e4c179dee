#pragma once

// The mixer channels behind the sources; for the audio folder only. A channel remembers which source started
// it, so that a source never stops a channel that has since been given to another.

namespace engine::audio_device {

// The channel now playing `chunk` for `owner`, or -1 (no device, or the mixer refused).
int Play(void* chunk, bool loop, const void* owner);
// Whether `channel` still plays for `owner`.
bool IsPlaying(int channel, const void* owner);
void Halt(int channel, const void* owner);
void Pause(int channel, const void* owner);
void Resume(int channel, const void* owner);
// Linear volume; values above 1 are played at full volume.
void SetVolume(int channel, const void* owner, float volume);

}  // namespace engine::audio_device

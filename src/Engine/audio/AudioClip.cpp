/*
 * Turns WAV or OGG Vorbis bytes into a clip that sources can share. The header is read first,
 * which rejects other formats and gives length, rate and channels even when no device is open.
 * With a device the mixer then decodes the bytes, and the decoded size replaces the header's
 * length. The clip owns the decoded chunk and frees it when the last holder lets go.
 */
#include "Engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "Engine/audio/Audio.h"
#include "Engine/core/Log.h"

namespace engine {
namespace {

struct SoundInfo {
  float length = 0;
  int frequency = 0;
  int channels = 0;
};

// Little-endian: the last byte is taken first and shifted up, so 44 AC gives 0xAC44, or 44100.
// Nothing is bounds-checked here; callers make sure that `at + width` lies within the bytes.
uint32_t ReadLe(std::span<const uint8_t> bytes, size_t at, int width) {
  uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = (value << 8) | bytes[at + i];
  }
  return value;
}

bool HasTag(std::span<const uint8_t> bytes, size_t at, const char* tag) {
  size_t n = std::strlen(tag);
  return bytes.size() >= at + n && std::memcmp(bytes.data() + at, tag, n) == 0;
}

// The "fmt " and "data" chunks of a RIFF WAVE file.
std::optional<SoundInfo> ReadWav(std::span<const uint8_t> bytes) {
  SoundInfo info;
  uint32_t blockAlign = 0;
  // The chunks start after "RIFF", a four-byte size and "WAVE".
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    uint32_t size = ReadLe(bytes, at + 4, 4);
    size_t body = at + 8;
    if (HasTag(bytes, at, "fmt ") && size >= 16 && body + 16 <= bytes.size()) {
      info.channels = static_cast<int>(ReadLe(bytes, body + 2, 2));
      info.frequency = static_cast<int>(ReadLe(bytes, body + 4, 4));
      blockAlign = ReadLe(bytes, body + 12, 2);
    } else if (HasTag(bytes, at, "data")) {
      // The length needs the rate and block size, so a "data" chunk that comes before a usable
      // "fmt " chunk fails the read.
      if (info.frequency <= 0 || blockAlign == 0) {
        return std::nullopt;
      }
      // The chunk may claim more bytes than the file holds; only those present count.
      uint64_t available = std::min<uint64_t>(size, bytes.size() - body);
      info.length = static_cast<float>(static_cast<double>(available / blockAlign) / info.frequency);
      return info;
    }
    // Chunks are padded to an even size: a body at 20 with size 5 puts the next chunk at 26.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

// Rate and channels from the Vorbis identification header; length from the last page's granule position.
std::optional<SoundInfo> ReadOgg(std::span<const uint8_t> bytes) {
  size_t header = 0;
  for (size_t i = 0; i + 16 <= bytes.size() && i < 512; ++i) {
    if (bytes[i] == 1 && HasTag(bytes, i + 1, "vorbis")) {
      header = i;
      break;
    }
  }
  // Zero can stand for "not found" because ReadInfo has already seen "OggS" at the start.
  if (header == 0) {
    return std::nullopt;
  }
  SoundInfo info;
  info.channels = bytes[header + 11];
  info.frequency = static_cast<int>(ReadLe(bytes, header + 12, 4));
  if (info.frequency <= 0 || info.channels <= 0) {
    return std::nullopt;
  }
  // Searches backwards from the last place where a 27-byte page header fits, so the granule bytes
  // are in range. A granule of 88200 at 44100 Hz is 2 seconds; with no later page the length stays
  // 0.
  for (size_t i = bytes.size() >= 27 ? bytes.size() - 27 : 0; i > 0; --i) {
    if (HasTag(bytes, i, "OggS")) {
      uint64_t granule = ReadLe(bytes, i + 6, 4) | (static_cast<uint64_t>(ReadLe(bytes, i + 10, 4)) << 32);
      info.length = static_cast<float>(static_cast<double>(granule) / info.frequency);
      break;
    }
  }
  return info;
}

std::optional<SoundInfo> ReadInfo(std::span<const uint8_t> bytes) {
  if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE")) {
    return ReadWav(bytes);
  }
  if (HasTag(bytes, 0, "OggS")) {
    return ReadOgg(bytes);
  }
  return std::nullopt;
}

// Decoded length, which is exact where the header may not be.
float ChunkLength(const Mix_Chunk& chunk) {
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) {
    return 0;
  }
  // The size is in the mixer's output format, not the file's: 176400 bytes of 16-bit stereo at
  // 44100 Hz last 1 second.
  int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  return static_cast<float>(static_cast<double>(chunk.alen) / (frequency * channels * bytesPerSample));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::span<const uint8_t> bytes, std::string name) {
  std::optional<SoundInfo> info = ReadInfo(bytes);
  if (!info) {
    Log::Warningf("audio clip {0}: not a WAV or OGG Vorbis sound, or a damaged one", name);
    return nullptr;
  }
  // Must come before HasDevice, or the first clip loaded would find no device and stay without a
  // chunk.
  Audio::EnsureOpen();
  Mix_Chunk* chunk = nullptr;
  if (Audio::HasDevice()) {
    // The final 1 makes the mixer close the SDL_RWops, on failure too.
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (chunk == nullptr) {
      Log::Warningf("audio clip {0}: it does not decode ({1})", name, Mix_GetError());
      return nullptr;
    }
    info->length = ChunkLength(*chunk);
  }
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), info->length, info->frequency, info->channels, chunk));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Warningf("audio clip {0}: the file cannot be read", path);
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return FromMemory(bytes, path);
}

AudioClip::~AudioClip() {
  if (chunk_ != nullptr) {
    Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
  }
}

}  // namespace engine

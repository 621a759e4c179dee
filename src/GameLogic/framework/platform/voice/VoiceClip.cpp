/*
 * Converts between mono 16-bit samples and WAV bytes. `ToWav` writes one fixed layout, while
 * `FromWav` has `ReadFormat` locate the sound, averages the channels and passes the result through
 * `Resample`. Bytes it cannot use give no value.
 */
#include "GameLogic/framework/platform/voice/VoiceClip.h"

#include <algorithm>

namespace LumoGame {

namespace {

// Lowest byte first: 0x0102 in two bytes is written as 02 01.
void PutLE(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint32_t GetLE(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  // The step through `uint8_t` matters where `char` is signed: 0xFF would otherwise extend into
  // the higher bytes. The caller keeps the range inside `bytes`.
  for (int i = 0; i < count; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return value;
}

struct WavFormat {
  int channels = 0;
  int rate = 0;
  size_t dataAt = 0;
  size_t dataBytes = 0;
};

// Walks the chunks after "RIFF....WAVE" for "fmt " and "data".
std::optional<WavFormat> ReadFormat(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
  WavFormat format;
  bool pcm16 = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    const size_t size = GetLE(bytes, at + 4, 4);
    const size_t body = at + 8;
    // The loop condition keeps `body` within the text, so the subtraction cannot wrap. A chunk cut
    // short refuses the whole file.
    if (size > bytes.size() - body) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      pcm16 = GetLE(bytes, body, 2) == 1 && GetLE(bytes, body + 14, 2) == 16;
      format.channels = static_cast<int>(GetLE(bytes, body + 2, 2));
      format.rate = static_cast<int>(GetLE(bytes, body + 4, 4));
    } else if (id == "data") {
      format.dataAt = body;
      format.dataBytes = size;
      // The walk ends here, so a "fmt " chunk placed after the data is not seen and the file is
      // refused.
      break;
    }
    // Chunks are padded to even length: a size of 5 advances 6 bytes past the header.
    at = body + size + (size & 1);
  }
  const bool known = pcm16 && (format.channels == 1 || format.channels == 2) && format.rate >= 4000;
  // Zero can stand for no data found, since a chunk's body starts at byte 20 or later.
  if (!known || format.dataAt == 0) return std::nullopt;
  return format;
}

}  // namespace

// Whole seconds, rounded; a clip with any sound lasts at least one.
int VoiceClip::DurationSeconds() const {
  if (samples.empty()) return 0;
  // At 16 kHz, 23,999 samples give 1 and 24,000 give 2; 4,000 would round to 0 and are raised to
  // 1.
  return std::max(1, static_cast<int>((samples.size() + kSampleRate / 2) / kSampleRate));
}

std::string VoiceClip::ToWav() const {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  std::string out = "RIFF";
  // The size field leaves out the first 8 of the 44 header bytes.
  PutLE(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLE(out, 16, 4);
  PutLE(out, 1, 2);  // PCM
  PutLE(out, 1, 2);  // mono
  PutLE(out, kSampleRate, 4);
  // Bytes per second, then bytes per frame: one channel of two bytes.
  PutLE(out, kSampleRate * 2, 4);
  PutLE(out, 2, 2);
  PutLE(out, 16, 2);
  out += "data";
  PutLE(out, dataBytes, 4);
  for (int16_t sample : samples) PutLE(out, static_cast<uint16_t>(sample), 2);
  return out;
}

std::optional<VoiceClip> VoiceClip::FromWav(const std::string& bytes) {
  std::optional<WavFormat> format = ReadFormat(bytes);
  if (!format) return std::nullopt;
  const size_t frame = 2 * static_cast<size_t>(format->channels);
  std::vector<int16_t> mono;
  mono.reserve(format->dataBytes / frame);
  // A partial frame at the end is dropped.
  for (size_t at = format->dataAt; at + frame <= format->dataAt + format->dataBytes; at += frame) {
    // Wider than a sample, so adding two channels cannot overflow.
    int32_t sum = 0;
    for (int c = 0; c < format->channels; ++c) sum += static_cast<int16_t>(GetLE(bytes, at + 2 * c, 2));
    mono.push_back(static_cast<int16_t>(sum / format->channels));
  }
  return VoiceClip{Resample(mono, format->rate)};
}

std::vector<int16_t> VoiceClip::Resample(const std::vector<int16_t>& samples, int fromRate) {
  if (fromRate == kSampleRate || samples.empty()) return samples;
  // `fromRate` must be positive. The count rounds down: 3 samples at 48 kHz leave 1.
  const size_t count = samples.size() * kSampleRate / static_cast<size_t>(fromRate);
  std::vector<int16_t> out(count);
  for (size_t i = 0; i < count; ++i) {
    // Position in the source, in units of 1/`kSampleRate` of a sample. From 8 kHz, i = 3 gives
    // 24,000: sample 1 and a fraction of 8,000, halfway to sample 2.
    const size_t scaled = i * static_cast<size_t>(fromRate);
    const size_t at = scaled / kSampleRate;
    // Past the last sample there is no neighbour, so it is repeated.
    const size_t next = at + 1 < samples.size() ? at + 1 : at;
    const int32_t fraction = static_cast<int32_t>(scaled % kSampleRate);
    out[i] = static_cast<int16_t>(samples[at] + (samples[next] - samples[at]) * fraction / kSampleRate);
  }
  return out;
}

}  // namespace LumoGame

#pragma once

// Voice messages' clips: POST /voice/upload takes a clip's bytes as the body (a 16-bit PCM mono 16 kHz WAV file
// under kMostClipBytes), stores it under the SHA-256 digest of its bytes and answers
// {"ret":0,"data":{"id":"<digest>","url":"<address of the clip>"}}; a refused upload answers a positive "ret" (1 no
// clip, 2 too large, 3 not such a WAV file). GET /voice/clip/<digest> gives a stored clip back; any other name,
// a path above all, is not found. The clips live in memory for the life of the process.

#include <cstddef>
#include <string>

#include "devserver/Router.h"

namespace devserver {

class VoiceClipService {
 public:
  static constexpr const char* kUploadRoute = "/voice/upload";
  static constexpr const char* kClipRoute = "/voice/clip/";
  // A minute of the clip format with its header, and room to spare.
  static constexpr size_t kMostClipBytes = 2 * 1024 * 1024;
  enum Refusal : int { kNoClip = 1, kTooLarge = 2, kNotAClip = 3 };

  void AddRoutes(Router& router) const;
  static Response Upload(const Request& request);
  static Response Clip(const Request& request);

  // Whether the bytes are a WAV file of the clip format: RIFF WAVE, PCM, one channel, 16 kHz, 16 bits.
  static bool IsClip(const std::string& bytes);
  // A stored clip's name: 64 lower-case hexadecimal digits.
  static bool IsDigestName(const std::string& name);
};

}  // namespace devserver

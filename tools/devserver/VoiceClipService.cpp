/*
 * Takes voice clips in over HTTP, checks their header and keeps them in a process-wide map keyed
 * by the SHA-256 digest of their bytes. An upload passes the size and format checks before it is
 * hashed and stored, and its answer holds the digest and the address built from it. A fetch turns
 * the path back into a digest and looks it up. Both handlers are static and share the one map, so
 * each locks its mutex around the access.
 */
#include "devserver/VoiceClipService.h"

#include <openssl/evp.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string_view>

#include <nlohmann/json.hpp>

namespace devserver {

namespace {

struct ClipStore {
  std::mutex mutex;
  std::map<std::string, std::string> clips;
};

ClipStore& Clips() {
  static ClipStore store;
  return store;
}

std::string Sha256Hex(const std::string& bytes) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), out, &length, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text += kHex[out[i] >> 4];
    text += kHex[out[i] & 15];
  }
  return text;
}

// Reads count bytes, lowest first, without a bounds check: the bytes 80 3E 00 00 in hexadecimal
// give 0x3E80, which is 16000.
uint32_t LittleEndian(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return value;
}

Response Refused(int ret, std::string_view reason) {
  return Response::Json(nlohmann::json{{"ret", ret}, {"msg", reason}}.dump());
}

}  // namespace

void VoiceClipService::AddRoutes(Router& router) const {
  router.Add("POST", kUploadRoute, &VoiceClipService::Upload);
  router.Add("GET", kClipRoute, &VoiceClipService::Clip);
}

// The format chunk must come first, as every writer of this format puts it.
bool VoiceClipService::IsClip(const std::string& bytes) {
  // The size test comes first because the field reads below reach byte 35 unchecked.
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0) return false;
  const bool pcm = LittleEndian(bytes, 20, 2) == 1;
  const bool mono = LittleEndian(bytes, 22, 2) == 1;
  return pcm && mono && LittleEndian(bytes, 24, 4) == 16000 && LittleEndian(bytes, 34, 2) == 16;
}

bool VoiceClipService::IsDigestName(const std::string& name) {
  if (name.size() != 64) return false;
  for (char c : name) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

Response VoiceClipService::Upload(const Request& request) {
  const std::string& clip = request.body;
  if (clip.empty()) return Refused(kNoClip, "no clip");
  if (clip.size() > kMostClipBytes) return Refused(kTooLarge, "clip too large");
  if (!IsClip(clip)) return Refused(kNotAClip, "not a 16-bit mono 16 kHz PCM WAV clip");
  const std::string name = Sha256Hex(clip);
  {
    std::lock_guard lock(Clips().mutex);
    // The same clip uploaded twice gets the same name, and emplace then keeps the first copy.
    Clips().clips.emplace(name, clip);
  }
  const std::string url = request.baseUrl + kClipRoute + name;
  return Response::Json(nlohmann::json{{"ret", 0}, {"data", {{"id", name}, {"url", url}}}}.dump());
}

Response VoiceClipService::Clip(const Request& request) {
  // Relies on the router having matched kClipRoute, as substr throws when the path is shorter.
  const std::string name = request.path.substr(std::string_view(kClipRoute).size());
  if (!IsDigestName(name)) return Response::NotFound();
  std::lock_guard lock(Clips().mutex);
  auto found = Clips().clips.find(name);
  if (found == Clips().clips.end()) return Response::NotFound();
  return Response{200, "audio/wav", found->second};
}

}  // namespace devserver

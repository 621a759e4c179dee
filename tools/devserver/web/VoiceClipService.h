#pragma once

// Voice messages' clips: POST /voice/upload?uin=U&worldid=W&loginkey=K takes a clip's bytes as the body (a 16-bit
// PCM mono 16 kHz WAV file under kMostClipBytes, which holds the longest recording the client makes) for the role
// of account U on world W, whose login key from /auth is K; it stores the clip under the SHA-256 digest of its bytes
// and answers {"ret":0,"data":{"id":"<digest>","url":"<address of the clip>"}}; a refused upload answers a positive
// "ret" with its reason as "msg" (Refusal). GET /voice/clip/<role id>/<digest> gives a stored clip back; any other
// name, a path above all, is not found.
//
// The clips are files of the data folder's "voice", a folder a role (without a data folder, of a folder of the
// process's own), read when asked, so that the server's memory holds none of them. A role keeps its newest
// `mostClipsARole` clips, the oldest going first, and each clip goes once it is older than `age`.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "devserver/net/Router.h"

namespace devserver {

class AccountStore;

// What the clips of a role may take: its newest clips up to the count, each for as long as the age.
struct VoiceClipBounds {
  size_t mostClipsARole = 30;
  std::chrono::seconds age = std::chrono::hours(24 * 7);
};

class VoiceClipService {
 public:
  static constexpr const char* kUploadRoute = "/voice/upload";
  static constexpr const char* kClipRoute = "/voice/clip/";
  // The longest recording the client makes, a minute of the clip format with its header, and room to spare.
  static constexpr size_t kMostClipBytes = 2 * 1024 * 1024;
  enum Refusal : int { kNoClip = 1, kTooLarge = 2, kNotAClip = 3, kNotTheAccountsKey = 4, kNotStored = 5 };

  explicit VoiceClipService(const AccountStore& accounts, const std::filesystem::path& dataFolder = {},
                            VoiceClipBounds bounds = {});
  ~VoiceClipService();
  VoiceClipService(const VoiceClipService&) = delete;
  VoiceClipService& operator=(const VoiceClipService&) = delete;

  void AddRoutes(Router& router) const;
  Response Upload(const Request& request) const;
  Response Clip(const Request& request) const;

  // Whether the bytes are a WAV file of the clip format: RIFF WAVE, PCM, one channel, 16 kHz, 16 bits.
  static bool IsClip(const std::string& bytes);
  // A stored clip's name: 64 lower-case hexadecimal digits.
  static bool IsDigestName(const std::string& name);
  // The folder a role's clips are kept in.
  std::filesystem::path FolderOf(uint64_t roleId) const { return folder_ / std::to_string(roleId); }

 private:
  // The role whose account's own key the upload carries, or none.
  std::optional<uint64_t> Uploader(const Request& request) const;
  // Removes the role's clips past the age, and its oldest ones past the bound.
  void Trim(uint64_t roleId) const;
  // Removes every role's clips past the age, at most once a minute.
  void SweepOld() const;

  const AccountStore& accounts_;
  std::filesystem::path folder_;
  bool own_ = false;  // a folder of the process's own, removed with the service
  VoiceClipBounds bounds_;
  mutable std::mutex mutex_;
  mutable std::chrono::steady_clock::time_point swept_{};
};

}  // namespace devserver

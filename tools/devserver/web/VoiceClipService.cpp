/*
 * Checks uploaded voice clips, stores them as files named by their SHA-256 digest in a folder for
 * each role, and serves them until they pass an age bound. An upload goes through login, size and
 * format checks, then is written, after which Trim bounds the role's folder and SweepOld clears
 * expired clips of all roles. The folders are the only record of the clips, so what a data folder
 * holds is found again after a restart. mutex_ guards the file work, and Trim and SweepOld take it
 * themselves, so a caller must not hold it.
 */
#include "devserver/web/VoiceClipService.h"

#include <openssl/evp.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/store/AccountStore.h"
#include "devserver/store/DiskWrites.h"
#include "devserver/web/UploadLogin.h"

namespace devserver {

namespace {

namespace fs = std::filesystem;
using FileClock = fs::file_time_type::clock;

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

// Puts the lowest byte first: 80 3E 00 00 in hexadecimal gives 0x3E80 = 16000. The cast through
// uint8_t keeps a byte above 127 from being sign-extended where char is signed. The caller makes
// sure that the bytes are there.
uint32_t LittleEndian(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return value;
}

Response Refused(int ret, std::string_view reason) {
  return Response::Json(nlohmann::json{{"ret", ret}, {"msg", reason}}.dump());
}

std::optional<std::string> ReadClip(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct KeptClip {
  fs::path file;
  fs::file_time_type written;
};

// The clips of a role's folder, oldest first; what is no clip (a file left half written) is not counted.
std::vector<KeptClip> ClipsIn(const fs::path& folder) {
  std::vector<KeptClip> clips;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error) || !VoiceClipService::IsDigestName(entry.path().filename().string())) continue;
    const fs::file_time_type written = entry.last_write_time(error);
    // A clip whose time cannot be read, perhaps because it has just gone, is left out rather than
    // sorted by a meaningless time.
    if (!error) clips.push_back({entry.path(), written});
  }
  std::sort(clips.begin(), clips.end(), [](const KeptClip& a, const KeptClip& b) {
    // Equal times fall back to the path, so the order, and with it what Trim removes first, does
    // not vary.
    return a.written != b.written ? a.written < b.written : a.file < b.file;
  });
  return clips;
}

bool IsOlderThan(fs::file_time_type written, std::chrono::seconds age) { return FileClock::now() - written > age; }

}  // namespace

VoiceClipService::VoiceClipService(const AccountStore& accounts, const fs::path& dataFolder, VoiceClipBounds bounds)
    : accounts_(accounts), own_(dataFolder.empty()), bounds_(bounds) {
  // Numbers the services of one process, since the process id alone would give two of them the
  // same temporary folder, and the first to end would remove the other's clips.
  static std::atomic<int> services{0};
  folder_ = own_ ? fs::temp_directory_path() /
                       ("lumo-devserver-voice-" + std::to_string(::getpid()) + "-" + std::to_string(++services))
                 : dataFolder / "voice";
  std::error_code error;
  fs::create_directories(folder_, error);
  SweepOld();
}

VoiceClipService::~VoiceClipService() {
  std::error_code error;
  // Only the temporary folder goes; clips under a data folder outlive the service.
  if (own_) fs::remove_all(folder_, error);
}

void VoiceClipService::AddRoutes(Router& router) const {
  router.Add("POST", kUploadRoute, [this](const Request& request) { return Upload(request); });
  router.Add("GET", kClipRoute, [this](const Request& request) { return Clip(request); });
}

// The format chunk must come first, as every writer of this format puts it.
bool VoiceClipService::IsClip(const std::string& bytes) {
  // 44 bytes is the size of the plain WAV header, so the fixed offsets read below lie within the
  // clip.
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0) return false;
  const bool pcm = LittleEndian(bytes, 20, 2) == 1;
  const bool mono = LittleEndian(bytes, 22, 2) == 1;
  // Offset 24 holds the sample rate and 34 the bits of a sample.
  return pcm && mono && LittleEndian(bytes, 24, 4) == 16000 && LittleEndian(bytes, 34, 2) == 16;
}

bool VoiceClipService::IsDigestName(const std::string& name) {
  if (name.size() != 64) return false;
  for (char c : name) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::optional<uint64_t> VoiceClipService::Uploader(const Request& request) const {
  std::optional<StoredRole> role = UploaderRole(accounts_, request);
  if (!role) return std::nullopt;
  return role->roleId;
}

Response VoiceClipService::Upload(const Request& request) const {
  std::optional<uint64_t> roleId = Uploader(request);
  if (!roleId) return Refused(kNotTheAccountsKey, kNoUploadLogin);
  const std::string& clip = request.body;
  if (clip.empty()) return Refused(kNoClip, "no clip");
  if (clip.size() > kMostClipBytes) return Refused(kTooLarge, "clip too large");
  if (!IsClip(clip)) return Refused(kNotAClip, "not a 16-bit mono 16 kHz PCM WAV clip");
  // The same bytes give the same name, so a role that sends a clip twice keeps one file.
  const std::string name = Sha256Hex(clip);
  {
    // Held for this block only, because Trim and SweepOld below lock mutex_ again.
    std::lock_guard lock(mutex_);
    const fs::path folder = FolderOf(*roleId);
    std::error_code error;
    fs::create_directories(folder, error);
    if (std::optional<std::string> failure = WriteWhole(folder / name, clip)) {
      return Refused(kNotStored, "the clip could not be stored: " + *failure);
    }
  }
  Trim(*roleId);
  SweepOld();
  const std::string url = request.baseUrl + kClipRoute + std::to_string(*roleId) + "/" + name;
  return Response::Json(nlohmann::json{{"ret", 0}, {"data", {{"id", name}, {"url", url}}}}.dump());
}

Response VoiceClipService::Clip(const Request& request) const {
  const std::string name = request.path.substr(std::string_view(kClipRoute).size());
  const size_t slash = name.find('/');
  uint64_t roleId = 0;
  // The rest of the path must be "<role>/<digest>". As the digest is 64 hexadecimal digits, no
  // further slash or ".." can reach the file path.
  if (slash == std::string::npos || !ParseNumber(name.substr(0, slash), roleId) ||
      !IsDigestName(name.substr(slash + 1))) {
    return Response::NotFound();
  }
  const fs::path file = FolderOf(roleId) / name.substr(slash + 1);
  std::lock_guard lock(mutex_);
  std::error_code error;
  const fs::file_time_type written = fs::last_write_time(file, error);
  if (error) return Response::NotFound();
  // The age is tested here too, since sweeps are spaced out and an expired clip may still be on
  // the disk.
  if (IsOlderThan(written, bounds_.age)) {
    fs::remove(file, error);
    return Response::NotFound();
  }
  std::optional<std::string> clip = ReadClip(file);
  if (!clip) return Response::NotFound();
  return Response{200, "audio/wav", std::move(*clip)};
}

void VoiceClipService::Trim(uint64_t roleId) const {
  std::lock_guard lock(mutex_);
  std::vector<KeptClip> clips = ClipsIn(FolderOf(roleId));
  std::error_code error;
  size_t left = clips.size();
  for (const KeptClip& clip : clips) {
    // Clips come oldest first, so the first one that is neither surplus nor expired ends the work:
    // the rest are newer. With a bound of 3 and five fresh clips, two go and the loop stops at the
    // third.
    if (left <= bounds_.mostClipsARole && !IsOlderThan(clip.written, bounds_.age)) break;
    fs::remove(clip.file, error);
    --left;
  }
}

void VoiceClipService::SweepOld() const {
  std::lock_guard lock(mutex_);
  const auto now = std::chrono::steady_clock::now();
  // Sweeps at most once a minute, however many uploads arrive. The default time point means that
  // no sweep has run yet; the steady clock keeps the spacing unaffected by changes of the system
  // time.
  if (swept_ != std::chrono::steady_clock::time_point{} && now - swept_ < std::chrono::minutes(1)) return;
  swept_ = now;
  std::error_code error;
  for (const fs::directory_entry& role : fs::directory_iterator(folder_, error)) {
    if (!role.is_directory(error)) continue;
    for (const KeptClip& clip : ClipsIn(role.path())) {
      if (IsOlderThan(clip.written, bounds_.age)) fs::remove(clip.file, error);
    }
  }
}

}  // namespace devserver

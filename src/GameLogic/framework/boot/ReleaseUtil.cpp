/*
 * Holds the boot's folder settings and the rules for handing an address to the platform.
 * StartManualDownLoadProg picks a route by platform and address, and what goes outside the game
 * passes through OpenUrl, which applies IsOpenableUrl first. ParseJson turns a download report
 * into a ProgDownloadState, with defaults for absent fields.
 */
#include "GameLogic/framework/boot/ReleaseUtil.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "Engine/platform/Platform.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

// Callers append relative names directly, so "pkg" is stored as "pkg/". An empty value stays
// empty, because a lone "/" would point at the root of the file system.
void ReleaseUtil::SetStreamingAssetsDir(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  s_streamingAssetsDir = std::move(dir);
}

bool ReleaseUtil::IsPcOrEditor() { return ZPlatform::IsPcOrEditorPlatform(); }

void ReleaseUtil::DeleteFolder(const std::string& dir) {
  std::error_code error;
  // The overloads taking an error code do not throw for file system errors; a missing folder sets
  // `error`, and the loop body never runs.
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error) || error) continue;
    if (!std::filesystem::remove(it->path(), error) || error) return;
  }
}

// On a PC or in the editor this reports success without doing anything. The "market:" test matches
// anywhere in the address, but OpenUrl still demands the full prefix: "market:abc" takes this
// route and returns false.
bool ReleaseUtil::StartManualDownLoadProg(const std::string& url) {
  if (IsPcOrEditor()) return true;
  if (url.find("market:") != std::string::npos || ZPlatform::IsIosPlatform()) return OpenUrl(url);
  if (ZPlatform::IsAndroidPlatform()) {
    // No phone build here: the native library that would download the package is absent.
    BLogger::Warning("manual program download is not available: {0}", url);
    return false;
  }
  BLogger::Fatal("not support platform");
  return false;
}

void ReleaseUtil::OnGameEnter() {
  if (ZPlatform::IsAndroidPlatform() && !IsPcOrEditor()) DeleteFolder(GetExternStorageDir() + "/prog");
}

std::optional<ProgDownloadState> ReleaseUtil::ParseJson(const std::string& jsonStateData) {
  // The last argument turns parse exceptions off; malformed text gives a discarded value, which is
  // not an object and so ends in the branch below.
  auto object = nlohmann::json::parse(jsonStateData, nullptr, false);
  if (!object.is_object()) {
    BLogger::Assert(false, "parse program download state failed");
    return std::nullopt;
  }
  // A missing key or a value such as 1.5 or "3" in quotes counts as 0.
  auto integer = [&object](const char* key) -> int32_t {
    auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<int32_t>() : 0;
  };
  ProgDownloadState state;
  state.downloadedSize = integer("DownloadedSize");
  state.totalSize = integer("TotalSize");
  state.status = integer("Status");
  auto reason = object.find("StatusReason");
  if (reason != object.end() && reason->is_string()) state.statusReason = reason->get<std::string>();
  return state;
}

// The editor gets a fixed sample, paused halfway at 50000 of 100000, whatever the address.
std::optional<ProgDownloadState> ReleaseUtil::GetDownloadState(const std::string&) {
  if (ZPlatform::IsEditorPlatform())
    return ProgDownloadState{STATUS_PAUSED, "Waiting for a Wi-Fi connection", 50000, 100000};
  return std::nullopt;
}

bool ReleaseUtil::IsOpenableUrl(const std::string& url) {
  for (const char* scheme : {"http://", "https://", "market://"}) {
    if (url.starts_with(scheme) && url.size() > std::char_traits<char>::length(scheme)) return true;
  }
  return false;
}

bool ReleaseUtil::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    BLogger::Warning("refused to open an address that is not a web or store address: {0}", url);
    return false;
  }
  // The desktop build has no browser hand-off; the address is logged for the developer.
  BLogger::Info("open url: {0}", url);
  return true;
}

}  // namespace LumoGame

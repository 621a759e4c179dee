#pragma once

// The boot's directories and its hand-off of program downloads to the platform.

#include <cstdint>
#include <optional>
#include <string>

namespace LumoGame {

enum ProgDownloadStatus : int32_t {
  STATUS_NONE = 0,
  STATUS_PENDING = 1,
  STATUS_RUNNING = 2,
  STATUS_PAUSED = 4,
  STATUS_SUCCESSFUL = 8,
  STATUS_FAILED = 16,
};

struct ProgDownloadState {
  int32_t status = STATUS_NONE;
  std::string statusReason;
  int32_t downloadedSize = 0;
  int32_t totalSize = 0;
};

class ReleaseUtil {
 public:
  // The desktop program's folders: the writable data folder and the packaged files beside the program.
  static void SetDataDir(std::string dir) { s_dataDir = std::move(dir); }
  static void SetStreamingAssetsDir(std::string dir);

  static bool IsPcOrEditor();
  static std::string GetExternStorageDir() { return s_dataDir; }
  static std::string GetDataDir() { return s_dataDir; }
  static std::string GetDownTempDir() { return GetExternStorageDir() + "/download/"; }
  // The packaged files (configuration, start-up texts, the packaged content under "ab/"); ends with "/".
  static const std::string& GetStreamingAssetsDir() { return s_streamingAssetsDir; }

  // Deletes the files directly inside `dir`, not its folders; stops silently at the first error.
  static void DeleteFolder(const std::string& dir);
  static bool StartManualDownLoadProg(const std::string& url);
  static void OnGameEnter();
  static std::optional<ProgDownloadState> ParseJson(const std::string& jsonStateData);
  static std::optional<ProgDownloadState> GetDownloadState(const std::string& url);

  // Only web pages and the store may be opened from an address that a server sent.
  static bool IsOpenableUrl(const std::string& url);
  // Opens a web or store address outside the game; any other address is refused and logged.
  static bool OpenUrl(const std::string& url);

 private:
  static inline std::string s_dataDir;
  static inline std::string s_streamingAssetsDir;
};

}  // namespace LumoGame

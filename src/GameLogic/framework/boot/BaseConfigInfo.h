#pragma once

// The packaged configuration: one JSON object shipped beside the program, read once at start, and the derived
// version texts of the client.

#include <cstdint>
#include <optional>
#include <string>

namespace LumoGame {

enum class LocalAreaType { CN = 0, TW = 1, US = 2, INDO = 3, TH = 4 };

class BaseConfigInfo {
 public:
  // Parses the text and fills every static; false and "parse config json error" when it is not JSON.
  static bool Init(const std::string& platformName, const std::string& jsonText, std::string& errorInfo);

  static inline std::optional<std::string> PlatformName;
  static inline std::optional<std::string> VerCheckUrl;
  // The desktop program's --server: the version check asks there instead of the packaged address.
  static inline std::optional<std::string> VerCheckUrlOverride;
  static inline std::optional<std::string> AppVer;
  static inline int32_t CltStage = 0;
  static inline std::optional<std::string> CrashReportAppID;
  static inline bool CrashReportDebug = false;
  static inline bool CrashReportDisable = false;
  static inline bool showFps = true;
  static inline int32_t obbVer = 0;
  static inline int32_t obbSize = 0;
  static inline bool IsTarvo = false;
  static inline LocalAreaType localAreaType = LocalAreaType::CN;
  static inline std::optional<std::string> DownLogoUrl;
  static inline int32_t AnnotationTextID = 0;
  static inline std::optional<std::string> LoginBGUrl;
  static inline std::optional<std::string> DownLoadingUrl;
  static inline bool IsH5 = false;
  static inline std::optional<std::string> ClientAnalyticsAppID;
  // The game's page on the social network that the login's social-page button opens in SDK builds.
  static inline std::optional<std::string> SocialPageID;

  // Set from the local content index.
  static inline std::string AbVersion;
  static inline bool IsAssetScript = false;

  // The program version, then "." and the content version once that is known.
  static std::string Version();
  static bool enableObbSplitMode() { return obbVer > 0; }
  static void SetObbVer(int32_t ver) { obbVer = ver; }
  static void SetObbSize(int32_t size) { obbSize = size; }
};

}  // namespace LumoGame

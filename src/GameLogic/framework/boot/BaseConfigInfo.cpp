/*
 * Turns the packaged JSON text into the static fields of BaseConfigInfo that the boot reads, and
 * joins the two version texts. Init parses the text, then takes its keys through small readers
 * that treat an absent or wrongly typed value as not given, so only text that is not JSON makes it
 * fail. A second Init overwrites the fields it reads and leaves AbVersion alone, which Version
 * appends once it is set.
 */
#include "GameLogic/framework/boot/BaseConfigInfo.h"

#include <nlohmann/json.hpp>

#include "ZavProtoBase/BLogger.h"

namespace LumoGame {
namespace {
using nlohmann::json;

std::optional<std::string> Text(const json& object, const char* key) {
  auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// Only an integer counts: "stage": "3" or 3.5 gives 0, the same as a missing key.
int64_t Number(const json& object, const char* key) {
  auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer()) return 0;
  return found->get<int64_t>();
}

// Keeps the low 32 bits instead of clamping: 4294967297 becomes 1 and 4294967295 becomes -1.
int32_t Low32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

std::optional<LocalAreaType> AreaByName(const std::string& name) {
  static const std::pair<const char*, LocalAreaType> kAreas[] = {{"CN", LocalAreaType::CN},
                                                                 {"TW", LocalAreaType::TW},
                                                                 {"US", LocalAreaType::US},
                                                                 {"INDO", LocalAreaType::INDO},
                                                                 {"TH", LocalAreaType::TH}};
  for (const auto& [areaName, area] : kAreas) {
    if (name == areaName) return area;
  }
  return std::nullopt;
}

void ReadArea(const json& object) {
  // The reset comes first so that a second Init without a usable name does not keep the earlier
  // area.
  BaseConfigInfo::localAreaType = LocalAreaType::CN;
  auto name = Text(object, "local_area_name");
  if (!name || name->empty()) return;
  // A name the client does not know is a fault of the file: it is reported and the default area stays.
  if (auto area = AreaByName(*name)) {
    BaseConfigInfo::localAreaType = *area;
  } else {
    BLogger::Warning("unknown local_area_name: {0}", *name);
  }
}

}  // namespace

bool BaseConfigInfo::Init(const std::string& platformName, const std::string& jsonText, std::string& errorInfo) {
  json object = json::parse(jsonText, nullptr, false);
  if (object.is_discarded()) {
    errorInfo = "parse config json error";
    return false;
  }
  // Valid JSON of another kind, such as [] or 5, is read as an object without keys, and Init still
  // succeeds.
  if (!object.is_object()) object = json::object();
  PlatformName = platformName;
  if (platformName.empty()) PlatformName = Text(object, "channel");
  // An override that is set wins even when its text is empty.
  VerCheckUrl = VerCheckUrlOverride ? VerCheckUrlOverride : Text(object, "verurl");
  AppVer = Text(object, "version");
  CltStage = Low32(Number(object, "stage"));
  CrashReportAppID = Text(object, "crashreport_appid");
  CrashReportDebug = Number(object, "crashreport_debug") == 1;
  CrashReportDisable = Number(object, "disable_crashreport") == 1;
  // Without the key Number gives 0, so the display is on by default, while the flags compared with
  // 1 are off by default.
  showFps = Number(object, "hide_fps") == 0;
  obbVer = Low32(Number(object, "obb_ver"));
  obbSize = Low32(Number(object, "obb_size"));
  IsTarvo = Number(object, "isTarvo") == 1;
  ReadArea(object);
  DownLogoUrl = Text(object, "downlogo_url");
  AnnotationTextID = Low32(Number(object, "annotationtextid"));
  LoginBGUrl = Text(object, "login_url");
  DownLoadingUrl = Text(object, "downloading_url");
  IsH5 = Number(object, "isH5") == 1;
  ClientAnalyticsAppID = Text(object, "analytics_appid");
  SocialPageID = Text(object, "social_page_id");
  return true;
}

// A package without a program version shows the content version alone rather than after a bare dot.
std::string BaseConfigInfo::Version() {
  std::string app = AppVer.value_or("");
  if (AbVersion.empty()) return app;
  return app.empty() ? AbVersion : app + "." + AbVersion;
}

}  // namespace LumoGame

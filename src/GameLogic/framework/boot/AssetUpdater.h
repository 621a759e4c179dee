#pragma once

// The version check: asks the version server what the client must do before it starts.

#include <cstdint>
#include <optional>
#include <string>

#include "Engine/tasks/Task.h"

namespace LumoGame {

class StartupUI;

enum class AssetUpdateType : int32_t {
  UPDATE_NONE = 0,
  UPDATE_ASSET = 1,
  UPDATE_PROGRAME = 2,
  UPDATE_ERROR = 3,
  UPDATE_REPAIR_CLIENT = 4,
};

// The name of a known update type, else its number.
std::string UpdateTypeName(AssetUpdateType type);

struct AssetVerInfo {
  std::optional<std::string> m_name;
  std::optional<std::string> m_assetUrl;
  std::optional<std::string> m_version;
  AssetUpdateType m_updateType = AssetUpdateType::UPDATE_NONE;
  std::optional<std::string> m_err;
  std::optional<std::string> m_progUrl;
  int32_t m_progSize = 0;
  std::optional<std::string> m_help;
};

class AssetUpdater {
 public:
  static AssetUpdater& Instance();

  // When it ends, svrVerInfo() holds the reply, or is none and the version manager's error says why.
  engine::Task CheckUpdate(bool repairClient, StartupUI* startUI);
  // Reads a reply object given as JSON text; throws on text that is not JSON.
  static AssetVerInfo ParseVerInfo(const std::string& replyJson);

  const std::optional<AssetVerInfo>& svrVerInfo() const { return m_svrVerInfo; }
  std::optional<std::string> NewVersion() const { return m_svrVerInfo ? m_svrVerInfo->m_version : std::nullopt; }
  void Reset() { m_svrVerInfo.reset(); }

 private:
  static engine::Task Run(bool repairClient, StartupUI* startUI);
  std::optional<AssetVerInfo> m_svrVerInfo;
};

}  // namespace LumoGame

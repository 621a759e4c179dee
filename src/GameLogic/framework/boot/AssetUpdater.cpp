#include "GameLogic/framework/boot/AssetUpdater.h"

#include <nlohmann/json.hpp>

#include "GameLogic/framework/boot/AssetVersionMgr.h"
#include "GameLogic/framework/boot/StartupTextConfigMgr.h"
#include "GameLogic/framework/boot/StartupTextDefine.h"
#include "GameLogic/framework/boot/StartupUI.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameNative/transport/HttpConnection.h"
#include "GameNative/transport/WWWEx.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {
using nlohmann::json;
using T = StartupTextDefine;

namespace {

std::optional<std::string> Text(const json& object, const char* key) {
  auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

int64_t Integer(const json& object, const char* key) {
  auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer()) return 0;
  return found->get<int64_t>();
}

}  // namespace

std::string UpdateTypeName(AssetUpdateType type) {
  switch (type) {
    case AssetUpdateType::UPDATE_NONE:
      return "UPDATE_NONE";
    case AssetUpdateType::UPDATE_ASSET:
      return "UPDATE_ASSET";
    case AssetUpdateType::UPDATE_PROGRAME:
      return "UPDATE_PROGRAME";
    case AssetUpdateType::UPDATE_ERROR:
      return "UPDATE_ERROR";
    case AssetUpdateType::UPDATE_REPAIR_CLIENT:
      return "UPDATE_REPAIR_CLIENT";
  }
  return std::to_string(static_cast<int32_t>(type));
}

AssetUpdater& AssetUpdater::Instance() {
  static AssetUpdater instance;
  return instance;
}

AssetVerInfo AssetUpdater::ParseVerInfo(const std::string& replyJson) {
  json reply = json::parse(replyJson);
  AssetVerInfo info;
  info.m_name = Text(reply, "name");
  info.m_assetUrl = Text(reply, "asseturl");
  info.m_version = Text(reply, "version");
  info.m_updateType = static_cast<AssetUpdateType>(static_cast<int32_t>(Integer(reply, "update")));
  if (info.m_updateType == AssetUpdateType::UPDATE_PROGRAME) {
    info.m_err = Text(reply, "err");
    info.m_progSize = static_cast<int32_t>(Integer(reply, "prog_size"));
    info.m_progUrl = Text(reply, "prog_url");
    info.m_help = Text(reply, "prog_help");
  } else if (info.m_updateType == AssetUpdateType::UPDATE_ERROR) {
    info.m_err = Text(reply, "err");
  }
  return info;
}

engine::Task AssetUpdater::CheckUpdate(bool repairClient, StartupUI* startUI) { return Run(repairClient, startUI); }

engine::Task AssetUpdater::Run(bool repairClient, StartupUI* startUI) {
  AssetUpdater& self = Instance();
  AssetVersionMgr& versions = AssetVersionMgr::Instance();
  const StartupTextConfigMgr& texts = StartupTextConfigMgr::Instance();
  self.m_svrVerInfo.reset();
  // The small package's gray record lives with its native library, which the desktop build does not have.
  const std::string url = ZPlatform::GetCheckVersionUrl(repairClient);
  BLogger::Warning("version check:{0}.", HttpConnection::LoggedUrl(url));
  auto www = WWWEx::Init(15, 3);
  co_await www->Request(url, std::nullopt);
  if (www->isTimeOut || !www->result) {
    versions.setError(texts.GetText(T::ID_STARTUP_CHECK_UPDATE_TIMEOUT));
    BLogger::Warning("url reueqest timeout: {0}", HttpConnection::LoggedUrl(url));
    co_return;
  }
  if (!www->result->error.empty()) {
    versions.setError(texts.Get(T::ID_STARTUP_CHECK_UPDATE_WWW_ERROR, www->result->error));
    co_return;
  }
  if (startUI) startUI->ShowText(texts.GetText(T::ID_STARTUP_GAME_ETNERING));
  json reply = json::parse(www->result->text, nullptr, false);
  if (!reply.is_object() || reply.empty()) {
    versions.setError(texts.Get(T::ID_STARTUP_CHECK_UPDATE_JSON_ERROR, 1));
    co_return;
  }
  try {
    self.m_svrVerInfo = ParseVerInfo(www->result->text);
  } catch (const std::exception& e) {
    BLogger::Warning("parse ver info: request error url:{0} parse ver info failed: {1}", HttpConnection::LoggedUrl(url),
                     e.what());
    versions.setError(texts.Get(T::ID_STARTUP_CHECK_UPDATE_JSON_ERROR, 2));
    self.m_svrVerInfo.reset();
  }
}

}  // namespace LumoGame

#include "GameLogic/framework/boot/AssetUpdater.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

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

// The code of text 1001 for a reply that reads but asks what the client cannot do.
constexpr int32_t kCannotActOn = 3;

// A member that a reply's type reads: of its kind when it is there (null counts as not there), and there and not
// empty when `needed`.
struct Member {
  const char* key;
  bool integer;
  bool needed;
};

std::optional<std::string> MemberFault(const json& reply, const Member& member) {
  auto found = reply.find(member.key);
  const std::string key = member.key;
  if (found == reply.end() || found->is_null()) return member.needed ? std::optional("no " + key) : std::nullopt;
  if (member.integer && !found->is_number_integer()) return key + " is not an integer";
  if (!member.integer && !found->is_string()) return key + " is not a text";
  if (member.needed && found->is_string() && found->get_ref<const std::string&>().empty()) return key + " is empty";
  return std::nullopt;
}

// The members each type reads, besides `update`.
std::vector<Member> MembersOf(AssetUpdateType type) {
  std::vector<Member> members{
      {"name", false, false}, {"asseturl", false, type == AssetUpdateType::UPDATE_ASSET}, {"version", false, false}};
  if (type == AssetUpdateType::UPDATE_PROGRAME) {
    members.insert(
        members.end(),
        {{"err", false, true}, {"prog_size", true, false}, {"prog_url", false, true}, {"prog_help", false, false}});
  } else if (type == AssetUpdateType::UPDATE_ERROR) {
    members.push_back({"err", false, true});
  }
  return members;
}

bool IsActedOn(int64_t update) {
  return update >= static_cast<int64_t>(AssetUpdateType::UPDATE_NONE) &&
         update <= static_cast<int64_t>(AssetUpdateType::UPDATE_ERROR);
}

// The text of the reply as logged: its start, on one line.
std::string Excerpt(std::string text) {
  constexpr size_t kMost = 160;
  if (text.size() > kMost) text = text.substr(0, kMost) + "...";
  std::ranges::replace_if(text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return text;
}

// A reply object that the start could not act on: what is wrong with it, for the log, and the error shown.
struct Unusable {
  std::string why;
  std::string shown;
};

// The start acts on an `update` of 0 to 3, given as an integer, with the members that type reads of their kinds and
// the ones it needs there: `asseturl` for 1, `err` and `prog_url` for 2, `err` for 3. Any other reply is unusable.
std::optional<Unusable> CannotActOn(const json& reply) {
  const StartupTextConfigMgr& texts = StartupTextConfigMgr::Instance();
  auto readFault = [&](std::string why) {
    return Unusable{std::move(why), texts.Get(T::ID_STARTUP_CHECK_UPDATE_JSON_ERROR, kCannotActOn)};
  };
  if (std::optional<std::string> fault = MemberFault(reply, {"update", true, true})) return readFault(*fault);
  const int64_t update = reply["update"].get<int64_t>();
  if (!IsActedOn(update)) {
    const std::string asked = update == static_cast<int32_t>(update)
                                  ? UpdateTypeName(static_cast<AssetUpdateType>(static_cast<int32_t>(update)))
                                  : std::to_string(update);
    return Unusable{"update " + std::to_string(update) + " is no decision this client acts on",
                    texts.Get(T::ID_STARTUP_CHECK_UPDATE_JSON_DETAIL, asked)};
  }
  for (const Member& member : MembersOf(static_cast<AssetUpdateType>(update))) {
    if (std::optional<std::string> fault = MemberFault(reply, member)) {
      return readFault("update " + std::to_string(update) + " with " + *fault);
    }
  }
  return std::nullopt;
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
    BLogger::Warning("version check: the reply is no JSON object with members: {0}", Excerpt(www->result->text));
    versions.setError(texts.Get(T::ID_STARTUP_CHECK_UPDATE_JSON_ERROR, 1));
    co_return;
  }
  // An answer the start could not act on stops it at the failed check with its retry, never at a blank screen.
  if (std::optional<Unusable> unusable = CannotActOn(reply)) {
    BLogger::Warning("version check: the reply cannot be acted on, {0}: {1}", unusable->why,
                     Excerpt(www->result->text));
    versions.setError(unusable->shown);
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

/*
 * Builds analytics events as JSON and posts them as a form to the configured report address. An
 * event passes the validity check first, then a gate: ordinary events may be limited to one per
 * installation by a stored marker, and web error events may be limited by a minimum interval. Only
 * then are the common fields collected, the event's own fields added and the request posted.
 * Account, player and server values are shared state that each report copies as it is built, so
 * they must be set before the events that should carry them. Failures end in a log line or
 * silence, and nothing is queued for a retry.
 */
#include "GameLogic/framework/platform/EventLogReport.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <random>

#include "Engine/core/Time.h"
#include "Engine/platform/Platform.h"
#include "Engine/storage/KeyValueStore.h"
#include "GameBase/transport/HttpRequest.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/boot/DIrevStartup.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameNative/transport/HttpConnection.h"
#include "Support/Format.h"

namespace LumoGame {

// Ordered JSON keeps keys in the order they were added, so the posted text follows the order of
// the assignments below.
struct EventLogReport::ReportObject {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
};

namespace {

// The per-installation values live in the mini-game host's storage in the web edition, else in the engine's.
std::string StoredText(const std::string& key) {
  return MiniGameLib::IsMiniGame() ? MiniGameLib::GetStorageSync(key) : ClientSaveData::Store().GetString(key, "");
}

// The engine store is flushed after each write, so a marker or identifier doesn't wait for some
// later flush.
void StoreText(const std::string& key, const std::string& value) {
  if (MiniGameLib::IsMiniGame()) {
    MiniGameLib::SetStorageSync(key, value);
    return;
  }
  ClientSaveData::Store().SetString(key, value);
  ClientSaveData::Store().Flush();
}

// A missing value reads as 0 from the engine store, which is why callers treat 0 as "not stored
// yet".
int32_t StoredInt(const std::string& key) {
  return MiniGameLib::IsMiniGame() ? MiniGameLib::GetIntStorageSync(key)
                                   : static_cast<int32_t>(ClientSaveData::Store().GetInt(key, 0));
}

void StoreInt(const std::string& key, int32_t value) {
  if (MiniGameLib::IsMiniGame()) {
    MiniGameLib::SetIntStorageSync(key, value);
    return;
  }
  ClientSaveData::Store().SetInt(key, value);
  ClientSaveData::Store().Flush();
}

std::string NewGuid() {
  std::random_device device;
  // The shift binds tighter than the xor: one draw fills the upper half of the 64-bit seed and the
  // other the lower half.
  std::mt19937_64 random(static_cast<uint64_t>(device()) << 32 ^ device());
  uint8_t bytes[16];
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
  // Keeps the low four bits and forces the high four to 4: 0xa7 becomes 0x47. In the next step the
  // top two bits become 10, so 0xff becomes 0xbf.
  bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version 4
  bytes[8] = (bytes[8] & 0x3f) | 0x80;  // the standard variant
  std::string text;
  static const char* kHex = "0123456789abcdef";
  for (int i = 0; i < 16; ++i) {
    // Hyphens before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits, 36 characters
    // in all.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0f];
  }
  return text;
}

std::string LocalTimeText() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
  // strftime has no milliseconds, so they are taken from the same clock reading as the seconds:
  // 1700000000123 ms leaves 123.
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return lumo::Format("{0}.{1:D3}", buffer, static_cast<int>(millis));
}

struct DeviceFacts {
  std::string os, name, model;
};

DeviceFacts Device() {
  if (ZPlatform::IsWebGLPlatform()) {
    return {MiniGameLib::GetDeviceOS(), MiniGameLib::GetDeviceName(), MiniGameLib::GetDeviceModel()};
  }
  // Outside the web edition only the model is asked for, and it fills the OS and name fields too.
  const std::string model = engine::platform::DeviceModel();
  return {model, model, model};
}

}  // namespace

EventLogReport& EventLogReport::Instance() {
  static EventLogReport instance;
  return instance;
}

// While the url is empty, IsValid refuses every event. The service host is only sent along as a
// property and plays no part in where the post goes.
void EventLogReport::SetReportUrl(const std::string& url, const std::string& serviceHost) {
  m_reportUrl = url;
  m_serviceHost = serviceHost;
}

void EventLogReport::UpdatePlayerInfo(const std::string& authUin, const std::string& playerName,
                                      const std::string& serverId) {
  m_authUin = authUin;
  m_playerName = playerName;
  m_serverId = serverId;
}

// Clears the throttle and the player fields but leaves the report address and the stored values
// alone, so an event already marked as first-reported stays marked.
void EventLogReport::ResetForTest() {
  m_lastReportTime = 0;
  m_appId = kDefaultAppId;
  m_clientIP = "127.0.0.1";
  m_authUin.clear();
  m_playerName.clear();
  m_serverId.clear();
  m_curMapId.clear();
  m_getTopUiNameFunc = nullptr;
}

// Must pass before either gate is tried: both gates record the attempt, and an event that can't be
// sent would otherwise use up its marker or its interval.
bool EventLogReport::IsValid(bool useClientId) {
  return ZZavLib::IsSDKVersion() && !m_reportUrl.empty() && !GetAppId(useClientId).empty() && !BaseConfigInfo::IsTarvo;
}

// A configured id wins over both others. Without one, web error reports use the web client id,
// which makes IsValid fail if it is empty; other events pick an id by platform name, worked out
// anew on each call.
std::string EventLogReport::GetAppId(bool useClientId) {
  const std::string configured = BaseConfigInfo::ClientAnalyticsAppID.value_or("");
  if (!configured.empty()) return configured;
  if (useClientId) return m_webGLClientAppId;
  m_appId =
      PlatformNameDefine::IsPlatformArea4(BaseConfigInfo::PlatformName.value_or("")) ? kArea4AppId : kDefaultAppId;
  return m_appId;
}

// The marker outlives the session: for an event "login" the key is "loginfirstReport", and any
// non-empty text under it blocks later sends.
bool EventLogReport::CheckFirstReport(const std::string& eventName) {
  const std::string key = eventName + "firstReport";
  if (!StoredText(key).empty()) return false;
  // Marked before the post: an event whose post fails is not sent again.
  StoreText(key, eventName);
  return true;
}

bool EventLogReport::CheckTimes() {
  const float now = static_cast<float>(engine::Time::UnscaledTime());
  // Zero means no report yet, so the first call passes. A refused call leaves the time unchanged,
  // so the interval runs from the last accepted report and steady errors can't extend it.
  if (m_lastReportTime != 0 && now - m_lastReportTime < kThrottleSeconds) return false;
  m_lastReportTime = now;
  return true;
}

// Made on first use and then read back, so reports from one installation share an identifier until
// its storage is cleared.
std::string EventLogReport::GetGuid() {
  std::string guid = StoredText("event_guid");
  if (!guid.empty()) return guid;
  guid = NewGuid();
  StoreText("event_guid", guid);
  return guid;
}

// Records the time of the first call that finds nothing stored, in seconds, and returns that same
// value on later runs.
int32_t EventLogReport::GetFirstStartUp() {
  const int32_t stored = StoredInt("event_first_start_up");
  if (stored != 0) return stored;
  const int32_t now = static_cast<int32_t>(GetNowTime());
  StoreInt("event_first_start_up", now);
  return now;
}

int64_t EventLogReport::GetNowTime() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string EventLogReport::GetNetworkType() {
  switch (DIrevStartup::InternetReachability) {
    case 1:
      return "4G";
    case 2:
      return "wifi";
    default:
      return "unknown";
  }
}

EventLogReport::ReportObject EventLogReport::CreateReportDict() {
  const std::string guid = GetGuid();
  // An app version 1.2 and a bundle version 35 give "1.2.35"; with no app version the text starts
  // with the dot.
  const std::string version = BaseConfigInfo::AppVer.value_or("") + "." + BaseConfigInfo::AbVersion;
  const DeviceFacts device = Device();
  ReportObject report;
  nlohmann::ordered_json& event = report.json;
  event["#distinct_id"] = guid;
  event["#type"] = "track";
  event["#device_id"] = guid;
  event["#app_version"] = version;
  event["#network_type"] = GetNetworkType();
  event["#time"] = LocalTimeText();
  // Taken after the last top-level key is added: ordered JSON keeps its members in a vector, and
  // adding another key to the event could move them and leave this reference dangling.
  nlohmann::ordered_json& properties = event["properties"] = nlohmann::ordered_json::object();
  properties["zav_appid"] = kZavAppId;
  properties["zav_url"] = m_serviceHost;
  properties["eventtime"] = GetNowTime();
  properties["active_time"] = std::to_string(GetFirstStartUp());
  properties["regionid"] = BaseConfigInfo::PlatformName.value_or("");
  properties["Channel"] = ZZavLib::IsSDKVersion() ? ZZavLib::GetChannelName() : "Editor";
  properties["OS"] = device.os;
  properties["DeviceName"] = device.name;
  properties["DeviceModel"] = device.model;
  properties["AbVersion"] = version;
  properties["Guid"] = guid;
  properties["ChannelName"] = ZZavLib::GetChannelName();
  // Reads back what the call for active_time stored, so both fields carry the same moment even on
  // the first run.
  properties["FirstStartUpTime"] = std::to_string(GetFirstStartUp());
  properties["device_id"] = guid;
  properties["uuid"] = guid;
  properties["AuthUin"] = m_authUin;
  properties["playerName"] = m_playerName;
  properties["ServerId"] = m_serverId;
  return report;
}

// Pass the same useClientId as to IsValid, so that the id checked is the id sent.
std::optional<HttpRequestParam> EventLogReport::CreateRequestParam(const ReportObject& data, bool useClientId) {
  HttpRequestParam request;
  HttpForm& form = request.InitForm();
  form.emplace_back("appid", GetAppId(useClientId));
  try {
    // dump throws on text that isn't valid UTF-8, such as a broken player name; the event is then
    // logged and dropped. The text is logged before it is moved into the form.
    std::string text = data.json.dump();
    BLogger::Warning("report data: {0}", text);
    form.emplace_back("data", std::move(text));
  } catch (const std::exception& error) {
    BLogger::Warning("create report request failed: {0}", error.what());
    return std::nullopt;
  }
  return request;
}

void EventLogReport::Post(const HttpRequestParam& request) {
  HttpConnection* connection = HttpConnection::Instance();
  if (!connection) return;
  const std::string url = m_reportUrl;
  // The callback captures its own copy of the url because it may run after this method has
  // returned. Success is ignored, and any failure but a ping timeout is logged as NetworkError.
  connection->Request(url, &request, HttpConnection::CallBack([url](CSMsgResult result, const std::string&) {
                        if (result == CSMsgResult::NoError) return;
                        const char* outcome = result == CSMsgResult::PingTimeOut ? "PingTimeOut" : "NetworkError";
                        BLogger::Warning("Event log report  failed, url:{0}, err: {1}", url, outcome);
                      }),
                      10, false);
}

void EventLogReport::ReportEvent(const std::string& eventName, const std::string& error, const ReportParams* extraParam,
                                 bool isFirstReport) {
  ReportEvent(eventName, false, 0, error, extraParam, isFirstReport);
}

// Events with a duration are sent at most once per installation, since the first-report flag is
// fixed to true here.
void EventLogReport::ReportEvent(const std::string& eventName, float duration, const std::string& error,
                                 const ReportParams* extraParam) {
  ReportEvent(eventName, true, duration, error, extraParam, true);
}

void EventLogReport::ReportEvent(const std::string& eventName, bool hasDurTime, float duration,
                                 const std::string& error, const ReportParams* extraParam, bool isFirstReport) {
  if (!IsValid(false)) return;
  if (isFirstReport && !CheckFirstReport(eventName)) return;
  ReportObject report = CreateReportDict();
  report.json["#event_name"] = eventName;
  if (hasDurTime) report.json["#duration"] = duration;
  // Top-level keys must be added before this line, since adding one later could invalidate the
  // reference.
  nlohmann::ordered_json& properties = report.json["properties"];
  if (extraParam) {
    // An extra parameter replaces a common property of the same name, and a non-empty error,
    // written afterwards, replaces an extra parameter called "error".
    for (const auto& [key, value] : *extraParam) properties[key] = value;
  }
  if (!error.empty()) properties["error"] = error;
  if (std::optional<HttpRequestParam> request = CreateRequestParam(report, false)) Post(*request);
}

void EventLogReport::ReportWebGLEvent(const std::string& eventLogType, const std::string& exception,
                                      const std::string& message, const std::string& stackTrace, bool checkTimes) {
  // Runs ahead of the validity check and the throttle, so the mini-game host's log also gets
  // errors that are never posted.
  if (ZZavLib::IsSDKVersion()) {
    MiniGameLib::RealtimeError(lumo::Format("[{0}][exception]:{1}.[message]:{2}.[stackTrace]:{3}", eventLogType,
                                            exception, message, stackTrace));
  }
  if (!IsValid(true)) return;
  // Tested after IsValid, so an error that can't be posted doesn't start the interval and hold
  // back the next one. No first-report marker is used, so the same error can be posted again.
  if (checkTimes && !CheckTimes()) return;
  ReportObject report = CreateReportDict();
  report.json["#event_name"] = eventLogType;
  nlohmann::ordered_json& properties = report.json["properties"];
  properties["exception"] = exception;
  properties["message"] = message;
  properties["stackTrace"] = stackTrace;
  properties["WXVersion"] = MiniGameLib::GetWXVersion();
  properties["CurMapId"] = m_curMapId;
  // Without a callback the property is left out entirely, not sent empty.
  if (m_getTopUiNameFunc) properties["CurTopUiName"] = m_getTopUiNameFunc();
  if (std::optional<HttpRequestParam> request = CreateRequestParam(report, true)) Post(*request);
}

}  // namespace LumoGame

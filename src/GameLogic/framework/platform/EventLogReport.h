#pragma once

// The analytics reporter: each event is one form POST of a JSON object to the collector, built and sent at once
// and never retried. Most events go once per installation; only builds with the platform SDK report at all, and
// the partner edition never does.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Support/OrderedMap.h"

class HttpRequestParam;

namespace LumoGame {

using ReportParams = lumo::OrderedMap<std::string, std::string>;

class EventLogReport {
 public:
  static constexpr const char* kArea4AppId = "7e3c1a9f5b2d4086e1c7a3f9b5d20864";
  static constexpr const char* kDefaultAppId = "d4f2b8e6a0c31975f8d2b6e4a0c89317";
  static constexpr const char* kWebGLClientAppId = "9a5e3c7b1f0d2486a9e5c3b7f1d06428";
  static constexpr const char* kZavAppId = "1009";
  static constexpr float kThrottleSeconds = 120;

  static EventLogReport& Instance();

  void ReportEvent(const std::string& eventName, const std::string& error, const ReportParams* extraParam,
                   bool isFirstReport = true);
  void ReportEvent(const std::string& eventName, float duration, const std::string& error,
                   const ReportParams* extraParam);
  void ReportEvent(const std::string& eventName, bool hasDurTime, float duration, const std::string& error,
                   const ReportParams* extraParam, bool isFirstReport = true);
  void ReportWebGLEvent(const std::string& eventLogType, const std::string& exception, const std::string& message,
                        const std::string& stackTrace, bool checkTimes = false);

  void UpdatePlayerInfo(const std::string& authUin, const std::string& playerName, const std::string& serverId);
  void UpdateMapId(const std::string& mapId) { m_curMapId = mapId; }
  void SetClientIP(const std::string& clientIP) { m_clientIP = clientIP; }
  void SetGetTopUiNameFunc(std::function<std::string()> func) { m_getTopUiNameFunc = std::move(func); }

  // The collector's address (its path is "/sync_data") and the reporting service's host, settings of the build.
  void SetReportUrl(const std::string& url, const std::string& serviceHost);

  bool IsValid(bool useClientId = false);
  std::string GetAppId(bool useClientId);
  bool CheckFirstReport(const std::string& eventName);
  bool CheckTimes();
  std::string GetGuid();
  int32_t GetFirstStartUp();
  static int64_t GetNowTime();
  static std::string GetNetworkType();

  // For tests: forgets the throttle and the stored player facts.
  void ResetForTest();

 private:
  EventLogReport() = default;
  struct ReportObject;  // the event as a JSON object, keys in order
  ReportObject CreateReportDict();
  std::optional<HttpRequestParam> CreateRequestParam(const ReportObject& data, bool useClientId = false);
  void Post(const HttpRequestParam& request);

  std::string m_reportUrl;
  std::string m_serviceHost;
  std::string m_appId = kDefaultAppId;
  std::string m_webGLClientAppId = kWebGLClientAppId;
  std::string m_clientIP = "127.0.0.1";
  std::string m_authUin, m_playerName, m_serverId, m_curMapId;
  float m_lastReportTime = 0;
  std::function<std::string()> m_getTopUiNameFunc;
};

}  // namespace LumoGame

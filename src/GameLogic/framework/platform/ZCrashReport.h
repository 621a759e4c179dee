/*
 * Separates the game's crash calls from the SDK with two replaceable slots. ZCrashReport holds the
 * ICrashReport that the game reaches through static methods, and CrashServices holds the
 * ICrashService that CrashReportImp drives. Both slots must be filled for a report to reach the
 * SDK through CrashReportImp.
 */
#pragma once

// Reports of exceptions and caught errors to the crash-reporting service. Nothing is passed on before `Init`,
// nor at all when the packaged configuration disables crash reports.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Support/OrderedMap.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

// What ZCrashReport forwards to. It calls Init before any of the other operations, so an
// implementation can do its setup there.
class ICrashReport {
 public:
  virtual ~ICrashReport() = default;
  virtual void Init(const std::string& appID, bool enableDebug, const std::string& channelName,
                    const std::string& assetVersion) = 0;
  virtual void SetUserID(const std::string& userId) = 0;
  virtual void ReportException(const std::string& exception, const std::string& message,
                               const std::string& stackTrace) = 0;
  virtual void AddSceneData(const std::string& key, const std::string& value) = 0;
};

// The static front for game code. Its methods share names with ICrashReport but add the checks on
// configuration, initialisation and a present implementation.
class ZCrashReport : public BaseClsTemplate<ICrashReport> {
 public:
  static void Init(const std::string& channelName, const std::string& assetVersion);
  static void ReportException(const std::string& exception, const std::string& message, const std::string& stackTrace);
  static void SetUserID(const std::string& userID);
  static void AddSceneData(const std::string& key, const std::string& value);
  static bool Inited() { return m_inited; }
  // Closes the gate and lets the next Init reach the implementation again; it undoes nothing
  // already configured in the service.
  static void ResetForTest() { m_inited = false; }

 private:
  // Evaluated on each call, so a change of the configuration flag also affects reports after Init.
  static bool Enabled();
  // One flag for the whole program, since an inline static member is shared by all sources that
  // include this header.
  static inline bool m_inited = false;
};

// The crash-reporting service's SDK, by role. None on this machine.
class ICrashService {
 public:
  enum class LogLevel { Log, Debug, Info, Warning, Assert, Error, Exception };
  using ExtrasBuilder = std::function<lumo::OrderedMap<std::string, std::string>()>;
  virtual ~ICrashService() = default;
  virtual void SetDebugMode(bool enable) = 0;
  virtual void ConfigDefault(const std::string& channel, const std::string& version, const std::string& user,
                             long delay) = 0;
  virtual void ConfigAutoReportLogLevel(LogLevel level) = 0;
  virtual void ConfigAutoQuitApplication(bool autoQuit) = 0;
  virtual void RegisterLogCallback(bool own) = 0;
  virtual void InitWithAppId(const std::string& appID) = 0;
  // Takes a function instead of a finished map, so the facts can be gathered when the service asks
  // for them.
  virtual void SetLogCallbackExtrasHandler(ExtrasBuilder builder) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void ReportException(const std::string& exception, const std::string& message,
                               const std::string& stackTrace) = 0;
  virtual void AddSceneData(const std::string& key, const std::string& value) = 0;
};

// Needs no members: the different template argument gives it a base class, and so a slot, apart
// from that of ZCrashReport.
class CrashServices : public BaseClsTemplate<ICrashService> {};

// The implementation over the service's SDK; without the SDK it drops every call.
class CrashReportImp : public ICrashReport {
 public:
  void Init(const std::string& appID, bool enableDebug, const std::string& channelName,
            const std::string& assetVersion) override;
  void SetUserID(const std::string& userId) override;
  void ReportException(const std::string& exception, const std::string& message,
                       const std::string& stackTrace) override;
  void AddSceneData(const std::string& key, const std::string& value) override;

  // The device facts attached to every report.
  static lumo::OrderedMap<std::string, std::string> MyLogCallbackExtrasHandler();
};

}  // namespace LumoGame

#pragma once

// The web edition's log reports: script exceptions, fatal log lines and failures of preloads and asset
// downloads go to the analytics collector as web-edition events. Nothing is installed in the phone builds.

#include <functional>
#include <memory>
#include <string>

#include "ZavGameLib/base/EngineLogHandler.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

class IWebGLLogReport {
 public:
  virtual ~IWebGLLogReport() = default;
  virtual void ReportException(const std::string& exception, const std::string& message,
                               const std::string& stackTrace) = 0;
  virtual void ReportFatalLog(const std::string& exception, const std::string& message) = 0;
  virtual void ReportPreloadLog(const std::string& exception, const std::string& message) = 0;
  virtual void ReportDownloadAssetFatal(const std::string& exception, const std::string& message) = 0;
  virtual void SetGetTopUiNameFunc(std::function<std::string()> getTopUiNameFunc) = 0;
};

class ZWebGLLogReport : public BaseClsTemplate<IWebGLLogReport> {
 public:
  static void ReportException(const std::string& exception, const std::string& message, const std::string& stack) {
    if (m_imp) m_imp->ReportException(exception, message, stack);
  }
  static void ReportFatalLog(const std::string& exception, const std::string& message) {
    if (m_imp) m_imp->ReportFatalLog(exception, message);
  }
  static void ReportPreloadLog(const std::string& exception, const std::string& message) {
    if (m_imp) m_imp->ReportPreloadLog(exception, message);
  }
  static void ReportDownloadAssetFatal(const std::string& exception, const std::string& message) {
    if (m_imp) m_imp->ReportDownloadAssetFatal(exception, message);
  }
  static void SetGetTopUiNameFunc(std::function<std::string()> getTopUiNameFunc) {
    if (m_imp) m_imp->SetGetTopUiNameFunc(std::move(getTopUiNameFunc));
  }
};

// Sends every report through the analytics reporter, and reports the engine's exceptions as they are logged.
class WebGlLogReport : public IWebGLLogReport {
 public:
  WebGlLogReport();
  ~WebGlLogReport() override;
  void ReportException(const std::string& exception, const std::string& message,
                       const std::string& stackTrace) override;
  void ReportFatalLog(const std::string& exception, const std::string& message) override;
  void ReportPreloadLog(const std::string& exception, const std::string& message) override;
  void ReportDownloadAssetFatal(const std::string& exception, const std::string& message) override;
  void SetGetTopUiNameFunc(std::function<std::string()> getTopUiNameFunc) override;
  static std::string GetStackTraceInfo() { return ""; }

 private:
  int m_logSubscription = 0;
};

// The base library's log lines of the web edition, written to the engine console each at its own level.
class WebLogHandler : public EngineLogHandler {};

}  // namespace LumoGame

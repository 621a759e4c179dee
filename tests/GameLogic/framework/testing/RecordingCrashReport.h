#pragma once

// A crash-report service that keeps what it is told, for tests that check what gets reported.

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/framework/platform/ZCrashReport.h"

namespace LumoGame::testing {

class RecordingCrashReport : public ICrashReport {
 public:
  void Init(const std::string& appID, bool, const std::string& channel, const std::string& version) override {
    inits.push_back(appID + "|" + channel + "|" + version);
  }
  void SetUserID(const std::string&) override {}
  // Each report as "exception|message"; the stack is left out, as it differs between builds.
  void ReportException(const std::string& exception, const std::string& message, const std::string&) override {
    reports.push_back(exception + "|" + message);
  }
  void AddSceneData(const std::string&, const std::string&) override {}
  std::vector<std::string> inits, reports;
};

// Installs a recording service, initialised unless asked not to, for the life of the scope.
class ScopedCrashReport {
 public:
  explicit ScopedCrashReport(bool init = true) : report(std::make_shared<RecordingCrashReport>()) {
    ZCrashReport::RegistImp(report);
    ZCrashReport::ResetForTest();
    if (init) ZCrashReport::Init("channel", "1");
  }
  ~ScopedCrashReport() {
    ZCrashReport::RegistImp(nullptr);
    ZCrashReport::ResetForTest();
  }
  std::shared_ptr<RecordingCrashReport> report;
};

}  // namespace LumoGame::testing

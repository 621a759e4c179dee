#pragma once

// A host for kernel tests: table files from memory, a settable clock, and recorded reports.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "BattleCore/kernel/IBattleCoreDriver.h"

namespace BattleCore::test {

class FakeDriver : public IBattleCoreDriver {
 public:
  std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
    std::lock_guard lock(m_mutex);
    auto it = files.find(fileName);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  std::shared_ptr<SkillDispData> LoadSkillDispData(const std::string&) override { return nullptr; }
  std::shared_ptr<LevelData> LoadLevelData(const std::string&) override { return nullptr; }
  float GetEngineTime() override { return engineTime.load(); }
  float GetEngineRealTime() override { return engineTime.load(); }
  int32_t GetEngineFrameCount() override { return 0; }
  int32_t NameToLayer(const std::string& layerName) override {
    std::lock_guard lock(m_mutex);
    layerRequests.push_back(layerName);
    return static_cast<int32_t>(layerRequests.size());
  }
  void ReportException(const std::string& title, const std::string& text) override {
    std::lock_guard lock(m_mutex);
    exceptions.push_back(title + "|" + text);
  }
  void OnFatalError(const std::string& message) override {
    std::lock_guard lock(m_mutex);
    fatalErrors.push_back(message);
  }

  size_t FatalCount() {
    std::lock_guard lock(m_mutex);
    return fatalErrors.size();
  }

  std::map<std::string, std::vector<uint8_t>> files;
  std::atomic<float> engineTime = 0;
  std::vector<std::string> layerRequests;
  std::vector<std::string> exceptions;
  std::vector<std::string> fatalErrors;

 private:
  std::mutex m_mutex;
};

}  // namespace BattleCore::test

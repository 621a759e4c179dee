#pragma once

// The battle host of the replay tool: compiled tables and authored JSON from a content folder, no engine.

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "BattleCore/kernel/IBattleCoreDriver.h"

namespace lumo::replay {

class ReplayHost : public BattleCore::IBattleCoreDriver {
 public:
  // contentDir holds tables/ResBin_fp/ and battle/ (SkillDisp/, levels/).
  explicit ReplayHost(std::filesystem::path contentDir) : m_dir(std::move(contentDir)) {}

  std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override;
  std::shared_ptr<BattleCore::SkillDispData> LoadSkillDispData(const std::string& path) override;
  std::shared_ptr<BattleCore::LevelData> LoadLevelData(const std::string& path) override;
  float GetEngineTime() override { return 0; }
  float GetEngineRealTime() override { return 0; }
  int32_t GetEngineFrameCount() override { return 0; }
  int32_t NameToLayer(const std::string& layerName) override;
  void ReportException(const std::string& title, const std::string& text) override;
  void OnFatalError(const std::string& message) override;

  // Problems met while serving the battle: bad JSON, a fatal stepper state.
  int32_t ErrorCount() const { return m_errors; }

 private:
  std::optional<std::string> ReadText(const std::filesystem::path& path);

  std::filesystem::path m_dir;
  std::mutex m_mutex;
  std::map<std::string, int32_t> m_layers;
  int32_t m_errors = 0;
};

// The content folder of the build this program belongs to: <bin>/../content.
std::filesystem::path DefaultContentDir();

}  // namespace lumo::replay

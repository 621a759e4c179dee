#pragma once

// What the battle kernel needs from its host: table bytes and authored data, engine time, layer ids and error
// reports. The host registers one driver per process (`BattleCoreMgr::RegDriver`); every battle shares it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace BattleCore {

class SkillDispData;
class LevelData;

class IBattleCoreDriver {
 public:
  virtual ~IBattleCoreDriver() = default;
  // The whole content of a named battle table file; nothing when it is missing.
  virtual std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) = 0;
  // The authored timeline of one skill ("SkillDisp/{0}"); null when it cannot be loaded.
  virtual std::shared_ptr<SkillDispData> LoadSkillDispData(const std::string& path) = 0;
  // The authored data of one map; null when it cannot be loaded.
  virtual std::shared_ptr<LevelData> LoadLevelData(const std::string& path) = 0;
  // The host's scaled time in seconds; it paces local frames.
  virtual float GetEngineTime() = 0;
  virtual float GetEngineRealTime() = 0;
  virtual int32_t GetEngineFrameCount() = 0;
  // The physics layer index (0 to 31) of a named layer.
  virtual int32_t NameToLayer(const std::string& layerName) = 0;
  // An error raised by host code that the kernel called was caught; the kernel carries on.
  virtual void ReportException(const std::string& title, const std::string& text) = 0;
  // The stepper reached a fatal state; the host may save the battle's record.
  virtual void OnFatalError(const std::string& message) = 0;
};

}  // namespace BattleCore

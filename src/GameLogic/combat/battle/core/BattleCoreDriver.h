#pragma once

// The game's host of the battle kernel: tables and authored data from the resources, the engine's clocks and
// layers, crash reports; the conversions the presentation shares; and the shadow battle that re-runs the current
// one frame by frame and reports where the two part.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "Engine/scene/Transform.h"
#include "FixedMath/TSQuaternion.h"
#include "FixedMath/TSVector.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {
class Battle;
class BattleContext;
struct StartLevelParam;
}  // namespace BattleCore

namespace LumoGame {

// Where the kernel's table files and authored battle data come from.
class IBattleDataSource {
 public:
  virtual ~IBattleDataSource() = default;
  // A loose file of the packaged streaming folder ("ResBin_fp/<name>.bytes"), or nothing.
  virtual std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) = 0;
  // A packaged resource's bytes ("Config/ResBin_fp/<name>"), or nothing.
  virtual std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) = 0;
  virtual void UnloadBinResource(const std::string& path) = 0;
  // An authored text ("SkillDisp/<id>.json", a level's map file), or nothing.
  virtual std::optional<std::string> LoadText(const std::string& path) = 0;
  // A desktop build outside the editor reads loose table files first.
  virtual bool PreferLooseFiles() const = 0;
};

// The game's resources.
class ResourceBattleDataSource : public IBattleDataSource {
 public:
  std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) override;
  std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) override;
  void UnloadBinResource(const std::string& path) override;
  std::optional<std::string> LoadText(const std::string& path) override;
  bool PreferLooseFiles() const override;
};

// A built content folder: tables/ResBin_fp/<name>.bytes and battle/<path>.
class FolderBattleDataSource : public IBattleDataSource {
 public:
  explicit FolderBattleDataSource(std::string root) : m_root(std::move(root)) {}
  std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) override;
  std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) override;
  void UnloadBinResource(const std::string& path) override { ++unloads; }
  std::optional<std::string> LoadText(const std::string& path) override;
  bool PreferLooseFiles() const override { return preferLoose; }

  bool preferLoose = false;
  int32_t unloads = 0;

 private:
  std::string m_root;
};

class BattleCoreDriver : public BattleCore::IBattleCoreDriver {
 public:
  BattleCoreDriver();
  void SetDataSource(std::shared_ptr<IBattleDataSource> source) { m_source = std::move(source); }
  IBattleDataSource& DataSource() { return *m_source; }

  std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override;
  std::shared_ptr<BattleCore::SkillDispData> LoadSkillDispData(const std::string& path) override;
  std::shared_ptr<BattleCore::LevelData> LoadLevelData(const std::string& resPath) override;
  float GetEngineTime() override;
  float GetEngineRealTime() override;
  int32_t GetEngineFrameCount() override;
  int32_t NameToLayer(const std::string& name) override;
  void ReportException(const std::string& exception, const std::string& message) override;
  void OnFatalError(const std::string& error) override;

  std::function<void(const std::string&)> OnShowGmText;
  // Called on a fatal stepper state; the error text is not used.
  std::function<void()> OnFatal;

 private:
  std::shared_ptr<IBattleDataSource> m_source;
};

enum class OrientationState : int32_t {
  Right = 2,
  Left = 4,
};

class BattleCoreUtil {
 public:
  static float SmoothDeltaTime() { return FixedDeltaTime * 1.5f; }
  static BattleCore::TSVector2 VecToTs2(const engine::Vec3& v);
  static engine::Vec3 TsToVec(const BattleCore::TSVector& v);
  static engine::Vec2 TsToVec2(const BattleCore::TSVector2& v);
  static engine::Quat TsToQuat(const BattleCore::TSQuaternion& q);
  static bool Raycast(const engine::Vec3& origin, const engine::Vec3& direction, float maxDistance, int32_t layerMask,
                      engine::Vec3& hitPoint, engine::Vec3& hitNormal);
  static OrientationState CheckOrientationR_L(float yaw);
  static float GetOrientation(const engine::Quat& rotation);

  static inline BattleCore::Battle* CurrBattle = nullptr;
  static inline int32_t FixedFps = 30;
  static inline float FixedDeltaTime = 1.0f / 30;
};

// Runs a second battle beside the current one, fed the same commands frame by frame, and reports the first frame
// where the two differ.
class BattleNativeStepDebugger {
 public:
  BattleNativeStepDebugger();
  ~BattleNativeStepDebugger();

  void Init(BattleCore::Battle& battle);
  void StepNext(BattleCore::Battle& mainBattle, uint32_t frameId);
  void JobStep(BattleCore::Battle& mainBattle);
  void Destroy() {}

  bool IsActive() const { return m_debugBattle != nullptr; }
  uint32_t ShadowFrameId() const { return m_step ? m_step->CurrFrameId() : 0; }

 private:
  std::unique_ptr<BattleCore::BattleContext> m_debugContext;
  BattleCore::Battle* m_debugBattle = nullptr;
  std::unique_ptr<BattleCore::BattleStepInput> m_stepInput;
  std::unique_ptr<BattleCore::BattleStep> m_step;
  std::shared_ptr<BattleCore::StartLevelParam> m_startParam;
  bool m_haveSaveRecord = false;
  bool m_stepLastFrame = false;
  std::array<uint8_t, 1024> m_stepInputBuff{};
};

}  // namespace LumoGame

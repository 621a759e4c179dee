#pragma once

// A kernel battle with visuals: the sample tables of the built content, the actor factory registered on the
// battle's context, an actor root in a fresh world, and frames that step the kernel, then the presentation.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "Engine/EngineTest.h"
#include "Engine/content/ContentLibrary.h"
#include "GameLogic/battle/actor/ActorBattleHooks.h"
#include "GameLogic/battle/actor/ActorManager.h"
#include "GameLogic/battle/actor/ZavEntityVisualFactory.h"
#include "GameLogic/config/ResBinUtil.h"
#include "GameLogic/core/GameTime.h"
#include "GameLogic/core/GameTimer.h"

namespace LumoGame::testing {

// The kernel's tables and the game's, as the content build wrote them.
class BuiltContentDriver : public BattleCore::IBattleCoreDriver, public IResBinSource {
 public:
  std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
    return Read(engine::ContentLibrary::DefaultRoot() / "tables" / "ResBin_fp" / (fileName + ".bytes"));
  }
  std::shared_ptr<BattleCore::SkillDispData> LoadSkillDispData(const std::string&) override { return nullptr; }
  std::shared_ptr<BattleCore::LevelData> LoadLevelData(const std::string&) override { return nullptr; }
  float GetEngineTime() override { return 0; }
  float GetEngineRealTime() override { return 0; }
  int32_t GetEngineFrameCount() override { return 0; }
  int32_t NameToLayer(const std::string&) override { return 0; }
  void ReportException(const std::string& title, const std::string& text) override {
    exceptions.push_back(title + "|" + text);
  }
  void OnFatalError(const std::string& message) override { exceptions.push_back(message); }

  std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string&) override { return std::nullopt; }
  std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) override {
    return Read(engine::ContentLibrary::DefaultRoot() / "tables" / "ResBin" /
                (path.substr(path.rfind('/') + 1) + ".bytes"));
  }
  void UnloadBinResource(const std::string&) override {}
  bool PreferLooseFiles() const override { return false; }

  std::vector<std::string> exceptions;

 private:
  static std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
};

// A level whose start and frames the test writes.
class ScriptedLevel : public BattleCore::BattleLevelLogic {
 public:
  std::function<void(ScriptedLevel&)> onStart;
  std::function<void(ScriptedLevel&)> onUpdate;

  void Update() override {
    BattleLevelLogic::Update();
    if (onUpdate) onUpdate(*this);
  }

  BattleCore::PlayerEntity* AddPlayer(uint64_t roleId, int32_t bodyType, uint32_t weaponId, BattleCore::TSVector pos,
                                      uint32_t horseId = 0, uint32_t wingId = 0, uint32_t faBaoId = 0);
  BattleCore::ActorEntity* AddMonster(uint32_t monsterId, BattleCore::TSVector pos);

 protected:
  bool OnStart(uint32_t levelId, const BattleCore::StartLevelParam& startParam) override {
    if (onStart) onStart(*this);
    return true;
  }
};

class ActorBattleTest : public engine::testing::EngineTest {
 protected:
  ActorBattleTest();
  ~ActorBattleTest() override;

  // Starts a battle whose level runs the given scripts.
  void StartBattle(std::function<void(ScriptedLevel&)> onStart, std::function<void(ScriptedLevel&)> onUpdate = {});
  // One kernel frame, then one presentation frame of the same length.
  void Frame();
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Presentation frames only: the display glides on while the kernel waits.
  void PresentationFrame(float seconds);
  void EndBattle();

  ActorManager& actors = ActorManager::Instance();
  std::shared_ptr<BuiltContentDriver> driver = std::make_shared<BuiltContentDriver>();
  engine::Node* actorRoot = nullptr;
  std::unique_ptr<BattleCore::BattleContext> context;
  BattleCore::Battle* battle = nullptr;
  ScriptedLevel* level = nullptr;
  std::unique_ptr<BattleCore::BattleRuntimeInput> input;
  std::unique_ptr<BattleCore::BattleStep> step;
  size_t startActors = 0;

 private:
  BattleCore::IBattleCoreDriver* m_previousDriver = nullptr;
};

// A world position of the kernel's, in floats.
inline engine::Vec3 ToVec3(const BattleCore::TSVector& v) { return {v.x.AsFloat(), v.y.AsFloat(), v.z.AsFloat()}; }
inline BattleCore::TSVector Pos(float x, float z) {
  return {BattleCore::FP::FromFloat(x), BattleCore::FP::Zero, BattleCore::FP::FromFloat(z)};
}

}  // namespace LumoGame::testing

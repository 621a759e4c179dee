#pragma once

// A kernel battle with visuals: the game's kernel driver on the built content, the actor factory registered on
// the battle's context, an actor root in a fresh world, and frames that step the kernel, then the presentation.

#include <functional>
#include <memory>
#include <vector>

#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "Engine/EngineTest.h"
#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/ZavEntityVisualFactory.h"
#include "GameLogic/combat/battle/core/BattleTestSupport.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/GameTimer.h"

namespace LumoGame::testing {

// The sample looks of the battle content: weapons, a mount, wings and a treasure.
inline constexpr uint32_t kSword = 5001;
inline constexpr uint32_t kStaff = 5002;
inline constexpr uint32_t kHorse = 7001;
inline constexpr uint32_t kWings = 8001;
inline constexpr uint32_t kFaBao = 9001;
// Monsters: a slime of frame clips and the skeletal stone golem.
inline constexpr uint32_t kSlime = 101;
inline constexpr uint32_t kBoss = 103;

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
  engine::Node* actorRoot = nullptr;
  std::unique_ptr<BattleCore::BattleContext> context;
  BattleCore::Battle* battle = nullptr;
  ScriptedLevel* level = nullptr;
  std::unique_ptr<BattleCore::BattleRuntimeInput> input;
  std::unique_ptr<BattleCore::BattleStep> step;
  size_t startActors = 0;
};

// A world position of the kernel's, in floats.
inline engine::Vec3 ToVec3(const BattleCore::TSVector& v) { return {v.x.AsFloat(), v.y.AsFloat(), v.z.AsFloat()}; }
inline BattleCore::TSVector Pos(float x, float z) {
  return {BattleCore::FP::FromFloat(x), BattleCore::FP::Zero, BattleCore::FP::FromFloat(z)};
}

}  // namespace LumoGame::testing

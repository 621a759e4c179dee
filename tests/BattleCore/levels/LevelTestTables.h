#pragma once

// Small level tables for the level logic tests, served before the first test runs (the battle's tables load once
// per process), and a battle that runs one level of them frame by frame and records the level's events.

#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/levels/BattleLevelLogic.h"

namespace BattleCore::test {

// Levels of the fixture.
inline constexpr uint32_t kWaveLevel = 9001;         // a kill-all wave, then a timed wave that wins
inline constexpr uint32_t kTimeLevel = 9002;         // no waves, a 2-second limit
inline constexpr uint32_t kEndlessLevel = 9003;      // five short waves; two played win
inline constexpr uint32_t kMissingPool = 9004;       // a wave whose pool has no row
inline constexpr uint32_t kWuGuanLevel = 9005;       // the rival's unit waves and a fence before the boss
inline constexpr uint32_t kGodTreeLevel = 9006;      // a rest wave between two waves
inline constexpr uint32_t kBossLevel = 9007;         // a 300-second world-boss level
inline constexpr uint32_t kResetLevel = 9008;        // a wave that puts the players back at their start
inline constexpr uint32_t kBossPassLevel = 9009;     // passes of a boss and a plain monster
inline constexpr uint32_t kBossFallsLevel = 9010;    // a boss and its guard, one a pass; the boss's fall wins
inline constexpr uint32_t kBossWaitedLevel = 9011;   // passes of a boss and a plain monster; the boss's fall wins
inline constexpr uint32_t kBossSkippedLevel = 9012;  // a boss and two guards born beside the player, inside a border
inline constexpr uint32_t kNoRowLevel = 9999;        // no level row
inline constexpr uint32_t kRestWaveId = 2;

// Installs the tables; called once before the tests.
void InstallLevelTables();

// The level events the logic delivered, in order, with a copy of the payloads the tests read.
struct LevelEventLog : IEntityVisual {
  explicit LevelEventLog(Entity& owner) : entity(owner) {}
  void OnEntityEvent(int32_t eventId) override;
  size_t Count(int32_t eventId) const;

  Entity& entity;
  std::vector<int32_t> ids;
  std::vector<int32_t> waveCounts;  // curWave of each LEVEL_SHOW_MONSTER_WAVE
  std::vector<int32_t> unitIds;     // the last LEVEL_WUGUANZHENGBA_SET_RANDOM_WAVE
  int32_t endReason = -1;           // the last LEVEL_END
};

std::shared_ptr<PlayerCreateParam> TestPlayer(uint64_t roleId);

// One level of the fixture in a real battle; frames are stepped by the kernel's own stepper.
struct LevelBattle {
  explicit LevelBattle(StartLevelParam param, int32_t seed = 5);
  ~LevelBattle();

  static StartLevelParam Param(LevelLogicType type, uint32_t levelId, int32_t players = 1);
  void Frames(int32_t count);
  // Steps until the battle finished or the frame limit is reached; the frames run.
  int32_t RunUntilFinished(int32_t limit);
  std::vector<ActorEntity*> Monsters() const;
  void KillAllMonsters();
  BattleLevelLogic& Logic() const { return *battle->Logic(); }
  FP Time() const { return context->time; }

  FakeDriver driver;
  BattleRuntimeInput input;
  BattleStep step;
  std::unique_ptr<BattleContext> context;
  Battle* battle = nullptr;
  bool started = false;
  std::unique_ptr<LevelEventLog> log;
};

}  // namespace BattleCore::test

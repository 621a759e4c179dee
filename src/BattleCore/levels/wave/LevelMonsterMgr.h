#pragma once

// A level's waves: the manager walks the level's wave rows on a clock of its own and takes up one row after another
// when its trigger time has come, waiting while the current wave must be finished first. Each row becomes a
// LevelWave that waits for its start trigger, runs one spawner until the wave's end condition holds, and may win
// the level. The manager also keeps the level's living monsters and counts the waves played.

#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/kernel/FMemPool.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "GameProto/battle/Level.h"
#include "Support/OrderedMap.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
class BattleLevelLogic;
class LevelMonsterMgr;
class WaveFuncCtr;
class WaveRefresh;
struct BornPoolConfig;

// WaveEventFuncType: the start trigger of a wave row.
enum class WaveEventFuncType : uint8_t {
  WAVE_TIME_TRIGGER = 1,
  WAVE_MONSTER_COUNT_PERCENT = 2,
  WAVE_MONSTER_HP_PERCENT = 3,
  WAVE_MONSTER_PLAY_SKILL = 4,
  WAVE_TYPE_KILL_ALL_MONSTER_THISID = 5,
  WAVE_TYPE_KILLALL_AND_TIMEOVER_THISID = 6,
};

// A wave's start trigger; the base never fires.
class WaveFuncBase {
 public:
  virtual ~WaveFuncBase() = default;
  virtual void Init() {}
  virtual void TriggerSkillEvent(ActorEntity& actor, uint32_t skill) {}
  virtual bool Trigger(FP time) { return false; }

  const LevelWaveConfig* m_cfg = nullptr;
  WaveFuncCtr* m_ownerCtr = nullptr;
};

class WaveFuncByTime : public WaveFuncBase {
 public:
  bool Trigger(FP time) override;
};

// Waits for the dead share of another wave, found by its id.
class WaveFuncByMonsterCount : public WaveFuncBase {
 public:
  bool Trigger(FP time) override;
};

class WaveFuncByMonsterHP : public WaveFuncBase {
 public:
  bool Trigger(FP time) override;
};

class WaveFuncByMonsterPlaySkill : public WaveFuncBase {
 public:
  void Init() override { m_isTrigger = false; }
  void TriggerSkillEvent(ActorEntity& actor, uint32_t skill) override;
  bool Trigger(FP time) override { return m_cfg && m_isTrigger; }

  bool m_isTrigger = false;
};

// Makes the trigger function of a wave row.
class WaveFuncCtr {
 public:
  WaveFuncCtr(BattleLevelLogic& logic, LevelMonsterMgr& ownerMgr) : m_logic(logic), m_ownerMgr(ownerMgr) {}
  std::unique_ptr<WaveFuncBase> CreateWaveFunc(const LevelWaveConfig& cfg);

  BattleLevelLogic& m_logic;
  LevelMonsterMgr& m_ownerMgr;
};

// One wave row taken up by the manager.
class LevelWave : public FMemPoolObject {
 public:
  LevelWave();
  ~LevelWave() override;

  void InitFromPool() override;
  // Back to the pool: the spawner goes back to its own pool.
  void Destroy() override;

  void OnUpdate(FP time);
  void TriggerSkillEvent(ActorEntity& actor, uint32_t skill);
  uint32_t GetWaveId() const { return m_curWaveConfig ? m_curWaveConfig->WaveID : 0; }
  uint32_t GetStageId() const { return m_curWaveConfig ? m_curWaveConfig->StageID : 0; }
  bool IsReposeWave() const { return m_curWaveConfig && m_curWaveConfig->IsReposeWave == 1; }
  bool isMustkill(int32_t paramType) const { return m_curWaveConfig && m_curWaveConfig->EndParam == paramType; }
  // Whether the next row must wait for this wave to end.
  bool IsWait() const;
  bool End() const { return m_end; }
  void Stop() {
    m_start = false;
    m_end = true;
  }
  FP GetCurWaveDieMonstePercent() const;
  WaveRefresh* GetSpawner() const { return m_wave.get(); }

  bool m_isTrigger = false;
  bool m_start = false;
  bool m_end = false;
  LevelMonsterMgr* m_monsterMgr = nullptr;
  const LevelWaveConfig* m_curWaveConfig = nullptr;
  BattleLevelLogic* m_ownLogic = nullptr;
  std::unique_ptr<WaveFuncBase> m_waveFunc;
  std::unique_ptr<WaveRefresh> m_wave;

 private:
  void StartSpawner(FP time);
  void CreateCurWave(FP time);
  void FinishSpawner();
};

class LevelMonsterMgr : public lumo::Tracked {
 public:
  explicit LevelMonsterMgr(BattleLevelLogic& logic);
  ~LevelMonsterMgr() override;

  // Copies the level's wave rows; false (with a log) when the level has none.
  bool Init(uint32_t levelID);
  // The same with rows the mode built.
  bool InitByDiyLevelWave(uint32_t levelID, const std::vector<const LevelWaveConfig*>* rows);
  void StartSpawn(int32_t startWave);
  void OnUpdate();
  void ToWaveMonsterByIndex(int32_t index);
  void OnActorCreate(ActorEntity& actor);
  void OnActorDie(ActorEntity& actor);
  // Gives every living monster the nearest other living player as its target.
  void RediscoverTargetActor(ActorEntity& deadPlayer);
  void TriggerSkillEvent(ActorEntity& actor, uint32_t skill);
  void DestroyAll();
  void FreeMonstersByMonsterType(uint32_t monsterType);
  void FreeFrontWaves();
  void FreeFrontMonsters();

  FP GetRunTime() const { return m_runTime; }
  FP GetMaxRunTime() const;
  uint32_t GetLastWaveID() const;
  const LevelWaveConfig* GetLastWaveConfig(int32_t lastIndex) const;
  LevelWave* GetWave(uint32_t id);
  ActorEntity* GetMonsterByCfgID(uint32_t id) const;
  LevelWave* GetCurWave() const { return m_curWave; }
  int32_t GetEndlessWaveCount() const { return m_waveTirgerCount; }
  int32_t GetCurLevelPlayWaveCount() const { return m_runWaveCnt; }
  bool IsFinish() const { return m_isFnish; }
  uint32_t GetCurWaveID() const { return m_waveID; }
  uint32_t GetCurStageID() const { return m_stageID; }
  const std::vector<ActorEntity*>& Monsters() const { return m_monsters; }
  const std::vector<std::unique_ptr<LevelWave>>& Waves() const { return m_levelWaves; }
  const std::vector<const LevelWaveConfig*>& WaveConfigs() const { return m_levelWaveConfigs; }
  BattleLevelLogic& OwnLogic() const { return m_ownLogic; }
  uint32_t NextSpawnerGid() { return Gid++; }

  // Born-point records of the born-position finders.
  void RecordPosBronPoint(const TSVector& pos) { m_recPos = pos; }
  const TSVector& GetRecordPosBronPoint() const { return m_recPos; }
  void SetLevelWavesBorder(const TSVector& centerPos, const BornPoolConfig* bornConfig) {
    RecordedCenterPos = centerPos;
    RecordedBornConfig = bornConfig;
  }
  std::pair<TSVector, const BornPoolConfig*> GetLevelWavesBorder() const {
    return {RecordedCenterPos, RecordedBornConfig};
  }
  void ClearLevelWavesBorder(const BornPoolConfig* bornConfig);

  // Counts a played wave; ends the battle at the mode's wave cap.
  void RerfreshLevelPlayWaveCount();
  // Reports a new wave to the presentation.
  void TriggerWaveEvent(FP time, uint32_t waveType);
  // Spawners that a multi-player reset wave made and no wave keeps; they stay subscribed until the battle ends.
  void KeepOrphanSpawner(std::unique_ptr<WaveRefresh> spawner);

  uint32_t Gid = 0;
  TSVector RecordedCenterPos;
  const BornPoolConfig* RecordedBornConfig = nullptr;

 private:
  bool IsCurWaveBlocking() const;
  bool IsHeldBack(const LevelWaveConfig& row) const;
  void TakeUpRow(const LevelWaveConfig& row);
  void StepWaves();
  void FreeWave(size_t index);

  std::unique_ptr<WaveFuncCtr> m_waveFuncCtr;
  BattleLevelLogic& m_ownLogic;
  std::vector<ActorEntity*> m_monsters;
  std::vector<std::unique_ptr<LevelWave>> m_levelWaves;
  std::vector<const LevelWaveConfig*> m_levelWaveConfigs;
  lumo::OrderedMap<uint32_t, LevelWave*> m_levelWaveDic;
  LevelWave* m_curWave = nullptr;
  bool m_startSpawn = false;
  FP m_runTime;
  uint32_t m_waveID = 0;
  uint32_t m_stageID = 0;
  int32_t m_curStartIndex = 0;
  bool m_isFnish = false;
  int32_t m_waveTirgerCount = 0;
  uint32_t m_levelID = 0;
  int32_t m_runWaveCnt = 0;
  TSVector m_recPos;
  std::vector<std::unique_ptr<WaveRefresh>> m_orphanSpawners;
};

}  // namespace BattleCore

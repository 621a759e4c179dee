#pragma once

// The base of the level logic of every mode: the level's status, the end hook, and the slots through which frame
// commands reach the mode's rules. Each mode's logic overrides the hooks it uses.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/Entity.h"
#include "FixedMath/FP.h"

namespace BattleCore {

class ActorEntity;
class Battle;

enum class LevelStatus : int32_t { levelInit = 0, levelAppear = 1, levelStart = 2, levelRunning = 3, levelEnd = 4 };

// The parameter of the level-end visual event.
struct BattleEndReasonParam : VisualParamObject {
  BattleEndReason m_endReason = BattleEndReason::Reason_TimeOver;
};

class BattleLevelLogic : public Entity {
 public:
  // Constructed without a context and bound at Init.
  BattleLevelLogic() = default;
  // The level logic of a level type, or none for a type that has none (0, 2 and the rest).
  static std::unique_ptr<BattleLevelLogic> Create(LevelLogicType type);

  std::string name() const override { return "BattleLevelLogic"; }
  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::BattleLevelLogic); }

  bool Init(Battle& battle);
  bool Start(uint32_t levelId, const StartLevelParam& startParam);
  void GameStart();
  void GameEnd();
  void Destroy();
  // Runs every frame after the battle's systems.
  virtual void Update() { FlushVisualEvent(); }

  LevelStatus GetLevelStatus() const { return m_levelStatus; }
  Battle& OwnBattle() const { return *m_battle; }

  // The slots of the frame commands (their rules belong to each mode).
  virtual void RelivePlayer(ActorEntity& actor, FP hpShare, uint8_t reliveType) {}
  virtual void OnCmdSkill(ActorEntity& actor, uint32_t skillId) {}
  virtual void SelectClientRandomSkill(ActorEntity& actor, uint32_t eventGid, int32_t skillId) {}
  virtual void SelectClientBoxRandomSkill(ActorEntity& actor, uint32_t boxGid, int32_t learnCount) {}
  virtual void RandomStartSkillList() {}
  virtual void RecordReRandomSkillCount(int32_t rollCnt) {}
  virtual void StartPlaySpecialLevel(bool resetWave) {}
  virtual void ClientReRandomSkill(ActorEntity& actor, uint32_t eventGid) {}
  virtual void HandelActorOperateOrder(ActorEntity& actor, uint32_t id, uint8_t operateType, FP param1, FP param2,
                                       FP param3) {}

  // What the result snapshot reads of the mode.
  virtual BattleLogicData* GetBattleLogicData() { return &m_logicData; }
  virtual int32_t GetCurWave() const { return 0; }
  virtual int32_t GetCurReRandomSkillCount() const { return 0; }
  virtual int32_t GetCurLevelPlayWaveCount() const { return 0; }
  virtual std::vector<LevelBoxSkillData> GetWorldBossReRollSkills(uint64_t roleId) const { return {}; }
  virtual const WuGuanZhengBaParam* GetWuGuanZhengBaParam() const { return nullptr; }

  LevelLogicType m_levelLogicType = LevelLogicType::BaseType;

 protected:
  virtual bool OnInit() { return true; }
  virtual bool OnStart(uint32_t levelId, const StartLevelParam& startParam) { return true; }
  virtual void OnGameStart() {}
  // By default tells the presentation that the level ended, and why.
  virtual void OnGameEnd();
  virtual void OnDestroy() {}

  Battle* m_battle = nullptr;
  LevelStatus m_levelStatus = LevelStatus::levelInit;
  BattleLogicData m_logicData;
};

}  // namespace BattleCore

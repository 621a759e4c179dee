#pragma once

// The martial-hall ladder: the rival's defence units decide which waves come and in what order, a fence wave goes
// before each boss wave, and the player fights after choosing among three offered skills. The fight ends when every
// arranged wave was played, by time, or when all players died.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "BattleCore/levels/config/LevelModeParams.h"
#include "BattleCore/levels/logic/WuJinLevelLogic.h"
#include "GameProto/battle/Level.h"
#include "GameProto/battle/LevelModes.h"

namespace BattleCore {

// A unit of the rival while the waves are drawn.
struct WuGuanBattleUnitData {
  int32_t ID = 0;
  int32_t SlotType = 0;
  uint32_t WaveWeight = 0;  // for the wave being drawn
};

class BattleWuGuanLevelLogic : public WuJinLevelLogic {
 public:
  BattleWuGuanLevelLogic();
  ~BattleWuGuanLevelLogic() override;

  void StartPlaySpecialLevel(bool isReset) override;
  // Re-rolls the offered skill at that index (the command's event id).
  void ClientReRandomSkill(ActorEntity& actor, uint32_t skillIndex) override;
  bool IsMaxPlayWave(int32_t waveCnt) override;
  FP GetCurBattleLimitTime() const override;
  // The battle seconds left of the skill choice while it runs, nothing once the fight has begun: the start window
  // counts these, so that what it shows ends with the battle's own wait.
  std::optional<FP> SkillChoiceTimeLeft() const;
  const WuGuanZhengBaParam* GetWuGuanZhengBaParam() const override { return m_startParam.m_wuGuanZhengBaParam.get(); }
  const std::vector<const LevelWaveConfig*>& ArrangedWaves() const { return m_curRandomWaveConfigs; }

  // The slots the martial hall leaves at the base's neutral defaults.
  void SyncPlayerEntityData(uint64_t, int32_t, int32_t, int32_t, int32_t) override {}
  void SyncPlayerEntityAttr(uint64_t, const ActorAttrData&) override {}
  void SyncPlayerSkill(uint64_t, uint32_t) override {}
  void ClientLearnSkill(uint64_t, int32_t) override {}
  void RandomStartSkillList() override {}
  void RecordReRandomSkillCount(int32_t) override {}
  int32_t GetCurReRandomSkillCount() const override { return 0; }
  int32_t GetCurWave() const override { return 0; }
  int32_t GetCurLevelPlayWaveCount() const override { return 0; }
  int32_t GetMaxLearnSkillCount(int32_t) override { return 0; }
  FP GetRefreshMonsterTime() const override { return FP::Zero; }
  FP GetMaxRefreshMonsterTime() const override { return FP::Zero; }
  void JumpWave(int32_t) override {}
  void DestroyItem(LevelItemEntity& item) override { BattleLevelLogic::DestroyItem(item); }
  LevelItemEntity* GetItemEntityByCfgId(uint32_t cfgId) override {
    return BattleLevelLogic::GetItemEntityByCfgId(cfgId);
  }

 protected:
  bool OnInit() override;
  bool OnStart(uint32_t levelId, const StartLevelParam& startParam) override;
  void OnGameStart() override;
  void OnUpdate() override;
  void OnAfterBattleEnd() override { NormalLevelLogic::OnAfterBattleEnd(); }
  void OnDestroy() override;
  void OnActorDie(ActorEntity& actor) override;

 private:
  void RandomLevelWave();
  void AddList(const WuGuanBattleUnitData& unit, std::vector<WuGuanBattleUnitData>& remaining,
               std::vector<int32_t>& unitIds);
  void AddRailWaveInWaveList(std::vector<int32_t>& unitIds);
  static bool IsBossWave(const LevelWaveConfig& row);
  void StartHandleRandomSkill();
  void TakeOffered(const WuGuanRandomSkillConfig& row);
  void ReRollSkill(uint32_t skillIndex);

  std::shared_ptr<PlayerCreateParam> m_curPlayer;
  std::vector<WuGuanBattleUnitEntry> m_enemyBattleUnitList;
  std::vector<const LevelWaveConfig*> m_curLevelAllWaveConfigs;
  std::vector<const LevelWaveConfig*> m_curRandomWaveConfigs;
  std::vector<WuGuanRandomSkillConfig> m_allRandomSkillCfgList;
  std::map<int32_t, WuGuanRandomSkillConfig> m_curRandomSkillCfgDict;
  FP m_showWaitUIStartTime;
  FP m_showWaitUIStopTime;
  uint32_t m_maxBattleSkillNum = 3;
};

}  // namespace BattleCore

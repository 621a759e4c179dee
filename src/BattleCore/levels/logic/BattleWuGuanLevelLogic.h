#pragma once

// The martial-hall ladder: the player fights the rival's defence, whose units decide which waves come and in what
// order, after choosing among a few offered skills; the fight ends by time, by the waves, or when all players died.

#include <map>
#include <vector>

#include "BattleCore/levels/logic/WuJinLevelLogic.h"
#include "GameProto/battle/Level.h"

namespace BattleCore {

struct WuGuanZhengBaParam;

class BattleWuGuanLevelLogic : public WuJinLevelLogic {
 public:
  BattleWuGuanLevelLogic();

  void StartPlaySpecialLevel(bool isReset) override;
  void ClientReRandomSkill(ActorEntity& actor, uint32_t gid) override;
  bool IsMaxPlayWave(int32_t waveCnt) override;
  FP GetCurBattleLimitTime() const override;
  int32_t GetCurWave() const override { return 0; }
  int32_t GetCurLevelPlayWaveCount() const override { return 0; }
  const WuGuanZhengBaParam* GetWuGuanZhengBaParam() const override { return m_startParam.m_wuGuanZhengBaParam.get(); }
  const std::vector<const LevelWaveConfig*>& ArrangedWaves() const { return m_curRandomWaveConfigs; }

 protected:
  bool OnStart(uint32_t levelId, const StartLevelParam& startParam) override;
  void OnGameStart() override;
  void OnUpdate() override;
  void OnAfterBattleEnd() override;
  void OnActorDie(ActorEntity& actor) override;

  std::vector<const LevelWaveConfig*> m_curLevelAllWaveConfigs;
  std::vector<const LevelWaveConfig*> m_curRandomWaveConfigs;
  FP m_showWaitUIStartTime;
  FP m_showWaitUIStopTime;
  uint32_t m_maxBattleSkillNum = 3;
};

}  // namespace BattleCore

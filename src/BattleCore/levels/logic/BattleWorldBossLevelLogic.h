#pragma once

// The world-boss mode: the boss's shared state arrives with the start data; the player is offered a start set of
// skills (re-rollable), learns it, starts at a level and fights for what is left of the level's time.

#include <memory>

#include "BattleCore/levels/logic/WuJinLevelLogic.h"

namespace BattleCore {

struct WorldBossParam;

class BattleWorldBossLevelLogic : public WuJinLevelLogic {
 public:
  BattleWorldBossLevelLogic();

  void RandomStartSkillList() override;
  void StartPlaySpecialLevel(bool isReset) override;
  bool IsMaxPlayWave(int32_t waveCnt) override { return false; }
  int32_t GetCurWave() const override { return 0; }
  int32_t GetCurLevelPlayWaveCount() const override { return 0; }
  FP GetCurBattleLimitTime() const override;
  int32_t GetCurRemainTime() const override;

  const WorldBossParam* GetWorldBossParam() const { return m_startParam.m_worldBossParam.get(); }
  // The skills the result snapshot reports for a role.
  std::vector<LevelBoxSkillData> GetWorldBossReRollSkills(uint64_t roleId) const override;
  // The player kept the skills of the last fight: the battle starts with them, without an offer.
  bool HaveLastBattleSkills() const;

 protected:
  bool OnStart(uint32_t levelId, const StartLevelParam& startParam) override;
  void OnGameStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void BeforePlayerAppear(PlayerEntity& player) override;

  std::shared_ptr<PlayerCreateParam> m_curPlayer;
  FP m_lastConsumTime;
  bool m_fightStarted = false;
};

}  // namespace BattleCore

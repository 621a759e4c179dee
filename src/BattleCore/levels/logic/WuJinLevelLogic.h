#pragma once

// The endless-waves mode: the player enters at a chosen wave of a long wave list, is shown a start roll of random
// skills and a start level for that wave, and fights after a configured wait (or its command). A battle plays at
// most a configured number of waves; reaching it wins, and the wait extends the time limit.

#include <cstdint>
#include <map>
#include <vector>

#include "BattleCore/levels/logic/NormalLevelLogic.h"
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"

namespace BattleCore {

// Skills the player learnt from a roll (LEVEL_PLAYER_LEARN_SKILLS).
struct LearnSkillsParam : VisualParamObject {
  uint64_t RoleId = 0;
  std::vector<EndlessSkillData> SkillList;
};

class WuJinLevelLogic : public NormalLevelLogic {
 public:
  WuJinLevelLogic();

  void ClientLearnSkill(uint64_t roleId, int32_t skillId) override;
  int32_t GetCurWave() const override;
  int32_t GetCurReRandomSkillCount() const override { return m_reRandomSkillCount; }
  void RecordReRandomSkillCount(int32_t value) override { m_reRandomSkillCount = value; }
  void RandomStartSkillList() override;
  void StartPlaySpecialLevel(bool isReset) override;
  bool IsMaxPlayWave(int32_t waveCnt) override;
  int32_t GetCurLevelPlayWaveCount() const override;
  bool IsMultiPlayer() const override { return false; }
  bool CheckPosIsValid(FP x, FP y) override { return true; }

  int32_t StartLevel() const { return m_startLevel; }
  FP CountRealTime() const { return m_countRealTime; }
  const BattleRollSkillEventParam& CachedRoll() const { return *m_cacheSkillParam; }

 protected:
  bool OnInit() override;
  bool OnStart(uint32_t levelId, const StartLevelParam& startParam) override;
  void OnGameStart() override;
  void OnUpdate() override;
  void OnAfterBattleEnd() override { SendEndEvent(); }
  void OnDestroy() override;
  void OnActorDie(ActorEntity& actor) override;

  // Keeps the best level of each skill of a roll, in first-seen order; an empty roll keeps the previous one.
  void HandleRandomSkill(uint32_t rollGid, const std::vector<LevelBoxSkillData>* roll);
  // The start choice: shown, and confirmed by a timer unless the player confirms first.
  void BeginStartChoice(int32_t waitSeconds);
  void EndStartChoice();
  void SendRoll();
  // Start rolls weight each row by its level-up weight.
  static uint32_t LevelUpWeight(const RandomSkillConfig& row);
  void LearnSkills();
  void SetActorStartLevel();
  PlayerEntity* FirstPlayer() const;

  FTimerSlot m_randomSkillTimer;
  std::shared_ptr<BattleRollSkillEventParam> m_cacheSkillParam;
  FP m_countStartTime;
  FP m_countRealTime;
  int32_t m_startLevel = 1;
  bool m_reset = false;
  std::map<int32_t, LevelBoxSkillData> m_randomSkills;
  std::vector<LevelBoxSkillData> m_tmpBoxSkillDatas;
};

}  // namespace BattleCore

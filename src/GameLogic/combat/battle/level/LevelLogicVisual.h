#pragma once

// The client's visual of the kernel's level logic: turns the level's visual events into calls on the battle
// system, the level manager and the screens, and lets the client push server data into the level logic. One
// instance lives for the process and is bound to each battle's level logic as the kernel creates it.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "BattleCore/kernel/EntityVisual.h"
#include "GameLogic/modes/mijing/MiJingBattleScore.h"
#include "Support/Ref.h"

namespace BattleCore {
class BattleLevelLogic;
class ActorAttrData;
class Entity;
struct BattleLogicData;
struct BattleTeamGainParam;
}  // namespace BattleCore

namespace LumoGame {

class BattleLearnSkillCtrl;
class GameActor;

class LevelLogicVisual : public BattleCore::IEntityVisual {
 public:
  void OnEntityEvent(int32_t eventId) override;
  void SetOwner(BattleCore::Entity& entity);
  void Init(bool isVisitMode) { m_isVisitMode = isVisitMode; }
  void Destroy();
  bool IsVisitMode() const { return m_isVisitMode; }

  void SyncPlayerData(uint64_t roleID, int32_t hp, int32_t reliveNum, int32_t noDeathCount, int32_t shield);
  void SyncPlayerAttr(uint64_t roleID, const BattleCore::ActorAttrData& attr);
  void SyncPlayerSkill(uint64_t roleID, uint32_t skillID);
  int32_t GetPlayerSkillLevel(uint64_t roleID, uint32_t skillID) const;
  BattleCore::BattleLogicData* GetBattleLogicData() const;
  float GetRefreshMonsterTime() const;
  float GetMaxRefreshMonsterTime() const;
  float GetCurBattleLimitTime() const;
  std::vector<int32_t> GetPlayerSkillLibraryList(uint64_t roleId) const;
  void OnTeamGainStateChanged(const BattleCore::BattleTeamGainParam& param);
  // The secret realm's score, monsters left and tips, raised once a frame from what the battle shows; and the
  // result its finish reports.
  void UpdateMiJing();
  net::MiJingBattleResult MiJingResult() const { return m_miJing.Result(); }

 private:
  const BattleCore::VisualEventParam* Param(int32_t eventId) const;
  template <class T>
  void OnSkillOffer(const BattleCore::VisualEventParam& param,
                    void (BattleLearnSkillCtrl::*take)(std::shared_ptr<const T>));
  void OnShowRelive(const BattleCore::VisualEventParam& param);
  void OnSkillShop(const BattleCore::VisualEventParam& param);
  void OnLevelEnd(const BattleCore::VisualEventParam& param);
  void OnDecreaseAutoRelive(const BattleCore::VisualEventParam& param);
  void OnPlayerRelive(const BattleCore::VisualEventParam& param);
  void CreateReviveEffect(GameActor* actor, uint32_t effectId, uint64_t& slot);
  void OnExpChange(const BattleCore::VisualEventParam& param);
  void OnLearnSkill(int32_t eventId, const BattleCore::VisualEventParam& param);
  void ClosePickAsTheFightStarts(class ILevelBattleHost& host);
  void OnRollSkill(const BattleCore::VisualEventParam& param);
  void OnWaveCount(const BattleCore::VisualEventParam& param);
  void OnWorldBossHp(const BattleCore::VisualEventParam& param);
  void OnMiJingEvent(int32_t eventId, const BattleCore::VisualEventParam& param);
  MiJingBattleScore::Frame MiJingFrame(const class ILevelBattleHost& host) const;

  lumo::Ref<BattleCore::BattleLevelLogic> m_owner;  // the battle ends before its level visual forgets it
  bool m_isVisitMode = false;
  uint64_t m_effReviveGoID = 0;
  uint64_t m_effRevive2GoID = 0;
  MiJingBattleScore m_miJing;
};

}  // namespace LumoGame

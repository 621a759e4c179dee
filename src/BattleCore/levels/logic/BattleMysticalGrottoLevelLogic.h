#pragma once

// The grotto: a normal wave level on a floor of the grotto; the player brings the buffs and skills of its run.

#include "BattleCore/levels/logic/NormalLevelLogic.h"

namespace BattleCore {

struct MysticalGrottoCsParam;

class BattleMysticalGrottoLevelLogic : public NormalLevelLogic {
 public:
  BattleMysticalGrottoLevelLogic();

  // The grotto gives no offers for a player's initial skill count.
  void SyncPlayerSkillByInitSkillCntAttr(PlayerEntity& player) override {}
  // The grotto record of the start data, null without one; the monster set-up reads it.
  const MysticalGrottoCsParam* GeMysticalGrottoParam() const { return m_mysticalGrottoParam; }
  void LearnWeaponSkillAtLevel(uint64_t roleId, int32_t level);
  void ClientLearnSkilllevel(uint64_t roleId, int32_t skillId, int32_t level);

 protected:
  bool OnInit() override;
  bool OnStart(uint32_t levelId, const StartLevelParam& startParam) override;
  void OnGameStart() override;
  void OnRefusedPick(ActorEntity& actor, uint32_t gid, int32_t skillId) override;
  void AddGrottoBuffs(const MysticalGrottoCsParam& param, uint64_t roleId);
  void LearnSkills(const MysticalGrottoCsParam& param, uint64_t roleId);

  const MysticalGrottoCsParam* m_mysticalGrottoParam = nullptr;
  uint32_t m_weaponLevel = 0;
};

}  // namespace BattleCore

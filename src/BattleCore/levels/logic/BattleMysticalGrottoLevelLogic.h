#pragma once

// The grotto: a normal wave level on a floor of the grotto; the player brings the buffs and skills of its run.

#include "BattleCore/levels/logic/NormalLevelLogic.h"

namespace BattleCore {

struct MysticalGrottoCsParam;

class BattleMysticalGrottoLevelLogic : public NormalLevelLogic {
 public:
  BattleMysticalGrottoLevelLogic();

  LevelLogicInfo* GetLogicInfo() override { return nullptr; }
  const MysticalGrottoCsParam* GetMysticalGrottoParam() const { return m_startParam.m_mysticalGrottoCsParam.get(); }

 protected:
  bool OnStart(uint32_t levelId, const StartLevelParam& startParam) override;
  void OnGameStart() override;

  uint32_t m_weaponLevel = 0;
};

}  // namespace BattleCore

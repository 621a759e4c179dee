#include "BattleCore/levels/BattleLevelLogic.h"

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"

namespace BattleCore {

std::unique_ptr<BattleLevelLogic> BattleLevelLogic::Create(LevelLogicType type) {
  switch (type) {
    // TODO(levels): NormalLevelLogic (1), WuJinLevelLogic (3), BattleWorldBossLevelLogic (4),
    // BattleWuGuanLevelLogic (5), BattleMysticalGrottoLevelLogic (6), BattleXianDaoLevelLogic (7),
    // BattleGodTreeLevelLogic (8), BattleSkillEditorLogic (99).
    default:
      return nullptr;
  }
}

bool BattleLevelLogic::Init(Battle& battle) {
  m_battle = &battle;
  InitEntity(battle.Context());
  m_levelStatus = LevelStatus::levelInit;
  m_logicData.Reset();
  return OnInit();
}

bool BattleLevelLogic::Start(uint32_t levelId, const StartLevelParam& startParam) {
  m_levelStatus = LevelStatus::levelAppear;
  return OnStart(levelId, startParam);
}

void BattleLevelLogic::GameStart() {
  m_levelStatus = LevelStatus::levelStart;
  OnGameStart();
  m_levelStatus = LevelStatus::levelRunning;
}

void BattleLevelLogic::GameEnd() {
  m_levelStatus = LevelStatus::levelEnd;
  OnGameEnd();
}

void BattleLevelLogic::OnGameEnd() {
  auto param = std::make_shared<BattleEndReasonParam>();
  param->m_endReason = m_battle->GetBattleEndReason();
  SendVisualEvent(LEVEL_END, std::shared_ptr<const VisualParamObject>(param), true, false);
}

void BattleLevelLogic::Destroy() {
  DestoryVisual();
  OnDestroy();
  m_logicData.Reset();
}

}  // namespace BattleCore

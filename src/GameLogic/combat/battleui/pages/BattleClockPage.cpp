/*
 * Shows a battle's remaining time and stops the battle when none is left. StartTimer fixes the
 * limit and writes the first value, then a loop timer calls ShowLeftTime, which both writes the
 * text and detects the end. The value is worked out from the battle time on each tick, so a late
 * tick cannot make the clock drift.
 */
#include "GameLogic/combat/battleui/pages/BattleClockPage.h"

#include "BattleCore/kernel/BattleTypes.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Level.h"

namespace LumoGame {

void BattleClockPage::StartTimer() {
  const ResDef::LevelBaseConfig* level = BattleSys::Instance().GetCurLevelBaseCfg();
  m_levelTimeLimit =
      level != nullptr
          ? level->TimeLimit
          : ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::LevelShowTimerTime));
  StopTimer();
  // With the time already up, ShowLeftTime has ended the battle, so no timer may be started after
  // it.
  if (!ShowLeftTime()) return;
  GameTimerMgr::Instance().CreateLoopTimer(m_leftTimeTimer, "GuardBlitzLeftTimeTimer", 1,
                                           {this, &BattleClockPage::RefreshLeftTime});
}

void BattleClockPage::RefreshLeftTime() { ShowLeftTime(); }

bool BattleClockPage::ShowLeftTime() {
  // With a limit of 180, a battle time of 177.5 leaves 2.5 to show; exactly 180 leaves 0 and ends
  // the battle.
  const float left = static_cast<float>(m_levelTimeLimit) - BattleSys::Instance().GetBattleTime();
  if (left <= 0) {
    EndBattle();
    return false;
  }
  TimeText().SetText(TimeUtil::GetFormatTimeAuto(left, " : "));
  return true;
}

void BattleClockPage::StopTimer() { GameTimerMgr::Instance().DestroyTimer(m_leftTimeTimer); }

void BattleClockPage::EndBattle() {
  StopTimer();
  BattleSys::Instance().StopBattle(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_TimeOver));
}

}  // namespace LumoGame

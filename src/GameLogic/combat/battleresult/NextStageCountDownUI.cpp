/*
 * Shows a tip and a number that drops by one each second. Init picks the tip by battle mode, shows
 * the starting number and starts the loop timer; each tick goes through RefreshTime, and OnDestroy
 * stops the timer.
 */
#include "GameLogic/combat/battleresult/NextStageCountDownUI.h"

#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void NextStageCountDownUI::ScriptGenerator() {
  Bind(m_textTip, "m_textTip");
  Bind(m_textTime, "m_textTime");
}

void NextStageCountDownUI::Init(int32_t leftTime, bool isEnd) {
  m_leftTime = leftTime;
  const BattleSys& battle = BattleSys::Instance();
  TextDefine tip = TextDefine::ID_TIPS_BATTLE_NEXT_WAVE_TIP;
  if (battle.IsMiJing()) {
    tip = isEnd ? TextDefine::ID_TIPS_BATTLE_NEXT_WAVE_TIP_END : TextDefine::ID_TIPS_BATTLE_NEXT_WAVE_TIP_START;
  } else if (battle.IsPvp()) {
    tip = TextDefine::ID_TIPS_BATTLE_NEXT_WAVE_TIP_END;
  }
  m_textTip->SetText(G::R(tip));
  m_textTime->SetText(std::to_string(m_leftTime));
  // Init may be called again on an open window: the old loop goes first, or two timers would count
  // down together.
  GameTimerMgr::Instance().DestroyTimer(m_timer);
  GameTimerMgr::Instance().CreateLoopTimer(m_timer, "NextStageCountDownUI", 1, Cb(&NextStageCountDownUI::RefreshTime));
}

void NextStageCountDownUI::RefreshTime() {
  m_leftTime -= 1;
  if (m_textTime) m_textTime->SetText(std::to_string(m_leftTime));
  // In this mode Init with 3 shows 2, then 1, and closes on the third tick. In other modes
  // RefreshTime never closes the window.
  if (BattleSys::Instance().IsMiJing() && m_leftTime < 1) Close();
}

void NextStageCountDownUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_timer); }

}  // namespace LumoGame

/*
 * Shows the carnival's remaining time and keeps it current with a looping timer. BindLeftTime has
 * to come before ShowTime, since RefreshTime writes to the text bound there.
 */
#include "GameLogic/activities/lottery/carnival/TribalCarnivalTimedPage.h"

#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"

namespace LumoGame {

void TribalCarnivalTimedPage::BindLeftTime() { Bind(m_textLeftTime, "TopNode/m_textLeftTime"); }

void TribalCarnivalTimedPage::ShowTime(const std::string& timerName) {
  // Any earlier timer is destroyed first, so calling ShowTime again does not leave two loops
  // running.
  StopTime();
  // Draws at once, so the text is not stale until the first tick.
  RefreshTime();
  GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_gameTimer, timerName, 1,
                                                  {this, &TribalCarnivalTimedPage::RefreshTime});
}

void TribalCarnivalTimedPage::StopTime() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

void TribalCarnivalTimedPage::RefreshTime() {
  m_textLeftTime->SetText(TimeUtil::GetFormatTime(CarnivalData().GetExchangeActivitySurplusTime(),
                                                  FormatTimeType::DayHourMinSecType, " : "));
}

}  // namespace LumoGame

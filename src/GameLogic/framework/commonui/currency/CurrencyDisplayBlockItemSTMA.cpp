/*
 * Runs the count-down text of the stamina entry. SetRecoverTime stores the target second and
 * starts or stops a one-second loop timer, and Tick redraws the text from server time until the
 * target has passed or stamina is full. The timer calls back into this object, so OnDestroy stops
 * it.
 */
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlockItemSTMA.h"

#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/PlayerExpConfigMgr.h"

namespace LumoGame {

void CurrencyDisplayBlockItemSTMA::ScriptGenerator() {
  CurrencyDisplayBlockItem::ScriptGenerator();
  Bind(m_textTime, "timeNode/m_textTime");
  m_dateParam.mask = 56;  // hours, minutes, seconds
  m_dateParam.strHour = ":";
  m_dateParam.strMin = ":";
}

void CurrencyDisplayBlockItemSTMA::OnCreate() { m_inited = true; }

void CurrencyDisplayBlockItemSTMA::OnDestroy() {
  m_inited = false;
  StopTimer();
  CurrencyDisplayBlockItem::OnDestroy();
}

void CurrencyDisplayBlockItemSTMA::StopTimer() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

void CurrencyDisplayBlockItemSTMA::SetRecoverTime(uint32_t recoverTime) {
  m_recoverTime = recoverTime;
  // Both sides are widened to signed 64 bits, so the comparison mixes no signed and unsigned
  // values.
  bool reached = static_cast<int64_t>(TimeUtil::GetServerSeconds()) >= static_cast<int64_t>(recoverTime);
  // A timer that already runs is kept and simply picks up the new target on its next tick.
  if (reached || PlayerExpConfigMgr::Instance().IsHeroStmaMax()) {
    StopTimer();
  } else if (GameTimer::IsNull(m_gameTimer)) {
    GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, kTimerName, 1.0f,
                                             lumo::Callback<void()>(this, &CurrencyDisplayBlockItemSTMA::Tick));
  }
  // Draws at once, so that the text doesn't wait a second for the first timer call.
  Tick();
}

void CurrencyDisplayBlockItemSTMA::Tick() {
  if (!m_inited) return;
  int64_t now = TimeUtil::GetServerSeconds();
  if (!PlayerExpConfigMgr::Instance().IsHeroStmaMax() && static_cast<int64_t>(m_recoverTime) >= now) {
    // Cannot wrap below zero, since the condition above ensures the target is not before now.
    auto left = static_cast<uint32_t>(m_recoverTime - now);
    m_textTime->SetText(TimeUtil::GetTimeLeftFormat(left, &m_dateParam, "", false).value_or(""));
    return;
  }
  m_textTime->SetText("");
  StopTimer();
}

}  // namespace LumoGame

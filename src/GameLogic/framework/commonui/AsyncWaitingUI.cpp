/*
 * Keeps a list of job names and closes the window when the last is removed or time runs out.
 * Timing uses the unscaled clock, so a paused or slowed game does not hold it up.
 */
#include "GameLogic/framework/commonui/AsyncWaitingUI.h"

#include <algorithm>

#include "Engine/core/Time.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"

namespace LumoGame {

void AsyncWaitingUI::ScriptGenerator() {
  Bind(m_goTips, "m_goTips");
  Bind(m_goImage, "m_goTips/m_goImage");
  Bind(m_textShowTip, "m_goTips/m_textShowTip");
}

void AsyncWaitingUI::OnCreate() {
  m_speed = ParamConfigMgr::Instance().GetFloatParam(kLevelTransitionSpeedParam);
  m_speedOut = 1.5f * m_speed;
  // The spin starts after 1.5 times the configured speed plus 0.2 s: a speed of 0.4 gives 0.6 +
  // 0.2 = 0.8 s.
  m_timer = GameTimerMgr::Instance().CreateUnscaleOnceTimer("LevelTransitionUI", m_speedOut + 0.2f,
                                                            Cb(&AsyncWaitingUI::StartSpinner));
  m_textShowTip->GetNode().SetActive(false);
}

void AsyncWaitingUI::StartSpinner() {
  engine::Tween spin = engine::Tween::RotateAround(*m_goImage, {0, 0, 1}, -720.0f, 0.6f);
  // Loops without end, so OnDestroy has to cancel it.
  spin.SetLoops(-1).SetUnscaled();
  m_tweenR = KeepTween(spin.Id());
}

// Restarts the clock; recording another job does not.
void AsyncWaitingUI::OnVisible() {
  m_uiLastShowTime = engine::Time::UnscaledTime();
  m_goTips->SetActive(false);
}

void AsyncWaitingUI::OnUpdate() {
  double shown = engine::Time::UnscaledTime() - m_uiLastShowTime;
  if (shown > m_waitShowElemTime && !m_goTips->ActiveSelf()) {
    m_goTips->SetActive(true);
  }
  if (shown > kGiveUpSeconds) {
    m_recordNameList.clear();
    Close();
  }
}

void AsyncWaitingUI::RecordAsyncUI(const std::string& className, const std::string& showTip) {
  // A name is held once, so one removal clears it however often it was recorded; the repeat's tip
  // is ignored.
  if (std::find(m_recordNameList.begin(), m_recordNameList.end(), className) != m_recordNameList.end()) return;
  m_recordNameList.push_back(className);
  if (showTip.empty()) return;
  m_textShowTip->GetNode().SetActive(true);
  m_textShowTip->SetText(showTip);
}

void AsyncWaitingUI::RemoveRecordName(const std::string& className) {
  std::erase(m_recordNameList, className);
  // Also closes when the name was unknown and the list is already empty.
  if (m_recordNameList.empty()) Close();
}

void AsyncWaitingUI::OnDestroy() {
  if (m_tweenR != 0) engine::Tween::Cancel(m_tweenR);
  m_tweenR = 0;
  KillTimer(m_timer);
}

}  // namespace LumoGame

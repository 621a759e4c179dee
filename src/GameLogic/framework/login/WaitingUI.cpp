/*
 * Remembers the id of the current wait and lets OnUpdate reveal the spinner and close the window
 * by elapsed unscaled time. OnVisible restarts that clock. FinWaitUI only tells whether the wait
 * is over; closing is left to the caller.
 */
#include "GameLogic/framework/login/WaitingUI.h"

#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"

namespace LumoGame {

void WaitingUI::ScriptGenerator() {
  Bind(m_tfEff, "Container_UI/m_tfEff");
  m_waitSortLayer = &m_tfEff->GetOrAddComponent<UIEffectSortingLayer>();
  Bind(m_tfGo, "Container_UI");
  m_tfGo->SetActive(false);
}

void WaitingUI::OnSortingOrderChg() { m_waitSortLayer->ResetLayer(); }

void WaitingUI::OnVisible() { m_uiLastShowTime = GameTime::unscaledTime; }

bool WaitingUI::FinWaitUI(uint32_t id) {
  if (id != 0 && id != m_funcID) {
    return false;
  }
  m_funcID = 0;
  return true;
}

// A newer wait replaces the id: after 5 and then 7, finishing 5 returns false and finishing 7
// succeeds.
void WaitingUI::ShowWaitUI(uint32_t id, const std::string&) { m_funcID = id; }

bool WaitingUI::SpinnerShown() const { return m_tfGo->ActiveSelf(); }

void WaitingUI::OnUpdate() {
  float elapsed = GameTime::unscaledTime - m_uiLastShowTime;
  if (elapsed > m_waitShowElemTime && !m_tfGo->ActiveSelf()) {
    m_tfGo->SetActive(true);
  }
  if (elapsed > kAutoCloseSeconds && m_funcID != kRelayWaitId) {
    Close();
  }
}

}  // namespace LumoGame

/*
 * Rewrites the waiting text every half second on a timer that ignores the time scale, and kills
 * that timer with the window.
 */
#include "GameLogic/framework/login/WaitOtherUI.h"

#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"

namespace LumoGame {

void WaitOtherUI::ScriptGenerator() { Bind(m_text, "m_text"); }

void WaitOtherUI::OnCreate() {
  GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_timer, "WaitOtherUI", 0.5f, Cb(&WaitOtherUI::Tick));
  // The first tick runs at once, so the window opens with its text and one dot.
  Tick();
}

void WaitOtherUI::OnDestroy() { KillTimer(m_timer); }

// One, two and three dots, then none, repeating.
void WaitOtherUI::Tick() {
  if (m_dotNum <= 2) {
    ++m_dotNum;
    m_dotAppend += ".";
  } else {
    m_dotNum = 0;
    m_dotAppend.clear();
  }
  m_text->SetText(G::R(ResDef::TextDefine::ID_LABEL_WAIT_OTHER_DESC, m_dotAppend));
}

}  // namespace LumoGame

/*
 * Runs a caller's action behind the loading screen by means of two one-shot timers. Init starts
 * the first, which runs the action after 0.2 seconds; FinishLoad starts the second, which closes
 * the window after 0.1. The end of the action does not close the screen, so FinishLoad has to be
 * called.
 */
#include "GameLogic/framework/login/LoadingUI.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/WebGLPrepare.h"
#include "GameLogic/framework/platform/ZEventLogReport.h"

namespace LumoGame {

void LoadingUI::ScriptGenerator() {
  Bind(m_imgLoading, "m_imgLoading");
  Bind(m_textTips, "m_textTips");
  Bind(m_sliderProgress, "m_sliderProgress");
  m_goProgress = &m_sliderProgress->GetNode();
  // The bar stays hidden until the first SetProgress.
  m_goProgress->SetActive(false);
  m_sliderProgress->SetInteractable(false);
}

void LoadingUI::RegisterEvent() {
  AddUIEvent(ICommUI_Event::UpdateLoadingUIProgress, &LoadingUI::SetProgress);
  AddUIEvent(ICommUI_Event::UpdateLoadingUITips, &LoadingUI::SetTips);
}

void LoadingUI::Init(lumo::Callback<void()> action) {
  // Both old timers go first: a close left from the previous load would shut this one, and an
  // action not yet started is replaced.
  KillTimer(m_loadTimer);
  KillTimer(m_closeTimer);
  m_loadAction = std::move(action);
  if (m_loadAction) {
    m_loadTimer = GameTimerMgr::Instance().CreateUnscaleOnceTimer("start load", 0.2f, Cb(&LoadingUI::StartDoLoad));
  }
  if (UIReleaseTextureHelper::SetReleaseLogo(m_imgLoading, UIReleaseTextureHelper::LOADING_TEXTURE_NAME, false))
    m_imgLoading->GetNode().SetActive(true);
}

void LoadingUI::StartDoLoad() {
  ZEventLogReport::StartLoadingUi(DataCenterSys::Instance().AccountUin());
  KillTimer(m_loadTimer);
  // The member is emptied before the call, so an action that calls Init again does not lose the
  // new action.
  auto action = std::move(m_loadAction);
  m_loadAction = {};
  if (action) action();
}

// A load may be finished twice, as a battle left while it loads is; one close is kept, so that a stray one cannot
// close the screen of the next load before its action runs.
void LoadingUI::FinishLoad() {
  KillTimer(m_closeTimer);
  m_closeTimer = GameTimerMgr::Instance().CreateUnscaleOnceTimer("load finish", 0.1f, Cb(&LoadingUI::CloseSelf));
}

void LoadingUI::SetProgress(uint32_t current, uint32_t maximum) {
  // The range goes before the value, so 30 of 120 fills a quarter of the bar.
  m_sliderProgress->SetMinValue(0);
  m_sliderProgress->SetMaxValue(static_cast<float>(maximum));
  m_sliderProgress->SetValueWithoutNotify(static_cast<float>(current));
  m_goProgress->SetActive(true);
}

void LoadingUI::SetTips(const std::string& text) { m_textTips->SetText(text); }

void LoadingUI::OnDestroy() {
  KillTimer(m_loadTimer);
  KillTimer(m_closeTimer);
  ZEventLogReport::EndLoadingUi(DataCenterSys::Instance().AccountUin());
}

}  // namespace LumoGame

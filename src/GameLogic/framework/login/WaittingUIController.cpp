/*
 * Turns the ICommUI events for waiting and loading into window calls, with one controller for the
 * wait overlays and another for the loading, fade and story windows. Nothing reaches either of
 * them until its RegUIMessage has run. Windows that need an id, a tip or an action mostly get it
 * in the callback of an asynchronous open.
 */
#include "GameLogic/framework/login/WaittingUIController.h"

#include "GameLogic/combat/battleresult/LevelTransitionUI.h"
#include "GameLogic/framework/commonui/AsyncWaitingUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/login/LoadingUI.h"
#include "GameLogic/framework/login/WaitingUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/costume/FashionYuanFenUI.h"
#include "GameLogic/homeroad/plot/PlotUI.h"

namespace LumoGame {

void WaittingUIController::RegUIMessage() {
  AddEventListener(ICommUI_Event::ShowWaitUI, this, &WaittingUIController::ShowWaitUI);
  AddEventListener(ICommUI_Event::ShowWaitUITip, this, &WaittingUIController::ShowWaitUITip);
  AddEventListener(ICommUI_Event::FinWaitUI, this, &WaittingUIController::FinWaitUI);
  AddEventListener(ICommUI_Event::ShowAsyncWaitUI, this, &WaittingUIController::ShowAsyncWaitUI);
  AddEventListener(ICommUI_Event::ShowAsyncWaitUITip, this, &WaittingUIController::ShowAsyncWaitUITip);
  AddEventListener(ICommUI_Event::RemoveAsyncWaitRecord, this, &WaittingUIController::RemoveAsyncWaitRecord);
}

// An event without a tip is the same wait with an empty tip, so both share one path.
void WaittingUIController::ShowWaitUI(uint32_t id) { ShowWaitUITip(id, {}); }

void WaittingUIController::ShowWaitUITip(uint32_t id, const std::string& tip) {
  // The id and the tip are captured by value, because the callback may run after this call has
  // returned and its arguments are gone.
  UISys::Mgr().ShowWindowAsync<WaitingUI>({this, [id, tip](WaitingUI* window) {
                                             if (window != nullptr) window->ShowWaitUI(id, tip);
                                           }});
}

void WaittingUIController::FinWaitUI(uint32_t id) {
  UISys::Mgr().GetWindowAsync<WaitingUI>({this, [id](WaitingUI* window) {
                                            // The window closes only if it accepts the id, so the
                                            // end of one request does not take down the overlay
                                            // another one is still waiting under.
                                            if (window != nullptr && window->FinWaitUI(id)) window->Close();
                                          }});
}

void WaittingUIController::ShowAsyncWaitUI(const std::string& className) { ShowAsyncWaitUITip(className, {}); }

void WaittingUIController::ShowAsyncWaitUITip(const std::string& recordName, const std::string& showTip) {
  // This overlay is opened synchronously, unlike the one for ids, so the job is recorded before
  // the method returns.
  if (auto* window = UISys::Mgr().ShowWindow<AsyncWaitingUI>()) {
    window->RecordAsyncUI(recordName, showTip);
  }
}

void WaittingUIController::RemoveAsyncWaitRecord(const std::string& className) {
  // The window is looked up, not shown: where there is none, there is no record to remove.
  if (auto* window = UISys::Mgr().GetWindow<AsyncWaitingUI>()) {
    window->RemoveRecordName(className);
  }
}

void LoadingUIController::RegUIMessage() {
  AddEventListener(ICommUI_Event::ShowLoadingUI, this, &LoadingUIController::ShowLoadingUI);
  AddEventListener(ICommUI_Event::CloseLoadingUI, this, &LoadingUIController::CloseLoadingUI);
  AddEventListener(ICommUI_Event::OnLoadFinish, this, &LoadingUIController::OnLoadFinish);
  AddEventListener(ICommUI_Event::ShowAsyncPlotUI, this, &LoadingUIController::ShowAsyncPlotUI);
  AddEventListener(ICommUI_Event::ShowFadeUI, this, &LoadingUIController::ShowFadeUI);
  AddEventListener(ICommUI_Event::ShowFashionYuanFenUI, this, &LoadingUIController::ShowFashionYuanFenUI);
}

void LoadingUIController::ShowFashionYuanFenUI() { UISys::Mgr().ShowWindowAsync<FashionYuanFenUI>(); }

void LoadingUIController::ShowLoadingUI(const lumo::Callback<void()>& action) {
  UISys::Mgr().ShowWindowAsync<LoadingUI>({this,
                                           [action](LoadingUI* window) {
                                             // The action goes to the window, which takes over
                                             // from here; DataCenterSys continues the role login
                                             // this way.
                                             if (window != nullptr) window->Init(action);
                                           }},
                                          true);
}

void LoadingUIController::ShowFadeUI(const lumo::Callback<void()>& action) {
  UISys::Mgr().ShowWindowAsync<LevelTransitionUI>({this, [action](LevelTransitionUI* window) {
                                                     if (window != nullptr) window->Init(action);
                                                   }});
}

void LoadingUIController::ShowAsyncPlotUI() { UISys::Mgr().ShowWindowAsync<PlotUI>(); }

void LoadingUIController::CloseLoadingUI() { UISys::Mgr().CloseWindow(LoadingUI::kName); }

void LoadingUIController::OnLoadFinish() {
  // The window is told that loading is done and ends by its own FinishLoad, whereas CloseLoadingUI
  // closes it by name without that step.
  if (auto* window = UISys::Mgr().GetWindow<LoadingUI>()) window->FinishLoad();
}

}  // namespace LumoGame

/*
 * Turns UI events into window calls: RegUIMessage subscribes the handlers, and each one shows or
 * closes a window through UISys or the window's own Show. Windows load asynchronously, so any
 * setup that needs the window runs in a completion callback, which does nothing when it receives
 * null.
 */
#include "GameLogic/homeroad/home/GameMainUIController.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/modes/endless/EndlessMainUI.h"

#include "GameLogic/framework/commonui/CommonRuleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/activity/MainActivityPage.h"
#include "GameLogic/homeroad/tour/MainTourUI.h"
#include "GameLogic/modes/teamboss/ExperienceHellUI.h"

namespace LumoGame {

namespace {

// The init method is a template argument, so the callback captures nothing;
// ShowRule<&CommonRuleUI::InitExperienceHell>() calls exactly that method on the loaded window.
template <void (CommonRuleUI::*Init)()>
void ShowRule() {
  UISys::Mgr().ShowWindowAsync<CommonRuleUI>({[](CommonRuleUI* window) {
    if (window != nullptr) (window->*Init)();
  }});
}

}  // namespace

void GameMainUIController::RegUIMessage() {
  AddEventListener(ICommUI_Event::ShowGameMainUI, this, &GameMainUIController::ShowGameMainUI);
  AddEventListener(ILevelUI_Event::ShowExperienceHellRuleUI, this,
                   [] { ShowRule<&CommonRuleUI::InitExperienceHell>(); });
  AddEventListener(ILevelUI_Event::ShowMysticalGrottoRuleUI, this,
                   [] { ShowRule<&CommonRuleUI::InitMysticalGrotto>(); });
  AddEventListener(ILevelUI_Event::ShowGreatAdventureRuleUI, this,
                   [] { ShowRule<&CommonRuleUI::InitGreatAdventureRule>(); });
  AddEventListener(ILevelUI_Event::ShowThreeDayActRuleUI, this, [] { ShowRule<&CommonRuleUI::InitThreeDayActRule>(); });
  AddEventListener(ILevelUI_Event::ShowEndlessMainUI, this, [](const net::CSPlayerRankData& rankData) {
    // rankData is captured by value because the event's reference may no longer be valid when the
    // window finishes loading.
    UISys::Mgr().ShowWindowAsync<EndlessMainUI>({[rankData](EndlessMainUI* window) {
      if (window != nullptr) window->InitFrame(rankData);
    }});
  });
  // The level id is read when the event fires, not at registration, so the current selection is
  // used.
  AddEventListener(ILevelUI_Event::ShowExperienceHellUI, this,
                   [] { ExperienceHellUI::Show(SelectChapterDataMgr::Instance().CurSelectHellLevelId); });
  AddEventListener(ILevelUI_Event::OnShowTourUI, this, [] { UISys::Mgr().ShowWindowAsync<MainTourUI>({}); });
  AddEventListener(ILevelUI_Event::OnCloseTourUI, this, [] { UISys::Mgr().CloseWindow<MainTourUI>(); });
  AddEventListener(ILevelUI_Event::OnShowPlayUI, this, [] { UISys::Mgr().ShowWindowAsync<MainActivityPage>({}); });
  AddEventListener(ILevelUI_Event::OnClosePlayUI, this, [] { UISys::Mgr().CloseWindow<MainActivityPage>(); });
}

void GameMainUIController::ShowGameMainUI(const lumo::Callback<void()>& onLoaded) {
  // Copied so that the callback outlives the caller's reference during the asynchronous load.
  lumo::Callback<void()> then = onLoaded;
  UISys::Mgr().ShowWindowAsync<GameMainUI>({this, [then](GameMainUI* window) {
                                              // On a failed load neither MainUIShowed nor onLoaded
                                              // runs, so callers can't count on onLoaded as a
                                              // completion signal.
                                              if (window == nullptr) return;
                                              if (auto* comm = GameEvent::Get<ICommUI>()) comm->MainUIShowed();
                                              // Runs after MainUIShowed has been raised, and still
                                              // runs when no ICommUI is available.
                                              then.Invoke();
                                            }});
}

}  // namespace LumoGame

/*
 * Turns the grotto's events into asynchronous window openings. The five event handlers take no
 * arguments and are tied to their events in RegUIMessage, so none of them answers before that has
 * run. The three static notices carry data: they copy it into a callback, which receives the
 * window later, sets its close action and then fills it. The two queries at the end tell callers
 * which grotto windows are present, without requiring that a UI manager exists.
 */
#include "GameLogic/modes/grotto/MysticalGrottoUIController.h"

#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/events/IMysticalGrottoUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/modes/grotto/MysticalGrottoAwardUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoBuffTip.h"
#include "GameLogic/modes/grotto/MysticalGrottoGetSkillUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoGiftUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoSkillUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoUI.h"

namespace LumoGame {

// The bag window's id has no sender: the role page's More list opens it (MysticalGrottoPackUI::Show).
void MysticalGrottoUIController::RegUIMessage() {
  using Ev = IMysticalGrottoUI_Event;
  AddEventListener(Ev::ShowMysticalGrottoUI, this, &MysticalGrottoUIController::ShowMysticalGrottoUI);
  AddEventListener(Ev::ShowMysticalGrottoSkillUI, this, &MysticalGrottoUIController::ShowMysticalGrottoSkillUI);
  AddEventListener(Ev::ShowMysticalGrottoGiftUI, this, &MysticalGrottoUIController::ShowMysticalGrottoGiftUI);
  AddEventListener(Ev::ShowMysticalGrottoRewardUI, this, &MysticalGrottoUIController::ShowMysticalGrottoRewardUI);
  AddEventListener(Ev::ShowMysticalGrottoGetSkillUI, this, &MysticalGrottoUIController::ShowMysticalGrottoGetSkillUI);
}

void MysticalGrottoUIController::ShowMysticalGrottoUI() { UISys::Mgr().ShowWindowAsync<MysticalGrottoUI>(); }

void MysticalGrottoUIController::ShowMysticalGrottoSkillUI() {
  // Init must wait for the callback, since the window is not at hand when ShowWindowAsync returns;
  // a null window is skipped.
  UISys::Mgr().ShowWindowAsync<MysticalGrottoSkillUI>([](MysticalGrottoSkillUI* window) {
    if (window != nullptr) window->Init();
  });
}

void MysticalGrottoUIController::ShowMysticalGrottoGiftUI() { UISys::Mgr().ShowWindowAsync<MysticalGrottoGiftUI>(); }

void MysticalGrottoUIController::ShowMysticalGrottoRewardUI() { UISys::Mgr().ShowWindowAsync<MysticalGrottoAwardUI>(); }

void MysticalGrottoUIController::ShowMysticalGrottoGetSkillUI() {
  UISys::Mgr().ShowWindowAsync<MysticalGrottoGetSkillUI>();
}

// The list and the close action are taken by value and copied again into the lambda, because the
// callback may run after the caller's locals are gone. The copied list still holds pointers, so
// the table rows themselves must outlive the wait.
void MysticalGrottoUIController::ShowBuffTip(std::vector<const ResDef::MysticalGrottoCostConfig*> buffs,
                                             std::function<void()> onClose) {
  UISys::Mgr().ShowWindowAsync<MysticalGrottoBuffTip>([buffs, onClose](MysticalGrottoBuffTip* window) {
    if (window == nullptr) return;
    // Set ahead of Init, so the close action is in place whatever Init does.
    window->SetCloseActionCall(onClose);
    window->Init(buffs);
  });
}

void MysticalGrottoUIController::ShowSkillTip(std::vector<const ResDef::RandomSkillLibraryConfig*> skills,
                                              std::function<void()> onClose) {
  UISys::Mgr().ShowWindowAsync<MysticalGrottoSkillUITip>([skills, onClose](MysticalGrottoSkillUITip* window) {
    if (window == nullptr) return;
    window->SetCloseActionCall(onClose);
    window->Init(skills);
  });
}

void MysticalGrottoUIController::ShowRewards(std::vector<net::CSBootyAwardItem> awards, std::function<void()> onClose) {
  UISys::Mgr().ShowWindowAsync<GetRewardUI>([awards, onClose](GetRewardUI* window) {
    if (window == nullptr) return;
    window->SetCloseActionCall(lumo::Callback<void()>(onClose));
    // The span views the lambda's own copy of the awards, so it holds no longer than the callback
    // does.
    window->Init(std::span<const net::CSBootyAwardItem>(awards), false);
  });
}

bool MysticalGrottoUIController::IsGetSkillUIOpen() {
  // HasMgr is asked first, so with no manager the answer is false and Mgr is not called.
  return UISys::HasMgr() && UISys::Mgr().GetWindow<MysticalGrottoGetSkillUI>() != nullptr;
}

bool MysticalGrottoUIController::IsMainUIOpen() {
  return UISys::HasMgr() && UISys::Mgr().CheckWindowValid<MysticalGrottoUI>();
}

}  // namespace LumoGame

/*
 * Opens the celebration windows in answer to UI events: RegUIMessage ties each event to a handler,
 * and each handler asks UISys for its window asynchronously.
 */
#include "GameLogic/celebration/ImmortalCelebrationUIController.h"

#include "GameLogic/celebration/ImmortalCelebrationMainUI.h"
#include "GameLogic/celebration/SevenSignRetroActiveUI.h"
#include "GameLogic/events/IImmortalCelebrationUI.h"

namespace LumoGame {

void ImmortalCelebrationUIController::RegUIMessage() {
  AddEventListener(IImmortalCelebrationUI_Event::ShowImmortalCelebrationMainUI, this,
                   &ImmortalCelebrationUIController::ShowImmortalCelebrationMainUI);
  AddEventListener(IImmortalCelebrationUI_Event::ShowSignRetroActiveUI, this,
                   &ImmortalCelebrationUIController::ShowSignRetroactiveUI);
}

void ImmortalCelebrationUIController::ShowImmortalCelebrationMainUI() {
  UISys::Mgr().ShowWindowAsync<ImmortalCelebrationMainUI>({}, false);
}

void ImmortalCelebrationUIController::ShowSignRetroactiveUI(uint32_t day) {
  // The window arrives through this callback, so day is captured by value to outlive the call. A
  // null window is skipped.
  UISys::Mgr().ShowWindowAsync<SevenSignRetroActiveUI>([day](SevenSignRetroActiveUI* window) {
    if (window != nullptr) window->Display(day);
  });
}

}  // namespace LumoGame

/*
 * Turns two feature events into windows: the main celebration window opens without data, while the
 * retroactive sign window is told which day it is for once it exists.
 */
#include "GameLogic/activities/celebration/ImmortalCelebrationUIController.h"

#include "GameLogic/activities/celebration/ImmortalCelebrationMainUI.h"
#include "GameLogic/activities/celebration/SevenSignRetroActiveUI.h"
#include "GameLogic/framework/events/IImmortalCelebrationUI.h"

namespace LumoGame {

void ImmortalCelebrationUIController::RegUIMessage() {
  // Listeners must match the arguments of their event: this one takes none, the next one takes the
  // day.
  AddEventListener(IImmortalCelebrationUI_Event::ShowImmortalCelebrationMainUI, this,
                   &ImmortalCelebrationUIController::ShowImmortalCelebrationMainUI);
  AddEventListener(IImmortalCelebrationUI_Event::ShowSignRetroActiveUI, this,
                   &ImmortalCelebrationUIController::ShowSignRetroactiveUI);
}

void ImmortalCelebrationUIController::ShowImmortalCelebrationMainUI() {
  UISys::Mgr().ShowWindowAsync<ImmortalCelebrationMainUI>({}, false);
}

void ImmortalCelebrationUIController::ShowSignRetroactiveUI(uint32_t day) {
  // The day is captured by value because the window may arrive after this method has returned.
  UISys::Mgr().ShowWindowAsync<SevenSignRetroActiveUI>([day](SevenSignRetroActiveUI* window) {
    if (window != nullptr) window->Display(day);
  });
}

}  // namespace LumoGame

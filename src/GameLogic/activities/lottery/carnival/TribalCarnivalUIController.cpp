/*
 * Turns two carnival UI events into windows opened asynchronously. RegUIMessage has to run before
 * the events are raised, since it attaches both handlers.
 */
#include "GameLogic/activities/lottery/carnival/TribalCarnivalUIController.h"

#include "GameLogic/activities/lottery/carnival/TribalCarnivalMainUI.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalSignRetroActiveUI.h"
#include "GameLogic/framework/events/ITribalCarnivalUI.h"

namespace LumoGame {

void TribalCarnivalUIController::RegUIMessage() {
  AddEventListener(ITribalCarnivalUI_Event::ShowTribalCarnivalMainUI, this,
                   &TribalCarnivalUIController::ShowTribalCarnivalMainUI);
  AddEventListener(ITribalCarnivalUI_Event::ShowLoginRetroActiveUI, this,
                   &TribalCarnivalUIController::ShowSignRetroactiveUI);
}

void TribalCarnivalUIController::ShowTribalCarnivalMainUI() {
  UISys::Mgr().ShowWindowAsync<TribalCarnivalMainUI>({}, false);
}

void TribalCarnivalUIController::ShowSignRetroactiveUI(uint32_t day) {
  // The day is captured by value because the callback may run after this method has returned.
  UISys::Mgr().ShowWindowAsync<TribalCarnivalSignRetroActiveUI>([day](TribalCarnivalSignRetroActiveUI* window) {
    // Without a window there is nothing to fill, and the request is dropped.
    if (window != nullptr) window->Display(day);
  });
}

}  // namespace LumoGame

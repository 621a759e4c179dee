/*
 * Subscribes two handlers to the cellar's UI events; each handler asks the window system for one
 * window by its type. RegUIMessage has to run before either event is raised, or no handler here
 * answers it. The windows are requested asynchronously, so the handlers return without a window to
 * work on.
 */
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarUIController.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFiveElementCellarUI.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementBuyGiftUI.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarUI.h"

namespace LumoGame {

void FiveElementCellarUIController::RegUIMessage() {
  AddEventListener(IFiveElementCellarUI_Event::ShowFiveElementCellarUI, this,
                   &FiveElementCellarUIController::ShowFiveEleCellarUI);
  AddEventListener(IFiveElementCellarUI_Event::ShowFiveElementBuyGiftUI, this,
                   &FiveElementCellarUIController::ShowFiveElementBuyGiftUI);
}

void FiveElementCellarUIController::ShowFiveEleCellarUI() { UISys::Mgr().ShowWindowAsync<FiveElementCellarUI>(); }

void FiveElementCellarUIController::ShowFiveElementBuyGiftUI() { UISys::Mgr().ShowWindowAsync<FiveElementBuyGiftUI>(); }

}  // namespace LumoGame

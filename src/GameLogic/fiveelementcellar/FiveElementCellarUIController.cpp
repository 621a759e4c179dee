/*
 * Connects two cellar events to the methods that open the main window and the gift window. Both
 * open asynchronously, so code that sends the event should not count on the window being there as
 * soon as the send returns.
 */
#include "GameLogic/fiveelementcellar/FiveElementCellarUIController.h"

#include "GameLogic/core/GameEvent.h"
#include "GameLogic/events/IFiveElementCellarUI.h"
#include "GameLogic/fiveelementcellar/FiveElementBuyGiftUI.h"
#include "GameLogic/fiveelementcellar/FiveElementCellarUI.h"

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

/*
 * Links two events to two windows, so the code that raises them does not need the window classes.
 */
#include "GameLogic/activities/greatadventure/GreatAdventureUIController.h"

#include "GameLogic/activities/greatadventure/GreatAdventureRoundUI.h"
#include "GameLogic/activities/greatadventure/GreatAdventureUI.h"
#include "GameLogic/framework/events/IGreatAdventureUI.h"

namespace LumoGame {

void GreatAdventureUIController::RegUIMessage() {
  AddEventListener(IGreatAdventureUI_Event::ShowGreatAdventureUI, this,
                   &GreatAdventureUIController::ShowGreatAdventureUI);
  AddEventListener(IGreatAdventureUI_Event::ShowGreatAdventureRoundUI, this,
                   &GreatAdventureUIController::ShowGreatAdventureRoundUI);
}

// The window is opened asynchronously, so it may not exist yet when this returns. Code that needs
// it must not count on it here.
void GreatAdventureUIController::ShowGreatAdventureUI() { UISys::Mgr().ShowWindowAsync<GreatAdventureUI>({}, false); }

void GreatAdventureUIController::ShowGreatAdventureRoundUI() {
  UISys::Mgr().ShowWindowAsync<GreatAdventureRoundUI>({}, false);
}

}  // namespace LumoGame

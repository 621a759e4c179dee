/*
 * Registers one listener for the console event and answers it by opening the panel asynchronously
 * through the window manager.
 */
#include "GameLogic/console/GmUIController.h"

#include "GameLogic/console/GMPanel.h"
#include "GameLogic/events/ICommUI.h"

namespace LumoGame {

void GmUIController::RegUIMessage() {
  AddEventListener(ICommUI_Event::ShowGmPannel, this, &GmUIController::ShowGmPannel);
}

void GmUIController::ShowGmPannel() { UISys::Mgr().ShowWindowAsync<GMPanel>(); }

}  // namespace LumoGame

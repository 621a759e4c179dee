/*
 * Listens for the ShowGmPannel event and answers it by asking the window manager to open the
 * GMPanel window.
 */
#include "GameLogic/framework/login/InputUIController.h"

#include "GameLogic/framework/console/GMPanel.h"
#include "GameLogic/framework/events/ICommUI.h"

namespace LumoGame {

void InputUIController::RegUIMessage() {
  AddEventListener(ICommUI_Event::ShowGmPannel, this, &InputUIController::OnShowGMUI);
}

void InputUIController::OnShowGMUI() { UISys::Mgr().ShowWindowAsync<GMPanel>(); }

}  // namespace LumoGame

/*
 * Opens the GMPanel window when the ShowGmPannel event arrives; RegUIMessage must run first to
 * attach the listener.
 */
#include "GameLogic/login/InputUIController.h"

#include "GameLogic/console/GMPanel.h"
#include "GameLogic/events/ICommUI.h"

namespace LumoGame {

void InputUIController::RegUIMessage() {
  AddEventListener(ICommUI_Event::ShowGmPannel, this, &InputUIController::OnShowGMUI);
}

void InputUIController::OnShowGMUI() { UISys::Mgr().ShowWindowAsync<GMPanel>(); }

}  // namespace LumoGame

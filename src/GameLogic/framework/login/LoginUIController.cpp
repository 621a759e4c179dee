/*
 * Ties login events to the login windows: RegUIMessage binds each event to one handler, which
 * opens or closes a window through the UI manager. Opening is asynchronous, so data that a window
 * needs is passed in a callback that runs once the window is there. No handler keeps a window
 * pointer between events.
 */
#include "GameLogic/framework/login/LoginUIController.h"

#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/login/InputRoleNameUI.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/login/Tip_NetDisconn.h"
#include "GameLogic/framework/ui/UIManager.h"

namespace LumoGame {

void LoginUIController::RegUIMessage() {
  AddEventListener(ILoginUI_Event::ShowMainLogin, this, &LoginUIController::ShowMainLoginUI);
  AddEventListener(ILoginUI_Event::CloseMainLogin, this, &LoginUIController::CloseMainLogin);
  AddEventListener(ILoginUI_Event::ShowCreateRoleUI, this, &LoginUIController::ShowCreateRoleUI);
  AddEventListener(ILoginUI_Event::CloseCreateRoleUI, this, &LoginUIController::CloseCreateRoleUI);
  AddEventListener(ILoginUI_Event::ShowNetDisconnUI, this, &LoginUIController::ShowNetDisconnUI);
}

void LoginUIController::ShowMainLoginUI() { UISys::Mgr().ShowWindowAsync<MainLoginUI>(); }

void LoginUIController::CloseMainLogin() { UISys::Mgr().CloseWindow<MainLoginUI>(); }

void LoginUIController::ShowCreateRoleUI() {
  // Role creation takes the place of the main login. CloseCreateRoleUI does not bring the main
  // login back; that takes a new ShowMainLogin event.
  UISys::Mgr().CloseWindow<MainLoginUI>();
  UISys::Mgr().ShowWindowAsync<InputRoleNameUI>({this, [](InputRoleNameUI* window) {
                                                   if (window != nullptr) window->ShowModel();
                                                 }});
}

void LoginUIController::CloseCreateRoleUI() { UISys::Mgr().CloseWindow<InputRoleNameUI>(); }

void LoginUIController::ShowNetDisconnUI(int32_t errCode) {
  // errCode is captured by value because the callback can run after this handler has returned.
  UISys::Mgr().ShowWindowAsync<Tip_NetDisconn>({this, [errCode](Tip_NetDisconn* window) {
                                                  if (window != nullptr) window->SetErrCode(errCode);
                                                }});
}

}  // namespace LumoGame

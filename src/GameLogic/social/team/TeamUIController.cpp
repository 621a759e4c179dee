/*
 * Routes team UI events to window calls. RegUIMessage must run first, since it ties six ITeamUI
 * events to the private handlers. Five handlers open or close a window through UISys, and the
 * sixth only stores a flag in TeamSys. The controller keeps no state of its own.
 */
#include "GameLogic/social/team/TeamUIController.h"

#include "GameLogic/framework/events/ITeamUI.h"
#include "GameLogic/modes/teamboss/FirstPassLevelUI.h"
#include "GameLogic/social/team/TeamInviteInfoUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameLogic/social/teaminvite/InviteTeammateUI.h"

namespace LumoGame {

void TeamUIController::RegUIMessage() {
  AddEventListener(ITeamUI_Event::ShowInviteTeammateUI, this, &TeamUIController::ShowInviteTeammateUI);
  AddEventListener(ITeamUI_Event::CloseInviteTeammateUI, this, &TeamUIController::CloseInviteTeammateUI);
  AddEventListener(ITeamUI_Event::ShowTeamInviteInfoUI, this, &TeamUIController::ShowTeamInviteInfoUI);
  AddEventListener(ITeamUI_Event::CloseTeamInviteInfoUI, this, &TeamUIController::CloseTeamInviteInfoUI);
  AddEventListener(ITeamUI_Event::UpdateNotAcceptInvite, this, &TeamUIController::UpdateNotAcceptInvite);
  AddEventListener(ITeamUI_Event::ShowFirstPassLevelUI, this, &TeamUIController::ShowFirstPassLevelUI);
}

void TeamUIController::ShowInviteTeammateUI() { UISys::Mgr().ShowWindowAsync<InviteTeammateUI>(); }

void TeamUIController::CloseInviteTeammateUI() { UISys::Mgr().CloseWindow<InviteTeammateUI>(); }

void TeamUIController::ShowTeamInviteInfoUI() { UISys::Mgr().ShowWindowAsync<TeamInviteInfoUI>(); }

void TeamUIController::CloseTeamInviteInfoUI() { UISys::Mgr().CloseWindow<TeamInviteInfoUI>(); }

void TeamUIController::UpdateNotAcceptInvite(bool notAccept) { TeamSys::Instance().NotAcceptInvite = notAccept; }

void TeamUIController::ShowFirstPassLevelUI(int32_t levelId) {
  // The window is shown asynchronously, so levelId is captured by value: the callback may run
  // after this method has returned. Init is called from the callback because the window does not
  // exist before then, and a null window is skipped.
  UISys::Mgr().ShowWindowAsync<FirstPassLevelUI>([levelId](FirstPassLevelUI* window) {
    if (window != nullptr) window->Init(levelId);
  });
}

}  // namespace LumoGame

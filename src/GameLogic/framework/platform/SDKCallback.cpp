/*
 * Sends a cancelled login both to the game's handlers and to analytics, and empties every SDK
 * event between tests.
 */
#include "GameLogic/framework/platform/SDKCallback.h"

#include "GameLogic/framework/platform/ZEventLogReport.h"

namespace LumoGame {

void SDKCallback::OnLoginCancel(const std::string& msg) {
  LoginCancelAction.Raise(msg);
  ZEventLogReport::SdkLoginFail();
}

// The events are static and would carry handlers from one test into the next, so an event added to
// the class needs its Clear here too.
void SDKCallback::ClearForTest() {
  LoginSuccessAction.Clear();
  LoginCancelAction.Clear();
  GameLogoutAction.Clear();
  ExitAction.Clear();
  BackBtnClickAction.Clear();
  UpgradeAction.Clear();
  UpgradeSucAction.Clear();
  BindAccountSuccessAction.Clear();
  FBShareAndThumbUpAction.Clear();
  IsShowActEntranceAction.Clear();
  IphoneSuccessAction.Clear();
}

}  // namespace LumoGame

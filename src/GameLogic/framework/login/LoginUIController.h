#pragma once

// Opens and closes the login windows on the login's events.

#include "GameLogic/framework/ui/UISys.h"
#include "Support/Ref.h"

namespace LumoGame {

class LoginUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

 private:
  void ShowMainLoginUI();
  void CloseMainLogin();
  void ShowCreateRoleUI();
  void CloseCreateRoleUI();
  void ShowNetDisconnUI(int32_t errCode);
};

}  // namespace LumoGame

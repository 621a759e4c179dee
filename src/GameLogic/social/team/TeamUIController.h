#pragma once

// Opens and closes the co-op team windows: the friend invite list, the invitations received and the team-boss
// first-pass awards.

#include <cstdint>

#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

class TeamUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowInviteTeammateUI();
  void CloseInviteTeammateUI();
  void ShowTeamInviteInfoUI();
  void CloseTeamInviteInfoUI();
  void UpdateNotAcceptInvite(bool notAccept);
  void ShowFirstPassLevelUI(int32_t levelId);
};

}  // namespace LumoGame

#pragma once

// The veteran's role page by taps: logged in, home, and the Role tab.

#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"

namespace LumoGame::testing {

// From a started game: the veteran logs in and reaches the home window.
inline void LoginVeteran(Game& game) {
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().GetWindow<GameMainUI>() != nullptr; }, "the home window");
  game.Step(60);
}

inline void OpenVeteranRolePage(Game& game) {
  game.Start();
  LoginVeteran(game);
  game.TapText("Role");
  game.Step(30);
}

}  // namespace LumoGame::testing

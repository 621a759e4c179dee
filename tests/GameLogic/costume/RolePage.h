#pragma once

// The veteran's role page by taps: logged in, home, and the Role tab.

#include "GameLogic/home/GameMainUI.h"
#include "GameLogic/home/HomeChildPage.h"
#include "GameLogic/testing/GameFixture.h"
#include "GameLogic/ui/UISys.h"

namespace LumoGame::testing {

inline void OpenVeteranRolePage(Game& game) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().GetWindow<GameMainUI>() != nullptr; }, "the home window");
  game.Step(60);
  game.TapText("Role");
  game.Step(30);
}

// The role page's strip holds seven buttons a page: its right arrow brings the later ones, such as the
// formations, the forms and the decomposition, into view.
inline void ShowRolePageStripEnd(Game& game) {
  auto* home = UISys::Mgr().GetWindow<GameMainUI>();
  game.TapNode(home->GetChildPage(BtnRole)->Require("topNode/funcBtns/m_btnRight"));
  game.Step(20);
}

}  // namespace LumoGame::testing

#include "LotteryGameSteps.h"

#include "Engine/scene/Node.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"

namespace LumoGame::testing {

void EnterHome(Game& game) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  // The login's last answers and pushes may still be on their way on a loaded machine.
  game.WaitForAnswers();
  game.Step(60);
}

engine::Node* HomeIcon(const char* name) {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  return home == nullptr ? nullptr : home->gameObject()->FindByName(name);
}

void Logout(Game& game) {
  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();  // as a tap on the player's own head does
  game.WaitFor([] { return Window<PersonSettingUI>() != nullptr; }, "the settings window");
  game.Step(5);
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return Window<MainLoginUI>() != nullptr; }, "the login window");
}

}  // namespace LumoGame::testing

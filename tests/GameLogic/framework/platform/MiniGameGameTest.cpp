// The mini-game edition in the real client: a new account gets its role without the creation window, the home
// page lays the host's user-info button over the role's head while it is centred, the settings window places the
// host's club button, and logging out goes through the world list back to the login window.

#include <gtest/gtest.h>

#include "GameLogic/framework/login/InputRoleNameUI.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/login/ServerSelectorUI.h"
#include "GameLogic/framework/platform/RecordingMiniGameHost.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"

namespace LumoGame::testing {
namespace {

template <class T>
bool Open() {
  return UISys::Mgr().CheckWindowValid<T>();
}

TEST_F(GameTest, TheMiniGameGivesANewAccountItsRoleAndLogsOutThroughTheWorldList) {
  game.Start();
  game.Authenticate("wanderer", "far-hills");
  game.ChooseWorld("Loopback");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  // From here on the client runs inside the host.
  ScopedMiniGameHost host;
  bool asked = false;
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor(
      [&] {
        asked = asked || Open<InputRoleNameUI>();
        return CurPlayerData() != nullptr && !CurPlayerData()->roleName.empty();
      },
      "the role made without asking");
  EXPECT_FALSE(asked);
  EXPECT_EQ(CurPlayerData()->BodyType, 1);

  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return Open<GameMainUI>(); }, "the home window");
  game.WaitFor([&] { return host->userInfoTap.IsValid(); }, "the user-info button over the head");
  EXPECT_EQ(host->Calls("CreateUserInfoButton").size(), 1u);
  EXPECT_FALSE(host->Calls("ShowUserInfoButton").empty());
  game.Screenshot("minigame-home");

  // A tap on the host's button opens the settings, which place the host's club button.
  host->userInfoTap(false);
  game.WaitFor([] { return Open<PersonSettingUI>(); }, "the settings window");
  EXPECT_EQ(host->Calls("CreateGameClubButton"), std::vector<std::string>{"CreateGameClubButton 0.207 0.073"});

  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return Open<ServerSelectorUI>(); }, "the world list");
  game.Step(10);
  game.TapText("Loopback");
  game.WaitFor([] { return Open<MainLoginUI>(); }, "the login window");
  EXPECT_EQ(CurPlayerData(), nullptr);
}

}  // namespace
}  // namespace LumoGame::testing

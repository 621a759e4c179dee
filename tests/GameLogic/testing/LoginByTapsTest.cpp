// The login road as a player walks it, by taps alone, in the real client against the development server.

#include <gtest/gtest.h>

#include "GameLogic/model/DataCenterSys.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/session/GameClient.h"
#include "GameLogic/testing/GameFixture.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kWorld = "Loopback";
constexpr const char* kServerName = "MainLoginUI/m_rectContainer/m_btnSelectSrv/m_textSrvName";
constexpr const char* kAccountField = "MainLoginUI/m_rectContainer/m_itemSwitchActFrame/m_inputUser";

TEST_F(GameTest, ANewPlayerLogsInByTapsAndASecondStartRemembersTheAccountAndWorld) {
  game.Start();
  game.Screenshot("login-account");
  game.Authenticate("wanderer", "jade-path");
  game.Screenshot("login-main");
  game.ChooseWorld(kWorld);
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitForNode("InputRoleNameUI/m_rectContainer/m_inputName");
  game.Screenshot("login-create-role");
  // The window offers a random name from the server; a tap on the dice offers the next one.
  game.WaitForText("InputRoleNameUI/m_rectContainer/m_inputName/m_textValue", "Lin Feng");
  game.Tap("InputRoleNameUI/m_rectContainer/m_btnRandomName");
  game.WaitForText("InputRoleNameUI/m_rectContainer/m_inputName/m_textValue", "Zhao Yun");
  game.TapText("Create");
  game.WaitFor([] { return DataCenterSys::Instance().IsActLoginOver(); }, "the end of loading");
  ASSERT_NE(CurPlayerData(), nullptr);
  EXPECT_EQ(CurPlayerData()->roleName, "Zhao Yun");
  EXPECT_TRUE(GameClient::Instance().IsEntered());

  EXPECT_TRUE(game.RunSecondStart("GameTest.DISABLED_SecondStartOfTheWanderer"));
}

// Run by the test above in a process of its own, on the first start's folder.
TEST_F(GameTest, DISABLED_SecondStartOfTheWanderer) {
  if (Game::InheritedFolder().empty()) GTEST_SKIP() << "only as the second start of another test";
  game.Start();
  // No secret service keeps the password on this machine, so the account panel opens again, filled in.
  game.WaitForNode(kAccountField);
  EXPECT_EQ(game.Text(std::string(kAccountField) + "/m_textValue"), "wanderer");
  game.Authenticate("wanderer", "jade-path");
  game.WaitForText(kServerName, kWorld);
  game.Screenshot("login-second-start");
}

TEST_F(GameTest, TheVeteranEntersWithItsRole) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return DataCenterSys::Instance().IsActLoginOver(); }, "the end of loading");
  ASSERT_NE(CurPlayerData(), nullptr);
  EXPECT_FALSE(CurPlayerData()->roleName.empty());
}

}  // namespace
}  // namespace LumoGame::testing

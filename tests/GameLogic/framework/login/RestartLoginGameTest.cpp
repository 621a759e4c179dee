// A client that restarts itself in its own process (a restart after an update, or after a lost connection) boots
// again from the first scene: the second login must find the role as the server keeps it and play on the server's
// answers, with nothing of the first login left behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "Engine/scene/World.h"
#include "GameLogic/framework/app/GameApp.h"
#include "GameLogic/framework/boot/DIrevStartup.h"
#include "GameLogic/framework/login/InputRoleNameUI.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/login/Tip_NetDisconn.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/session/WorldDirMgr.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/road/DesktopInput.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

template <class T>
bool Shown() {
  return UISys::HasMgr() && UISys::Mgr().CheckWindowValid<T>();
}

// The program's own restart: the first scene again, in this process.
void RestartInProcess(Game& game) {
  engine::World::Current().LoadScene(DIrevStartup::kSceneName);
  game.WaitForServer([] { return Shown<MainLoginUI>(); }, "the login window of the new boot");
}

// Logs in again after the new boot, as a player does: this process still remembers the password, so the new boot
// authenticates the account by itself and shows its notice, which the player closes before starting.
void LogInAgain(Game& game) {
  constexpr const char* kWorldButton = "MainLoginUI/m_rectContainer/m_btnSelectSrv";
  game.WaitForServer([&] { return game.Shown(kWorldButton); }, "the authenticated account of the new boot");
  game.Screenshot("restart-new-boot-login");
  game.CloseLoginTexts();
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return Shown<GameMainUI>() || Shown<InputRoleNameUI>(); }, "home or the role creation");
  game.WaitForAnswers();
  game.Step(60);
}

// A logout and a restart clear the data modules of the data center's list and the logic systems of the app's:
// every one made in this process must be on its list, or its role's data outlives the logout.
void ExpectEveryMadeManagerListed() {
  const std::vector<IDataCenterModule*>& modules = DataCenterSys::Instance().Modules();
  for (IDataCenterModule* made : IDataCenterModule::Made()) {
    EXPECT_NE(std::find(modules.begin(), modules.end(), made), modules.end())
        << typeid(*made).name() << " is made but not in the data center's list";
  }
  const std::vector<ILogicSys*>& systems = GameApp::Instance().Systems();
  for (ILogicSys* made : ILogicSys::Made()) {
    EXPECT_NE(std::find(systems.begin(), systems.end(), made), systems.end())
        << made->SystemName() << " is made but not in the app's list";
  }
}

TEST_F(GameTest, AfterARestartInTheProcessTheSecondLoginFindsTheStoredRoleAndPlaysOnTheServersAnswers) {
  DesktopInput input(game);
  game.Start();
  game.LoginAs("wayfarer", "cellar-stair", "Loopback", "Kai");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.WaitForAnswers();
  const uint64_t roleId = CurPlayerData()->roleid;
  const devserver::StoredRole before = StoredRoleOf(game);

  // The server stalls, as a loaded machine's does, while the client restarts with its session still open.
  game.Server().Game().SetSilent(true);
  game.Step(5);
  RestartInProcess(game);
  game.Server().Game().SetSilent(false);
  EXPECT_FALSE(GameClient::Instance().IsEntered()) << "the old session ended with the boot";
  EXPECT_EQ(CurPlayerData(), nullptr) << "no role is kept from before the boot";

  LogInAgain(game);
  game.Screenshot("restart-second-login-home");
  EXPECT_FALSE(Shown<InputRoleNameUI>()) << "the role exists: no role creation";
  const AccoundLoginInfo* listed = DataCenterSys::Instance().DirMgr().GetAccoundSvrLoginInfo(1);
  ASSERT_NE(listed, nullptr) << "the directory lists the account's role to the account's own login";
  EXPECT_EQ(listed->m_playerName, "Kai");
  ASSERT_NE(CurPlayerData(), nullptr);
  EXPECT_EQ(CurPlayerData()->roleid, roleId);
  EXPECT_EQ(CurPlayerData()->Level(), before.level);
  EXPECT_EQ(CurPlayerData()->Gold, before.gold);
  EXPECT_TRUE(game.Server().Game().WithRoleConnection(DataCenterSys::Instance().AccountUin(), roleId, [](auto&) {}))
      << "the server has the role in the game on the second login's connection";

  // A battle played now is the server's: its settle answered and stored.
  const uint32_t stage = SelectedStage();
  const uint32_t winsBefore = StageWinsOf(game, stage);
  EnterSelectedStage(game);
  PlayToTheEnd(game, input);
  LeaveThroughTheResult(game, "restart-second-login-result");
  // Won or lost, the server settles it: the store pays and the client shows what was paid.
  EXPECT_GE(StageWinsOf(game, stage), winsBefore);
  const devserver::StoredRole after = StoredRoleOf(game);
  EXPECT_GT(after.gold, before.gold);
  EXPECT_EQ(CurPlayerData()->Gold, after.gold) << "the client shows what the server paid";
  ExpectEveryMadeManagerListed();
}

}  // namespace
}  // namespace LumoGame::testing

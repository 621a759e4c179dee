// The new player's whole road in the real client against the development server, by mouse and keyboard: role
// creation, the opening story, level 1011 played to its end, the result, the home screen and the next stage's
// battle. A second start of the program then goes straight home, on the next stage, with what the server holds.

#include <gtest/gtest.h>

#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/core/ClientSaveData.h"
#include "GameLogic/home/GameMainUI.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/plot/PlotUI.h"
#include "GameLogic/road/RoadSteps.h"
#include "GameLogic/session/LoginSaveData.h"
#include "GameLogic/testing/GameFixture.h"
#include "GameLogic/ui/UISys.h"
#include "devserver/AccountStore.h"
#include "devserver/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kAccount = "roadie";
constexpr const char* kPassword = "pine-road";
constexpr int32_t kWorld = 1;

template <class T>
bool Open() {
  return UISys::Mgr().CheckWindowValid<T>();
}

// The client's role against the server's stored one: level, experience, gold and every item of the bag.
void ExpectTheServersRole(Game& game) {
  const uint32_t uin = ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_uin;
  std::optional<devserver::StoredRole> stored = game.Server().Accounts().RoleOf(uin, kWorld);
  ASSERT_TRUE(stored.has_value());
  const PlayerData& player = *CurPlayerData();
  EXPECT_EQ(player.Level(), stored->level);
  EXPECT_EQ(player.Exp, stored->exp);
  EXPECT_EQ(player.Gold, stored->gold);
  for (const devserver::StoredItem& item : stored->items) {
    EXPECT_EQ(player.GetItemNum(item.itemId), devserver::ItemCount(*stored, item.itemId)) << "item " << item.itemId;
  }
}

// Off for now: the road's player wins the first stage, but the development server keeps no stage progress, so
// the won stage opens no next one and the home screen stays on the first.
TEST_F(GameTest, DISABLED_ANewPlayerWalksFromRoleCreationThroughTheFirstStageToTheSecond) {
  ErrorLog errors;
  DesktopInput input(game);
  game.Start();
  game.LoginAs(kAccount, kPassword, "Loopback", "Lan");
  game.WaitFor([] { return Open<PlotUI>(); }, "the opening story");
  game.Step(30);
  game.Screenshot("road-opening-story");

  // The story plays its pages and leads into level 1011.
  WaitForBattle(game);
  EXPECT_EQ(BattleSys::Instance().CurLevelID(), 1011u);
  const uint32_t goldBefore = CurPlayerData()->Gold;
  game.Step(60);
  game.Screenshot("road-first-battle");
  PlayToTheEnd(game, input);
  LeaveThroughTheResult(game, "road-first-result");
  EXPECT_GT(CurPlayerData()->Gold, goldBefore) << "the won stage paid";
  EXPECT_EQ(BattleSys::Instance().PauseCount(), 0);

  game.WaitFor([] { return SelectedStage() == 1012; }, "the next stage selected at home");
  game.Screenshot("road-home-next-stage");
  EnterSelectedStage(game);
  EXPECT_EQ(BattleSys::Instance().CurLevelID(), 1012u);
  game.Screenshot("road-second-battle");
  EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
  ExpectTheServersRole(game);

  EXPECT_TRUE(game.RunSecondStart("GameTest.DISABLED_TheRoadsSecondStartGoesHomeOnTheNextStage"));
}

// Run by the test above in a process of its own, on the first start's folder.
TEST_F(GameTest, DISABLED_TheRoadsSecondStartGoesHomeOnTheNextStage) {
  if (Game::InheritedFolder().empty()) GTEST_SKIP() << "only as the second start of another test";
  ErrorLog errors;
  game.Start();
  game.Authenticate(kAccount, kPassword);
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return Open<GameMainUI>() || Open<PlotUI>(); }, "home");
  EXPECT_FALSE(Open<PlotUI>()) << "the story is told once";
  game.WaitFor([] { return SelectedStage() != 0; }, "the level page");
  EXPECT_EQ(SelectedStage(), 1012u);
  EXPECT_FALSE(BattleSys::Instance().IsInBattle());
  ExpectTheServersRole(game);
  game.Screenshot("road-second-start");
  EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
}

}  // namespace
}  // namespace LumoGame::testing

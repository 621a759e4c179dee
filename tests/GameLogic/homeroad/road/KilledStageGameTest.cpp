// A road stage whose game is killed mid-battle. Mira enters the stage selected on her home screen and fights a few
// seconds; her game is then killed. She starts it again and logs in: the server tells her client of the battle left
// running, which the client, holding nothing of it, gives up on its own. She lands at home with no question to
// answer and in no battle; the battle ended unpaid, the stamina it took kept taken, and nothing of it is left on the
// server.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/commonui/MessageBoxUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameProto/net/LevelFlow.h"
#include "RoadSteps.h"
#include "devserver/frame/GameService.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kFighting = "GameTest.TheSecondPlayerFightsInAStageUntilHerGameIsKilled";
constexpr const char* kBack = "GameTest.TheSecondPlayerBackAfterTheKillIsAtHomeInNoBattle";
constexpr const char* kInTheBattle = "in-the-battle";  // the second client's mark: its battle has run a while

devserver::StoredRole Stored(Game& game, uint32_t uin) { return *game.Server().Accounts().RoleOf(uin, 1); }

bool Running(Game& game, const SecondPlayer& player) {
  return devserver::RunningBattleOf(game.Server().Game().Accounts(), player.roleId).has_value();
}

TEST_F(GameTest, ARoadStageWhoseGameWasKilledIsGivenUpAtTheNextLoginUnpaid) {
  game.Start();
  const SecondPlayer mira = GiveTheSecondPlayerARole(game, [](devserver::StoredRole& role) { role.stamina = 100; });
  ASSERT_NE(mira.roleId, 0u);
  devserver::GameService& server = game.Server().Game();
  const devserver::GameHandler giveUp = server.HandlerOf(net::CSRefuseReconnectLevelReq::kCmd);
  ASSERT_TRUE(giveUp);
  std::atomic<int32_t> givenUp{0};
  server.Script(net::CSRefuseReconnectLevelReq::kCmd, [&givenUp, giveUp](devserver::GameContext& context) {
    if (const auto* req = context.request.Body.Get<net::CSRefuseReconnectLevelReq>()) givenUp = req->LevelID;
    giveUp(context);
  });

  game.StartSecondClient(kFighting);
  const std::filesystem::path mark = game.Folder() / "second-client" / kInTheBattle;
  game.WaitForServer([&] { return std::filesystem::exists(mark) || !game.SecondClientRunning(); },
                     "Mira's battle under way");
  ASSERT_TRUE(game.SecondClientRunning()) << "the second player's test ended early";
  ASSERT_TRUE(Running(game, mira));
  const devserver::StoredRole fought = Stored(game, mira.uin);
  game.KillSecondClient();
  game.WaitForServer([&] { return !server.WithRoleConnection(mira.uin, mira.roleId, [](auto&) {}); },
                     "the killed game's connection closed");
  EXPECT_TRUE(Running(game, mira)) << "the server cannot tell a killed game from a lost network";

  game.StartSecondClient(kBack);
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
  // Her client gave the battle up as its login was answered; the server may read that after her test has ended.
  game.WaitForServer([&] { return givenUp.load() != 0; }, "her client's give-up");
  EXPECT_FALSE(Running(game, mira)) << "nothing of the battle is left on the server";
  const devserver::StoredRole back = Stored(game, mira.uin);
  EXPECT_EQ(back.stamina, fought.stamina) << "the stamina it took stays taken, and nothing more";
  EXPECT_EQ(back.stamina, 100 - devserver::StageStaminaCost(static_cast<uint32_t>(givenUp.load())));
  EXPECT_EQ(back.gold, fought.gold) << "a battle left with the game pays nothing";
  EXPECT_EQ(back.exp, fought.exp);
  EXPECT_EQ(back.stageWins, fought.stageWins);
}

// Run by the test above as the second player: she enters the stage her home screen selects, fights a few seconds
// and marks that her battle runs, and fights on until her game is killed.
TEST_F(GameTest, TheSecondPlayerFightsInAStageUntilHerGameIsKilled) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  LoginByTaps(game, SecondPlayer::kAccount, SecondPlayer::kPassword);
  EnterSelectedStage(game);
  game.StepFor(3);
  ASSERT_TRUE(BattleSys::Instance().IsInBattle());
  game.Screenshot("killed-stage-mira-fighting");
  std::ofstream(Game::InheritedFolder() / kInTheBattle).put('1');
  game.WaitForServer([] { return false; }, "her game's end");
}

// Run by the test above as the second player, on the folder of her killed game: she logs in again and lands at home,
// where no question about the battle waits, and she is in none.
TEST_F(GameTest, TheSecondPlayerBackAfterTheKillIsAtHomeInNoBattle) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  SecondPlayerLogsInAgainByTaps(game);
  game.WaitForServer([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "home after the kill");
  game.WaitForAnswers();
  game.Step(60);
  EXPECT_FALSE(UISys::Mgr().CheckWindowValid<MessageBoxUI>()) << "a battle lost with the game is asked about";
  EXPECT_FALSE(BattleSys::Instance().IsInBattle());
  game.Screenshot("killed-stage-mira-back-home");
}

}  // namespace
}  // namespace LumoGame::testing

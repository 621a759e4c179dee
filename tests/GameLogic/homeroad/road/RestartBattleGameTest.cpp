// A stage of the road under way while the server restarts under the client (the same data folder): the client
// reconnects by itself, the battle pauses, plays on after Continue and ends in its result window, whose rewards the
// restarted server paid once, with the win recorded and the stamina spent once, as the same stage pays without a
// restart.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "GameProto/net/Common.h"
#include "GameProto/net/LevelFlow.h"
#include "devserver/frame/GameService.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr double kBattleSecondsBeforeTheRestart = 8;

// The results the client opens, as the battle's answer brought them.
struct Results : lumo::Tracked {
  Results() { AddEventListener(IBattleUI_Event::ShowBattleResultUI, this, &Results::OnResult); }
  void OnResult(const net::CSFinLevelRes& res) { shown.push_back(res); }
  std::vector<net::CSFinLevelRes> shown;
};

int32_t GoldOf(const net::CSFinLevelRes& res) {
  int32_t gold = 0;
  for (const net::CSBootyAwardItem& item : res.BootyList.AwardItem) {
    if (item.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD)) gold += item.AwardItemCnt;
  }
  return gold;
}

// What one battle of the stage did to the role, as the server stores it and the client shows it.
struct Played {
  uint32_t stage = 0;
  bool won = false;
  int32_t goldShown = 0;  // the result's gold
  int32_t goldPaid = 0;   // the stored gold's rise
  uint32_t staminaSpent = 0;
  uint32_t winsAdded = 0;
  size_t rewardsShown = 0;
};

uint32_t WinsOf(const devserver::StoredRole& role, uint32_t stage) {
  const auto found = role.stageWins.find(stage);
  return found == role.stageWins.end() ? 0 : found->second;
}

// The server restarts under the running battle: the client loses its connection, the battle pauses, and the client
// comes back by itself to the restarted server, which reads the role, its battle among its kept states, anew.
// Once the connection is back, the pause window stays, Continue its one step, and no tip of the loss lies over it.
void RestartTheServerUnderTheBattle(Game& game) {
  const CurrentRole* player = DataCenterSys::Instance().CurPlayerData();
  RestartTheServerUntilTheReconnection(game);
  game.Step(2);
  EXPECT_FALSE(TipShows("The connection to the world was closed.")) << "the connection is back";
  EXPECT_FALSE(TipShows("The world could not be reached."));
  WaitForTheRoleBackOnTheServer(game);
  EXPECT_EQ(DataCenterSys::Instance().CurPlayerData(), player) << "the same game plays on";
  EXPECT_FALSE(UISys::Mgr().CheckWindowValid<MainLoginUI>());
  ASSERT_TRUE(BattleSys::Instance().IsInBattle()) << "the battle goes on";
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<PauseUI>(); }, "the pause window of the lost connection");
  EXPECT_TRUE(BattleSys::Instance().IsPause()) << "the battle waits for Continue";
  game.Screenshot("restart-battle-paused");
  game.Tap("PauseUI/m_btnContinue");
  // A level-up's choice that stood open, or was on its way, as the connection went holds the battle still once the
  // pause has closed; the bot's play answers it.
  game.WaitFor([] { return !BattleSys::Instance().IsPause() || AChoiceIsOnItsWay(); }, "the battle going on");
}

// The moments of a battle at which the server restarts under it.
enum class RestartAt {
  kUnderWay,    // a few seconds into the battle
  kBoss,        // once the boss's bar shows
  kReportSent,  // the end report sent, its answer not yet shown
};

BattleMainUI* BattleHud() { return UISys::Mgr().GetWindow<BattleMainUI>(); }

bool WaitsForTheReportsAnswer() {
  return BattleSys::Instance().IsInBattle() &&
         BattleSys::Instance().GetLevelMgr().Status() == LevelStatus::StatusWaitFinLevel;
}

// Plays on to the moment and restarts the server there; the battle goes on after the restart as the player sees it.
void RestartAtTheMoment(Game& game, DesktopInput& input, RestartAt moment) {
  switch (moment) {
    case RestartAt::kUnderWay:
      ASSERT_TRUE(PlayUntil(
          game, input, [] { return BattleSys::Instance().GetBattleTime() >= kBattleSecondsBeforeTheRestart; },
          "the battle under way"));
      return RestartTheServerUnderTheBattle(game);
    case RestartAt::kBoss:
      ASSERT_TRUE(PlayUntil(
          game, input, [] { return BattleHud() != nullptr && BattleHud()->IsShowingBossHp(); }, "the boss's bar"));
      return RestartTheServerUnderTheBattle(game);
    case RestartAt::kReportSent:
      // The report reaches a server that stops before it answers, so that its answer cannot come before the
      // restart however quickly the server settles it; the restarted server serves the report again as usual.
      game.Server().Game().Script(net::CSFinLevelReq::kCmd, [](devserver::GameContext&) {});
      PlayUntilOrTheEnd(game, input, WaitsForTheReportsAnswer);
      // A level-up found in the battle's last moment offers its skills first, and the report waits for the choice.
      game.WaitFor(
          [&game] {
            AnswerOffers(game);
            return WaitsForTheReportsAnswer() || UISys::Mgr().CheckWindowValid<BattleResultUI>();
          },
          "the end report sent");
      ASSERT_TRUE(WaitsForTheReportsAnswer()) << "the answer came before the restart";
      RestartTheServerUnderTheClient(game);
      return;
  }
}

// Plays the selected stage to its end, the server restarted under it at each of the moments.
Played PlayTheStage(Game& game, DesktopInput& input, const std::vector<RestartAt>& restarts) {
  const bool restart = !restarts.empty();
  Results results;
  Played played{.stage = SelectedStage()};
  const devserver::StoredRole before = StoredRoleOf(game);
  EnterSelectedStage(game);
  EXPECT_EQ(BattleSys::Instance().CurLevelID(), played.stage);
  const uint32_t staminaAtStart = StoredRoleOf(game).stamina;
  EXPECT_EQ(before.stamina - staminaAtStart, devserver::StageStaminaCost(played.stage)) << "spent at the start";
  for (RestartAt moment : restarts) {
    RestartAtTheMoment(game, input, moment);
    if (::testing::Test::HasFatalFailure()) return played;
    EXPECT_EQ(StoredRoleOf(game).stamina, staminaAtStart) << "kept as spent";
  }
  PlayToTheEnd(game, input);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<BattleResultUI>(); }, "the result window");
  game.WaitForNode("BattleResultUI/m_btnClose");
  played.rewardsShown = UISys::Mgr().GetWindow<BattleResultUI>()->RewardItems().size();
  LeaveThroughTheResult(game, restart ? "restart-battle-result" : "restart-battle-result-without");
  game.WaitForAnswers();
  EXPECT_EQ(results.shown.size(), 1u) << "one result";
  if (results.shown.empty()) return played;
  const devserver::StoredRole after = StoredRoleOf(game);
  played.won = results.shown[0].IsWin == 1;
  played.goldShown = GoldOf(results.shown[0]);

  played.goldPaid = static_cast<int32_t>(after.gold) - static_cast<int32_t>(before.gold);
  played.staminaSpent = before.stamina - after.stamina;
  played.winsAdded = WinsOf(after, played.stage) - WinsOf(before, played.stage);
  EXPECT_EQ(CurPlayerData()->Gold, after.gold) << "the client shows the gold paid";
  EXPECT_EQ(CurPlayerData()->Stma, after.stamina);
  return played;
}

void ExpectPaidOnce(const Played& played, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_TRUE(played.won) << "the bot wins the stage";
  EXPECT_GT(played.goldShown, 0);
  EXPECT_EQ(played.goldPaid, played.goldShown) << "the result's gold, paid once";
  EXPECT_EQ(played.staminaSpent, devserver::StageStaminaCost(played.stage));
  EXPECT_EQ(played.winsAdded, 1u) << "the win recorded once";
  EXPECT_GT(played.rewardsShown, 0u) << "the result lists its rewards";
}

// Starts the game, logs the veteran in and plays the first stage of the chapter home shows once without a restart.
Played PlayTheFirstStageWithoutARestart(Game& game, DesktopInput& input) {
  game.Start();
  LoginVeteranByTaps(game);
  TapStageCircle(game, 0);
  EXPECT_NE(SelectedStage(), 0u);
  const Played without = PlayTheStage(game, input, {});
  ExpectPaidOnce(without, "without a restart");
  return without;
}

// The veteran plays the first stage of the chapter home shows twice: once as the stage is played, then with the
// server restarted under it, which pays by the same rules (a repeated win: the battle's own rewards alone).
TEST_F(GameTest, ARoadBattleUnderWayAcrossAServerRestartEndsInItsResultAndPaysAsOneWithout) {
  ErrorLog errors;
  DesktopInput input(game);
  const Played without = PlayTheFirstStageWithoutARestart(game, input);
  const uint32_t stage = without.stage;
  ASSERT_NE(stage, 0u);
  TapStageCircle(game, 0);
  ASSERT_EQ(SelectedStage(), stage);
  const Played across = PlayTheStage(game, input, {RestartAt::kUnderWay});
  ExpectPaidOnce(across, "across the restart");
  EXPECT_EQ(across.staminaSpent, without.staminaSpent);
  EXPECT_EQ(across.goldPaid - across.goldShown, without.goldPaid - without.goldShown) << "nothing paid beside";
  std::printf("stage %u without a restart: %d gold shown, %d paid; across the restart: %d shown, %d paid\n", stage,
              without.goldShown, without.goldPaid, across.goldShown, across.goldPaid);
  EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
}

// The server restarts under a road battle at its boss and again once its end report is sent (before the answer), then
// once the report is sent alone; each battle is paid once as the one without a restart, and so is a battle started
// on the restarted server.
TEST_F(GameTest, ARoadBattleRestartedAtItsBossAndAtItsReportIsPaidOnceAsOneWithout) {
  ErrorLog errors;
  DesktopInput input(game);
  const Played without = PlayTheFirstStageWithoutARestart(game, input);
  const uint32_t stage = without.stage;
  ASSERT_NE(stage, 0u);
  const std::vector<std::pair<std::string, std::vector<RestartAt>>> plays = {
      {"restarted at the boss and at the report", {RestartAt::kBoss, RestartAt::kReportSent}},
      {"restarted at the report", {RestartAt::kReportSent}},
      {"started after the restarts", {}},
  };
  for (const auto& [what, restarts] : plays) {
    TapStageCircle(game, 0);
    ASSERT_EQ(SelectedStage(), stage);
    const Played played = PlayTheStage(game, input, restarts);
    if (::testing::Test::HasFatalFailure()) return;
    ExpectPaidOnce(played, what);
    EXPECT_EQ(played.goldPaid - played.goldShown, without.goldPaid - without.goldShown) << what;
  }
  EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
}

}  // namespace
}  // namespace LumoGame::testing

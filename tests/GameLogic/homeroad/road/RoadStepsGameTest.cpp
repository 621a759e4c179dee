// The road's bot in the real client, against the development server: its play names the stop that ended it, and a
// play for a goal that another stop came before fails the test there, naming that stop, rather than handing the test
// a battle without what it played for (a stage ended before its monsters dropped gold, say).

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>

#include "BattleCore/kernel/BattleTypes.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/road/RoadSteps.h"

namespace LumoGame::testing {
namespace {

void EnterTheFirstStage(Game& game) {
  game.Start();
  game.LoginAs("bot-stops", "long-road", "Loopback", "Stopper");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  EnterSelectedStage(game);
}

// A goal never met, whose third look ends the battle as its last monster's fall does.
std::function<bool()> EndingTheBattleOnItsThirdLook(int& looks) {
  return [&looks] {
    if (++looks == 3)
      BattleSys::Instance().StopBattle(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_KillAllMonster));
    return false;
  };
}

TEST_F(GameTest, ABotsPlayEndsAtItsGoalAndOneThatTheBattlesEndStopsFirstFailsNamingTheEnd) {
  EnterTheFirstStage(game);
  if (HasFatalFailure()) return;
  DesktopInput input(game);
  int looks = 0;
  EXPECT_TRUE(PlayUntil(game, input, [&looks] { return ++looks == 3; }, "the third look"));
  EXPECT_EQ(looks, 3) << "the play ends at its goal";

  looks = 0;
  bool reached = true;
  EXPECT_NONFATAL_FAILURE(reached = PlayUntil(game, input, EndingTheBattleOnItsThirdLook(looks), "the goal"),
                          "the bot's play ended by the battle's end at ");
  EXPECT_FALSE(reached);
  EXPECT_GE(looks, 3) << "the play went on until the battle ended";
  EXPECT_EQ(PlayUntilOrTheEnd(game, input, [] { return true; }), PlayStop::BattleEnd)
      << "an ended battle is the first stop, before the goal";
}

// A battle paused behind the waiting window, as while the server is slow to answer: its clock stands as long as the
// server keeps the client waiting, which on a loaded machine is long; only the time the clock could have moved counts
// against the bot's bound on a standing clock.
TEST_F(GameTest, ABotBearsABattleClockThatStandsWhileTheClientWaitsOnTheServer) {
  EnterTheFirstStage(game);
  if (HasFatalFailure()) return;
  DesktopInput input(game);
  SetBattleStandstill(std::chrono::seconds(4));
  constexpr uint32_t kWaitId = 9001;
  int looks = 0;
  float stood = 0;
  // The second look pauses the battle; the third waits six seconds, past the bound, behind the waiting window, which
  // it closes again before the bot plays on; the fourth lets the battle go on.
  const auto goal = [&] {
    switch (++looks) {
      case 2:
        BattleSys::Instance().SetIsPause(true);
        stood = BattleSys::Instance().GetBattleTime();
        return false;
      case 3: {
        GameEvent::Get<ICommUI>()->ShowWaitUI(kWaitId);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(6);
        while (std::chrono::steady_clock::now() < until) game.Step();
        EXPECT_TRUE(Game::AwaitsTheServer()) << "the client waits on the server";
        GameEvent::Get<ICommUI>()->FinWaitUI(kWaitId);
        game.WaitForAnswers();
        EXPECT_EQ(BattleSys::Instance().GetBattleTime(), stood) << "the battle's clock stands meanwhile";
        return false;
      }
      case 4:
        BattleSys::Instance().SetIsPause(false);
        return false;
      default:
        return looks > 4;
    }
  };
  EXPECT_TRUE(PlayUntil(game, input, goal, "the fifth look"));

  // A pause that the bot does not answer, with nothing awaited, stands the clock where the client could move it.
  BattleSys::Instance().SetIsPause(true);
  PlayStop stop = PlayStop::Goal;
  EXPECT_NONFATAL_FAILURE(stop = PlayUntilOrTheEnd(game, input, [] { return false; }), "the battle's clock stood at ");
  EXPECT_EQ(stop, PlayStop::Clock);
  BattleSys::Instance().SetIsPause(false);
  SetBattleStandstill(std::chrono::minutes(3));
}

}  // namespace
}  // namespace LumoGame::testing

// The road's bot in the real client, against the development server: its play names the stop that ended it, and a
// play for a goal that another stop came before fails the test there, naming that stop, rather than handing the test
// a battle without what it played for (a stage ended before its monsters dropped gold, say).

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "BattleCore/kernel/BattleTypes.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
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

}  // namespace
}  // namespace LumoGame::testing

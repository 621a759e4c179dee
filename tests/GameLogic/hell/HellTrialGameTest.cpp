// The hell trial as the veteran meets it, by taps: the role page's "More" line enters the hell level, whose battle
// screen keeps the hell page and hides the hero's level, and which the player leaves to a re-run and a result.

#include <gtest/gtest.h>

#include "../endless/PveGameSteps.h"
#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/battleresult/BattleResultUI.h"
#include "GameLogic/battleui/BattleMainUI.h"
#include "GameLogic/battleui/pages/BattleHellLevelPage.h"
#include "GameLogic/battleui/pages/BattleMiJingPage.h"
#include "GameLogic/hell/HellTrial.h"
#include "GameLogic/rolemore/RoleMoreUI.h"
#include "GameLogic/testing/GameFixture.h"
#include "GameLogic/ui/UISys.h"

namespace LumoGame::testing {
namespace {

TEST_F(GameTest, TheHellTrialEntersAHellLevelFromTheMoreList) {
  LoginVeteran(game, [](devserver::StoredRole&) {});
  ASSERT_EQ(HellTrial::FirstLevel(), 8611u);
  RoleMoreUI::Show();
  game.WaitFor([] { return Open<RoleMoreUI>(); }, "the More list");
  game.Step(10);
  game.TapText("Hell trial");
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().CurLevelID() == 8611; },
                     "the hell level");
  EXPECT_TRUE(BattleSys::Instance().IsHellLevel());
  EXPECT_FALSE(BattleSys::Instance().IsMiJing());
  game.WaitFor([] { return Open<BattleMainUI>() && BattleSys::Instance().IsLevelLoaded(); }, "the battle screen");
  game.Step(30);
  BattleMainUI* hud = UISys::Mgr().GetWindow<BattleMainUI>();
  ASSERT_NE(hud->HellLevelPage(), nullptr);
  EXPECT_FALSE(hud->HellLevelPage()->gameObject()->ActiveSelf()) << "the hell page is kept hidden";
  EXPECT_FALSE(hud->MiJingPage()->gameObject()->ActiveSelf());
  EXPECT_FALSE(hud->gameObject()->FindByName("m_goHeroLv")->ActiveSelf()) << "a hell level shows no hero level";
  game.Screenshot("hell-game-battle");
  LeaveBattleToResult<BattleResultUI>(game);
}

}  // namespace
}  // namespace LumoGame::testing

// The offers that open by themselves wait until the player stands at home with no other window open: a return from a
// mode's battle brings back the challenge window the player left, and the first top-up that the return makes due
// opens only once that window is closed, over home, and once.

#include <gtest/gtest.h>

#include "../../modes/endless/PveGameSteps.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/offers/FirstChargeUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/activity/MainActivityPage.h"
#include "GameLogic/modes/endless/BattleResultEndlessUI.h"
#include "GameLogic/modes/endless/EndlessMainUI.h"
#include "GameLogic/modes/endless/EndlessStartSkillUI.h"
#include "devserver/commerce/WelfareStore.h"

namespace LumoGame::testing {
namespace {

// Home's stack from its bottom: the windows the player sees over home, by name.
std::vector<std::string> WindowsOverHome() {
  std::vector<std::string> names;
  UIManager& ui = UISys::Mgr();
  const GameMainUI* home = ui.GetWindow<GameMainUI>();
  if (home == nullptr) return names;
  const UIWindowStack& stack = ui.GetUIWindowStack(*home);
  bool above = false;
  for (UIWindow* window : ui.GetSortWindowList()) {
    if (&ui.GetUIWindowStack(*window) != &stack) continue;
    if (above) names.push_back(window->name());
    if (window == home) above = true;
  }
  return names;
}

// The endless waves, entered from the challenge window and left through the pause window, back to the windows they
// were opened from.
void FightTheEndlessWavesAndReturn(Game& game) {
  TapChallenge(game, 102);
  game.WaitFor([] { return Open<EndlessMainUI>(); }, "the endless home");
  game.Step(10);
  game.TapText("Fight");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsEndless(); },
               "the endless battle");
  game.WaitFor([] { return Open<EndlessStartSkillUI>(); }, "the start skills");
  game.Tap("EndlessStartSkillUI/m_btnStart");
  game.WaitFor([] { return !Open<EndlessStartSkillUI>(); }, "the start skills taken");
  QuitFromPause<BattleMainUI>(game);
  game.WaitFor([] { return Open<BattleResultEndlessUI>(); }, "the endless result");
  game.WaitForNode("BattleResultEndlessUI/m_btnClose");
  EXPECT_FALSE(Open<FirstChargeUI>()) << "the offer over the result";
  game.Tap("BattleResultEndlessUI/m_btnClose");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle() && Open<GameMainUI>(); }, "home after the battle");
}

TEST_F(GameTest, TheFirstTopUpMadeDueByAReturnFromABattleWaitsForTheChallengeWindowToClose) {
  const ClockClearOfTheDaysTurns clock;
  devserver::SetFirstChargeOffered(true);
  // As after a login into the opening guide: home's first showing holds the offer back, its next one makes it due.
  WelfareDataMgr::Instance().ForceHideFirstTime = true;
  LoginVeteran(game, [](devserver::StoredRole& role) { role.endless = {.day = ServerDay(), .used = 0}; });
  ASSERT_FALSE(Open<FirstChargeUI>()) << "held back on the login's home";
  ASSERT_TRUE(WelfareDataMgr::IsNeedShowFirstCharge());

  FightTheEndlessWavesAndReturn(game);
  game.WaitFor([] { return Open<MainActivityPage>(); }, "the challenge window brought back");
  game.Step(90);
  EXPECT_FALSE(Open<FirstChargeUI>()) << "the offer over the challenge window";
  game.Screenshot("offers-wait-over-the-challenge-window");

  game.WaitFor([] { return Open<EndlessMainUI>(); }, "the endless home brought back");
  game.Tap("EndlessMainUI/m_rectContainer/m_btnBack");
  game.WaitFor([] { return !Open<EndlessMainUI>(); }, "the endless home closed");
  game.Step(30);
  EXPECT_FALSE(Open<FirstChargeUI>()) << "the offer over the challenge window";
  game.Tap("MainActivityPage/m_rectContainer/m_imgTitle/m_btnClose");
  game.WaitFor([] { return !Open<MainActivityPage>(); }, "the challenge window closed");
  game.WaitFor([] { return Open<FirstChargeUI>(); }, "the offer once home stands alone");
  EXPECT_EQ(WindowsOverHome(), (std::vector<std::string>{"FirstChargeUI"})) << "the offer alone over home";
  EXPECT_FALSE(WelfareDataMgr::IsNeedShowFirstCharge()) << "once";
  game.Step(20);
  game.Screenshot("offers-first-top-up-over-home");
}

}  // namespace
}  // namespace LumoGame::testing

// An endless battle entered past wave 1, by taps: the home's rewards window lists the board's bands; the battle
// offers its start skills, a paid re-roll is charged and rolled again, and the start enters the battle one wave
// lower with the skills learnt; the run ends from the pause window with the endless result.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/modes/endless/BattleResultEndlessUI.h"
#include "GameLogic/modes/endless/EndlessAwardUI.h"
#include "GameLogic/modes/endless/EndlessDataMgr.h"
#include "GameLogic/modes/endless/EndlessMainUI.h"
#include "GameLogic/modes/endless/EndlessStartSkillUI.h"
#include "PveGameSteps.h"

namespace LumoGame::testing {
namespace {

TEST_F(GameTest, AnEndlessBattlePastTheFirstWaveOffersStartSkillsThatARerollChanges) {
  const ClockClearOfTheDaysTurns clock;  // the day stored below is the server's until the test ends
  // Wave 3 was reached today, so the next battle enters there with the start skills of its row.
  LoginVeteran(
      game, [](devserver::StoredRole& role) { role.endless = {.day = ServerDay(), .dailyBest = 3, .historyBest = 3}; });
  TapChallenge(game, 102);
  game.WaitFor([] { return Open<EndlessMainUI>(); }, "the endless home");
  game.WaitForText("EndlessMainUI/m_rectContainer/m_textLeftCnt", "3");

  game.TapText("Rewards");
  game.WaitFor([] { return Open<EndlessAwardUI>(); }, "the board's rewards");
  game.Step(20);
  EXPECT_EQ(UISys::Mgr().GetWindow<EndlessAwardUI>()->Items().size(), 3u);
  game.Screenshot("endless-game-award");
  game.Tap("EndlessAwardUI/m_btnClose");
  game.WaitFor([] { return !Open<EndlessAwardUI>(); }, "the rewards closed");

  game.WaitOutTheChargeGuard();
  game.TapText("Fight");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && Open<EndlessStartSkillUI>(); }, "the start skills");
  game.Step(10);
  EndlessStartSkillUI* offer = UISys::Mgr().GetWindow<EndlessStartSkillUI>();
  EXPECT_EQ(EndlessDataMgr::Instance().CurrentEnterWave(), 3);
  EXPECT_GT(offer->AttackCount() + offer->DefendCount(), 0u);
  // Each attack skill reads its own name: a sub-skill's cell does not keep the template's sample one.
  std::set<std::string> names;
  for (const EndlessSkillItem* item : offer->AttackItems()) {
    const std::string name = item->gameObject()->FindByName("m_textName")->GetComponent<engine::ui::Text>()->GetText();
    EXPECT_TRUE(names.insert(name).second) << name << " stands twice in the attack column";
  }
  EXPECT_EQ(game.Text("EndlessStartSkillUI/m_btnRefresh/m_textUseMoney"), "10");
  game.Screenshot("endless-game-start-skills");

  // The re-roll is paid at the ladder's first step; the next is priced at its second.
  const uint32_t diamonds = CurPlayerData()->Diamond();
  game.Tap("EndlessStartSkillUI/m_btnRefresh");
  game.WaitForServer([] { return EndlessDataMgr::Instance().RandomSkillCount == 1; }, "the re-roll");
  game.WaitForText("EndlessStartSkillUI/m_btnRefresh/m_textUseMoney", "20");
  game.WaitForServer([&] { return CurPlayerData()->Diamond() == diamonds - 10; }, "the re-roll paid");

  // The server, whose diamonds are gone behind the client's back, refuses the next one: the tip says why and the
  // price and count stand.
  devserver::StoredRole role = StoredRoleOf(game);
  role.diamond = 0;
  game.Server().Accounts().UpdateRole(DataCenterSys::Instance().AccountUin(), role);
  game.Tap("EndlessStartSkillUI/m_btnRefresh");
  game.WaitForServer([] { return TipShows("Not enough: Diamond"); }, "the refused re-roll's tip");
  EXPECT_EQ(EndlessDataMgr::Instance().RandomSkillCount, 1);
  EXPECT_EQ(game.Text("EndlessStartSkillUI/m_btnRefresh/m_textUseMoney"), "20");

  game.Tap("EndlessStartSkillUI/m_btnStart");
  game.WaitFor([] { return !Open<EndlessStartSkillUI>(); }, "the offer closed");
  EXPECT_EQ(EndlessDataMgr::Instance().CurrentEnterWave(), 2) << "the entered wave, lowered by one";
  game.Step(120);
  game.Screenshot("endless-game-skills-battle");

  QuitFromPause<BattleMainUI>(game);
  game.WaitForServer([] { return Open<BattleResultEndlessUI>(); }, "the endless result");
  game.Tap("BattleResultEndlessUI/m_btnClose");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle(); }, "the battle left");
}

}  // namespace
}  // namespace LumoGame::testing

// The damage statistics of a battle played by taps: each equipped move skill that the hero cast shows the damage
// its hits did, and no hit of the hero's is kept where the window does not look.

#include <gtest/gtest.h>

#include <cstdint>

#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "DamageRecords.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battlestats/InjuryStatisticsUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/combat/battleui/BattleSkillItem.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/road/RoadSteps.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kSweepingBlade = 4511;
constexpr uint32_t kRisingDragon = 4512;

TEST_F(GameTest, TheMoveSkillsCastInABattleShowTheDamageTheirHitsDid) {
  DesktopInput input(game);
  game.Start();
  game.LoginAs("tally", "cut-count", "Loopback", "Rin");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return SelectedStage() != 0; }, "the first stage at home");
  game.Step(30);
  EnterSelectedStage(game);
  // Each skill is tapped as soon as it is ready; the play goes on until both have struck.
  PlayUntil(game, input, [] {
    const BattleCore::PlayerEntity* hero = ControlledHero();
    return hero != nullptr && RecordOf(hero->GetOtherSkillsDamages(), kSweepingBlade) > 0 &&
           RecordOf(hero->GetOtherSkillsDamages(), kRisingDragon) > 0;
  });
  BattleCore::PlayerEntity* hero = ControlledHero();
  ASSERT_NE(hero, nullptr);

  TapOnceTheChoicesAreAnswered(
      game, UISys::Mgr().GetWindow<BattleMainUI>()->Require("m_rectContainer/m_btnPause"),
      [] { return UISys::Mgr().CheckWindowValid<PauseUI>(); }, "the pause window");
  if (HasFatalFailure()) return;
  game.WaitForNode("PauseUI/m_btnInjuryStatistics");
  game.Tap("PauseUI/m_btnInjuryStatistics");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<InjuryStatisticsUI>(); }, "the damage statistics");
  game.Step(10);
  game.Screenshot("battle-injury-statistics-played");
  const InjuryStatisticsUI* window = UISys::Mgr().GetWindow<InjuryStatisticsUI>();
  ASSERT_EQ(window->JueJiRows().size(), 2u);
  const InjuryStatistics stats = InjuryStatistics::Of(*ActorManager::Instance().CtrlActor());
  ASSERT_EQ(stats.jueJi.size(), 2u);
  for (const InjuryStatistics::OtherRow& row : stats.jueJi) {
    SCOPED_TRACE(row.id);
    EXPECT_GT(row.damage, 0u);
    EXPECT_EQ(row.damage, RecordOf(hero->GetOtherSkillsDamages(), row.id));
  }
  // The records together are every hit the hero's side dealt: nothing struck under a key of its own.
  EXPECT_EQ(AllRecords(*hero), HerosTotal(*hero));
}

// The veteran's battle, played by taps for as many rounds as an earlier report found Rising Dragon silent in: both
// move skills cast, start their cooldowns and book their hits.
TEST_F(GameTest, TheVeteransMoveSkillsBothCastAndBookTheirHits) {
  constexpr int kRounds = 120;
  DesktopInput input(game);
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return SelectedStage() != 0; }, "the veteran's stage at home");
  game.Step(30);
  EnterSelectedStage(game);
  int rounds = 0;
  bool dragonCooled = false;
  PlayUntil(game, input, [&] {
    const BattleMainUI* hud = UISys::Mgr().GetWindow<BattleMainUI>();
    if (hud != nullptr && hud->RightSkill() != nullptr && hud->RightSkill()->SkillID() == kRisingDragon)
      dragonCooled = dragonCooled || hud->RightSkill()->CdLeftTime() > 0;
    return ++rounds > kRounds;
  });
  const BattleCore::PlayerEntity* hero = ControlledHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(dragonCooled);
  EXPECT_GT(RecordOf(hero->GetOtherSkillsDamages(), kSweepingBlade), 0u);
  EXPECT_GT(RecordOf(hero->GetOtherSkillsDamages(), kRisingDragon), 0u);
}

}  // namespace
}  // namespace LumoGame::testing

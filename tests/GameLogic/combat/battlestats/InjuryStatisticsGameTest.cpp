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

TEST_F(GameTest, TheMoveSkillsCastInABattleShowTheDamageTheirHitsDid) {
  DesktopInput input(game);
  game.Start();
  game.LoginAs("tally", "cut-count", "Loopback", "Rin");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return SelectedStage() != 0; }, "the first stage at home");
  game.Step(30);
  EnterSelectedStage(game);
  // Each skill is tapped as soon as it is ready; the play goes on until both have struck.
  if (!PlayUntil(game, input, BothMovesStruck, "both move skills struck")) return;
  ASSERT_NE(ControlledHero(), nullptr);
  OpenTheDamageWindowFromThePause(game);
  if (HasFatalFailure()) return;
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<InjuryStatisticsUI>(); }, "the damage statistics");
  game.Step(10);
  game.Screenshot("battle-injury-statistics-played");
  ExpectTheMoveSkillsCredited();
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
  PlayUntilOrTheEnd(game, input, [&] {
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

// A world-boss fight, by taps: the lobby's rewards window shows its rank and stage tabs; the fight opens the skill
// pick, whose start begins the waves; a fight ended from the pause window shows its result, whose end button leaves
// the battle.

#include <gtest/gtest.h>

#include "../endless/PveGameSteps.h"
#include "Engine/scene/Node.h"
#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/battleresult/PauseUI.h"
#include "GameLogic/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/battleui/WorldBossBattleMainUI.h"
#include "GameLogic/testing/GameFixture.h"
#include "GameLogic/ui/UISys.h"
#include "GameLogic/worldboss/WorldBossAwardUI.h"
#include "GameLogic/worldboss/WorldBossLearnSkillUI.h"
#include "GameLogic/worldboss/WorldBossMainUI.h"
#include "GameLogic/worldboss/WorldBossResultUI.h"

namespace LumoGame::testing {
namespace {

TEST_F(GameTest, AWorldBossFightPicksItsSkillsAndClosesWithItsResult) {
  LoginVeteran(game, [](devserver::StoredRole& role) { role.worldBoss = {.day = ServerDay()}; });
  TapChallenge(game, 103);
  game.WaitFor([] { return Open<WorldBossMainUI>(); }, "the world boss's lobby");
  game.WaitFor([] { return UISys::Mgr().GetWindow<WorldBossMainUI>()->IsOpenActivity(); }, "the boss up");

  // The rewards: the rank tab first, then the stage tab.
  game.TapText("Rewards");
  game.WaitFor([] { return Open<WorldBossAwardUI>(); }, "the rewards window");
  game.Step(20);
  auto* awards = UISys::Mgr().GetWindow<WorldBossAwardUI>();
  auto* rank = awards->Pages()->GetChildPage<WorldBossRankAwardPage>();
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->Items().size(), 3u);
  game.Screenshot("worldboss-game-award-rank");
  game.TapText("By stage");
  game.WaitFor([&] { return awards->Pages()->GetChildPage<WorldBossLevelAwardPage>() != nullptr; }, "the stage tab");
  game.Step(10);
  EXPECT_EQ(awards->Pages()->GetCurShowType(), WorldBossAwardUI::kStageTab);
  EXPECT_EQ(awards->Pages()->GetChildPage<WorldBossLevelAwardPage>()->Items().size(), 2u);
  game.Screenshot("worldboss-game-award-stage");
  game.Tap("WorldBossAwardUI/m_btnClose");
  game.WaitFor([] { return !Open<WorldBossAwardUI>(); }, "the rewards closed");

  // The fight opens the skill pick; its start begins the waves.
  game.TapText("Fight");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && Open<WorldBossLearnSkillUI>(); }, "the pick");
  game.Step(10);
  auto* pick = UISys::Mgr().GetWindow<WorldBossLearnSkillUI>();
  EXPECT_GT(pick->SecondsLeft(), 0);
  EXPECT_NE(pick->AttackSlots().front()->Config(), nullptr) << "the roll fills the first attack slot";
  game.Screenshot("worldboss-game-pick");
  game.Tap("WorldBossLearnSkillUI/m_btnStart");
  game.WaitFor([] { return !Open<WorldBossLearnSkillUI>(); }, "the pick closed");
  game.Step(120);

  engine::Node* pause = UISys::Mgr().GetWindow<WorldBossBattleMainUI>()->gameObject()->FindByName("m_btnPause");
  ASSERT_NE(pause, nullptr);
  game.TapNode(*pause);
  game.WaitFor([] { return Open<PauseUI>(); }, "the pause window");
  game.Tap("PauseUI/m_btnHomePage");
  game.WaitFor([] { return Open<QuitBattleMakeSureUI>(); }, "the quit confirmation");
  game.Tap("QuitBattleMakeSureUI/m_btnSure");
  game.WaitForServer([] { return Open<WorldBossResultUI>(); }, "the fight's result");
  game.Step(20);
  game.Screenshot("worldboss-game-result");
  EXPECT_TRUE(game.Shown("WorldBossResultUI/m_btnEnd")) << "a fight left early cannot go on to the next boss";
  game.Tap("WorldBossResultUI/m_btnEnd");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle(); }, "the battle left");
}

}  // namespace
}  // namespace LumoGame::testing

// The world boss as the veteran meets it, by taps: with today's fights used, the lobby's fight button asks to buy
// one at the ladder's first step and the next purchase is priced at step two; the bought fight enters the boss's
// level.

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

#include "../endless/PveGameSteps.h"
#include "Engine/scene/Node.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/WorldBossState.h"
#include "GameLogic/combat/battleui/WorldBossBattleMainUI.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/activity/MainActivityPage.h"
#include "GameLogic/modes/worldboss/WorldBossMainUI.h"
#include "devserver/DevServer.h"
#include "devserver/GameService.h"

namespace LumoGame::testing {
namespace {

void OpenLobby(Game& game) {
  TapChallenge(game, 103);
  game.WaitFor([] { return Open<WorldBossMainUI>(); }, "the world boss's lobby");
  game.WaitFor([] { return UISys::Mgr().GetWindow<WorldBossMainUI>()->IsOpenActivity(); }, "the boss up");
}

TEST_F(GameTest, TheWorldBossLobbyBuysFightsOnItsLadderAndEntersTheBossesLevel) {
  LoginVeteran(game, [](devserver::StoredRole& role) { role.worldBoss = {.day = ServerDay(), .fights = 3}; });
  OpenLobby(game);
  const uint32_t diamonds = CurPlayerData()->Diamond();
  game.TapText("Fight");
  game.WaitFor([] { return Open<ButtonTipTitleConfirmUI>(); }, "the purchase question");
  game.Step(10);
  game.Screenshot("worldboss-game-buy");
  game.TapText("Confirm");
  game.WaitFor([] { return WorldBossState::Instance().m_curBuyWorldBossFightCnt == 1; }, "the fight bought");
  EXPECT_EQ(WorldBossState::Instance().m_curWorldBossLastCnt, 1);
  game.WaitFor([&] { return CurPlayerData()->Diamond() == diamonds - 10; }, "the price paid");

  // The next purchase is priced at step two.
  game.Tap("WorldBossMainUI/m_rectContainer/m_btnBuyChallengeCnt");
  game.WaitFor([] { return Open<ButtonTipTitleConfirmUI>(); }, "the second question");
  game.Step(10);
  game.Screenshot("worldboss-game-buy-second");
  game.TapText("Cancel");
  game.WaitFor([] { return !Open<ButtonTipTitleConfirmUI>(); }, "the question closed");

  // The bought fight enters the boss's level; its bar waits, hidden, for the boss's first hit.
  game.Screenshot("worldboss-game-lobby");
  game.TapText("Fight");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && Open<WorldBossBattleMainUI>(); }, "the fight");
  EXPECT_EQ(WorldBossState::Instance().m_curWorldBossLastCnt, 0) << "the fight counted at its start";
  WorldBossBattleMainUI* screen = UISys::Mgr().GetWindow<WorldBossBattleMainUI>();
  ASSERT_NE(screen->BossHpBar(), nullptr);
  EXPECT_FALSE(screen->BossBarReceived());
  game.Step(60);
  game.Screenshot("worldboss-game-fight");
}

}  // namespace
}  // namespace LumoGame::testing

// The world boss as the veteran meets it, by taps: with today's fights used, the lobby's fight button asks to buy
// one at the ladder's first step and the next purchase is priced at step two; the bought fight enters the boss's
// level. Its exchange shop lists the reputation's goods and trades them within their limits.

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

#include "../endless/PveGameSteps.h"
#include "Engine/scene/Node.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/WorldBossState.h"
#include "GameLogic/combat/battleui/WorldBossBattleMainUI.h"
#include "GameLogic/commerce/shop/ui/MenPaiExchangeUI.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/activity/MainActivityPage.h"
#include "GameLogic/modes/worldboss/WorldBossDataMgr.h"
#include "GameLogic/modes/worldboss/WorldBossMainUI.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

void OpenLobby(Game& game) {
  TapChallenge(game, 103);
  game.WaitFor([] { return Open<WorldBossMainUI>(); }, "the world boss's lobby");
  game.WaitFor([] { return UISys::Mgr().GetWindow<WorldBossMainUI>()->IsOpenActivity(); }, "the boss up");
}

TEST_F(GameTest, TheWorldBossLobbyBuysFightsOnItsLadderAndEntersTheBossesLevel) {
  const ClockClearOfTheDaysTurns clock;  // the day stored below is the server's until the test ends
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

void Exchange(Game& game, size_t row) {
  game.TapNode(
      *UISys::Mgr().GetWindow<MenPaiExchangeUI>()->ShownItems()[row]->gameObject()->FindByName("m_btnExchange"));
}

uint32_t Reputation() { return WorldBossDataMgr::Instance().GetCurWorldBossReputation(); }

TEST_F(GameTest, TheWorldBossExchangeTradesReputationForItsGoodsWithinTheirLimits) {
  LoginVeteran(game, [](devserver::StoredRole&) {});
  OpenLobby(game);
  game.WaitForServer([] { return Reputation() == 600; }, "the veteran's reputation");
  game.Tap("WorldBossMainUI/m_rectContainer/m_btnChange");
  game.WaitFor([] { return Open<MenPaiExchangeUI>(); }, "the exchange shop");
  game.WaitForServer([] { return UISys::Mgr().GetWindow<MenPaiExchangeUI>()->ShownItems().size() == 4; }, "its goods");
  game.Step(10);
  game.Screenshot("worldboss-game-exchange");
  EXPECT_EQ(game.Text("MenPaiExchangeUI/gongXian/gongXianNode/m_textGongXian"), "600");
  EXPECT_EQ(game.Text("MenPaiExchangeUI/bkg/Image/m_textTitle"), "Reputation exchange");

  // The last good, one to a role, is bought at once: the reputation is paid and the good received.
  const uint32_t held = CurPlayerData()->GetItemNum(6104);
  Exchange(game, 3);
  game.WaitForServer([] { return Reputation() == 200; }, "the reputation paid");
  game.WaitForServer([held] { return CurPlayerData()->GetItemNum(6104) == held + 1; }, "the good received");
  game.WaitFor([] { return Open<GetRewardUI>(); }, "the reward window");
  game.Tap("GetRewardUI/m_tfButtonNode/m_btnGet");
  game.WaitFor([] { return !Open<GetRewardUI>(); }, "the reward window to close");
  game.WaitForServer(
      [] { return UISys::Mgr().GetWindow<MenPaiExchangeUI>()->Offers().ExchangeShopItemData[3].BuyCnt == 1; },
      "the limit reached");
  EXPECT_EQ(game.Text("MenPaiExchangeUI/gongXian/gongXianNode/m_textGongXian"), "200");

  // Sold out and now too dear, it is refused: nothing is paid or given.
  Exchange(game, 3);
  game.Step(30);
  EXPECT_EQ(Reputation(), 200u);
  EXPECT_EQ(CurPlayerData()->GetItemNum(6104), held + 1);
  EXPECT_FALSE(Open<GetRewardUI>());
}

}  // namespace
}  // namespace LumoGame::testing

// The rotating levels as the veteran meets them, by taps: the challenge page opens the entry window; the locked
// adventure level and an empty day say so; the purchase allows what is left of today's purchases and gives a
// challenge; the normal level's battle opens the skill shop between its stages, and the battle the player
// leaves is re-run by the server and closes with its result.

#include <gtest/gtest.h>

#include "../endless/PveGameSteps.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/commonui/CommonBuyNumUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IXDXDUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/modes/xiandao/XDXDBuySkillShopUI.h"
#include "GameLogic/modes/xiandao/XDXDDataMgr.h"
#include "GameLogic/modes/xiandao/XDXDMainUI.h"
#include "XianDaoSamples.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kCount = "XDXDMainUI/m_tfChallengeContent/m_textChallengeCnt";

TEST_F(GameTest, TheRotatingLevelsBuyAChallengeAndPlayTheNormalLevelWithItsSkillShop) {
  const ClockClearOfTheDaysTurns clock;  // the day stored below is the server's until the test ends
  // Today's three challenges and the one bought are used up.
  LoginVeteran(game, [](devserver::StoredRole& role) { role.xianDao = {.day = ServerDay(), .used = 4, .bought = 1}; });
  TapChallenge(game, 115);
  game.WaitFor([] { return Open<XDXDMainUI>(); }, "the rotating levels' entry");
  game.WaitForText(kCount, "0/3");
  game.Screenshot("xiandao-game-entry");

  game.Tap("XDXDMainUI/LevelGroup/m_itemHardMode");
  game.WaitFor([] { return TipShows("The adventure level is not open yet."); }, "the locked adventure level");
  game.TapText("Challenge");
  game.WaitFor([] { return TipShows("No challenges left today."); }, "the empty day's tip");

  // Three purchases a day and one made: the dialog goes up to two; one is bought at 20 diamonds.
  const uint32_t diamonds = CurPlayerData()->Diamond();
  game.Tap("XDXDMainUI/m_tfChallengeContent/m_btnAddFightCnt");
  game.WaitFor([] { return Open<CommonBuyNumUI>(); }, "the purchase dialog");
  game.Step(10);
  game.TapText("Max");
  EXPECT_EQ(UISys::Mgr().GetWindow<CommonBuyNumUI>()->UseNum(), 2u);
  game.Tap("CommonBuyNumUI/m_imgbkg/Content/goUse/m_goSubtract");
  game.Step(4);
  game.Tap("CommonBuyNumUI/m_imgbkg/Content/m_btnUse");
  game.WaitForText(kCount, "1/3");
  EXPECT_EQ(XDXDDataMgr::Instance().TodayPurchasedCnt(), 2);
  EXPECT_EQ(CurPlayerData()->Diamond(), diamonds - 20);

  // The normal level starts; the skill shop opens on the battle's offer and the fight goes on.
  game.TapText("Challenge");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsXianDaoXunDan(); },
               "the rotating level's battle");
  game.WaitForServer([] { return XDXDDataMgr::Instance().TodayCanChallengeCnt() == 0; }, "the challenge counted");
  EXPECT_EQ(BattleSys::Instance().CurLevelID(), 8901u);
  EXPECT_EQ(XDXDDataMgr::Instance().XianDaoLevelType(), 1);
  // The first wave comes on the battle's clock, which stands while the level loads.
  game.WaitFor([] { return XDXDDataMgr::Instance().CurXianDaoStageId() != 0; }, "the first wave's stage");
  EXPECT_EQ(XDXDDataMgr::Instance().CurXianDaoStageId(), 1u) << "the first wave's stage";
  BattleCore::LevelSkillShopEventParam offer = ShopOffer(11, {{10, false}, {13, false}, {18, false}});
  offer.RoleId = BattleSys::Instance().RunDatas().m_ownRoleId;
  GameEvent::Get<IXDXDUI>()->ShowXDXDSkillShopUI(offer);
  game.WaitFor([] { return Open<XDXDBuySkillShopUI>(); }, "the skill shop");
  game.Step(20);
  game.Screenshot("xiandao-game-shop");
  game.TapText("Fight on");
  game.WaitFor([] { return !Open<XDXDBuySkillShopUI>(); }, "the shop to close");

  // The player leaves; the server re-runs the report and answers with the stage reached.
  LeaveBattleToResult<BattleResultUI>(game);
  game.Step(30);
  game.Screenshot("xiandao-game-result");
  EXPECT_EQ(XDXDDataMgr::Instance().TodayCanChallengeCnt(), 0);
}

}  // namespace
}  // namespace LumoGame::testing

// The home screen's greeting pop-ups in the real client: a level-up shows its window once, and the
// feature-opened pop-up flies its icon to the feature's button and closes.

#include <gtest/gtest.h>

#include <string>

#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFuncOpenUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/unlock/FuncOpenUI.h"
#include "GameLogic/homeroad/home/unlock/LevelUpUI.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

void EnterHome(Game& game, const std::string& account) {
  game.Start();
  game.LoginAs(account, "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.Step(10);
}

void ShowHomeAgain(Game& game) {
  GameEvent::Get<ICommUI>()->ShowGameMainUI({});
  game.Step(20);
}

TEST_F(GameTest, ALevelUpShowsItsPopupOnce) {
  EnterHome(game, "climber");
  EXPECT_FALSE(UISys::Mgr().CheckWindowValid<LevelUpUI>());  // the login level is only the baseline
  const uint32_t level = CurPlayerData()->Level();
  // What the role-data push of two level-ups does to the model.
  CurPlayerData()->SetLevel(level + 2);
  GameEvent::Get<IActorLogicEvent>()->OnMainPlayerLevelChange();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<LevelUpUI>(); }, "the level-up pop-up");
  game.Step(10);
  EXPECT_EQ(UISys::Mgr().GetWindow<LevelUpUI>()->RewardCount(), 2u);  // the rewards of levels 1 and 2, added up
  game.Screenshot("game-home-level-up");
  game.Tap("LevelUpUI/newLayer/CloseNode/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<LevelUpUI>(); }, "the pop-up to close");
  ShowHomeAgain(game);
  EXPECT_FALSE(UISys::Mgr().CheckWindowValid<LevelUpUI>());
}

// The window after a level jump shows what the server paid for it: the jump 1 -> 5 pays levels 1 and 2 (500 gold
// and 5 ore each) and lists them; the jump 5 -> 8 passes levels whose rows pay nothing, and says so.
TEST_F(GameTest, TheConsolesLevelJumpPaysWhatItsLevelUpWindowShows) {
  struct Jump {
    uint32_t exp;
    uint32_t level;
    size_t rewards;
    uint64_t gold;
  };
  EnterHome(game, "jumper");
  ASSERT_EQ(CurPlayerData()->Level(), 1u);
  game.Server().Game().SetGmAllowed(true);
  for (const Jump& jump : {Jump{100 + 250 + 450 + 650, 5, 2, 1000}, Jump{900 + 1000 + 1150, 8, 0, 0}}) {
    SCOPED_TRACE(jump.level);
    const uint64_t goldBefore = CurPlayerData()->Gold;
    ConsoleLine(game, "addexp " + std::to_string(jump.exp), "addexp ok");
    EXPECT_GE(CurPlayerData()->Level(), jump.level);
    game.WaitFor([] { return UISys::Mgr().CheckWindowValid<LevelUpUI>(); }, "the level-up pop-up");
    game.Step(10);
    EXPECT_EQ(UISys::Mgr().GetWindow<LevelUpUI>()->RewardCount(), jump.rewards);
    EXPECT_EQ(game.Shown("LevelUpUI/newLayer/reward"), jump.rewards > 0);
    EXPECT_EQ(game.Shown("LevelUpUI/newLayer/noReward"), jump.rewards == 0);
    EXPECT_EQ(CurPlayerData()->Gold - goldBefore, jump.gold);
    game.Screenshot("game-home-level-jump-" + std::to_string(jump.level));
    game.Tap("LevelUpUI/newLayer/CloseNode/m_btnClose");
    game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<LevelUpUI>(); }, "the pop-up to close");
    CloseTheAnnouncements(game);  // the features the levels opened
  }
}

TEST_F(GameTest, TheFeatureOpenedPopupFliesToTheChallengeButtonAndCloses) {
  EnterHome(game, "gatekeeper");
  GameEvent::Get<IFuncOpenUI>()->ShowFuncOpenUI(ResDef::FuncType::FUNC_TYPE_LV_ELITE);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<FuncOpenUI>(); }, "the feature-opened pop-up");
  game.Step(30);
  EXPECT_TRUE(game.Shown("FuncOpenUI/m_btnBkg/m_goImage/NameGo/m_textName"));
  EXPECT_EQ(game.Text("FuncOpenUI/m_btnBkg/m_goImage/NameGo/m_textName"), "Elite chapters");
  game.Screenshot("game-home-func-open");
  game.Tap("FuncOpenUI/m_btnBkg");
  EXPECT_TRUE(UISys::Mgr().GetWindow<FuncOpenUI>()->Flying());
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<FuncOpenUI>(); }, "the pop-up to close after its flight");
}

}  // namespace
}  // namespace LumoGame::testing

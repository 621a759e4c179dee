// The desktop's keys, pressed as a real window delivers them: Enter in the login window's account form logs in,
// and Esc is the device's back key (it closes the top window that may be closed, else asks to leave).

#include <SDL.h>
#include <gtest/gtest.h>

#include "Engine/scene/World.h"
#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/battleresult/PauseUI.h"
#include "GameLogic/commonui/NotEnoughConfirmUI.h"
#include "GameLogic/core/GameEvent.h"
#include "GameLogic/events/IBattleUI.h"
#include "GameLogic/login/LoadingUI.h"
#include "GameLogic/login/ServerSelectorUI.h"
#include "GameLogic/road/DesktopInput.h"
#include "GameLogic/road/RoadSteps.h"
#include "GameLogic/testing/GameFixture.h"
#include "GameLogic/ui/UISys.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kPanel = "MainLoginUI/m_rectContainer/m_itemSwitchActFrame/";
constexpr const char* kWorldButton = "MainLoginUI/m_rectContainer/m_btnSelectSrv";

template <class T>
bool Open() {
  return UISys::Mgr().CheckWindowValid<T>();
}

TEST_F(GameTest, EnterInTheAccountFormLogsIn) {
  DesktopInput input(game);
  game.Start();
  game.Type(std::string(kPanel) + "m_inputUser", "keyboarder");
  game.Type(std::string(kPanel) + "m_inputPwd", "quick-keys");
  // Back in the account field: Enter there sends both fields, as the button would.
  game.Tap(std::string(kPanel) + "m_inputUser");
  EXPECT_FALSE(game.Shown(kWorldButton));
  input.HoldKey(SDLK_RETURN, 1);
  game.WaitFor([&] { return game.Shown(kWorldButton); }, "the world button after Enter");
  EXPECT_FALSE(game.Shown(std::string(kPanel) + "m_btnLogin"));
}

TEST_F(GameTest, EscClosesTheTopWindowThenAsksToLeaveAndLeavesOnConfirm) {
  DesktopInput input(game);
  game.Start();
  game.Authenticate("escaper", "back-key");

  game.Tap(kWorldButton);
  game.WaitFor([] { return Open<ServerSelectorUI>(); }, "the world list");
  input.HoldKey(SDLK_ESCAPE, 1);
  game.WaitFor([] { return !Open<ServerSelectorUI>(); }, "the world list to close on Esc");
  EXPECT_FALSE(Open<NotEnoughConfirmUI>()) << "a closed window is all one press does";

  // Only the fixed login window is left: Esc asks whether to leave, and Esc again closes that question.
  input.HoldKey(SDLK_ESCAPE, 1);
  game.WaitFor([] { return Open<NotEnoughConfirmUI>(); }, "the leave question");
  game.WaitForText("NotEnoughConfirmUI/m_contentBg/m_textContent", "Leave the game?");
  game.Screenshot("game-keys-leave-question");
  input.HoldKey(SDLK_ESCAPE, 1);
  game.WaitFor([] { return !Open<NotEnoughConfirmUI>(); }, "the leave question to close on Esc");
  EXPECT_FALSE(engine::World::Current().QuitRequested());

  input.HoldKey(SDLK_ESCAPE, 1);
  game.WaitFor([] { return Open<NotEnoughConfirmUI>(); }, "the leave question again");
  game.Tap("NotEnoughConfirmUI/m_btnComfirm");
  game.WaitFor([] { return engine::World::Current().QuitRequested(); }, "the game to quit");
}

TEST_F(GameTest, EscInABattleClosesThePauseWindowAndTheBattleGoesOn) {
  DesktopInput input(game);
  game.Start();
  game.LoginAs("pauser", "back-key", "Loopback", "Ting");
  game.SkipOpeningStoryAndBattle();
  EnterSelectedStage(game);
  // The loading screen is the top window until it has faded, and it is fixed.
  game.WaitFor([] { return !Open<LoadingUI>(); }, "the loading screen to close");
  GameEvent::Get<IBattleUI>()->ShowPauseUI();
  game.WaitFor([] { return Open<PauseUI>(); }, "the pause window");
  ASSERT_EQ(BattleSys::Instance().PauseCount(), 1);
  const float paused = BattleSys::Instance().GetBattleTime();

  input.HoldKey(SDLK_ESCAPE, 1);
  game.WaitFor([] { return !Open<PauseUI>(); }, "the pause window to close on Esc");
  EXPECT_EQ(BattleSys::Instance().PauseCount(), 0);
  EXPECT_FALSE(Open<NotEnoughConfirmUI>());
  game.Step(90);
  EXPECT_GT(BattleSys::Instance().GetBattleTime(), paused) << "the battle runs on";
  EXPECT_TRUE(BattleSys::Instance().IsInBattle());
}

}  // namespace
}  // namespace LumoGame::testing

// The desktop's keys and mouse, as a real window delivers them: a click focuses the account form's field under it,
// Enter in the form logs in, and Esc is the device's back key (it closes the top window that may be closed, else
// asks to leave).

#include <SDL.h>
#include <gtest/gtest.h>

#include "Engine/scene/World.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/commonui/ChangeNameUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/login/LoadingUI.h"
#include "GameLogic/framework/login/ServerSelectorUI.h"
#include "GameLogic/framework/login/WaitingUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/road/DesktopInput.h"
#include "GameLogic/homeroad/road/RoadSteps.h"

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

// The mouse as a real window delivers it: the first click after the window opens reaches the field under it.
engine::ui::InputField& Field(Game& game, const std::string& name) {
  game.WaitForNode(kPanel + name);
  engine::Transform* node = UISys::Mgr()
                                .GetUIWindowByType("MainLoginUI")
                                ->gameObject()
                                ->GetTransform()
                                .Find(std::string("m_rectContainer/m_itemSwitchActFrame/") + name);
  return *node->GetNode().GetComponent<engine::ui::InputField>();
}

TEST_F(GameTest, TheFirstClickOnTheAccountFormFocusesTheFieldUnderIt) {
  DesktopInput input(game);
  game.Start();
  engine::ui::InputField& user = Field(game, "m_inputUser");
  engine::ui::InputField& password = Field(game, "m_inputPwd");
  game.WaitFor([&] { return game.Shown(std::string(kPanel) + "m_inputUser"); }, "the account form");

  input.QuickClick(user.GetNode());
  game.Step();
  EXPECT_TRUE(user.IsFocused()) << "the first click after the window opened";
  input.QuickClick(password.GetNode());
  game.Step();
  EXPECT_TRUE(password.IsFocused());
  EXPECT_FALSE(user.IsFocused());
}

constexpr const char* kLoginNotice = "MainLoginUI/m_rectContainer/m_itemNotify";

bool LeaveAsked() { return Open<ButtonTipTitleConfirmUI>(); }

// The question's body is rich text, drawn by a text of its own.
bool LeaveTextShown() {
  UIWindow* dialog = UISys::Mgr().GetUIWindowByType(ButtonTipTitleConfirmUI::kName);
  if (dialog == nullptr || !dialog->IsCreated()) return false;
  for (auto* text : dialog->gameObject()->GetComponentsInChildren<engine::ui::Text>(false)) {
    if (text->GetText().find("Leave the game?") != std::string::npos) return true;
  }
  return false;
}

TEST_F(GameTest, EscClosesTheTopWindowThenAsksToLeaveAndLeavesOnConfirm) {
  DesktopInput input(game);
  game.Start();
  game.Authenticate("escaper", "back-key");

  game.Tap(kWorldButton);
  game.WaitFor([] { return Open<ServerSelectorUI>(); }, "the world list");
  input.HoldKey(SDLK_ESCAPE, 1);
  game.WaitFor([] { return !Open<ServerSelectorUI>(); }, "the world list to close on Esc");
  EXPECT_FALSE(LeaveAsked()) << "a closed window is all one press does";

  // The notice is a panel of the fixed login window, with its own close button: Esc closes it first.
  game.Tap("MainLoginUI/m_rectContainer/m_btnNotify");
  game.WaitFor([&] { return game.Shown(kLoginNotice); }, "the notice on demand");
  input.HoldKey(SDLK_ESCAPE, 1);
  game.WaitFor([&] { return !game.Shown(kLoginNotice); }, "the notice to close on Esc");
  game.Step(5);
  EXPECT_FALSE(LeaveAsked());

  // Only the fixed login window is left: Esc asks whether to leave, which may be refused, and Esc again closes
  // that question.
  input.HoldKey(SDLK_ESCAPE, 1);
  game.WaitFor(LeaveAsked, "the leave question");
  game.Step(10);
  EXPECT_TRUE(LeaveTextShown());
  game.Screenshot("game-keys-leave-question");
  input.HoldKey(SDLK_ESCAPE, 1);
  game.WaitFor([] { return !LeaveAsked(); }, "the leave question to close on Esc");

  input.HoldKey(SDLK_ESCAPE, 1);
  game.WaitFor(LeaveAsked, "the leave question again");
  game.Step(10);
  game.TapText("Cancel");
  game.WaitFor([] { return !LeaveAsked(); }, "the leave question to close on Cancel");
  EXPECT_FALSE(engine::World::Current().QuitRequested());

  input.HoldKey(SDLK_ESCAPE, 1);
  game.WaitFor(LeaveAsked, "the leave question a third time");
  game.Step(10);
  game.TapText("Confirm");
  game.WaitFor([] { return engine::World::Current().QuitRequested(); }, "the game to quit");
}

// A waiting spinner lies over the window the key is for; in a battle the question stops the fight until answered.
TEST_F(GameTest, EscClosesRenameUnderTheSpinnerAndTheLeaveQuestionPausesTheBattle) {
  DesktopInput input(game);
  game.Start();
  game.LoginAs("renamer", "back-key", "Loopback", "Ting");
  game.SkipOpeningStoryAndBattle();

  GameEvent::Get<ICommUI>()->ShowChangeNameUI();
  game.WaitFor([] { return Open<ChangeNameUI>(); }, "the rename window");
  constexpr uint32_t kWaitId = 4242;
  GameEvent::Get<ICommUI>()->ShowWaitUI(kWaitId);
  game.WaitFor([] { return Open<WaitingUI>(); }, "the waiting spinner");
  input.HoldKey(SDLK_ESCAPE, 1);
  game.WaitFor([] { return !Open<ChangeNameUI>(); }, "the rename window to close under the spinner");
  game.Step(5);
  EXPECT_FALSE(LeaveAsked());
  GameEvent::Get<ICommUI>()->FinWaitUI(kWaitId);
  game.WaitFor([] { return !Open<WaitingUI>(); }, "the spinner to go");

  EnterSelectedStage(game);
  game.WaitFor([] { return !Open<LoadingUI>(); }, "the loading screen to close");
  game.Step(30);
  input.HoldKey(SDLK_ESCAPE, 1);
  game.WaitFor(LeaveAsked, "the leave question in the battle");
  game.Step(10);
  const float asked = BattleSys::Instance().GetBattleTime();
  EXPECT_TRUE(BattleSys::Instance().IsPause());
  game.Step(60);
  EXPECT_EQ(BattleSys::Instance().GetBattleTime(), asked) << "the fight waits for the answer";
  game.Screenshot("game-keys-leave-in-battle");
  game.TapText("Cancel");
  game.WaitFor([] { return !LeaveAsked(); }, "the question to close on Cancel");
  EXPECT_EQ(BattleSys::Instance().PauseCount(), 0);
  game.Step(60);
  EXPECT_GT(BattleSys::Instance().GetBattleTime(), asked) << "the fight goes on";
  EXPECT_TRUE(BattleSys::Instance().IsInBattle());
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
  EXPECT_FALSE(LeaveAsked());
  game.Step(90);
  EXPECT_GT(BattleSys::Instance().GetBattleTime(), paused) << "the battle runs on";
  EXPECT_TRUE(BattleSys::Instance().IsInBattle());
}

}  // namespace
}  // namespace LumoGame::testing

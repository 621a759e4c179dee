// The developer console over loopback: typed lines reach the development server only when it was started for
// developers, a granted item arrives in the bag, client words run in the client, and the item picker grants by
// its button; the console closes on its cross and on Esc whether its field has the focus or not.

#include <SDL.h>
#include <gtest/gtest.h>

#include "Engine/ui/EventSystem.h"
#include "Engine/ui/TapShield.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/console/GMPanel.h"
#include "GameLogic/framework/console/GMPickerUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/road/DesktopInput.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kInput = "GMPanel/center/InputText";
constexpr const char* kResult = "GMPanel/center/Panel/TextDisplay";

void OpenConsole(Game& game) {
  game.Start();
  game.LoginAs("console", "jade-path", "Loopback", "Kai");
  game.SkipOpeningStoryAndBattle();
  GameEvent::Get<ICommUI>()->ShowGmPannel();
  game.WaitForNode(kInput);
  game.Step(5);
}

void Enter(Game& game, std::string_view line) {
  game.Type(kInput, line);
  engine::ui::EventSystem::Current().Key(engine::ui::KeyCode::Enter, true);
  engine::ui::EventSystem::Current().Key(engine::ui::KeyCode::Enter, false);
  game.Step();
}

void WaitForResult(Game& game, const std::string& text) {
  game.WaitFor([&] { return game.Text(kResult).find(text) != std::string::npos; }, text);
}

TEST_F(GameTest, ConsoleServerLinesAreAnsweredOnlyByADeveloperServer) {
  OpenConsole(game);
  Enter(game, "additem 1001 3");
  WaitForResult(game, "GM commands are off on this server");
  const uint32_t before = CurPlayerData()->GetItemNum(1001);

  game.Server().Game().SetGmAllowed(true);
  Enter(game, "additem 1001 3");
  WaitForResult(game, "added 3 of 1001");
  game.WaitFor([&] { return CurPlayerData()->GetItemNum(1001) == before + 3; }, "the granted buns");
  Enter(game, "seetime");
  WaitForResult(game, "server time: ");
  game.Screenshot("console-live");
}

TEST_F(GameTest, ConsoleClientWordsRunInTheClientAndBattleWordsWaitForTheNextBattle) {
  OpenConsole(game);
  Enter(game, "  $setskillspeed 1.5");
  Enter(game, "$addbuff  1 2");
  const auto& lines = BattleSys::Instance().GetBattleGMList();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "setskillspeed 150");
  EXPECT_EQ(lines[1], "addbuff 1 2");

  Enter(game, "$level x");  // not a level: nothing is left or started
  EXPECT_EQ(BattleSys::Instance().GetBattleGMList().size(), 2u);
  Enter(game, "$SaveBattleRecord");
  WaitForResult(game, "Battle recording on.\nRecords are saved to EditorData/BattleLog.");
}

TEST_F(GameTest, ConsoleThePickerGrantsTheShownItemThroughTheConsolesRule) {
  OpenConsole(game);
  game.Server().Game().SetGmAllowed(true);
  const uint32_t before = CurPlayerData()->GetItemNum(2001);
  game.Tap(std::string("GMPanel/center/LeftQuickList/") + GMPanel::ButtonName(GmText::AllItems));
  game.WaitForNode("GMGoodsUI/bkg/m_inputField");
  game.Type("GMGoodsUI/bkg/m_inputField", "2001");
  game.Tap("GMGoodsUI/bkg/m_btnSearch");
  game.Step(5);
  auto* picker = UISys::Mgr().GetWindow<GMGoodsUI>();
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->Shown().size(), 1u);
  game.Screenshot("console-goods-picker-live");
  game.TapText("Get");
  game.WaitFor([&] { return CurPlayerData()->GetItemNum(2001) == before + 1; }, "the granted ore");
}

// The quick button gives the role its experience as the typed server line does, and closes the console.
TEST_F(GameTest, ConsoleTheExperienceButtonRaisesTheRolesExperience) {
  OpenConsole(game);
  game.Server().Game().SetGmAllowed(true);
  const PlayerData& player = *CurPlayerData();
  const uint64_t before = uint64_t{player.Level()} << 32 | player.Exp;
  game.Tap(std::string("GMPanel/center/LeftQuickList/") + GMPanel::ButtonName(GmText::AddExp));
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<GMPanel>(); }, "the console closed");
  game.WaitFor([&] { return (uint64_t{player.Level()} << 32 | player.Exp) > before; }, "the role's new experience");
}

bool ConsoleOpen() { return UISys::Mgr().CheckWindowValid<GMPanel>(); }

engine::Node& ConsoleNode(const std::string& path) {
  engine::Transform* node = UISys::Mgr().GetWindow<GMPanel>()->gameObject()->GetTransform().Find(path);
  return node->GetNode();
}

bool FieldFocused() { return engine::ui::EventSystem::Current().Selected() == &ConsoleNode("center/InputText"); }

// A click waits, as a player's does, until the window takes presses: the presses of a burst of taps that began
// before the console opened are not delivered into it.
void ClickCross(Game& game, DesktopInput& input) {
  engine::Node& cross = ConsoleNode("center/BtnClose");
  game.WaitFor([&] { return engine::ui::TapBursts::Current().TakesPress(cross); }, "the console to take presses");
  input.Click(cross);
}

void Reopen(Game& game) {
  GameEvent::Get<ICommUI>()->ShowGmPannel();
  game.WaitFor([] { return ConsoleOpen() && FieldFocused(); }, "the console with its field focused");
  game.Step(5);
}

// A real click: the press takes the focus from the field in one frame, the release clicks the cross in the next.
TEST_F(GameTest, ConsoleClosesOnItsCrossAndOnEscWhateverHasTheFocus) {
  DesktopInput input(game);
  OpenConsole(game);
  ASSERT_TRUE(FieldFocused());
  ClickCross(game, input);
  game.WaitFor([] { return !ConsoleOpen(); }, "the console to close on its cross", 120);

  Reopen(game);
  game.Type(kInput, "seetime");
  ClickCross(game, input);
  game.WaitFor([] { return !ConsoleOpen(); }, "the console with a typed line to close on its cross", 120);

  Reopen(game);
  input.HoldKey(SDLK_ESCAPE, 1);
  game.WaitFor([] { return !ConsoleOpen(); }, "the console to close on Esc in its field", 120);

  Reopen(game);
  input.Click(ConsoleNode("center/Panel"));
  game.Step(5);
  ASSERT_TRUE(ConsoleOpen());
  EXPECT_FALSE(FieldFocused());
  input.HoldKey(SDLK_ESCAPE, 1);
  game.WaitFor([] { return !ConsoleOpen(); }, "the console to close on Esc outside its field", 120);
}

}  // namespace
}  // namespace LumoGame::testing

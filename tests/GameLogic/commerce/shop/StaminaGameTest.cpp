// Stamina bought as the veteran buys it, by taps: the top bar's stamina entry opens the stamina window, whose free
// video offer and diamond purchase each pay stamina, and the reward window shows stamina's picture, whose tip
// names it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ui/BuySTMAUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame::testing {
namespace {

// The texts shown under a node, in drawing order.
void ShownTexts(const engine::Node& node, std::vector<std::string>& texts) {
  if (!node.ActiveInHierarchy()) return;
  if (const auto* text = node.GetComponent<engine::ui::Text>(); text != nullptr && !text->GetText().empty()) {
    texts.push_back(text->GetText());
  }
  const engine::Transform& transform = const_cast<engine::Node&>(node).GetTransform();
  for (size_t i = 0; i < transform.ChildCount(); ++i) ShownTexts(transform.GetChild(i)->GetNode(), texts);
}

bool Shows(const std::vector<std::string>& texts, const std::string& wanted) {
  return std::find(texts.begin(), texts.end(), wanted) != texts.end();
}

void OpenTheStaminaWindow(Game& game) {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  ASSERT_NE(home, nullptr);
  game.TapNode(*home->gameObject()->FindByName("STMADisplayBlockItem"));
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<BuySTMAUI>(); }, "the stamina window");
  game.Step(20);
}

engine::Node* FirstShownChild(engine::Node* parent) {
  if (parent == nullptr) return nullptr;
  for (size_t i = 0; i < parent->GetTransform().ChildCount(); ++i) {
    engine::Node& child = parent->GetTransform().GetChild(i)->GetNode();
    if (child.ActiveInHierarchy()) return &child;
  }
  return nullptr;
}

// The texts of the windows that opened since `before` was taken.
std::vector<std::string> TextsOfNewWindows(const std::vector<UIWindow*>& before) {
  std::vector<std::string> texts;
  for (UIWindow* window : UISys::Mgr().GetAllWindowList()) {
    if (std::find(before.begin(), before.end(), window) == before.end() && window->gameObject() != nullptr) {
      ShownTexts(*window->gameObject(), texts);
    }
  }
  return texts;
}

// Waits for the reward window of a purchase, which shows the stamina's picture and amount; a tap on it names
// stamina, and no diamonds. Then closes both.
void ExpectAStaminaReward(Game& game, uint32_t staminaBefore, const std::string& screenshot) {
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }, "the reward window");
  game.Step(60);  // its icons show one after another
  game.Screenshot(screenshot);
  // The role's stamina comes with the server's push, at its pace, not with the reward's frames.
  game.WaitFor([&] { return CurPlayerData()->Stma != staminaBefore; }, "the stamina " + screenshot);
  EXPECT_EQ(CurPlayerData()->Stma, staminaBefore + 60) << screenshot;
  const std::vector<UIWindow*> before = UISys::Mgr().GetAllWindowList();
  engine::Node* row =
      FirstShownChild(UISys::Mgr().GetUIWindowByType("GetRewardUI")->gameObject()->FindByName("m_rectRoot"));
  ASSERT_NE(row, nullptr);
  game.TapNode(*row);
  game.Step(30);
  game.Screenshot(screenshot + "-tip");
  const std::vector<std::string> texts = TextsOfNewWindows(before);
  EXPECT_TRUE(Shows(texts, "Stamina")) << screenshot;
  EXPECT_FALSE(Shows(texts, "Diamond")) << screenshot;
  for (UIWindow* window : UISys::Mgr().GetAllWindowList()) {
    if (std::find(before.begin(), before.end(), window) == before.end()) UISys::Mgr().CloseWindow(window);
  }
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(20);
}

TEST_F(GameTest, TheFreeAndTheBoughtStaminaShowAsStaminaInTheirRewardWindows) {
  EnterHomeAsVeteran(game);
  CloseTheReviewRequest(game);

  OpenTheStaminaWindow(game);
  game.Screenshot("stamina-window");
  uint32_t stamina = CurPlayerData()->Stma;
  game.TapText("Free");  // the video offer, which the desktop pays at once
  ExpectAStaminaReward(game, stamina, "stamina-free-reward");

  UISys::Mgr().CloseWindow<BuySTMAUI>();
  game.Step(10);
  OpenTheStaminaWindow(game);
  stamina = CurPlayerData()->Stma;
  const uint32_t diamonds = CurPlayerData()->Diamond();
  game.TapText("x50");
  ExpectAStaminaReward(game, stamina, "stamina-bought-reward");
  game.WaitFor([&] { return CurPlayerData()->Diamond() != diamonds; }, "the diamonds spent");
  EXPECT_EQ(CurPlayerData()->Diamond(), diamonds - 50);
}

}  // namespace
}  // namespace LumoGame::testing

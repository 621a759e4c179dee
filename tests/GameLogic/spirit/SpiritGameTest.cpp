// Spirits against the development server: the veteran's spirits arrive with the role login; in the spirit window,
// reached from the role page's "More" list, a second spirit may not fight while the fox does, and activating the
// moon hare shows the success tip, pays the ore and brings the hare by push.

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "GameLogic/home/GameMainUI.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/rolemore/RoleMoreUI.h"
#include "GameLogic/spirit/SpiritData.h"
#include "GameLogic/spirit/SpiritNetMgr.h"
#include "GameLogic/spirit/SpiritUI.h"
#include "GameLogic/testing/GameFixture.h"
#include "GameLogic/ui/UISys.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kFox = 1, kCrane = 2, kHare = 3, kOre = 2001;

const SpiritInfo* Spirit(uint32_t id) { return CurPlayerData()->SpiritData().GetSpiritInfo(id); }

constexpr const char* kRow = "m_rectContainer/tfItem/ScrollRect/Viewport/m_hlayItem";
constexpr const char* kButtons = "SpiritUI/m_rectContainer/InfoPanel/m_tfScrollViewRoot/SpiritBasePageUI/btnNode";

// The row lists fighting spirits first, then owned ones, then by id: the fox, the crane, the hare.
void TapCell(Game& game, size_t index) {
  SpiritUI* window = UISys::Mgr().GetWindow<SpiritUI>();
  ASSERT_NE(window, nullptr);
  engine::Transform* row = window->gameObject()->GetTransform().Find(kRow);
  ASSERT_NE(row, nullptr);
  game.TapNode(row->GetChild(index + 1)->GetNode());  // the prototype cell comes first
  game.Step(5);
}

void EnterAsVeteran(Game& game) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.Step(30);
}

TEST_F(GameTest, TheLoginBringsTheSpiritsAndActivatingShowsTheTipAndPays) {
  EnterAsVeteran(game);
  ASSERT_NE(Spirit(kFox), nullptr);
  EXPECT_TRUE(Spirit(kFox)->IsActive());
  EXPECT_TRUE(Spirit(kFox)->IsWear());
  EXPECT_TRUE(Spirit(kCrane)->IsActive());
  EXPECT_FALSE(Spirit(kHare)->IsActive());
  const auto& data = CurPlayerData()->SpiritData();
  EXPECT_NE(data.GetSpiritSkillBagEntry(101), nullptr);
  ASSERT_NE(data.GetSpiritSkillSlotEntry(2), nullptr);
  EXPECT_EQ(data.GetSpiritSkillSlotEntry(2)->UnlockProgress, 30);
  ASSERT_NE(data.GetSpiritFormatEntry(1), nullptr);

  SpiritNetMgr::Instance().ActivateSpiritReq(kHare);
  game.WaitFor([] { return TipShows("Activated!"); }, "the activation tip");
  game.WaitFor([] { return Spirit(kHare)->IsActive(); }, "the hare by push");
  EXPECT_EQ(CurPlayerData()->GetItemNum(kOre), 0u);
}

TEST_F(GameTest, TheSpiritWindowRefusesASecondFighterAndActivatesByTaps) {
  EnterAsVeteran(game);
  RoleMoreUI::Show();  // the role page's "More" button
  game.TapText("Spirits");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SpiritUI>(); }, "the spirit window");
  game.Step(20);
  EXPECT_EQ(game.Text("SpiritUI/m_rectContainer/m_rectName/m_textName"), "Jade fox");
  game.Screenshot("spirit-game-fox");

  TapCell(game, 1);
  EXPECT_EQ(game.Text("SpiritUI/m_rectContainer/m_rectName/m_textName"), "Ember crane");
  game.Tap(std::string(kButtons) + "/m_btnFight");
  game.WaitFor([] { return TipShows("Call another spirit back from battle first."); }, "the full fight tip");
  game.Step(20);
  EXPECT_TRUE(Spirit(kFox)->IsWear());
  EXPECT_FALSE(Spirit(kCrane)->IsWear());

  TapCell(game, 2);
  game.Tap(std::string(kButtons) + "/m_btnActive");
  game.WaitFor([] { return TipShows("Activated!"); }, "the activation tip");
  game.WaitFor([] { return Spirit(kHare)->IsActive(); }, "the hare by push");
  game.Step(20);
  game.Screenshot("spirit-game-hare");
}

}  // namespace
}  // namespace LumoGame::testing

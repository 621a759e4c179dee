// Summons as a new player meets them, by taps alone: the role page's "More" list opens the summon window, a
// summon is freed and levelled, and refused requests show their text and change nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/AwaitedAnswers.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/summon/SummonDataMgr.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameProto/net/Summon.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kName = "SummonUI/m_rectContainer/m_textName";
constexpr uint32_t kBead = 6102;

TEST_F(GameTest, ASummonIsFreedAndLevelledByTapsAndRefusalsChangeNothing) {
  game.Start();
  game.LoginAs("tamer", "jade-path", "Loopback", "Kai");
  game.SkipOpeningStoryAndBattle();
  RoleMoreUI::Show();  // the role page's "More" button
  game.TapText("Summons");
  game.WaitForText(kName, "Azure Dragon");
  game.Step(10);
  game.Screenshot("summon-game-unowned");

  game.TapText("Free");
  game.WaitForText(kName, "Azure Dragon Lv.1");
  game.TapText("Level up");
  game.WaitForText(kName, "Azure Dragon Lv.2");
  game.WaitFor([] { return CurPlayerData()->GetItemNum(kBead) == 2; }, "the beads paid");
  game.Step(10);
  game.Screenshot("summon-game-levelled");

  // Level 3 needs a role of level 5: the window says so and sends nothing.
  const SentRequests levelUps(net::CSSummonUpLvReq::kCmd);
  game.TapText("Level up");
  game.WaitFor([] { return TipShows("Raise your own level first."); }, "the level tip");
  EXPECT_EQ(levelUps.Count(), 0);
  game.WaitForAnswers();
  EXPECT_EQ(game.Text(kName), "Azure Dragon Lv.2");
  EXPECT_EQ(CurPlayerData()->GetItemNum(kBead), 2u);

  // Placing before a slot is tapped: the server refuses, the list stays empty and the window open.
  game.TapText("Fight list");
  game.WaitForNode("SummonFightUI/m_btnEquip");
  game.TapText("Place");
  game.WaitFor([] { return TipShows("Choose a slot first."); }, "the server's refusal");
  game.Step(10);
  EXPECT_TRUE(SummonDataMgr::Instance().SummonFightList().empty());
  ASSERT_NE(UISys::Mgr().GetUIWindowByType("SummonFightUI"), nullptr);
  game.Screenshot("summon-game-fight-list");

  game.TapText("Open");
  game.TapText("Place");
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("SummonFightUI") == nullptr; }, "the fight list closed");
  const auto& fight = SummonDataMgr::Instance().SummonFightList();
  EXPECT_NE(std::find(fight.begin(), fight.end(), 1u), fight.end());
}

}  // namespace
}  // namespace LumoGame::testing

// The level page in the real client against the development server: a new role's home window shows chapter
// 101 with level 1011 selected, and the enter button starts that level's battle.

#include <gtest/gtest.h>

#include "LevelPagePath.h"

#include "Engine/scene/Node.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"

namespace LumoGame::testing {
namespace {

TEST_F(GameTest, TheLevelPageStartsLevel1011OfANewRole) {
  game.Start();
  game.Authenticate("newcomer", "bamboo-gate");
  game.ChooseWorld("Loopback");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  // The role takes the name the server offers.
  game.WaitForText("InputRoleNameUI/m_rectContainer/m_inputName/m_textValue", "Lin Feng");
  game.TapText("Create");
  game.SkipOpeningStoryAndBattle();  // a new role's story comes first
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.Step(30);
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  auto* page = dynamic_cast<MainLevelPage*>(home->GetChildPage(BtnChallenge));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->SelectLevelID(), 1011u);
  const std::string root = PathIn(*home, *page->gameObject());
  EXPECT_EQ(game.Text(root + "/TopLayer/m_rectTitle/m_textChapterName"), "Bamboo road");
  game.Screenshot("game-home-level-page");

  game.Tap(root + "/TopLayer/m_btnEnter");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle(); }, "the battle of level 1011");
  EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastSelectLevelID, 1011);
}

}  // namespace
}  // namespace LumoGame::testing

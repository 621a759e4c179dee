// The level page in the real client against the development server: a new role sees chapter 101 with level
// 1011 selected, and the enter button starts that level's battle.

#include <gtest/gtest.h>

#include "Engine/template/TemplateLibrary.h"
#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/core/ClientSaveData.h"
#include "GameLogic/home/level/MainLevelPage.h"
#include "GameLogic/model/DataCenterSys.h"
#include "GameLogic/testing/GameFixture.h"
#include "GameLogic/ui/UISys.h"
#include "GameLogic/ui/UIWindow.h"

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
  game.WaitFor([] { return DataCenterSys::Instance().IsActLoginOver(); }, "the end of loading");
  // TODO(home): the home window holds the page; until then it stands on the top window.
  UIWindow* host = UISys::Mgr().GetCurTopWindow();
  ASSERT_NE(host, nullptr);
  auto* page = host->CreateWidgetByType<MainLevelPage>(host->transform(), true);
  ASSERT_NE(page, nullptr);
  game.Step(2);
  EXPECT_EQ(page->SelectLevelID(), 1011u);
  const std::string root = host->name() + "/" + page->name();
  EXPECT_EQ(game.Text(root + "/TopLayer/m_rectTitle/m_textChapterName"), "Bamboo road");
  game.Screenshot("game-home-level-page");

  game.Tap(root + "/TopLayer/m_btnEnter");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle(); }, "the battle of level 1011");
  EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastSelectLevelID, 1011);
}

}  // namespace
}  // namespace LumoGame::testing

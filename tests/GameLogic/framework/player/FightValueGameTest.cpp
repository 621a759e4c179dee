// The fight value as the veteran meets it, by taps: the home's head panel, the role page, the settings window
// and the level board's row show one figure, the server's, before a gem is set into the
// sword and after; a technique's level and a realm's breakthrough, which raise the role's own health and damage,
// raise that figure everywhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/forge/EquipForgeUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/HomeChildPage.h"
#include "GameLogic/martial/realm/RefineSoulDataMgr.h"
#include "GameLogic/martial/realm/RefineSoulUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "devserver/rules/RoleFight.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kLevelBoard = 101;

// The number a text node under `root` shows, its thousands separators dropped; -1 without one.
int64_t ShownNumber(const engine::Node* root, const char* name) {
  const engine::Node* node = root == nullptr ? nullptr : root->FindByName(name);
  const auto* text = node == nullptr ? nullptr : node->GetComponent<engine::ui::Text>();
  if (text == nullptr) return -1;
  std::string digits = text->GetText();
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  return digits.empty() ? -1 : std::stoll(digits);
}

const engine::Node* Page(GameMainButton page) {
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  HomeChildPage* child = home == nullptr ? nullptr : home->GetChildPage(page);
  return child == nullptr ? nullptr : child->gameObject();
}

const engine::Node* Window(const char* type) {
  UIWindow* window = UISys::Mgr().GetUIWindowByType(type);
  return window == nullptr ? nullptr : window->gameObject();
}

// The level board's row of the logged-in role, as the server answered it.
int64_t BoardFight() {
  auto list = PlayerRankDataMgr::Instance().GetCurTypeRankList(kLevelBoard);
  for (const auto& row : *list) {
    if (row.BaseData.RoleID == CurPlayerData()->roleid) return row.BaseData.FightVal;
  }
  return -1;
}

// Every place the player reads the fight value shows the server's figure.
void ExpectOneFigure(Game& game, const std::string& when) {
  SCOPED_TRACE(when);
  const int64_t server = devserver::RoleFight(StoredRoleOf(game));
  EXPECT_EQ(CurPlayerData()->FightVal, server);

  game.TapText("Battle");
  game.Step(30);
  EXPECT_EQ(ShownNumber(Page(BtnChallenge), "m_textFighting"), server) << "the home's head panel";

  game.TapNode(*Page(BtnChallenge)->FindByName("m_tfHeadIcon"));
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<PersonSettingUI>(); }, "the settings");
  game.Step(20);
  EXPECT_EQ(ShownNumber(Window("PersonSettingUI"), "m_textFighting"), server) << "the settings";
  UISys::Mgr().CloseWindow<PersonSettingUI>();
  game.Step(10);

  TapHomeIcon(game, "FUNC_TYPE_RANK");
  game.WaitFor([] { return BoardFight() >= 0; }, "the level board's own row");
  game.Step(20);
  EXPECT_EQ(BoardFight(), server) << "the level board";
  UISys::Mgr().CloseWindow("PlayerRankUI");
  game.Step(10);

  game.TapText("Role");
  game.Step(30);
  EXPECT_EQ(ShownNumber(Page(BtnRole), "m_textPower"), server) << "the role page";
  game.Screenshot("fight-value-role-" + when);
}

TEST_F(GameTest, EveryPlaceShowsTheServersFightValueBeforeAndAfterAGemIsSet) {
  EnterHomeAsVeteran(game);
  ExpectOneFigure(game, "at-login");
  const uint32_t before = CurPlayerData()->FightVal;

  game.TapStripButton("Forge");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<EquipForgeUI>(); }, "the forge");
  game.Step(20);
  game.TapText("Gems");
  game.TapText("Set a gem");
  game.WaitForNode("EquipChooseStoneUI/m_scrollView");
  game.Step(10);
  game.TapText("Inlay");
  game.WaitFor([&] { return CurPlayerData()->FightVal != before; }, "the fight value to change");
  game.Step(20);
  UISys::Mgr().CloseWindow<EquipForgeUI>();
  game.Step(20);
  EXPECT_GT(CurPlayerData()->FightVal, before);
  ExpectOneFigure(game, "after-a-gem");
}

// Bamboo breathing from level 2 to 3 raises the role's health from 60 to 90 of its own: the stored role's figure
// rises, and the home's panel and the role page show the new one.
TEST_F(GameTest, ATechniqueLevelledByTapsRaisesHomesAndTheRolePagesFigureAlike) {
  EnterHomeAsVeteran(game);
  const int64_t before = devserver::RoleFight(StoredRoleOf(game));
  game.Tap("GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgWuXueBg/m_btnWuXue");
  game.WaitFor(
      [] {
        auto* home = UISys::Mgr().GetWindow<GameMainUI>();
        auto* page = home == nullptr ? nullptr : home->GetChildPage(BtnWuXue);
        return page != nullptr && page->gameObject()->ActiveInHierarchy();
      },
      "the martial-arts page");
  game.Step(30);
  game.TapText("Level up");
  game.WaitFor([&] { return CurPlayerData()->FightVal != before; }, "the fight value to change");
  const int64_t after = devserver::RoleFight(StoredRoleOf(game));
  EXPECT_GT(after, before);
  EXPECT_EQ(CurPlayerData()->FightVal, after);

  game.TapText("Battle");
  game.Step(30);
  EXPECT_EQ(ShownNumber(Page(BtnChallenge), "m_textFighting"), after) << "the home's head panel";
  game.TapText("Role");
  game.Step(30);
  EXPECT_EQ(ShownNumber(Page(BtnRole), "m_textPower"), after) << "the role page";
  game.Screenshot("fight-value-role-after-a-technique");
}

// The veteran at the end of Qi Refining with its stage full breaks through to Foundation (health 120 to 180,
// damage 24 to 36, weighed 0.5 and 2, times its critical chance of 0.0375 from its meridians: 56 more, and 5 more
// from its spirits' star shares of that damage and health), and the home's panel and the role page show the new
// figure.
TEST_F(GameTest, ARealmBreakthroughByTapsRaisesHomesAndTheRolePagesFigureAlike) {
  constexpr uint32_t kVeteranUin = 10001;
  constexpr const char* kThrough = "RefineSoulUI/m_rectParent/m_itemDuJieRoot/m_rectLayout/";
  game.Start();
  std::optional<devserver::StoredRole> stored = game.Server().Accounts().RoleOf(kVeteranUin, 1);
  ASSERT_TRUE(stored);
  stored->realm.level = 3;
  stored->realm.exp = 200;
  game.Server().Accounts().UpdateRole(kVeteranUin, *stored);
  LoginVeteranByTaps(game);
  const int64_t before = devserver::RoleFight(StoredRoleOf(game));
  EXPECT_EQ(CurPlayerData()->FightVal, before);

  game.TapText("Role");
  game.Step(30);
  game.Screenshot("fight-value-role-before-a-breakthrough");
  game.TapStripButton("Realm");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<RefineSoulUI>(); }, "the realm window");
  game.Step(20);
  game.Tap("RefineSoulUI/m_rectParent/m_itemXiuLianRoot/m_goDuJie/m_btnToDuJie");
  game.Step(10);
  game.Tap(std::string(kThrough) + "fill/m_btnAutoAdd");
  game.Step(5);
  game.Tap(std::string(kThrough) + "btns/m_btnStart");
  game.WaitFor([] { return RefineSoulDataMgr::Instance().Data().Level == 4; }, "the tribulation passed");
  game.WaitFor([&] { return CurPlayerData()->FightVal != before; }, "the fight value to change");
  const int64_t after = devserver::RoleFight(StoredRoleOf(game));
  EXPECT_NEAR(after - before, 56 + 5, 1);
  EXPECT_EQ(CurPlayerData()->FightVal, after);
  UISys::Mgr().CloseWindow<RefineSoulUI>();
  game.Step(20);

  EXPECT_EQ(ShownNumber(Page(BtnRole), "m_textPower"), after) << "the role page";
  game.Screenshot("fight-value-role-after-a-breakthrough");
  game.TapText("Battle");
  game.Step(30);
  EXPECT_EQ(ShownNumber(Page(BtnChallenge), "m_textFighting"), after) << "the home's head panel";
}

}  // namespace
}  // namespace LumoGame::testing

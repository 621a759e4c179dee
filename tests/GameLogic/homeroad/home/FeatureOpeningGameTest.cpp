// Features open as the role grows, against the development server: a new role sees only what level 1 opens; the
// win that raises it to level 2 shows its level-up and opens the role page, whose pop-up shows once, and the skill
// book, also when the back key closed the level-up; and what the role has not reached (a closed feature's request, a
// stage further down the road) is refused with its text while home stays.

#include <gtest/gtest.h>

#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/skillmap/SkillMapNetMgr.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/SDKCallback.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/HomeChildPage.h"
#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/homeroad/home/unlock/FuncOpenUI.h"
#include "GameLogic/homeroad/home/unlock/LevelUpUI.h"
#include "GameLogic/homeroad/plot/PlotUI.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "GameProto/net/Account.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

using ResDef::FuncType;

constexpr const char* kRoleLock = "GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgEquipBg/m_btnEquip/m_goEquipLock";
constexpr const char* kRoleDot =
    "GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgEquipBg/m_btnEquip/m_goEquipRedPoint";
constexpr uint32_t kSkillBook = static_cast<uint32_t>(FuncType::FUNC_TYPE_PET_SKILLMAP);
constexpr uint32_t kRolePage = static_cast<uint32_t>(FuncType::FUNC_TYPE_JUESE);

template <class T>
bool Open() {
  return UISys::Mgr().CheckWindowValid<T>();
}

bool Opened(uint32_t funcId) { return FuncOpenMgr::Instance().CheckFuncOpenUint(funcId, false); }

// Whether the level page shows the icon of the feature.
bool IconShown(uint32_t funcId) {
  auto* page = static_cast<MainLevelPage*>(UISys::Mgr().GetWindow<GameMainUI>()->GetChildPage(BtnChallenge));
  auto found = page->BtnDict().find(funcId);
  return found != page->BtnDict().end() && found->second->gameObject()->ActiveSelf();
}

void EnterHomeSkippingTheStory(Game& game, const std::string& account) {
  game.Start();
  game.LoginAs(account, "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return Open<GameMainUI>(); }, "the home window");
  game.Step(30);
}

void ExpectOnlyLevelOneFeatures(Game& game) {
  EXPECT_EQ(CurPlayerData()->Level(), 1u);
  EXPECT_TRUE(Opened(static_cast<uint32_t>(FuncType::FUNC_TYPE_TIAOZHAN)));
  for (uint32_t closed : {kRolePage, kSkillBook}) EXPECT_FALSE(Opened(closed)) << closed;
  EXPECT_TRUE(game.Shown(kRoleLock));
  EXPECT_FALSE(game.Shown(kRoleDot));
  EXPECT_FALSE(IconShown(kSkillBook));
}

// Counts the level-up windows that open while the test steps.
class LevelUpWindows {
 public:
  void Watch(Game& game, int frames) {
    for (int i = 0; i < frames; ++i) {
      Look();
      game.Step();
    }
    Look();
  }
  void Look() {
    const bool open = Open<LevelUpUI>();
    m_opened += open && !m_wasOpen ? 1 : 0;
    m_wasOpen = open;
  }
  int Opened() const { return m_opened; }

 private:
  int m_opened = 0;
  bool m_wasOpen = false;
};

// A new role reaches home only after its first battle: the win's level-up greets it there once, before the role
// page's pop-up; a later home window and a restart of the program show neither again.
TEST_F(GameTest, TheFirstWinShowsItsLevelUpOnceThenOpensTheRolePageWithItsPopupAndTheSkillBook) {
  DesktopInput input(game);
  game.Start();
  game.LoginAs("climbing-role", "jade-path", "Loopback", "Lan");
  game.WaitFor([] { return Open<PlotUI>(); }, "the opening story");
  WaitForBattle(game);
  EXPECT_FALSE(Opened(kRolePage));
  PlayToTheEnd(game, input);
  LeaveThroughTheResult(game, "");

  LevelUpWindows levelUps;
  game.WaitFor(
      [&] {
        levelUps.Look();
        return Open<LevelUpUI>() || Open<FuncOpenUI>();
      },
      "the home pop-ups");
  ASSERT_TRUE(Open<LevelUpUI>()) << "the level-up comes first";
  EXPECT_EQ(game.Text("LevelUpUI/newLayer/Level/m_textOldLevel"), "Lv.1");
  EXPECT_EQ(game.Text("LevelUpUI/newLayer/Level/m_textNewLevel"), "Lv.2");
  EXPECT_FALSE(Open<FuncOpenUI>()) << "one pop-up at a time";
  CloseTheLevelUpWindow(game, "game-home-first-level-up");
  game.WaitFor(
      [&] {
        levelUps.Look();
        return Open<FuncOpenUI>();
      },
      "the role page's pop-up");
  game.Step(30);
  EXPECT_EQ(game.Text("FuncOpenUI/m_btnBkg/m_goImage/NameGo/m_textName"), "Role");
  game.Screenshot("game-home-role-page-opened");
  game.WaitFor([] { return !Open<FuncOpenUI>(); }, "the pop-up to fly to the Role button and close");

  EXPECT_EQ(CurPlayerData()->Level(), 2u);
  for (uint32_t open : {kRolePage, kSkillBook}) EXPECT_TRUE(Opened(open)) << open;
  EXPECT_FALSE(game.Shown(kRoleLock));
  EXPECT_TRUE(game.Shown(kRoleDot)) << "the first stage's sword can be worn";
  EXPECT_TRUE(IconShown(kSkillBook));
  EXPECT_NE(UISys::Mgr().GetWindow<GameMainUI>()->GetChildPage(BtnRole), nullptr);

  GameEvent::Get<ICommUI>()->ShowGameMainUI({});
  levelUps.Watch(game, 120);
  EXPECT_FALSE(Open<FuncOpenUI>()) << "the opening is announced once";
  EXPECT_EQ(levelUps.Opened(), 1);

  EXPECT_TRUE(game.RunSecondStart("GameTest.ARestartAfterTheFirstWinGoesHomeWithoutPopups"));
}

// Run by the test above in a process of its own, on its folder: the level the role logs in with is no level-up.
TEST_F(GameTest, ARestartAfterTheFirstWinGoesHomeWithoutPopups) {
  if (Game::InheritedFolder().empty()) GTEST_SKIP() << "only as the second start of another test";
  game.Start();
  const std::string panel = "MainLoginUI/m_rectContainer/m_itemSwitchActFrame/";
  game.Type(panel + "m_inputPwd", "jade-path");
  game.Tap(panel + "m_btnLogin");
  game.WaitForNode("MainLoginUI/m_rectContainer/m_btnSelectSrv");
  game.CloseLoginTexts();
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return Open<GameMainUI>(); }, "home");
  EXPECT_EQ(CurPlayerData()->Level(), 2u);
  LevelUpWindows levelUps;
  levelUps.Watch(game, 180);
  EXPECT_EQ(levelUps.Opened(), 0);
  EXPECT_FALSE(Open<FuncOpenUI>());
}

// The back key closes the level-up as its button does: the pop-ups queued after it still come.
TEST_F(GameTest, TheBackKeyOnTheLevelUpLetsThePopupsAfterItCome) {
  DesktopInput input(game);
  game.Start();
  game.LoginAs("backing-role", "jade-path", "Loopback", "Lan");
  game.WaitFor([] { return Open<PlotUI>(); }, "the opening story");
  WaitForBattle(game);
  PlayToTheEnd(game, input);
  LeaveThroughTheResult(game, "");

  game.WaitFor([] { return Open<LevelUpUI>(); }, "the level-up window");
  game.Step(30);
  SDKCallback::OnBackBtnClick();
  game.WaitFor([] { return !Open<LevelUpUI>(); }, "the level-up closed by the back key");
  game.WaitFor([] { return Open<FuncOpenUI>(); }, "the role page's pop-up after the level-up");
  game.Step(30);
  EXPECT_EQ(game.Text("FuncOpenUI/m_btnBkg/m_goImage/NameGo/m_textName"), "Role");
  game.Screenshot("game-home-pop-up-after-the-back-key");
}

// Tapping the icon is not possible while it is hidden: the requests stand in for a client that sends them anyway.
TEST_F(GameTest, WhatANewRoleHasNotReachedIsRefusedWithItsTextAndHomeStays) {
  EnterHomeSkippingTheStory(game, "fresh-role");
  ExpectOnlyLevelOneFeatures(game);
  game.Screenshot("game-home-level-one");

  auto stored = [this] { return game.Server().Accounts().RoleOf(DataCenterSys::Instance().CurrAccount().m_uin, 1); };
  ASSERT_TRUE(stored().has_value());
  const size_t sets = stored()->skillGroupSets.size();
  SkillMapNetMgr::Instance().SkillGroupActiveReq(1);
  game.WaitFor([] { return TipShows("Not open yet"); }, "the not-open text");
  EXPECT_EQ(stored()->skillGroupSets.size(), sets) << "the refused request changed nothing";

  LevelNetMsgMgr::Instance().StartLevelReq(1012, 1);
  game.WaitFor([] { return TipShows("Finish the stage before it first"); }, "the locked stage's text");
  game.Step(60);
  EXPECT_FALSE(BattleSys::Instance().IsInBattle());
  EXPECT_TRUE(Open<GameMainUI>());
}

// A level that any request brings opens what it reaches at once: here a bare role-data push raises the role to
// level 4, which opens the role page.
TEST_F(GameTest, ALevelPushedWithTheRoleDataOpensTheRolePageAtOnce) {
  EnterHomeSkippingTheStory(game, "pushed-level");
  ASSERT_FALSE(Opened(kRolePage));
  ASSERT_TRUE(game.Shown(kRoleLock));
  const uint32_t uin = DataCenterSys::Instance().CurrAccount().m_uin;
  auto role = game.Server().Accounts().RoleOf(uin, 1);
  ASSERT_TRUE(role.has_value());
  role->level = 4;
  game.Server().Accounts().UpdateRole(uin, *role);
  game.Server().Game().PushToAll(
      net::BuildCSMsg(net::CSNotifyRoleDataDirty{.RoleData = devserver::RoleData(*role)}, 0));
  game.WaitForServer([] { return CurPlayerData()->Level() == 4; }, "the pushed level");
  game.WaitForServer([] { return Opened(kRolePage); }, "the role page to open");
  game.WaitFor([&] { return !game.Shown(kRoleLock); }, "the role tab's lock to go");
  game.Step(30);
  game.Screenshot("game-home-level-pushed");
}

}  // namespace
}  // namespace LumoGame::testing

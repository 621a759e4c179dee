// The level page's icons in the real client against the development server: a new role claims its first
// beginner task, takes its tour's fast tour and rewards and opens the challenge page.

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "Engine/scene/Node.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/guide/BeginnerGuideDataMgr.h"
#include "GameLogic/homeroad/guide/GuideTaskUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/activity/MainActivityPage.h"
#include "GameLogic/homeroad/home/level/LevelPagePath.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/homeroad/home/unlock/LevelUpUI.h"
#include "GameLogic/homeroad/tour/MainTourUI.h"
#include "GameLogic/homeroad/tour/TourDataMgr.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

// A new role at home; the level page's path.
std::string EnterHome(Game& game, const std::string& account) {
  game.Start();
  game.Authenticate(account, "bamboo-gate");
  game.ChooseWorld("Loopback");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitForText("InputRoleNameUI/m_rectContainer/m_inputName/m_textValue", "Lin Feng");
  game.TapText("Create");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.Step(30);
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  return PathIn(*home, *home->GetChildPage(BtnChallenge)->gameObject());
}

void CloseRewards(Game& game) {
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GetRewardUI>(); }, "the reward window");
  game.Step(60);
  UISys::Mgr().CloseWindow<GetRewardUI>();
  game.Step(10);
}

TEST_F(GameTest, TheFirstBeginnerTaskIsClaimedAndTheNextOneShows) {
  const std::string page = EnterHome(game, "task-taker");
  const std::string task = page + "/TopLayer/m_itemGuideTask";
  game.WaitForText(task + "/Image/m_textTaskDes", "Enter the jianghu");
  EXPECT_EQ(game.Text(task + "/Image/m_textTaskProgress"), "1/1");
  EXPECT_TRUE(game.Shown(task + "/m_itemGuideTaskRedNode"));
  game.Screenshot("game-home-icons");
  const uint32_t diamonds = CurPlayerData()->GetMoney(ResDef::CurrencyType::CURRENCY_DIAMOND);

  game.Tap(task + "/Image");
  game.WaitForText("GuideTaskUI/m_bg/Image/ImgStoneBg/ImageTop/m_textTaskTitle", "Enter the jianghu");
  // The day's first click is reported.
  game.WaitFor([] { return BeginnerGuideDataMgr::Instance().Clicked(); }, "the click's answer");
  EXPECT_EQ(UISys::Mgr().GetWindow<GuideTaskUI>()->RewardCount(), 2u);
  game.Screenshot("game-guide-task");
  game.Tap("GuideTaskUI/m_bg/m_btnReceive");
  CloseRewards(game);
  EXPECT_EQ(CurPlayerData()->GetMoney(ResDef::CurrencyType::CURRENCY_DIAMOND), diamonds + 50);
  game.WaitForText(task + "/Image/m_textTaskDes", "First steps");
  EXPECT_EQ(game.Text(task + "/Image/m_textTaskProgress"), "<color=#fb5156>0</color>/3");
  EXPECT_FALSE(game.Shown(task + "/m_itemGuideTaskRedNode"));
  EXPECT_EQ(game.Text("GuideTaskUI/m_bg/Image/ImgStoneBg/ImageTop/m_textTaskTitle"), "First steps");
  EXPECT_TRUE(game.Shown("GuideTaskUI/m_bg/m_btnGoToTask"));
}

// Whether the node or one of its parents has the name.
bool Within(const engine::Node* node, std::string_view name) {
  for (const engine::Node* n = node; n != nullptr; n = n->Parent()) {
    if (n->Name() == name) return true;
  }
  return false;
}

uint32_t Stamina() { return CurPlayerData()->GetMoney(ResDef::CurrencyType::CURRENCY_STMA); }
uint32_t Gold() { return CurPlayerData()->GetMoney(ResDef::CurrencyType::CURRENCY_GOLD); }

int32_t AwardOf(const net::CSBootyAwardList& list, net::BootyItemType type) {
  for (const auto& item : list.AwardItem) {
    if (item.AwardItemType == static_cast<int32_t>(type)) return item.AwardItemCnt;
  }
  return 0;
}

void CloseTheLevelUp(Game& game) {
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<LevelUpUI>(); }, "the level-up window");
  game.Tap("LevelUpUI/newLayer/CloseNode/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<LevelUpUI>(); }, "the level-up window to close");
}

// A new role's tour starts at its creation. Tapping the tour button quickly several times opens the window once
// and presses nothing in it; the fast tour spends the stamina of the first stage's row and pays two hours; each
// whole hour on the road is pushed as it comes, and the claim pays what the window shows.
TEST_F(GameTest, TheTourStartsAtCreationSpendsStaminaAndPaysWhatItShows) {
  const std::string page = EnterHome(game, "traveller");
  game.WaitFor([] { return TourDataMgr::Instance().AwardItemData() != nullptr; }, "the tour push");
  EXPECT_EQ(Stamina(), 100u);
  game.TapQuickly(page + "/TopLayer/m_btnTravel", 4);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<MainTourUI>(); }, "the tour window");
  game.Step(10);
  ASSERT_TRUE(Within(game.HitAt(page + "/TopLayer/m_btnTravel"), "m_btnTour"))
      << "the fast tour lies under the tour button, where the quick taps fell";
  EXPECT_EQ(Stamina(), 100u) << "a tap of those that opened the window pressed the fast tour";
  MainTourUI& tour = *UISys::Mgr().GetWindow<MainTourUI>();
  EXPECT_LT(tour.ShownTime(), 120) << "a new role has been on the road since its creation";
  EXPECT_EQ(tour.RewardCount(), 0u);
  EXPECT_TRUE(game.Shown("MainTourUI/m_bg/m_goNull"));
  EXPECT_EQ(game.Text("MainTourUI/m_bg/m_goOne/m_textOne"), "+300");
  EXPECT_EQ(game.Text("MainTourUI/m_bg/m_goTwo/m_textTwo"), "+120");
  EXPECT_EQ(game.Text("MainTourUI/m_btnTour/Image/m_textConsume"), "Costs 5 stamina");
  game.Screenshot("game-tour");

  // Two hours at once for the first stage's price.
  const uint32_t gold = Gold();
  game.Tap("MainTourUI/m_btnTour");
  CloseRewards(game);
  EXPECT_EQ(Stamina(), 95u);
  // The 240 experience lift the role to level 2, whose level-up row pays 500 gold of its own.
  constexpr uint32_t kLevelUpGold = 500;
  EXPECT_EQ(Gold(), gold + 600 + kLevelUpGold);
  CloseTheLevelUp(game);

  // An hour later the heartbeat brings the hour, at level 2's rate, and the claim pays exactly that.
  const uint32_t uin = DataCenterSys::Instance().CurrAccount().m_uin;
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(uin, 1);
  ASSERT_TRUE(role.has_value());
  role->tourStart -= 3600;
  game.Server().Accounts().UpdateRole(uin, *role);
  game.WaitForServer([] { return UISys::Mgr().GetWindow<MainTourUI>()->RewardCount() == 2; }, "the hour's push");
  const net::CSBootyAwardList shown = *TourDataMgr::Instance().AwardItemData();
  EXPECT_EQ(AwardOf(shown, net::BootyItemType::BOOTY_ITEM_TYPE_GOLD), 360);
  EXPECT_EQ(AwardOf(shown, net::BootyItemType::BOOTY_ITEM_TYPE_EXP), 150);
  const uint32_t before = Gold();
  game.Tap("MainTourUI/m_btnReceive");
  CloseRewards(game);
  EXPECT_EQ(Gold(), before + 360 + kLevelUpGold);
  CloseTheLevelUp(game);  // the 150 experience lift it to level 3
  game.WaitFor([] { return UISys::Mgr().GetWindow<MainTourUI>()->RewardCount() == 0; }, "the emptied tour");
  EXPECT_TRUE(game.Shown("MainTourUI/m_bg/m_goNull"));
  game.Tap("MainTourUI/m_bg/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<MainTourUI>(); }, "the tour window to close");
}

TEST_F(GameTest, ThePlayButtonOpensTheChallengePageWithItsPreviews) {
  const std::string page = EnterHome(game, "challenger");
  game.Tap(page + "/TopLayer/m_btnPlay");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<MainActivityPage>(); }, "the challenge page");
  game.Step(20);
  const auto& items = UISys::Mgr().GetWindow<MainActivityPage>()->Items();
  // Six locked previews in their order, then the closing row; the team boss is not previewed.
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(items[0]->Entry()->Row()->ChallengeID, 102u);
  EXPECT_EQ(items[3]->Entry()->Row()->ChallengeID, 114u);
  EXPECT_EQ(items[4]->Entry()->Row()->ChallengeID, 116u);
  EXPECT_EQ(items[5]->Entry()->Row()->ChallengeID, 115u);
  EXPECT_FALSE(items[6]->Entry()->gameObject()->ActiveSelf());
  game.Screenshot("game-challenge-page");
  game.Tap("MainActivityPage/m_rectContainer/m_imgTitle/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<MainActivityPage>(); }, "the challenge page to close");
}

}  // namespace
}  // namespace LumoGame::testing

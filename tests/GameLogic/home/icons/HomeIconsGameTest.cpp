// The level page's icons in the real client against the development server: a new role claims its first
// beginner task, takes its tour's rewards and opens the challenge page.

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "GameLogic/commonui/reward/GetRewardUI.h"
#include "GameLogic/guide/BeginnerGuideDataMgr.h"
#include "GameLogic/guide/GuideTaskUI.h"
#include "GameLogic/home/GameMainUI.h"
#include "GameLogic/home/activity/MainActivityPage.h"
#include "GameLogic/home/level/MainLevelPage.h"
#include "GameLogic/home/unlock/LevelUpUI.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/testing/GameFixture.h"
#include "GameLogic/tour/MainTourUI.h"
#include "GameLogic/tour/TourDataMgr.h"
#include "GameLogic/ui/UIManager.h"
#include "GameLogic/ui/UISys.h"

namespace LumoGame::testing {
namespace {

// Walks up from the node and puts each parent's name in front, stopping at the window's own node,
// because window.name() takes that place. A node C under B in window W gives "W/B/C", the form
// that game.Tap, game.Text and game.Shown are given. If the window's node is never met, the walk
// ends at the root and the path has every ancestor in it.
std::string PagePath(const UIWindow& window, const engine::Node& node) {
  std::string path = node.Name();
  for (engine::Transform* up = node.GetTransform().Parent(); up != nullptr && &up->GetNode() != window.gameObject();
       up = up->Parent()) {
    path = up->GetNode().Name() + "/" + path;
  }
  return window.name() + "/" + path;
}

// A new role at home; the level page's path.
std::string EnterHome(Game& game, const std::string& account) {
  game.Start();
  game.Authenticate(account, "bamboo-gate");
  game.ChooseWorld("Loopback");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  // The tap on Create waits until the name field holds its text, so the role is not created before
  // the offered name has arrived.
  game.WaitForText("InputRoleNameUI/m_rectContainer/m_inputName/m_textValue", "Lin Feng");
  game.TapText("Create");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.Step(30);
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  // The window and its page are dereferenced without a null check, so this relies on the wait
  // above and on the home window having built its level page by now.
  return PagePath(*home, *home->GetChildPage(BtnChallenge)->gameObject());
}

// Closes the window through UISys and not by a tap, so no path inside it is needed. Callers
// compare the role's money right after this returns, which makes the wait for the window the step
// that separates the tap on a claim button from the check of what it paid.
void CloseRewards(Game& game) {
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GetRewardUI>(); }, "the reward window");
  game.Step(60);
  UISys::Mgr().CloseWindow<GetRewardUI>();
  game.Step(10);
}

// Follows one claim through three places that must agree: the icon on the level page, the task
// window and the role's diamonds. The account name differs from those of the other tests here, and
// each test creates its role anew.
TEST_F(GameTest, TheFirstBeginnerTaskIsClaimedAndTheNextOneShows) {
  const std::string page = EnterHome(game, "task-taker");
  const std::string task = page + "/TopLayer/m_itemGuideTask";
  game.WaitForText(task + "/Image/m_textTaskDes", "Enter the jianghu");
  EXPECT_EQ(game.Text(task + "/Image/m_textTaskProgress"), "1/1");
  EXPECT_TRUE(game.Shown(task + "/m_itemGuideTaskRedNode"));
  game.Screenshot("game-home-icons");
  // Taken before the claim, so the later check is on the difference of 50 and holds whatever a new
  // role starts with.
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
  // The next task comes with an update after the claim, so its title is waited for; the checks
  // below then read the state that belongs to it.
  game.WaitForText(task + "/Image/m_textTaskDes", "First steps");
  // The text is compared with its markup. A count below the goal is wrapped in a colour tag, while
  // the finished task above reads as a plain "1/1".
  EXPECT_EQ(game.Text(task + "/Image/m_textTaskProgress"), "<color=#fb5156>0</color>/3");
  EXPECT_FALSE(game.Shown(task + "/m_itemGuideTaskRedNode"));
  // The task window stays open through the claim and turns to the new task by itself; with 0 of 3
  // done it offers the way to the task.
  EXPECT_EQ(game.Text("GuideTaskUI/m_bg/Image/ImgStoneBg/ImageTop/m_textTaskTitle"), "First steps");
  EXPECT_TRUE(game.Shown("GuideTaskUI/m_bg/m_btnGoToTask"));
}

TEST_F(GameTest, TheTourShowsItsTimeAndPaysOutItsRewards) {
  const std::string page = EnterHome(game, "traveller");
  // AwardItemData is null until the server's push arrives. Waiting here also covers the
  // dereference further down.
  game.WaitFor([] { return TourDataMgr::Instance().AwardItemData() != nullptr; }, "the tour push");
  game.Tap(page + "/TopLayer/m_btnTravel");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<MainTourUI>(); }, "the tour window");
  game.Step(10);
  MainTourUI& tour = *UISys::Mgr().GetWindow<MainTourUI>();
  // The server started the tour an hour ago; the client's estimate of the server's clock may lag it by a second.
  EXPECT_GE(tour.ShownTime(), 3599);
  // An hour pays the hourly drops that the window shows for a level-1 role: 300 gold and 120 experience.
  ASSERT_EQ(tour.RewardCount(), 2u);
  EXPECT_EQ(game.Text("MainTourUI/m_bg/m_goOne/m_textOne"), "300 an hour");
  EXPECT_EQ(game.Text("MainTourUI/m_bg/m_goTwo/m_textTwo"), "120 an hour");
  // Read before the claim, which empties the tour. The order matters as well: gold is the first
  // award and experience the second, matching the window's two rows.
  const auto& awards = TourDataMgr::Instance().AwardItemData()->AwardItem;
  EXPECT_EQ(awards[0].AwardItemType, static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD));
  EXPECT_EQ(awards[0].AwardItemCnt, 300);
  EXPECT_EQ(awards[1].AwardItemType, static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP));
  EXPECT_EQ(awards[1].AwardItemCnt, 120);
  const std::string shown = game.Text("MainTourUI/m_textTime");
  // The prefix accepts 01:00:00 to 01:00:09, which leaves room for the seconds spent on reaching
  // the window; 00:59:59 is the one reading below the hour that a lag of a second can give.
  EXPECT_TRUE(shown.starts_with("On the road: 01:00:0") || shown == "On the road: 00:59:59") << shown;
  EXPECT_TRUE(game.Shown("MainTourUI/m_btnReceive/m_itemReceiveRedNode"));
  game.Screenshot("game-tour");
  const uint32_t gold = CurPlayerData()->GetMoney(ResDef::CurrencyType::CURRENCY_GOLD);

  game.Tap("MainTourUI/m_btnReceive");
  CloseRewards(game);
  EXPECT_EQ(CurPlayerData()->GetMoney(ResDef::CurrencyType::CURRENCY_GOLD), gold + 300);
  // The window is looked up afresh on each try and must still be open, as nothing has closed it
  // since the claim.
  game.WaitFor([] { return UISys::Mgr().GetWindow<MainTourUI>()->RewardCount() == 0; }, "the emptied tour");
  EXPECT_TRUE(game.Shown("MainTourUI/m_bg/m_goNull"));
  // The 120 experience lift the role past level 1's 100, and the level-up window says so.
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<LevelUpUI>(); }, "the level-up window");
  EXPECT_EQ(CurPlayerData()->Level(), 2u);
  // Exp holds what is left within the current level and not a running total: 120 gained less the
  // 100 that level 1 takes leaves 20.
  EXPECT_EQ(CurPlayerData()->Exp, 20u);
  game.Tap("LevelUpUI/newLayer/CloseNode/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<LevelUpUI>(); }, "the level-up window to close");
  game.Tap("MainTourUI/m_bg/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<MainTourUI>(); }, "the tour window to close");
}

// Checks the list by its length, both ends of the previews and the closing row, so a change to the
// previewed challenges or their order has to be matched here.
TEST_F(GameTest, ThePlayButtonOpensTheChallengePageWithItsPreviews) {
  const std::string page = EnterHome(game, "challenger");
  game.Tap(page + "/TopLayer/m_btnPlay");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<MainActivityPage>(); }, "the challenge page");
  game.Step(20);
  const auto& items = UISys::Mgr().GetWindow<MainActivityPage>()->Items();
  // Four locked previews in their order, then the closing row; the team boss is not previewed.
  ASSERT_EQ(items.size(), 5u);
  // Indices 0 and 3 are the first and last preview. The ASSERT on the size comes first because a
  // shorter list would be read out of range.
  EXPECT_EQ(items[0]->Entry()->Row()->ChallengeID, 102u);
  EXPECT_EQ(items[3]->Entry()->Row()->ChallengeID, 114u);
  // The closing row is an item like the others and has an entry too, but the entry's node is
  // switched off.
  EXPECT_FALSE(items[4]->Entry()->gameObject()->ActiveSelf());
  game.Screenshot("game-challenge-page");
  game.Tap("MainActivityPage/m_rectContainer/m_imgTitle/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<MainActivityPage>(); }, "the challenge page to close");
}

}  // namespace
}  // namespace LumoGame::testing

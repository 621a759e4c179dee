// The red dots a new role sees at home: made by taps, past its opening story, the role lists every dot it sees, and
// the vault's dot, lit by the free turn a new role has, goes once that turn is spent. A second new role does what
// its other dots ask (a first look at four offers, the season pass's first award, today's sign-in and the funds'
// pages, a friend's stamina and request) and sees each of those dots go.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuDataMgr.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuUI.h"
#include "GameLogic/commerce/welfare/NewActivityRedSaveData.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareTypes.h"
#include "GameLogic/commerce/welfare/signin/SignInFundPages.h"
#include "GameLogic/commerce/welfare/signin/SignInUI.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingMainUI.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/friend/FriendMgr.h"
#include "GameLogic/social/friend/FriendUI.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/ServerClock.h"

namespace LumoGame::testing {
namespace {

bool IsRedDot(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("redpoint") != std::string::npos || lower.find("reddot") != std::string::npos ||
         lower.find("rednode") != std::string::npos;
}

void CollectShownDots(const engine::Node& node, const std::string& path, std::vector<std::string>& out) {
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    const engine::Node* child = node.Child(i);
    if (child == nullptr || !child->ActiveInHierarchy()) continue;
    const std::string childPath = path + "/" + child->Name();
    if (IsRedDot(child->Name())) out.push_back(childPath);
    CollectShownDots(*child, childPath, out);
  }
}

// The paths of the red dots the home window shows.
std::vector<std::string> ShownHomeDots() {
  std::vector<std::string> dots;
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  if (home != nullptr) CollectShownDots(*home->gameObject(), "GameMainUI", dots);
  return dots;
}

// Prints the dots by their last two names (the icon and its dot), in one write of its own: the client's log
// writes to the same output from other threads, and a line cut in two by one of its messages once hid a dot.
void PrintDots(const std::vector<std::string>& dots) {
  std::string text;
  for (const std::string& dot : dots) {
    const size_t last = dot.rfind('/');
    const size_t owner = last == std::string::npos || last == 0 ? std::string::npos : dot.rfind('/', last - 1);
    text += "red dot: " + (owner == std::string::npos ? dot : dot.substr(owner + 1)) + "\n";
  }
  std::fflush(stdout);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

// A new role made on `account`, past its opening story, waits at home once the login's answers are in.
void ReachHomeAsANewRole(Game& game, const char* account) {
  game.LoginAs(account, "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.WaitForAnswers();
  game.Step(60);
}

bool IconDotShown(const char* icon) {
  const engine::Node* node = HomeIcon(icon);
  const engine::Node* dot = node == nullptr ? nullptr : node->FindByName("m_tfRedPoint");
  return dot != nullptr && dot->ActiveInHierarchy();
}

TEST_F(GameTest, ANewRoleListsItsHomeRedDotsAndTheVaultsGoesWithItsFreeTurn) {
  game.Start();
  ReachHomeAsANewRole(game, "dotted-role");
  game.Screenshot("game-new-role-red-dots");
  PrintDots(ShownHomeDots());

  // The vault offers a free turn: its dot lights, and goes once the turn is spent.
  EXPECT_TRUE(IconDotShown("FUNC_TYPE_338"));
  TapHomeIcon(game, "FUNC_TYPE_338");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<XianJunBaoKuUI>(); }, "the vault");
  game.Step(30);
  const std::string bottom = "XianJunBaoKuUI/m_rectContainer/BottomNode/";
  game.Tap(bottom + "m_toggleJumpAnim");
  game.Tap(bottom + "m_btnPlayOne");
  game.WaitFor([] { return XianJunBaoKuDataMgr::Instance().TotalTurnCnt() == 1; }, "the free turn counted");
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }, "the rewards");
  game.Step(90);
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(30);
  game.Tap(bottom + "m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<XianJunBaoKuUI>(); }, "the vault closed");
  game.Step(30);
  EXPECT_FALSE(IconDotShown("FUNC_TYPE_338")) << "the free turn is spent";
  game.Screenshot("game-new-role-red-dots-after");
}

// The home icons whose dot asks only for a first look (today's, or ever): a new role taps the icon, looks, closes
// the window, and the dot goes.
struct LookCase {
  const char* icon;
  const char* window;
};

constexpr LookCase kLookCases[] = {
    {"FUNC_TYPE_368", "SuperMonthCardUI"},        // the super month card: its entrance never clicked
    {"FUNC_TYPE_362", "GoodSignUI"},              // the lucky week card: not yet looked at today
    {"FUNC_TYPE_341", "MysticalTreasureMainUI"},  // the mystical treasure: never viewed
};

void CloseRewards(Game& game) {
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }, "the rewards");
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(10);
}

// The season pass's first level is reached at once: its award is claimed.
void ClaimTheSeasonPass(Game& game) {
  TapHomeIcon(game, "FUNC_TYPE_313");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<XiaKeXingMainUI>(); }, "the season pass");
  game.Step(20);
  game.Tap("XiaKeXingMainUI/m_rectContainer/BottomNode/m_btnGetAll");
  CloseRewards(game);
  game.WaitFor([] { return XiaKeXingDataMgr::Instance().GetFristCanGet() == -1; }, "nothing left to claim");
  UISys::Mgr().CloseWindow("XiaKeXingMainUI");
  game.Step(30);
}

// Today's sign-in is taken, and the two funds' pages, never seen in this run of their activities, are looked at.
// `byTaps` closes the rewards and the window by their buttons, as a player does, and reads the home at once after.
void SignInAndLookAtTheFunds(Game& game, bool byTaps = false) {
  TapHomeIcon(game, "FUNC_TYPE_306");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SignInUI>(); }, "the sign-in window");
  game.Step(20);
  auto* window = UISys::Mgr().GetWindow<SignInUI>();
  ASSERT_NE(window, nullptr);
  auto* page = window->PageMgr()->GetChildPage<SignInWelfarePageUI>();
  ASSERT_NE(page, nullptr);
  game.TapNode(*page->Rows()[0]->Slot(0)->gameObject());
  game.WaitFor([] { return WelfareDataMgr::Instance().CurSignDayNum() == 1; }, "day 1 signed");
  if (byTaps) {
    game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }, "the rewards");
    game.Step(30);
    game.Tap("GetRewardUI/m_tfButtonNode/m_btnGet");
    game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GetRewardUI") == nullptr; }, "the rewards closed");
  } else {
    CloseRewards(game);
  }
  game.TapNode(*window->PageMgr()->GetSwitchTabItem(static_cast<int32_t>(SignInType::SuperValueFund))->gameObject());
  game.WaitFor([&] { return window->PageMgr()->GetChildPage<SuperValueFundPageUI>() != nullptr; }, "the value fund");
  game.Step(10);
  game.TapNode(*window->PageMgr()->GetSwitchTabItem(static_cast<int32_t>(SignInType::GrowFund))->gameObject());
  game.WaitFor([&] { return window->PageMgr()->GetChildPage<GrowFundPageUI>() != nullptr; }, "the grow fund");
  game.Step(10);
  game.Screenshot("game-red-dots-grow-fund");
  if (!byTaps) {
    UISys::Mgr().CloseWindow("SignInUI");
    game.Step(30);
    return;
  }
  game.Tap("SignInUI/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<SignInUI>(); }, "the sign-in window closed");
  game.Step(5);
}

TEST_F(GameTest, ANewRolesLookAtAFeatureOrDoingItsTaskPutsOutItsDot) {
  game.Start();
  ReachHomeAsANewRole(game, "looking-role");

  for (const LookCase& look : kLookCases) {
    SCOPED_TRACE(look.icon);
    EXPECT_TRUE(IconDotShown(look.icon));
    TapHomeIcon(game, look.icon);
    const std::string window = look.window;
    game.WaitFor([&] { return UISys::Mgr().GetUIWindowByType(window) != nullptr; }, window);
    game.Step(30);
    game.Screenshot(std::string("game-red-dot-look-") + look.window);
    UISys::Mgr().CloseWindow(window);
    game.WaitFor([&] { return UISys::Mgr().GetUIWindowByType(window) == nullptr; }, "the window closed");
    // The look is told to the server, whose answer puts the dot out: however late it comes, it comes before the check.
    game.WaitForAnswers();
    game.Step(30);
    EXPECT_FALSE(IconDotShown(look.icon)) << "looked at once";
  }

  ClaimTheSeasonPass(game);
  EXPECT_FALSE(IconDotShown("FUNC_TYPE_313")) << "the season pass's award claimed";
  SignInAndLookAtTheFunds(game);
  EXPECT_FALSE(IconDotShown("FUNC_TYPE_306")) << "signed in today, the funds seen";

  // A new role has a friend request to answer and no stamina to collect; answered, the friends' dot goes.
  ASSERT_TRUE(IconDotShown("FUNC_TYPE_FIREND"));
  FriendMgr& friends = FriendMgr::Instance();
  game.TapText("Friends");
  game.WaitFor([] { return UISys::Mgr().GetWindow<FriendUI>() != nullptr; }, "the friend window");
  game.Step(10);
  EXPECT_TRUE(friends.GetFriendData(FriendUITabType::GetTili).empty()) << "no friend, so no gift waiting";
  game.TapText("Requests");
  game.WaitFor([&] { return !friends.GetFriendData(FriendUITabType::ApplyList).empty(); }, "the requests");
  game.Step(10);
  game.TapText("Accept");
  game.WaitFor([&] { return friends.GetFriendData(FriendUITabType::ApplyList).empty(); }, "the request answered");
  UISys::Mgr().CloseWindow("FriendUI");
  game.Step(30);
  EXPECT_FALSE(IconDotShown("FUNC_TYPE_FIREND")) << "nothing left to do among friends";
  game.Screenshot("game-red-dots-looked-and-done");
}

// A newcomer's order, all by taps: day 1 signed, the value fund's tab, the growth fund's tab, the close button.
// The welfare icon's dot is read at once, with no other window opened between.
void SignInAndSeeTheFundsByTaps(Game& game, const char* account) {
  game.Start();
  ReachHomeAsANewRole(game, account);
  ASSERT_TRUE(IconDotShown("FUNC_TYPE_306"));
  SignInAndLookAtTheFunds(game, true);
  EXPECT_FALSE(IconDotShown("FUNC_TYPE_306")) << "day 1 signed, both funds seen";
}

TEST_F(GameTest, ANewcomerWhoSignsAndSeesBothFundsByTapsFindsTheSignInDotOut) {
  SignInAndSeeTheFundsByTaps(game, "newcomer-role");
  game.Screenshot("game-red-dots-newcomer-signed");
}

// The same play by a role made in the very second the welfare round opens: the pages are seen in the round's first
// seconds, which count as seen in this round.
TEST_F(GameTest, ANewcomerInTheWelfareRoundsFirstSecondFindsTheSignInDotOut) {
  const int64_t found = devserver::ClockOffset();
  const uint32_t open = devserver::WelfareRound(devserver::Now()).end + 1;
  devserver::SetClockOffset(found + (static_cast<int64_t>(open) - devserver::Now()));
  SignInAndSeeTheFundsByTaps(game, "first-second-role");
  const auto* fund = ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(WelfareActivity::GrowFund));
  ASSERT_NE(fund, nullptr);
  EXPECT_EQ(fund->OpenTime, open);
  const auto& seen = ClientSaveData::Instance().GetSaveData<NewActivityRedSaveData>().m_recordDic;
  auto record = seen.find(WelfareDataMgr::FundSeenKey(static_cast<int32_t>(WelfareActivity::GrowFund)));
  ASSERT_NE(record, seen.end());
  EXPECT_LT(record->second - static_cast<int64_t>(open), 60) << "seen in the round's first seconds";
  devserver::SetClockOffset(found);
}

}  // namespace
}  // namespace LumoGame::testing

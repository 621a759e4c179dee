// The welfare hub's red dot as a new role meets it, by taps: the dot lights while a page has something to do (the
// free level gift, the daily deal's free box, the festival login's day, a first look at the island gift and the
// players' group, the merge gift's day and its lucky bag, bought for diamonds, and then the spending tier and the
// word exchange these make), each page's tab dot goes once its task is done, and the hub's dot goes once none is left.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/scene/Node.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareTypes.h"
#include "GameLogic/commerce/welfare/WelfareUI.h"
#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameLogic/commerce/welfare/pages/AddQQGroupUI.h"
#include "GameLogic/commerce/welfare/pages/CollectWordsUI.h"
#include "GameLogic/commerce/welfare/pages/ContinuouLoginUI.h"
#include "GameLogic/commerce/welfare/pages/DailySuperValueGiftUI.h"
#include "GameLogic/commerce/welfare/pages/IslandGiftUI.h"
#include "GameLogic/commerce/welfare/pages/LimitChargUI.h"
#include "GameLogic/commerce/welfare/pages/MergeServerUI.h"
#include "GameLogic/commerce/welfare/pages/SuperGiftUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/icons/MainLvPageWelfareBtns.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kHub = "FUNC_TYPE_305";

bool HubDotShown() {
  const engine::Node* icon = HomeIcon(kHub);
  const engine::Node* dot = icon == nullptr ? nullptr : icon->FindByName("m_tfRedPoint");
  return dot != nullptr && dot->ActiveSelf();
}

// What still lights the hub's dot, for a failure's message.
std::string WhatIsLeft() {
  const auto& d = WelfareDataMgr::Instance();
  std::string left;
  auto add = [&](bool on, const char* name) {
    if (on) left += std::string(name) + " ";
  };
  add(d.IsNeedLevelLimitGiftRed(), "level-gift");
  add(d.IsNeedFestivalSignRed(), "festival-login");
  add(d.CheckCanOperateIslandGift(), "island");
  add(d.CheckCanOperateMergeServer(), "merge");
  add(d.CheckDailySuperValueGiftRed(), "daily-deal");
  add(d.ShowJoinQQGroupRed, "group");
  add(d.IsHavaDoneActive() && WelfareDataMgr::Open(WelfareActivity::ConsumeGift), "spending");
  add(!d.GetLianXuChargeCfgDic().empty() && d.CheckLianXuRedNode(), "consecutive");
  add(d.CheckIsCanGetChargeEntry(), "total-top-up");
  add(d.CheckSuccessiveChargeDayRed(), "daily-top-up");
  add(d.CheckCanGetFestivalExchange(), "words");
  if (!MainLvPageActivityBtn::RedCondition()) left += "(the hub's rule holds none) ";
  return left.empty() ? "nothing" : left;
}

void CloseEveryReward(Game& game) {
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }, "the rewards");
  game.Step(10);
  while (UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr) {
    UISys::Mgr().CloseWindow("GetRewardUI");
    game.Step(10);
  }
}

void CollectClaimButtons(engine::Node& node, std::vector<engine::Node*>& out) {
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    engine::Node* child = node.Child(i);
    if (child == nullptr || !child->ActiveInHierarchy()) continue;
    if (child->Name() == "m_btnGet") out.push_back(child);
    CollectClaimButtons(*child, out);
  }
}

// Taps the page's claim buttons in turn, twice round, while `left` holds, closing the rewards each pays.
void ClaimWhile(Game& game, engine::Node& page, const std::function<bool()>& left, std::string_view what) {
  std::vector<engine::Node*> buttons;
  CollectClaimButtons(page, buttons);
  for (int round = 0; round < 2; ++round) {
    for (engine::Node* button : buttons) {
      if (!left()) break;
      game.ScrollIntoView(*button);
      game.TapNode(*button);
      game.WaitForAnswers();  // the claim's reward comes with its answer, however late
      game.Step(60);
      if (UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr) CloseEveryReward(game);
    }
  }
  game.WaitFor([&] { return !left(); }, what);
}

class WelfareDots {
 public:
  explicit WelfareDots(Game& game) : m_game(game) {}

  WelfareTabItem* Tab(WelfareType type) const {
    auto* hub = UISys::Mgr().GetWindow<WelfareUI>();
    return dynamic_cast<WelfareTabItem*>(hub->PageMgr()->GetSwitchTabItem(static_cast<int32_t>(type)));
  }
  bool TabDot(WelfareType type) const { return Tab(type)->RedNote()->ActiveSelf(); }

  // Taps the page's tab, brought into view in its strip, and waits for its page.
  template <class Page>
  Page& Open(WelfareType type) {
    engine::Node& tab = *Tab(type)->gameObject();
    m_game.ScrollIntoView(tab);
    m_game.TapNode(tab);
    auto* hub = UISys::Mgr().GetWindow<WelfareUI>();
    m_game.WaitFor([&] { return hub->PageMgr()->GetChildPage<Page>() != nullptr; }, "the page");
    m_game.Step(20);
    return *hub->PageMgr()->GetChildPage<Page>();
  }

 private:
  Game& m_game;
};

TEST_F(GameTest, TheWelfareDotGoesOnceEachOfItsPagesTasksIsDoneByTaps) {
  game.Start();
  game.LoginAs("welfare-dots", "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  // The welfare states come in pushes of the login, which no request waits for.
  game.WaitForServer([] { return HubDotShown(); }, "the welfare hub's dot");
  auto& data = WelfareDataMgr::Instance();
  TapHomeIcon(game, kHub);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<WelfareUI>(); }, "the welfare hub");
  game.Step(30);
  WelfareDots dots(game);
  using W = WelfareType;

  // The free level gift is taken.
  EXPECT_TRUE(dots.TabDot(W::Welfare_SuperGift));
  auto& gifts = dots.Open<SuperGiftUI>(W::Welfare_SuperGift);
  ASSERT_FALSE(gifts.Items().empty());
  game.TapNode(*gifts.Items().front()->gameObject()->Find("BtnNode/m_btnGet"));
  CloseEveryReward(game);
  game.WaitFor([&] { return !data.IsNeedLevelLimitGiftRed(); }, "the free level gift taken");
  EXPECT_FALSE(dots.TabDot(W::Welfare_SuperGift));

  // The daily deal's free box is opened.
  EXPECT_TRUE(dots.TabDot(W::Welfare_DailySuperValueGiftGroup));
  auto& deal = dots.Open<DailySuperValueGiftUI>(W::Welfare_DailySuperValueGiftGroup);
  game.TapNode(*deal.gameObject()->Find("Image/m_btnToFree"));
  CloseEveryReward(game);
  game.WaitFor([&] { return !data.CheckDailySuperValueGiftRed(); }, "the free box taken");
  EXPECT_FALSE(dots.TabDot(W::Welfare_DailySuperValueGiftGroup));

  // Today's festival login gift is claimed.
  EXPECT_TRUE(dots.TabDot(W::Welfare_ContinueLogin));
  auto& login = dots.Open<ContinuouLoginUI>(W::Welfare_ContinueLogin);
  ASSERT_FALSE(login.Items().empty());
  game.TapNode(*login.Items().front()->gameObject()->Find("BtnNode/m_btnGet"));
  CloseEveryReward(game);
  game.WaitFor([&] { return !data.IsNeedFestivalSignRed(); }, "the festival login claimed");
  EXPECT_FALSE(dots.TabDot(W::Welfare_ContinueLogin));

  // The merge gift's day is claimed; its lucky-bag part waits for the bag, unlocked for diamonds, and is claimed.
  GiveDiamonds(game, 300);
  auto& merge = dots.Open<MergeServerUI>(W::Welfare_MergeServer);
  ASSERT_FALSE(merge.Items().empty());
  engine::Node& today = *merge.Items().front()->gameObject()->Find("BtnNode/m_btnGet");
  game.TapNode(today);
  CloseEveryReward(game);
  EXPECT_TRUE(data.CheckCanOperateMergeServer()) << "the lucky-bag part is left";
  game.TapNode(*merge.gameObject()->Find("ActiveImage/m_btnFudai"));
  game.WaitFor([&] { return merge.gameObject()->FindByName("m_btnGetFuDai")->ActiveInHierarchy(); }, "the bag's tip");
  game.Step(20);
  game.TapNode(*merge.gameObject()->FindByName("m_btnGetFuDai"));
  game.WaitFor([&] { return data.MergeServerActData().IsUnLock == 1; }, "the lucky bag unlocked");
  game.Step(20);
  if (engine::Node* shade = merge.gameObject()->FindByName("m_btnClosePanel"); shade->ActiveInHierarchy()) {
    game.TapNode(*shade);  // the tip, if it stays, closes on a tap beside it
    game.Step(10);
  }
  game.TapNode(today);
  CloseEveryReward(game);
  game.WaitFor([&] { return !data.CheckCanOperateMergeServer(); }, "the merge gift's day claimed whole");

  // A first look today at the island gift and at the players' group is all they ask.
  dots.Open<IslandGiftUI>(W::Welfare_IslandGift);
  game.WaitFor([&] { return !data.CheckCanOperateIslandGift(); }, "the island gift seen today");
  dots.Open<AddQQGroupUI>(W::Welfare_JoinQQGroup);
  game.WaitFor([&] { return !data.ShowJoinQQGroupRed; }, "the players' group seen");
  // What the tasks above paid and cost is counted too: the lucky bag's diamonds reach a spending tier, and the
  // words received make an exchange; both are taken.
  auto& spending = dots.Open<LimitChargUI>(W::Welfare_LimitTimeCharge);
  ClaimWhile(
      game, *spending.gameObject(), [&] { return data.IsHavaDoneActive(); }, "the spending tiers reached claimed");
  auto& words = dots.Open<CollectWordsUI>(W::Welfare_CollectWords);
  ClaimWhile(game, *words.gameObject(), [&] { return data.CheckCanGetFestivalExchange(); }, "the words exchanged");
  game.Screenshot("welfare-game-red-dots-done");

  UISys::Mgr().CloseWindow("WelfareUI");
  game.Step(30);
  EXPECT_FALSE(HubDotShown()) << WhatIsLeft();
}

}  // namespace
}  // namespace LumoGame::testing

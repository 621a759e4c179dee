// Welfare as a player meets it, against the development server: the level page's welfare icons in their places,
// the hub opened from its icon, a charge through the shop's pay route that counts a successive day, whose reward
// is then claimed by a tap, an island draw that runs its light and pays, the second top-up reached and claimed
// by taps, and the value bags' discounts read as the price paid.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/shop/ui/ConsumptionRankUI.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/commerce/welfare/WelfareUI.h"
#include "GameLogic/commerce/welfare/pages/CollectWordsUI.h"
#include "GameLogic/commerce/welfare/pages/IslandGiftUI.h"
#include "GameLogic/commerce/welfare/pages/LianXuChargeUI.h"
#include "GameLogic/commerce/welfare/pages/SuccessiveDayChargeUI.h"
#include "GameLogic/commerce/welfare/pages/SuperCashGiftUI.h"
#include "GameLogic/commerce/welfare/pages/TotalChargGiftUI.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameProto/net/ActivityChargeGift.h"
#include "GameProto/net/Rank.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kPack1280 = 4;  // 1280 diamonds for 128: a charge of 1280 towards the activities

bool Open(const char* window) { return UISys::Mgr().GetUIWindowByType(window) != nullptr; }

engine::Node* LeftColumn() {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  return home == nullptr ? nullptr : home->gameObject()->FindByName("m_tfTopLeftContentH2");
}

// The icon at a place of the left column, counted from 1 with the hidden ones.
engine::Node* LeftIcon(size_t place) {
  engine::Node* column = LeftColumn();
  return column == nullptr || column->ChildCount() < place ? nullptr : column->Child(place - 1);
}

bool CaptionIs(size_t place, const std::string& colour) {
  engine::Node* icon = LeftIcon(place);
  engine::Node* caption = icon == nullptr ? nullptr : icon->FindByName("m_textName");
  auto* text = caption == nullptr ? nullptr : caption->GetComponent<engine::ui::Text>();
  return text != nullptr && text->GetColor() == UICommonCfg::ParseColor(colour);
}

bool Shows(size_t place, const std::string& name) {
  engine::Node* icon = LeftIcon(place);
  return icon != nullptr && icon->Name() == name && icon->ActiveSelf();
}

template <class T>
void PushToClient(Game& game, T record) {
  game.Server().Game().PushToAll(net::BuildCSMsg(std::move(record), 0));
}

TEST_F(GameTest, TheWelfareIconsKeepTheirPlacesAndTheChargeChainMovesOnOnceTheFirstIsDrawn) {
  devserver::SetFirstChargeOffered(true);
  game.Start();
  game.LoginAs("patron", "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return Shows(1, "FUNC_TYPE_305") && Shows(2, "FUNC_TYPE_307"); }, "the hub and first charge");
  EXPECT_FALSE(LeftIcon(3)->ActiveSelf()) << "no second charge before the first is drawn";
  EXPECT_TRUE(CaptionIs(2, "ffdb5c"));
  EXPECT_EQ(LeftColumn()->ChildCount(), 30u);
  game.Screenshot("welfare-game-icons");

  // The booty opens with activity 102 and sits in place 10, never with a dot.
  // The record carries 64 activities: the last of the server's, the day's modes, make room for it.
  constexpr size_t kMostActivities = 64;
  net::CSNotifyActivityOpenConfig list{.ActivityList = ActivityDataMgr::Instance().OpenActivityList()};
  if (list.ActivityList.size() >= kMostActivities) list.ActivityList.resize(kMostActivities - 1);
  list.ActivityList.push_back({.ActivityID = 10201, .ActivityType = 102, .OpenTime = 0});
  PushToClient(game, list);
  game.WaitFor([] { return Shows(10, "FUNC_TYPE_399"); }, "the booty icon");
  EXPECT_FALSE(LeftIcon(10)->FindByName("m_tfRedPoint")->ActiveSelf());

  PushToClient(game, net::CSNotifyFirstChargeActData{.AwardTime = 1, .LastChargeTime = 1});
  game.WaitFor([] { return Shows(3, "FUNC_TYPE_326"); }, "the second charge in the first's place");
  EXPECT_FALSE(LeftIcon(2)->ActiveSelf());
  EXPECT_TRUE(CaptionIs(3, "ffdb5c"));
}

TEST_F(GameTest, TheSecondTopUpIsReachedThroughThePayRouteAndClaimedByTaps) {
  devserver::SetFirstChargeOffered(true);
  game.Start();
  game.LoginAs("bargain", "jade-path", "Loopback", "Mei");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return Shows(2, "FUNC_TYPE_307"); }, "the first top-up");
  EXPECT_FALSE(Shows(24, "FUNC_TYPE_359")) << "no special sale before a first charge";
  auto& data = WelfareDataMgr::Instance();
  game.WaitFor([] { return ShopDataMgr::Instance().GetGoodInfo(kPack1280) != nullptr; }, "the goods list");
  game.WaitOutTheChargeGuard();
  ShopNetMsgMgr::Instance().ChargeCheckReq(kPack1280);
  game.WaitFor([&] { return data.CheckIsHaveCharge(); }, "the first charge");
  game.WaitFor([] { return Open("GetRewardUI"); }, "the pack's rewards");
  UISys::Mgr().CloseWindow("GetRewardUI");
  // The first top-up's own window is another feature's; its claim is the request that window sends.
  WelfareNetMgr::Instance().SendFirstChargeGiftAwardReq();
  game.WaitFor([&] { return data.HaveDrawFirCharge(); }, "the first bundle claimed");
  game.WaitFor([] { return Open("GetRewardUI"); }, "the first bundle");
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.WaitFor([] { return Shows(3, "FUNC_TYPE_326"); }, "the second top-up's icon");
  game.Step(10);
  game.TapNode(*LeftIcon(3));
  game.WaitFor([] { return Open("SecondChargeUI"); }, "the second top-up");
  game.Step(10);
  // The desktop's area charges in cents; the first charge is not one of the further charges.
  EXPECT_EQ(game.Text("SecondChargeUI/CenterPanel/ButtonNode/m_textChargeValue"), "Topped up $0 / $30");
  EXPECT_TRUE(game.Shown("SecondChargeUI/CenterPanel/ButtonNode/m_btnToCharge"));
  game.Screenshot("welfare-game-second-charge");

  const uint32_t gold = CurPlayerData()->Gold;
  // Past the charge check's two-second guard.
  const double checked = GameTime::realtimeSinceStartup();
  // Frames do not pause when the client waits on nothing: only the wall clock bounds this wait.
  game.WaitForServer([checked] { return GameTime::realtimeSinceStartup() - checked > 2.2; }, "the charge guard");
  ShopNetMsgMgr::Instance().ChargeCheckReq(kPack1280);
  game.WaitFor([&] { return data.CheckSecondChargeCanTake(); }, "the second charge counted");
  game.WaitForText("SecondChargeUI/CenterPanel/ButtonNode/m_textChargeValue", "Topped up $128 / $30");
  game.WaitFor([] { return Open("GetRewardUI"); }, "the second pack's rewards");
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.WaitFor([&] { return game.Shown("SecondChargeUI/CenterPanel/ButtonNode/m_btnGet"); }, "the claim button");
  game.Tap("SecondChargeUI/CenterPanel/ButtonNode/m_btnGet");
  game.WaitFor([&] { return data.HaveDrawSecondCharge(); }, "the second bundle claimed");
  game.WaitFor([&] { return CurPlayerData()->Gold == gold + 80000; }, "the second bundle's gold");
  game.WaitFor([] { return LeftIcon(3) != nullptr && !LeftIcon(3)->ActiveSelf(); }, "the icon gone");
  UISys::Mgr().CloseWindow("GetRewardUI");
  UISys::Mgr().CloseWindow("SecondChargeUI");
  game.Step(10);
}

TEST_F(GameTest, AChargeCountsASuccessiveDayWhoseRewardATapClaimsAndAnIslandDrawPays) {
  devserver::SetFirstChargeOffered(true);
  game.Start();
  game.LoginAs("saver", "jade-path", "Loopback", "Yun");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return Shows(1, "FUNC_TYPE_305"); }, "the hub icon");
  game.TapText("Welfare");
  game.WaitFor([] { return Open("WelfareUI"); }, "the hub");
  game.Step(20);
  auto* hub = UISys::Mgr().GetWindow<WelfareUI>();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->WelfareTypes().front(), WelfareType::Welfare_SuccessiveTotalCharge);
  game.Screenshot("welfare-game-hub");

  auto& data = WelfareDataMgr::Instance();
  game.WaitFor([] { return ShopDataMgr::Instance().GetGoodInfo(kPack1280) != nullptr; }, "the goods list");
  game.WaitOutTheChargeGuard();
  ShopNetMsgMgr::Instance().ChargeCheckReq(kPack1280);
  // The charge goes through the order and pay addresses over HTTP, which no waiting window covers.
  game.WaitForServer([&] { return data.NewLianXuChargedDays() == 1; }, "the counted day");
  game.WaitFor([] { return Open("GetRewardUI"); }, "the pack's rewards");
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(10);
  // A refused claim shows the server's text and nothing else: no reward window, the day not taken.
  game.Server().Game().Script(net::CSGetNewLianXuChargeAwardReq::kCmd, [](devserver::GameContext& context) {
    net::CSGetNewLianXuChargeAwardRes res;
    res.Result.Ret = static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END_AWARD);
    res.BootyAwardList.AwardItem.push_back({.AwardItemType = 2, .AwardItemCnt = 1});
    context.Reply(std::move(res));
  });
  game.TapText("Claim");
  game.WaitFor([] { return TipShows("The event has ended; rewards can no longer be claimed."); }, "the refusal");
  EXPECT_FALSE(Open("GetRewardUI"));
  EXPECT_FALSE(data.IsDayRewarded(1));
  game.Server().Game().ClearScripts();
  game.Step(200);

  const uint32_t gold = CurPlayerData()->Gold;
  game.TapText("Claim");
  game.WaitFor([&] { return data.IsDayRewarded(1); }, "day 1 rewarded");
  game.WaitFor([&] { return CurPlayerData()->Gold == gold + 10000; }, "day 1's gold");
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(10);
  game.Screenshot("welfare-game-successive-claimed");

  // The island's tab lies beyond the row's visible part; the page is switched to as its tab would.
  hub->PageMgr()->SwichPage(static_cast<int32_t>(WelfareType::Welfare_IslandGift));
  game.WaitFor(
      [&] {
        auto* page = hub->PageMgr()->GetChildPage<IslandGiftUI>();
        return page != nullptr && page->gameObject() != nullptr && page->gameObject()->ActiveInHierarchy();
      },
      "the island page");
  game.Step(10);
  auto* island = hub->PageMgr()->GetChildPage<IslandGiftUI>();
  const uint32_t diamonds = CurPlayerData()->Diamond();
  game.TapText("Draw");
  game.WaitFor([&] { return island->IsTurning(); }, "the running light");
  game.WaitFor([] { return Open("GetRewardUI"); }, "the won cell's rewards");
  EXPECT_EQ(data.GetIslandGiftTotalDrawCnt(), 1u);
  EXPECT_EQ(data.GetIslandGiftAwardList().size(), 1u);
  EXPECT_LE(CurPlayerData()->Diamond(), diamonds + 500 - 20) << "the first draw costs 20";
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(10);
  game.Screenshot("welfare-game-island");

  // A refused draw shows the server's text and neither animates nor is kept.
  game.Step(60);
  constexpr auto refusal = static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END_AWARD);
  game.Server().Game().Script(net::CSIslandGiftDrawReq::kCmd, [](devserver::GameContext& context) {
    net::CSIslandGiftDrawRes res{.HitCellID = 3};
    res.Result.Ret = refusal;
    context.Push(std::move(res));
  });
  game.TapText("Draw");
  game.WaitFor([] { return TipShows("The event has ended; rewards can no longer be claimed."); }, "the draw refused");
  EXPECT_FALSE(island->IsTurning());
  EXPECT_EQ(data.GetIslandGiftAwardList().size(), 1u);
  game.Server().Game().ClearScripts();

  // Day 2 of the 60 tier, 80 charged and not taken, is claimed with its day and tier; a refusal pays nothing.
  PushToClient(game, net::CSNotifyLianXuChargeActData{
                         .DailyChargeRecordList = {{.Day = 1, .Diamond = 300}, {.Day = 2, .Diamond = 80}}});
  PushToClient(game, net::CSNotifyLianXuChargeAwardData{});
  game.WaitFor([&] { return data.CheckDayHasChargeValue({.Diamond = 60, .DayIdx = 2}) == 80; }, "day 2's charge");
  hub->PageMgr()->SwichPage(static_cast<int32_t>(WelfareType::Welfare_LianXuCharge));
  game.Step(10);
  auto* lianXu = hub->PageMgr()->GetChildPage<LianXuChargeUI>();
  ASSERT_NE(lianXu, nullptr);
  EXPECT_EQ(lianXu->PageMgr()->GetCurShowType(), 300) << "the last tier first";
  lianXu->PageMgr()->SwichPage(60);
  game.Step(10);
  LianXuChargeItem* day2 = nullptr;
  for (LianXuChargeItem* row : lianXu->PageMgr()->GetChildPage<LianXuChargeUIPage>()->ShownRows()) {
    if (row->SortName() == "3_2") day2 = row;
  }
  ASSERT_NE(day2, nullptr);
  net::CSGetLianXuChargeAwardReq asked;
  game.Server().Game().Script(net::CSGetLianXuChargeAwardReq::kCmd, [&asked](devserver::GameContext& context) {
    if (const auto* req = context.request.Body.Get<net::CSGetLianXuChargeAwardReq>()) asked = *req;
    net::CSGetLianXuChargeAwardRes res;
    res.Result.Ret = refusal;
    res.BootyAwardList.AwardItem.push_back({.AwardItemType = 2, .AwardItemCnt = 1});
    context.Reply(std::move(res));
  });
  game.TapNode(*day2->gameObject()->FindByName("m_btnGet"));
  game.WaitFor([&] { return asked.Day == 2; }, "the claim");
  EXPECT_EQ(asked.IsDaily, 1);
  EXPECT_EQ(asked.Diamond, 60);
  game.WaitFor([] { return TipShows("The event has ended; rewards can no longer be claimed."); }, "the claim refused");
  game.Step(10);
  EXPECT_FALSE(Open("GetRewardUI"));
  game.Server().Game().ClearScripts();
}

// Past level 10 the spending rank's icon stands in the welfare column while its activity runs, and a tap opens the
// ranking of the player's own server with the activity's reward bands.
// The server's value bags pay 6 and 3.5 tenths of their former price: each badge reads so, as the price paid.
TEST_F(GameTest, TheValueBagsDiscountsReadAsThePricePaid) {
  game.Start();
  game.LoginAs("value-bags", "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  TapHomeIcon(game, "FUNC_TYPE_305");
  game.WaitFor([] { return Open("WelfareUI"); }, "the welfare hub");
  game.TapText("Value bags");
  const auto rows = [] {
    auto* hub = UISys::Mgr().GetWindow<WelfareUI>();
    auto* page = hub == nullptr ? nullptr : hub->PageMgr()->GetChildPage<SuperCashGiftUI>();
    return page == nullptr ? std::vector<SuperCashGiftUIItem*>{} : page->Items();
  };
  game.WaitForServer([&] { return rows().size() == 2; }, "the two value bags");
  game.Step(20);
  game.Screenshot("welfare-game-value-bags");
  std::vector<std::string> badges;
  for (SuperCashGiftUIItem* row : rows()) {
    badges.push_back(
        row->gameObject()->Find("ImageTitle/Image/m_textZhekou")->GetComponent<engine::ui::Text>()->GetText());
  }
  EXPECT_EQ(badges, (std::vector<std::string>{"6/10 price", "3.5/10 price"}));
}

// The daily top-up, the collect words and the total top-up all end with the welfare's round: at one moment their
// countdowns name the same second, give or take the one their timers tick apart.
TEST_F(GameTest, TheWelfarePagesCountDownToTheSameEnd) {
  game.Start();
  game.LoginAs("countdowns", "jade-path", "Loopback", "Mei");
  game.SkipOpeningStoryAndBattle();
  TapHomeIcon(game, "FUNC_TYPE_305");
  game.WaitFor([] { return Open("WelfareUI"); }, "the welfare hub");
  auto* hub = UISys::Mgr().GetWindow<WelfareUI>();
  ASSERT_NE(hub, nullptr);
  const auto left = [&](const char* tab, auto page) {
    game.TapText(tab);
    game.WaitForServer([&] { return page() != nullptr && page()->RecoverTime() > 0; }, tab);
    game.Step(10);
    game.Screenshot(std::string("welfare-game-countdown-") + tab);
    return static_cast<int64_t>(page()->RecoverTime()) + TimeUtil::GetServerSeconds();
  };
  auto* pages = hub->PageMgr();
  const int64_t daily = left("Daily top-up", [&] { return pages->GetChildPage<SuccessiveDayChargeUI>(); });
  const int64_t words = left("Collect words", [&] { return pages->GetChildPage<CollectWordsUI>(); });
  const int64_t total = left("Total top-up", [&] { return pages->GetChildPage<TotalChargGiftUI>(); });
  EXPECT_NEAR(daily, total, 2);
  EXPECT_NEAR(words, total, 2);
}

TEST_F(GameTest, TheSpendingRankIconOpensTheRankingOfTheOwnServer) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return Open("GameMainUI"); }, "the home screen");
  engine::Node* icon = nullptr;
  game.WaitFor(
      [&] {
        icon = LeftColumn() == nullptr ? nullptr : LeftColumn()->FindByName("FUNC_TYPE_325");
        return icon != nullptr && icon->ActiveSelf();
      },
      "the spending rank's icon");
  game.Step(10);
  game.TapNode(*icon);
  game.WaitFor([] { return Open("ConsumptionRankUI"); }, "the spending rank");
  auto* window = UISys::Mgr().GetWindow<ConsumptionRankUI>();
  EXPECT_EQ(window->RankType(), static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_CONSUME_ACT));
  game.WaitFor([&] { return PlayerRankDataMgr::Instance().GetConsumeRankAwardLis(window->RankType()).size() == 3; },
               "the bands");
  game.Step(10);
  game.Screenshot("welfare-game-spending-rank");
}

}  // namespace
}  // namespace LumoGame::testing

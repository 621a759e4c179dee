// The personal DIY gift, the target gifts and the rice-full board as a player meets them against the development
// server: reached from their icons by taps, paid through the shop's pay route and claimed by taps; and a target
// gift that pops up on the home screen by itself once a new offer arrives.

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/diy/PersonalDiyUI.h"
#include "GameLogic/commerce/welfare/fullrice/FullRiceActUI.h"
#include "GameLogic/commerce/welfare/offers/TargetGiftUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IADLogic.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Shop.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kPaidGift = 80001;
constexpr uint32_t kFreeGift = 80002;

bool OfferWindowOpen(const char* window) { return UISys::Mgr().GetUIWindowByType(window) != nullptr; }

engine::Node* OfferIcon(const std::string& name) {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  engine::Node* icon = home == nullptr ? nullptr : home->gameObject()->FindByName(name);
  return icon != nullptr && icon->ActiveInHierarchy() ? icon : nullptr;
}

bool OfferDotShown(const std::string& name) {
  engine::Node* icon = OfferIcon(name);
  return icon != nullptr && icon->FindByName("m_tfRedPoint")->ActiveSelf();
}

void CloseOfferRewards(Game& game) {
  game.WaitFor([] { return OfferWindowOpen("GetRewardUI"); }, "the rewards");
  game.Step(10);
  while (OfferWindowOpen("GetRewardUI")) {
    UISys::Mgr().CloseWindow("GetRewardUI");
    game.Step(10);
  }
}

void EnterOfferHome(Game& game, const std::string& account, const std::string& role) {
  game.Start();
  game.LoginAs(account, "jade-path", "Loopback", role);
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return OfferWindowOpen("GameMainUI"); }, "the home screen");
}

template <class T>
void PushOfferToClient(Game& game, T record) {
  game.Server().Game().PushToAll(net::BuildCSMsg(std::move(record), 0));
}

// A request's answer lifts the waiting indicator, which covers the screen until then: a player taps after it.
void TapOnceAnswered(Game& game, const engine::Node& node) {
  game.WaitFor(
      [] {
        auto* waiting = UISys::Mgr().GetUIWindowByType("WaitingUI");
        return waiting == nullptr || !waiting->Visible();
      },
      "the waiting indicator lifted");
  game.TapNode(node);
}

// Picks the first choice of each of the row's optional boxes and confirms.
void PickFirstChoices(Game& game, PersonalDiyUiItem& row) {
  game.TapNode(*row.gameObject()->FindByName("m_btnSelect"));
  game.WaitFor([] { return OfferWindowOpen("PersonalDiySelectUI"); }, "the pick dialog");
  game.Step(20);
  auto* dialog = UISys::Mgr().GetWindow<PersonalDiySelectUI>();
  for (auto* box : dialog->SelectItems()) {
    game.TapNode(*box->gameObject());
    game.Step(5);
    game.TapNode(*dialog->PoolItems()[0]->gameObject());
    game.Step(5);
  }
  game.Tap("PersonalDiySelectUI/m_rectContainer/m_btnYes");
  game.WaitFor([] { return !OfferWindowOpen("PersonalDiySelectUI"); }, "the dialog closed");
}

// The paid gift is bought through the pay route once picked, which also charges the rice-full board's first day;
// the free gift is taken at once (no advertisement here), and the board's first cell is then claimed by a tap.
TEST_F(GameTest, APersonalGiftIsPickedAndPaidAndItsChargeUnlocksTheRiceBoardsFirstCell) {
  EnterOfferHome(game, "tailor", "Lin");
  auto& data = WelfareDataMgr::Instance();
  game.WaitFor([] { return OfferIcon("FUNC_TYPE_331") != nullptr; }, "the personal gifts' icon");
  EXPECT_TRUE(OfferDotShown("FUNC_TYPE_331")) << "a free gift waits";
  game.TapNode(*OfferIcon("FUNC_TYPE_331"));
  game.WaitFor([] { return OfferWindowOpen("PersonalDiyUI"); }, "the personal gifts");
  auto* window = UISys::Mgr().GetWindow<PersonalDiyUI>();
  game.WaitFor([&] { return window->Rows().size() == 2; }, "the gifts");
  game.WaitFor([] { return ShopDataMgr::Instance().GetGoodInfo(kPaidGift) != nullptr; }, "the goods list");
  game.Step(20);

  PickFirstChoices(game, *window->Rows()[1]);
  game.WaitFor([&] { return data.GetPersonalGift(kFreeGift)->IsCanBuy(); }, "the free gift picked");
  // Another window's advertisement does not take this gift.
  GameEvent::Get<IADLogic>()->AdWatchNotify(AdType::AD_TYPE_ACTIVITY, 12345);
  game.Step(30);
  EXPECT_EQ(data.GetPersonalGift(kFreeGift)->BuyCnt, 0);
  const uint32_t gold = CurPlayerData()->Gold;
  game.TapNode(*window->Rows()[1]->gameObject()->FindByName("m_btnFree"));
  game.WaitForServer([&] { return data.GetPersonalGift(kFreeGift)->BuyCnt == 1; }, "the free gift taken");
  game.WaitForServer([gold] { return CurPlayerData()->Gold == gold + 10000; }, "the free gift's gold");
  CloseOfferRewards(game);

  PickFirstChoices(game, *window->Rows()[0]);
  game.WaitFor([&] { return data.GetPersonalGift(kPaidGift)->IsCanBuy(); }, "the paid gift picked");
  game.Screenshot("welfare-game-personal-diy");
  game.WaitOutTheChargeGuard();
  TapOnceAnswered(game, *window->Rows()[0]->gameObject()->FindByName("m_btnBuy"));
  game.WaitForServer([&] { return data.GetPersonalGift(kPaidGift)->BuyCnt == 1; }, "the paid gift bought");
  CloseOfferRewards(game);
  UISys::Mgr().CloseWindow("PersonalDiyUI");
  game.Step(10);
  EXPECT_FALSE(OfferDotShown("FUNC_TYPE_331")) << "looked at, and the free gift taken";

  // Sixty diamonds were charged today: the board's 60 cell of day 1 opens, and a tap claims it.
  const FullRiceActData& board = data.FullRiceAct();
  game.WaitFor([&] { return board.DayCharge(1) >= 60; }, "the board's charge");
  game.WaitFor([] { return OfferIcon("FUNC_TYPE_367") != nullptr; }, "the board's icon");
  game.WaitForServer([] { return OfferIcon("FUNC_TYPE_367")->FindByName("m_tfRedPoint")->ActiveSelf(); },
                     "the board's red point");
  TapOnceAnswered(game, *OfferIcon("FUNC_TYPE_367"));
  game.WaitFor([] { return OfferWindowOpen("FullRiceActUI"); }, "the board");
  auto* rice = UISys::Mgr().GetWindow<FullRiceActUI>();
  game.WaitFor([&] { return rice->Panel()->Days().size() == 3 && rice->Panel()->Days()[0]->Cells().size() == 3; },
               "the cells");
  auto* cell = rice->Panel()->Days()[0]->Cells()[0];
  EXPECT_TRUE(cell->Claimable());
  EXPECT_FALSE(rice->Panel()->Days()[0]->Cells()[1]->Claimable()) << "300 not reached";
  game.Screenshot("welfare-game-rice-full");
  game.TapNode(*cell->gameObject());
  game.WaitForServer([&] { return board.CheckOneDayCellIsRewarded(1, 11); }, "the first cell claimed");
  CloseOfferRewards(game);
  EXPECT_TRUE(rice->Panel()->Days()[0]->Cells()[0]->Claimed());
  EXPECT_EQ(board.TotalFinCell, 1u);
  UISys::Mgr().CloseWindow("FullRiceActUI");
  game.Step(10);
  EXPECT_FALSE(OfferDotShown("FUNC_TYPE_367")) << "the one cell reached is claimed";
}

// The middle of the price's letters, as drawn, stands in the middle of its buy button, whether a currency icon
// stands before it or not.
void ExpectThePriceCentredOnItsButton(engine::Node& button) {
  engine::Node* price = button.FindByName("m_textPrice");
  ASSERT_NE(price, nullptr);
  auto& label = *price->GetComponent<engine::ui::Text>();
  const engine::ui::TextLayout& layout = label.Layout();
  ASSERT_FALSE(layout.glyphs.empty()) << "no price";
  const auto& rect = engine::ui::RectTransform::Of(*price);
  const engine::Rect local = rect.GetRect();
  const engine::Rect world = rect.WorldRect();
  const float scale = world.w / local.w;
  float left = layout.glyphs.front().pen.x;
  float right = layout.glyphs.back().pen.x + layout.glyphs.back().advance;
  engine::Rect drawn{world.x + (left - local.x) * scale, world.y, (right - left) * scale, world.h};
  engine::Node* icon = button.FindByName("m_imgCurrencyType");
  if (icon != nullptr && icon->ActiveInHierarchy()) {
    const engine::Rect iconRect = engine::ui::RectTransform::Of(*icon).WorldRect();
    drawn.w = drawn.x + drawn.w - iconRect.x;
    drawn.x = iconRect.x;
  }
  const engine::Rect face = engine::ui::RectTransform::Of(button).WorldRect();
  EXPECT_NEAR(drawn.x + drawn.w / 2, face.x + face.w / 2, face.w * 0.05f)
      << "\"" << label.GetText() << "\" stands off its button's middle";
}

// The chapter gift is offered once the road's first chapter is cleared, and is sold as shop goods: without coupons
// its buy button starts a charge, whose payment marks it bought and closes the window. A later push with a new
// costume offer pops its window up on the home screen once.
TEST_F(GameTest, AChapterGiftIsBoughtThroughThePayRouteAndANewOfferPopsUpOnce) {
  EnterOfferHome(game, "climber", "Yun");
  auto& data = WelfareDataMgr::Instance();
  game.Step(30);
  EXPECT_EQ(data.GetTargetGiftEntry(2), nullptr) << "a new role has not cleared the chapter";
  game.Server().Game().SetGmAllowed(true);
  ConsoleLine(game, "unlockalllevel", "every stage");
  game.WaitFor([] { return OfferIcon("FUNC_TYPE_323") != nullptr; }, "the chapter gift's icon");
  CloseTheAnnouncements(game);
  if (!OfferWindowOpen("TargetGiftUI")) game.TapNode(*OfferIcon("FUNC_TYPE_323"));
  game.WaitFor([] { return OfferWindowOpen("TargetGiftUI"); }, "the chapter gift");
  auto* window = UISys::Mgr().GetWindow<TargetGiftUI>();
  game.WaitFor([&] { return !window->AwardItems().empty(); }, "the goods and rewards");
  game.Screenshot("welfare-game-target-gift");
  ExpectThePriceCentredOnItsButton(*window->gameObject()->FindByName("m_btnBuy"));
  game.WaitOutTheChargeGuard();
  game.TapNode(*window->gameObject()->FindByName("m_btnBuy"));
  game.WaitForServer([] { return !OfferWindowOpen("TargetGiftUI"); }, "the gift bought and its window closed");
  EXPECT_EQ(data.GetTargetGiftEntry(2), nullptr);
  game.WaitFor([] { return OfferIcon("FUNC_TYPE_323") == nullptr; }, "the icon gone");
  game.Step(20);
  while (OfferWindowOpen("GetRewardUI")) {
    UISys::Mgr().CloseWindow("GetRewardUI");
    game.Step(10);
  }

  net::CSNotifyTargetGiftData offer{
      .TargetGiftList = {{.Type = 4,
                          .ReachTime = devserver::Now(),
                          .DelayTime = 3600,
                          .GiftID = 9,
                          .CurrencyType = 3,
                          .CurrencyCount = 30,
                          .BootyList = {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 5000}}}}}};
  PushOfferToClient(game, offer);
  game.WaitFor([] { return OfferWindowOpen("TargetGiftUI"); }, "the costume gift's pop-up");
  EXPECT_TRUE(data.NewbieFashion) << "set until the window closes";
  game.Tap("TargetGiftUI/Content/m_btnClose");
  game.WaitFor([] { return !OfferWindowOpen("TargetGiftUI"); }, "the pop-up closed");
  EXPECT_FALSE(data.NewbieFashion);
  PushOfferToClient(game, offer);
  game.Step(60);
  EXPECT_FALSE(OfferWindowOpen("TargetGiftUI")) << "the same offer does not pop up again";
}

// A new role that reaches level 10 while it plays finds the level gift on the level page at once, not only after
// logging in again, and a tap on its icon opens it.
TEST_F(GameTest, ALevelGiftReachedWhilePlayingShowsAtOnceAndItsIconOpensIt) {
  EnterOfferHome(game, "riser", "Mo");
  game.Step(30);
  EXPECT_EQ(OfferIcon("FUNC_TYPE_322"), nullptr) << "a level 1 role has no level gift";
  game.Server().Game().SetGmAllowed(true);
  ConsoleLine(game, "addexp 7200", "addexp ok");
  ASSERT_GE(CurPlayerData()->Level(), devserver::kLevelGiftLevel);
  CloseTheAnnouncementsOfAStoredLevel(game);
  game.WaitFor([] { return OfferIcon("FUNC_TYPE_322") != nullptr; }, "the level gift's icon");
  const net::CSTargetGiftEntry* offer = WelfareDataMgr::Instance().GetTargetGiftEntry(1);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->TargetParam, devserver::kLevelGiftLevel);
  CloseTheAnnouncements(game);
  if (!OfferWindowOpen("TargetGiftUI")) game.TapNode(*OfferIcon("FUNC_TYPE_322"));
  game.WaitFor([] { return OfferWindowOpen("TargetGiftUI"); }, "the level gift");
  game.Screenshot("welfare-game-level-gift");
  ExpectThePriceCentredOnItsButton(*UISys::Mgr().GetWindow<TargetGiftUI>()->gameObject()->FindByName("m_btnBuy"));
}

}  // namespace
}  // namespace LumoGame::testing

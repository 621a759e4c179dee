// The all-windows test's rows for the lotteries and the timed activities (the windows of
// src/GameLogic/activities/lottery/, activities/holiday/, activities/fireworks/, activities/celebration/,
// growth/herocard/, activities/greatadventure/, activities/spring/, commerce/xiakexing/). A window of one of these
// folders adds its row here; see WindowTableTest.cpp.

#include "WindowTableSupport.h"

#include <vector>

#include "../activities/celebration/CelebrationSamples.h"
#include "../activities/greatadventure/GreatAdventureSamples.h"
#include "../activities/holiday/HolidaySamples.h"
#include "../activities/lottery/LotterySamples.h"
#include "../activities/lottery/ThreeDaySamples.h"
#include "../activities/lottery/WheelLotterySamples.h"
#include "../activities/luck/LuckSamples.h"
#include "../activities/spring/SpringSamples.h"
#include "../commerce/shop/ShopSamples.h"
#include "../commerce/welfare/WelfareCardSamples.h"
#include "../commerce/xiakexing/XiaKeXingSamples.h"
#include "../growth/herocard/HeroCardSamples.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationMainUI.h"
#include "GameLogic/activities/celebration/SevenSignRetroActiveUI.h"
#include "GameLogic/activities/fireworks/FireworksChanceUI.h"
#include "GameLogic/activities/fireworks/FireworksGetGoodsUI.h"
#include "GameLogic/activities/fireworks/FireworksUI.h"
#include "GameLogic/activities/greatadventure/GreatAdventureRoundUI.h"
#include "GameLogic/activities/greatadventure/GreatAdventureUI.h"
#include "GameLogic/activities/holiday/HolidayActUI.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalMainUI.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalSelectUI.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalSignRetroActiveUI.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalTaskUI.h"
#include "GameLogic/activities/lottery/diamondreturn/XianYuHuiKuiUI.h"
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryInfoUIs.h"
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasurySelectUI.h"
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryUI.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckDataMgr.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelUI.h"
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiChanceUI.h"
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiUI.h"
#include "GameLogic/activities/lottery/theme_shop/ThemeShopMainUI.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActChargePage.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActExchangePage.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActTaskPage.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActUI.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayDataMgr.h"
#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureMainUI.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuCumuPage.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuDataMgr.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuUI.h"
#include "GameLogic/activities/lottery/yongpan/YongPanInfoUIs.h"
#include "GameLogic/activities/lottery/yongpan/YongPanRounds.h"
#include "GameLogic/activities/lottery/yongpan/YongPanUI.h"
#include "GameLogic/activities/spring/SpringActivityUI.h"
#include "GameLogic/activities/spring/SpringActivityWishPageUI.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingMainUI.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IXiaKeXingUI.h"
#include "GameLogic/growth/herocard/CardInfoTipUI.h"
#include "GameLogic/growth/herocard/KaPaiPropertyDetailUI.h"
#include "GameLogic/growth/herocard/QunYingAwardUI.h"
#include "GameLogic/growth/herocard/QunYingLevelInfoUI.h"
#include "GameLogic/growth/herocard/QunYingLuUI.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameProto/net/Shop.h"

namespace LumoGame::window_table {
namespace {

// The hub over the welfare samples with the value bags of the shop's, on one tab.
void OpenHeroCards(UIManager& mgr, QunYingLuType page) {
  // The samples go in before the window is requested, so the hero card data is in place however
  // soon the window starts to read it. The other openers keep the same order.
  testing::FillHeroCardSamples();
  // The page is captured by value because the callback may run after this function has returned,
  // when a reference to the parameter would dangle.
  mgr.ShowWindowAsync<QunYingLuUI>([page](QunYingLuUI* window) { window->Init(page); });
}

// The four tab rows of the dice board share this opener and differ only in the tab they pass.
void OpenDiceBoard(UIManager& mgr, GreatAdventurePageEnum tab) {
  testing::FillGreatAdventureSamples();
  // This window takes the tab's enum value directly through a method of its own, so no page
  // manager and no cast are involved here.
  mgr.ShowWindowAsync<GreatAdventureUI>([tab](GreatAdventureUI* window) { window->ChooseTabTypeItems(tab); });
}

// Fills the celebration samples, then switches the page inside the callback, which is where the
// window pointer becomes available. The carnival and three-day openers below work the same way
// with their own samples and tab types.
void OpenCelebration(UIManager& mgr, ImmortalCelebrationTab tab) {
  testing::FillCelebrationSamples();
  // The page manager gets the tab as a plain integer, so the enum's values have to agree with the
  // window's page numbers. Renumbering one without the other would make a row show a different tab
  // under its old name.
  mgr.ShowWindowAsync<ImmortalCelebrationMainUI>(
      [tab](ImmortalCelebrationMainUI* window) { window->PageMgr()->SwichPage(static_cast<int32_t>(tab)); });
}

// Serves the four tab rows. The retroactive sign, the prize choice and the tasks fill the same
// samples on their own, so a change to the carnival samples reaches seven rows in all.
void OpenCarnival(UIManager& mgr, TribalCarnivalTab tab) {
  testing::FillCarnivalSamples();
  mgr.ShowWindowAsync<TribalCarnivalMainUI>(
      [tab](TribalCarnivalMainUI* window) { window->PageMgr()->SwichPage(static_cast<int32_t>(tab)); });
}

// Serves the tasks, charge and exchange rows. The trials row does not use it, because it has to
// make a second switch inside the task page.
void OpenThreeDay(UIManager& mgr, ThreeDayActTab tab) {
  testing::FillThreeDaySamples();
  mgr.ShowWindowAsync<ThreeDayActUI>(
      [tab](ThreeDayActUI* window) { window->PageMgr()->SwichPage(static_cast<int32_t>(tab)); });
}

// The festival window over the festival samples, on one tab, with the shop's goods for its charged gift.
void OpenHoliday(UIManager& mgr, HolidayActType tab) {
  testing::FillShopSamples();
  testing::FillHolidaySamples();
  // The goods arrive through the handler for the goods query's answer, so no server has to be
  // asked. The call follows both fills, so neither of them can replace this list, which holds a
  // single product with id 32 at price 30.
  ShopDataMgr::Instance().OnQueryGoodsInfoRes(net::CSQueryGoodsInfoRes{
      .GoodsList = {testing::Priced({.GoodsID = 32, .Name = "Jade bundle", .Price = 30, .GoodType = 4})}});
  mgr.ShowWindowAsync<HolidayActUI>([tab](HolidayActUI* window) { window->Init(tab); });
}

// The spring festival window over the spring samples, on one tab.
void OpenSpring(UIManager& mgr, SpringActivityPageType tab) {
  testing::FillSpringSamples();
  mgr.ShowWindowAsync<SpringActivityUI>([tab](SpringActivityUI* window) {
    // Without a page manager the switch is skipped and the window stays on the page it opened
    // with.
    if (window->PageMgr() != nullptr) window->PageMgr()->SwichPage(static_cast<int32_t>(tab));
  });
}

// The season pass: ten levels, the role at level 3 with level 1's free award claimed.
void FillPassSamples(bool bought) {
  // The level table is handed over before the role's progress, so the progress refers to levels
  // that have already been delivered.
  XiaKeXingDataMgr::Instance().NotifyXiaKeXingCfg(testing::PassLevels(10));
  // The bought flag is the only thing that varies between the rows using these samples. The
  // claimed list holds one pair of level and award kind, so a further claimed award is a further
  // pair here.
  XiaKeXingDataMgr::Instance().NotifyXiaKeXingData(
      testing::PassData(3, 40, bought, {{1, net::XiaKeXingAwardType::XIAKEXING_AWARD_NORMAL}}));
}

// Each row gives a name, the class name of the window it shows and the function that opens it.
// Several rows may share a window class, as the four hub rows of the hero cards do, so the row's
// name is what tells them apart. Every opener fills its own samples before it shows anything, so a
// row does not count on an earlier one having run; a new row should keep to that.
std::vector<WindowRow> ActivityRows() {
  return {
      // The hero cards on each of their pages, a draw's result, a chapter's bonds, the card tip, resolving and
      // the bonuses of the activated bonds.
      {"herocard-chapters", "QunYingLuUI", [](UIManager& mgr) { OpenHeroCards(mgr, QunYingLuType::eQunYingPage); }},
      {"herocard-draws", "QunYingLuUI", [](UIManager& mgr) { OpenHeroCards(mgr, QunYingLuType::eQunYingWine); }},
      {"herocard-bag", "QunYingLuUI", [](UIManager& mgr) { OpenHeroCards(mgr, QunYingLuType::eQunYingBag); }},
      {"herocard-exchange", "QunYingLuUI", [](UIManager& mgr) { OpenHeroCards(mgr, QunYingLuType::eQunYingChange); }},
      {"herocard-result", "QunYingAwardUI",
       [](UIManager& mgr) {
         testing::FillHeroCardSamples();
         // The drawn cards come from a ready sample passed to Init, so the result window can be
         // shown without making a draw.
         mgr.ShowWindowAsync<QunYingAwardUI>(
             [](QunYingAwardUI* window) { window->Init(testing::HeroCardDrawSample()); });
       }},
      {"herocard-bonds", "QunYingLevelInfoUI",
       [](UIManager& mgr) {
         testing::FillHeroCardSamples();
         mgr.ShowWindowAsync<QunYingLevelInfoUI>([](QunYingLevelInfoUI* window) { window->Init(82401); });
       }},
      {"herocard-tip", "CardInfoTipUI",
       [](UIManager& mgr) {
         testing::FillHeroCardSamples();
         // The resolve button is switched on after Init, so whatever Init sets up for the button
         // cannot override it. Despite its name, IsVisibleBtnResolve is called here for its
         // effect, with the wanted state as its argument.
         mgr.ShowWindowAsync<CardInfoTipUI>([](CardInfoTipUI* window) {
           window->Init(82202);
           window->IsVisibleBtnResolve(true);
         });
       }},
      {"herocard-resolve", "CardResolveUI",
       [](UIManager& mgr) {
         testing::FillHeroCardSamples();
         mgr.ShowWindowAsync<CardResolveUI>([](CardResolveUI* window) { window->Init(82203); });
       }},
      {"herocard-bonuses", "KaPaiPropertyDetailUI",
       [](UIManager& mgr) {
         testing::FillHeroCardSamples();
         // No callback is needed, as this row passes the window nothing beyond the samples.
         mgr.ShowWindowAsync<KaPaiPropertyDetailUI>();
       }},
      // The dice board on each of its tabs, and its lap awards.
      {"dice-board", "GreatAdventureUI",
       [](UIManager& mgr) { OpenDiceBoard(mgr, GreatAdventurePageEnum::GreatAdventurePage); }},
      {"dice-shop", "GreatAdventureUI",
       [](UIManager& mgr) { OpenDiceBoard(mgr, GreatAdventurePageEnum::GreatAdventureShopPage); }},
      {"dice-tasks", "GreatAdventureUI",
       [](UIManager& mgr) { OpenDiceBoard(mgr, GreatAdventurePageEnum::GreatAdventureTaskPage); }},
      {"dice-gifts", "GreatAdventureUI",
       [](UIManager& mgr) { OpenDiceBoard(mgr, GreatAdventurePageEnum::GreatAdventureGiftPackPage); }},
      {"dice-laps", "GreatAdventureRoundUI",
       [](UIManager& mgr) {
         // The lap awards are a window of their own and not a tab of the board, so this row fills
         // the board's samples itself instead of going through OpenDiceBoard.
         testing::FillGreatAdventureSamples();
         mgr.ShowWindowAsync<GreatAdventureRoundUI>();
       }},
      // The immortal celebration on each of its tabs and its retroactive sign.
      {"celebration-sign", "ImmortalCelebrationMainUI",
       [](UIManager& mgr) { OpenCelebration(mgr, ImmortalCelebrationTab::Sign); }},
      {"celebration-task", "ImmortalCelebrationMainUI",
       [](UIManager& mgr) { OpenCelebration(mgr, ImmortalCelebrationTab::Task); }},
      {"celebration-archery", "ImmortalCelebrationMainUI",
       [](UIManager& mgr) { OpenCelebration(mgr, ImmortalCelebrationTab::ShotArrow); }},
      {"celebration-gift", "ImmortalCelebrationMainUI",
       [](UIManager& mgr) { OpenCelebration(mgr, ImmortalCelebrationTab::Gift); }},
      {"celebration-retroactive", "SevenSignRetroActiveUI",
       [](UIManager& mgr) {
         // The retroactive sign is opened directly, without the celebration window beneath it, so
         // the samples must be filled here too.
         testing::FillCelebrationSamples();
         mgr.ShowWindowAsync<SevenSignRetroActiveUI>([](SevenSignRetroActiveUI* window) { window->Display(2); });
       }},
      // The tribal carnival on each of its tabs, its retroactive sign, prize choice and tasks; the theme shop.
      {"carnival-login", "TribalCarnivalMainUI", [](UIManager& mgr) { OpenCarnival(mgr, TribalCarnivalTab::Login); }},
      {"carnival-exchange", "TribalCarnivalMainUI",
       [](UIManager& mgr) { OpenCarnival(mgr, TribalCarnivalTab::Exchange); }},
      {"carnival-lottery", "TribalCarnivalMainUI",
       [](UIManager& mgr) { OpenCarnival(mgr, TribalCarnivalTab::Lottery); }},
      {"carnival-gift", "TribalCarnivalMainUI", [](UIManager& mgr) { OpenCarnival(mgr, TribalCarnivalTab::Gift); }},
      {"carnival-retroactive", "TribalCarnivalSignRetroActiveUI",
       [](UIManager& mgr) {
         testing::FillCarnivalSamples();
         mgr.ShowWindowAsync<TribalCarnivalSignRetroActiveUI>(
             [](TribalCarnivalSignRetroActiveUI* window) { window->Display(2); });
       }},
      {"carnival-select", "TribalCarnivalSelectUI",
       [](UIManager& mgr) {
         testing::FillCarnivalSamples();
         mgr.ShowWindowAsync<TribalCarnivalSelectUI>([](TribalCarnivalSelectUI* window) {
           // RefreshUI receives the address of this local vector, which lives until the callback
           // returns. The window may read the ids during these two calls but must hold its own
           // copy for anything later.
           const std::vector<uint32_t> boxes{21, 22};
           window->RefreshUI(2, &boxes, 0, 0, 0, 0);
           // This follows RefreshUI because it refines the choice just offered: the 21 is the
           // first of the two box ids passed above.
           window->RefreshMultipleForUI(1, 21, 2, 1);
         });
       }},
      {"carnival-tasks", "TribalCarnivalTaskUI",
       [](UIManager& mgr) {
         testing::FillCarnivalSamples();
         mgr.ShowWindowAsync<TribalCarnivalTaskUI>();
       }},
      {"themeshop", "ThemeShopMainUI",
       [](UIManager& mgr) {
         // The theme shop stands among the carnival rows but has samples of its own, so changes to
         // the carnival's do not affect it.
         testing::FillThemeShopSamples();
         mgr.ShowWindowAsync<ThemeShopMainUI>();
       }},
      // Choose-your-pool: the start page, the board, the selection, the rules on the odds tab, the winners and the
      // drawn items; the layered wheel, its box tip, its rules on the odds tab and its big winners.
      {"diytreasury-start", "DiyTreasuryUI",
       [](UIManager& mgr) {
         // The flag asks for the state before a pool is chosen, which brings up the start page.
         // The next row opens the same window with the default arguments and gets the board, so
         // the data alone decides between the two pictures.
         testing::FillTimeLuckSamples(true);
         mgr.ShowWindowAsync<DiyTreasuryUI>();
       }},
      {"diytreasury", "DiyTreasuryUI",
       [](UIManager& mgr) {
         testing::FillTimeLuckSamples();
         mgr.ShowWindowAsync<DiyTreasuryUI>();
       }},
      {"diytreasury-paid", "DiyTreasuryUI",
       [](UIManager& mgr) {
         // The first flag is written out as false only so that the second can be given: this is
         // the board again, in its paid state.
         testing::FillTimeLuckSamples(false, true);
         mgr.ShowWindowAsync<DiyTreasuryUI>();
       }},
      {"diytreasury-select", "DiyTreasurySelectUI",
       [](UIManager& mgr) {
         testing::FillTimeLuckSamples();
         // A grid is selected at once, so the picture shows a selection in progress and not an
         // untouched window.
         mgr.ShowWindowAsync<DiyTreasurySelectUI>([](DiyTreasurySelectUI* window) { window->SelectGrid(6); });
       }},
      {"diytreasury-rules", "DiyTreasuryRuleUI",
       [](UIManager& mgr) {
         testing::FillTimeLuckSamples();
         // The tab is a bare number here, whereas the other rule windows in this table take an
         // enum value, so a reordering of these tabs has to be followed by hand.
         mgr.ShowWindowAsync<DiyTreasuryRuleUI>([](DiyTreasuryRuleUI* window) { window->SelectTab(2); });
       }},
      {"diytreasury-record", "DiyTreasuryRecordUI",
       [](UIManager& mgr) {
         testing::FillTimeLuckSamples();
         mgr.ShowWindowAsync<DiyTreasuryRecordUI>();
       }},
      {"diytreasury-drawn", "DiyTreasuryGetAwardUI",
       [](UIManager& mgr) {
         testing::FillTimeLuckSamples();
         // Ten drawn items in mixed order. Five have 1 as their first value and carry an item id,
         // and the other five, with 2 or 3, have 0 in its place. Ids 84001 and 84002 each occur
         // twice with different last values, so the list also covers repeated items. The 10 after
         // the list equals the number of entries.
         TimeLuckDataMgr::Instance().RefreshGetAwardList({.AwardItem = {{1, 84003, 1},
                                                                        {2, 0, 5000},
                                                                        {1, 84001, 2},
                                                                        {3, 0, 20},
                                                                        {1, 84002, 1},
                                                                        {1, 84001, 3},
                                                                        {2, 0, 8000},
                                                                        {1, 84002, 3},
                                                                        {3, 0, 10},
                                                                        {2, 0, 3000}}},
                                                         10);
         // The window is given the list as the data manager returns it, not the literal above, so
         // the picture includes whatever RefreshGetAwardList does with the items. The list is
         // fetched when the callback runs.
         mgr.ShowWindowAsync<DiyTreasuryGetAwardUI>(
             [](DiyTreasuryGetAwardUI* window) { window->RefreshUI(TimeLuckDataMgr::Instance().GetAwardList()); });
       }},
      {"yongpan", "YongPanUI",
       [](UIManager& mgr) {
         testing::FillYongPanSamples();
         mgr.ShowWindowAsync<YongPanUI>();
       }},
      {"yongpan-boxtip", "YongPanUI",
       [](UIManager& mgr) {
         testing::FillYongPanSamples();
         // The last box is clicked through its own handler, as a tap would do, and the tip belongs
         // to this row's picture of the wheel. Calling back() needs a non-empty list, so the
         // samples have to leave the window at least one box.
         mgr.ShowWindowAsync<YongPanUI>([](YongPanUI* window) { window->RoundsBoxes().back()->OnClickBox(); });
       }},
      {"yongpan-rules", "YongPanRuleUI",
       [](UIManager& mgr) {
         testing::FillYongPanSamples();
         mgr.ShowWindowAsync<YongPanRuleUI>(
             [](YongPanRuleUI* window) { window->SwitchTo(YongPanRuleUIType::TypeChance); });
       }},
      {"yongpan-winners", "YongPanHuoJiangUI",
       [](UIManager& mgr) {
         testing::FillYongPanSamples();
         // The ranking is delivered from the callback and not before the show call, so it comes in
         // like an answer that arrives once the window exists. The window pointer is not needed,
         // because the data goes through the rank data manager.
         mgr.ShowWindowAsync<YongPanHuoJiangUI>([](YongPanHuoJiangUI*) {
           // The rank type is taken from the window itself, so the sample ranking follows if that
           // constant changes.
           net::CSGetPlayerRankRes ranking{.RankTypeID = YongPanHuoJiangUI::kRankType};
           for (const char* name : {"Mei Lan", "Old Zhao", "Lin Feng"}) {
             net::CSPlayerRankData entry;
             entry.BaseData.RoleName = name;
             // The list is still empty for the first winner, who gets 26; the second and third
             // find entries in it and get 28. The test works only because the entry is appended
             // after this line.
             entry.SpecParam = {ranking.RankList.empty() ? 26 : 28};
             ranking.RankList.push_back(entry);
           }
           // The whole ranking is handed over once, after the loop, so the manager receives all
           // three winners in one update.
           PlayerRankDataMgr::Instance().UpdateRankInfo(ranking);
         });
       }},
      // The three-day event on each of its tabs, its prize choice and its quick completion.
      {"threeday-tasks", "ThreeDayActUI", [](UIManager& mgr) { OpenThreeDay(mgr, ThreeDayActTab::Task); }},
      {"threeday-trials", "ThreeDayActUI",
       [](UIManager& mgr) {
         testing::FillThreeDaySamples();
         mgr.ShowWindowAsync<ThreeDayActUI>([](ThreeDayActUI* window) {
           // Two levels of pages are switched, the outer one first, so that the task page is the
           // window's current page when its own page manager is asked for sub-page 3.
           window->PageMgr()->SwichPage(static_cast<int32_t>(ThreeDayActTab::Task));
           window->PageMgr()->GetChildPage<ThreeDayActTaskPage>()->PageMgr()->SwichPage(3);
         });
       }},
      {"threeday-charge", "ThreeDayActUI", [](UIManager& mgr) { OpenThreeDay(mgr, ThreeDayActTab::Charge); }},
      {"threeday-exchange", "ThreeDayActUI", [](UIManager& mgr) { OpenThreeDay(mgr, ThreeDayActTab::Exchange); }},
      {"threeday-select", "ThreeDayChargeSelectUI",
       [](UIManager& mgr) {
         testing::FillThreeDaySamples();
         mgr.ShowWindowAsync<ThreeDayChargeSelectUI>([](ThreeDayChargeSelectUI* window) {
           // The box configuration is looked up by id in the data manager when the callback runs,
           // so box 21 has to stay in the three-day samples.
           window->RefreshUI(ThreeDayDataMgr::Instance().GetBoxConfigByID(21), 2, 2);
         });
       }},
      {"threeday-quick", "ThreeDayTaskQuickReachUI",
       [](UIManager& mgr) {
         testing::FillThreeDaySamples();
         mgr.ShowWindowAsync<ThreeDayTaskQuickReachUI>([](ThreeDayTaskQuickReachUI* window) {
           // Takes the first task of type 3. Both the list pointer and its front element are used
           // directly, so the samples must hold at least one task of that type.
           window->Init(ThreeDayDataMgr::Instance().GetTaskCfgListByType(3)->front());
         });
       }},
      // The festival window on each of its pages, and the fireworks lottery with its two secondary windows.
      {"holiday-charge", "HolidayActUI",
       [](UIManager& mgr) { OpenHoliday(mgr, HolidayActType::HolidayAct_CHARGE_GIFT); }},
      {"holiday-consume", "HolidayActUI",
       [](UIManager& mgr) { OpenHoliday(mgr, HolidayActType::HolidayAct_CONSUME_GIFT); }},
      {"holiday-gifts", "HolidayActUI",
       [](UIManager& mgr) { OpenHoliday(mgr, HolidayActType::HolidayAct_LEVEL_LIMIT_GIFT); }},
      {"holiday-words", "HolidayActUI",
       [](UIManager& mgr) { OpenHoliday(mgr, HolidayActType::HolidayAct_FESTIVAL_EXCHANGE); }},
      {"fireworks", "FireworksUI",
       [](UIManager& mgr) {
         testing::FillFireworksSamples();
         mgr.ShowWindowAsync<FireworksUI>();
       }},
      {"fireworks-chance", "FireworksChanceUI",
       [](UIManager& mgr) {
         testing::FillFireworksSamples();
         mgr.ShowWindowAsync<FireworksChanceUI>(
             [](FireworksChanceUI* window) { window->SwitchTo(FireworksChanceUIType::TypeChance); });
       }},
      {"fireworks-tasks", "FireworksGetGoodsUI",
       [](UIManager& mgr) {
         testing::FillFireworksSamples();
         // No page is chosen, so this row shows whichever page the window opens with. The offers
         // row below opens the same window and switches to the goods page explicitly.
         mgr.ShowWindowAsync<FireworksGetGoodsUI>();
       }},
      {"fireworks-offers", "FireworksGetGoodsUI",
       [](UIManager& mgr) {
         testing::FillFireworksSamples();
         mgr.ShowWindowAsync<FireworksGetGoodsUI>([](FireworksGetGoodsUI* window) {
           window->PageMgr()->SwichPage(static_cast<int32_t>(FireworksGetGoodsType::BuyGoodsType));
         });
       }},
      // The season pass at level 3 without the token, and the hero-token window.
      {"xiakexing", "XiaKeXingMainUI",
       [](UIManager&) {
         // The pass windows are opened through the game's event interface and not through the
         // manager, which is why the parameter has no name. The window class in the row must still
         // be the one that the event brings up.
         FillPassSamples(false);
         GameEvent::Get<IXiaKeXingUI>()->ShowXiaKeXingMainUI();
       }},
      {"xiakexing-token", "BuyXiaKeLingUI",
       [](UIManager&) {
         FillPassSamples(false);
         // The token's price comes from the shop's goods, so a goods answer with product 21 at
         // price 68 is delivered before the window is asked for.
         ShopDataMgr::Instance().OnQueryGoodsInfoRes(net::CSQueryGoodsInfoRes{
             .GoodsList = {testing::Priced({.GoodsID = 21, .Name = "Hero token", .Price = 68, .GoodType = 3})}});
         GameEvent::Get<IXiaKeXingUI>()->ShowBuyXiaKeLingUI();
       }},
      {"xiakexing-token-bought", "BuyXiaKeLingUI",
       [](UIManager&) {
         // The same window with the token already bought. This row supplies no goods answer, as it
         // is not about the offer.
         FillPassSamples(true);
         GameEvent::Get<IXiaKeXingUI>()->ShowBuyXiaKeLingUI();
       }},
      // The spring festival's four tabs and its two windows, the totem challenge and snatch treasure.
      {"spring-wish", "SpringActivityUI",
       [](UIManager& mgr) { OpenSpring(mgr, SpringActivityPageType::SpringActivityWish); }},
      {"spring-gifts", "SpringActivityUI",
       [](UIManager& mgr) { OpenSpring(mgr, SpringActivityPageType::SpringActivityGift); }},
      {"spring-sign", "SpringActivityUI",
       [](UIManager& mgr) { OpenSpring(mgr, SpringActivityPageType::SpringActivitySign); }},
      {"spring-words", "SpringActivityUI",
       [](UIManager& mgr) { OpenSpring(mgr, SpringActivityPageType::SpringActivityCollect); }},
      {"spring-wish-choose", "SpringWishChooseUI",
       [](UIManager& mgr) {
         testing::FillSpringSamples();
         mgr.ShowWindowAsync<SpringWishChooseUI>([](SpringWishChooseUI* window) {
           // Clicks up to three cells through the window's own handler. The second condition
           // guards a shorter list: with two cells only 0 and 1 are clicked, and with none the
           // loop does nothing.
           for (size_t i = 0; i < 3 && i < window->Cells().size(); ++i) window->OnClickItem(*window->Cells()[i]);
         });
       }},
      {"spring-login-gift", "SpringWishBuyBoxUI",
       [](UIManager& mgr) {
         testing::FillSpringSamples();
         mgr.ShowWindowAsync<SpringWishBuyBoxUI>();
       }},
      // The wheel events: the vault, the money tree, the diamond return, the lucky wheels and the treasure hunt.
      {"vault", "XianJunBaoKuUI",
       [](UIManager& mgr) {
         testing::FillVaultSamples();
         mgr.ShowWindowAsync<XianJunBaoKuUI>();
       }},
      {"vault-countdown", "XianJunBaoKuUI",
       [](UIManager& mgr) {
         testing::FillVaultSamples();
         // The times are set relative to the server clock, so the picture shows the same countdown
         // state on whatever day the test runs.
         const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
         // This update comes after the samples so that its values are the ones in force. The last
         // free turn lies 4 seconds back, which leaves its wait still running, and the next week
         // starts 3 * 86400 = 259200 seconds ahead, three days from now.
         XianJunBaoKuDataMgr::Instance().UpdateActData(
             {.TotalTurnCnt = 40, .XianYunValue = 60, .LastFreeTime = now - 4, .NextWeekTime = now + 3 * 86400});
         mgr.ShowWindowAsync<XianJunBaoKuUI>();
       }},
      {"vault-rules", "XianJunBaoKuRuleUI",
       [](UIManager& mgr) {
         testing::FillVaultSamples();
         // The odds tab is chosen with the same enum that the treasure hunt's rules use further
         // down, so a change to that enum concerns both rows.
         mgr.ShowWindowAsync<XianJunBaoKuRuleUI>(
             [](XianJunBaoKuRuleUI* window) { window->SwitchTab(CellChanceRuleTab::TypeChance); });
       }},
      {"money-tree", "ZhaoCaiUI",
       [](UIManager& mgr) {
         testing::FillMoneyTreeSamples();
         mgr.ShowWindowAsync<ZhaoCaiUI>();
       }},
      {"money-tree-chances", "ZhaoCaiChanceUI",
       [](UIManager& mgr) {
         testing::FillMoneyTreeSamples();
         mgr.ShowWindowAsync<ZhaoCaiChanceUI>();
       }},
      {"diamond-return", "XianYuHuiKuiUI",
       [](UIManager& mgr) {
         testing::FillDiamondReturnSamples();
         mgr.ShowWindowAsync<XianYuHuiKuiUI>();
       }},
      {"lucky-wheel", "LuckWheelUI",
       [](UIManager& mgr) {
         testing::FillLuckWheelSamples();
         mgr.ShowWindowAsync<LuckWheelUI>();
       }},
      {"lucky-wheel-charge", "LuckWheelUI",
       [](UIManager& mgr) {
         testing::FillLuckWheelSamples();
         // The page is given by number, with no enum to follow, so this 3 has to be kept in step
         // with the order of the wheel's pages.
         mgr.ShowWindowAsync<LuckWheelUI>([](LuckWheelUI* window) { window->PageMgr()->SwichPage(3); });
       }},
      {"lucky-wheel-chances", "LuckWheelChanceUI",
       [](UIManager& mgr) {
         testing::FillLuckWheelSamples();
         // The chances window is opened on its own and told which entry to show, with no wheel
         // window open beneath it.
         mgr.ShowWindowAsync<LuckWheelChanceUI>([](LuckWheelChanceUI* window) { window->ShowProperty(1); });
       }},
      {"treasure-hunt", "MysticalTreasureMainUI",
       [](UIManager& mgr) {
         testing::FillTreasureHuntSamples();
         mgr.ShowWindowAsync<MysticalTreasureMainUI>();
       }},
      {"treasure-hunt-rules", "MysticalTreasureRuleUI",
       [](UIManager& mgr) {
         testing::FillTreasureHuntSamples();
         mgr.ShowWindowAsync<MysticalTreasureRuleUI>(
             [](MysticalTreasureRuleUI* window) { window->SwitchTab(CellChanceRuleTab::TypeChance); });
       }},
  };
}

// A constant at namespace scope, so its constructor runs at program start and no other code has to
// name it. It receives the address of ActivityRows and not its result, so the rows need not be
// built during static initialisation.
const WindowRowFile kActivityRowsFile("activity", &ActivityRows);

}  // namespace
}  // namespace LumoGame::window_table

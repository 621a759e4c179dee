// The all-windows test's rows for the shops, welfare and group buying (the windows of src/GameLogic/commerce/shop/,
// commerce/welfare/, commerce/groupbuy/). A window of one of these folders adds its row here; see WindowTableTest.cpp.

#include "WindowTableSupport.h"

#include "../activities/lottery/LotterySamples.h"
#include "../commerce/groupbuy/GroupBuySamples.h"
#include "../commerce/shop/ShopSamples.h"
#include "../commerce/welfare/WelfareCardSamples.h"
#include "../commerce/welfare/WelfareOfferSamples.h"
#include "../commerce/welfare/WelfareSamples.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/theme_shop/ThemeShopMainUI.h"
#include "GameLogic/commerce/shop/ShopConfigMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ui/BuySTMAUI.h"
#include "GameLogic/commerce/shop/ui/ConsumptionRankUI.h"
#include "GameLogic/commerce/shop/ui/ExChangeGiftUI.h"
#include "GameLogic/commerce/shop/ui/MenPaiExchangeUI.h"
#include "GameLogic/commerce/shop/ui/QuickBuyUI.h"
#include "GameLogic/commerce/shop/ui/ShopBuyGoodsUI.h"
#include "GameLogic/commerce/shop/ui/ShopChanceUI.h"
#include "GameLogic/commerce/shop/ui/ShopOpenBoxUI.h"
#include "GameLogic/commerce/shop/ui/ShopUI.h"
#include "GameLogic/commerce/wechatinvite/WechatInviteDataMgr.h"
#include "GameLogic/commerce/welfare/QuestionUI.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareUI.h"
#include "GameLogic/commerce/welfare/booty/TimeLimitBootyUI.h"
#include "GameLogic/commerce/welfare/carnival/SevenDayHappyUI.h"
#include "GameLogic/commerce/welfare/diy/DiamondDiyUI.h"
#include "GameLogic/commerce/welfare/diy/PersonalDiyUI.h"
#include "GameLogic/commerce/welfare/fullrice/FullRiceActUI.h"
#include "GameLogic/commerce/welfare/mobilebind/MobileBindAwardDataMgr.h"
#include "GameLogic/commerce/welfare/monthcard/SuperMonthCardUI.h"
#include "GameLogic/commerce/welfare/offers/FirstChargeUI.h"
#include "GameLogic/commerce/welfare/offers/SecondChargeUI.h"
#include "GameLogic/commerce/welfare/offers/SpecialSaleGiftUI.h"
#include "GameLogic/commerce/welfare/offers/TargetGiftUI.h"
#include "GameLogic/commerce/welfare/official/OfficialWelfareDataMgr.h"
#include "GameLogic/commerce/welfare/official/OfficialWelfareUI.h"
#include "GameLogic/commerce/welfare/official/SVIPDataMgr.h"
#include "GameLogic/commerce/welfare/review/PingLunActUI.h"
#include "GameLogic/commerce/welfare/signin/GoodSignUI.h"
#include "GameLogic/commerce/welfare/signin/SignInUI.h"
#include "GameLogic/commerce/welfare/vip/SuperVipUI.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IMobileBindAwardUI.h"
#include "GameLogic/framework/events/IOfficialWelfareUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankUI.h"
#include "GameProto/net/Shop.h"
#include "devserver/commerce/WelfareStore.h"

namespace LumoGame::window_table {
namespace {

constexpr int32_t kStaminaAward = 5;  // the booty item type of stamina

// The official welfare's two pages open, with their pushed texts; the phone binding and the invite tasks.
void FillSocialSamples() {
  net::CSNotifyActivityOpenConfig list;
  // One activity is opened for each type, with an id made from it: 94 becomes 9394, 95 becomes
  // 9395 and 100 becomes 9400, so the ids cannot collide.
  for (int32_t type : {94, 95, 100}) {
    // The opening time of 1 and the end of 4'000'000'000 keep the activity running at any present
    // clock time; read as Unix seconds, the end falls in 2096. That number is too big for a signed
    // 32-bit integer but fits an unsigned one, hence the suffix.
    list.ActivityList.push_back(
        {.ActivityID = 9300 + type, .ActivityType = type, .OpenTime = 1, .EndTime = 4'000'000'000u});
  }
  // The three activities go out in one message after the loop, ahead of the texts and rewards that
  // belong to their pages.
  ActivityDataMgr::Instance().OnActivityOpenConfig(list);
  // The page takes two messages: this one switches it on and the next brings its texts.
  SVIPDataMgr::Instance().UpdateSuperVIPData({.IsOpen = 1});
  SVIPDataMgr::Instance().UpdateSuperVIPConfig({.ServiceTitleIntroduction = "Your own service team",
                                                .ServiceIntroduction = "Answers day and night.",
                                                .ContactDescription = "Contact:",
                                                .ContactInformation = "lumo-vip-001",
                                                .FollowDescription = "Add the service with the contact below."});
  // The booty entries are written by position as type, id and count, the order spelled out by name
  // in the shop-open-box row. So {2, 0, 10000} is type 2, id 0, count 10000.
  OfficialWelfareDataMgr::Instance().OnNotifyGongZhongHaoActCfg(
      {.EquityDesc = "Followers get a gift every festival.",
       .AttentionDesc = "Search for the account and follow it.",
       .QRcodeSrc = "welfare/official_code",
       .BootyList = {{{2, 0, 10000}, {3, 0, 50}}},
       .TitleDesc = "Follow our official account"});
  MobileBindAwardDataMgr::Instance().UpdateMobileBindCfg(
      {.Desc = "Bind a phone number and claim the reward once.", .Award = {{{2, 0, 20000}, {3, 0, 100}}}});
  // A bind time is set while IsDraw is 0, which describes a phone that is bound with its reward
  // still unclaimed.
  MobileBindAwardDataMgr::Instance().UpdateMobileBindData({.BindTime = 1'800'000'000, .IsDraw = 0, .RedDot = 1});
  // The invite settings hold two daily share tasks, at one and three shares, one invite step and
  // one chapter step, so the three kinds of task each have at least one line.
  WechatInviteDataMgr::Instance().UpdateCfg(
      {.ParamCfgList = {{.ParamID = 2, .ParamValue = 1},
                        {.ParamID = 3, .ParamValue = 1},
                        {.ParamID = 4, .ParamValue = 1}},
       .DailyTaskCfgList = {{.ShareCount = 1, .BootyList = {{{2, 0, 5000}}}},
                            {.ShareCount = 3, .BootyList = {{{3, 0, 30}}}}},
       .InviteCfgList = {{.InviteCount = 1, .BootyList = {{{3, 0, 50}}}}},
       .FinChapterCfgList = {{.ReachNum = 1, .ChapterID = 2, .BootyList = {{{2, 0, 20000}}}}}});
  // One share today meets the first daily task and leaves the second at 1 of 3, so a finished and
  // an unfinished task stand side by side.
  WechatInviteDataMgr::Instance().UpdateData({.IsAll = 1, .TodayShareCount = 1, .DailyTaskRewardList = {1}});
}

// Opens the welfare hub on the page asked for. The data is the same for all the hub's rows, so
// they differ only in the page; a new page needs its samples and its activity added here before it
// gets a row.
void OpenWelfare(UIManager& mgr, WelfareType tab) {
  testing::FillShopSamples();
  testing::FillWelfareSamples();
  // The same eleven activities are opened whichever page is asked for, so the hub has the same
  // pages on offer in each of its rows.
  testing::OpenWelfareActivities({2, 7, 8, 9, 10, 15, 18, 19, 53, 57, 58});
  // This reply brings the goods that the gift list below points to. Goods 31 costs 12, has a limit
  // of two and pays 5000 of award type 2.
  ShopDataMgr::Instance().OnQueryGoodsInfoRes(
      net::CSQueryGoodsInfoRes{.GoodsList = {{.GoodsID = 31,
                                              .SortID = 1,
                                              .Name = "Super-value gift",
                                              .Price = 12,
                                              .DiscountRate = 60,
                                              .GoodType = 4,
                                              .HisLimitNum = 2,
                                              .BootyList = {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 5000}}},
                                              .ShowPrice1 = "$20",
                                              .ShowPrice2 = "¥30"}}});
  // The gift list carries ids alone, so 31 has to match the GoodsID above, and the goods are sent
  // first so that the id can be resolved.
  WelfareDataMgr::Instance().HandChaoZhiGifts({.GoodIDList = {31}});
  mgr.ShowWindowAsync<WelfareUI>([tab](WelfareUI* window) {
    // Init starts on the limited-time top-up whatever the tab, and the next line then moves to the
    // page wanted. For welfare-limit-charge both name the same page.
    window->Init(WelfareType::Welfare_LimitTimeCharge);
    // The tab's enum value doubles as the page number, so the two must stay in step. The page
    // manager is tested first because it can be null, in which case the hub stays where Init put
    // it.
    if (window->PageMgr() != nullptr) window->PageMgr()->SwichPage(static_cast<int32_t>(tab));
  });
}

// Builds the rows for the shop, the welfare windows and group buying. The openers write to shared
// managers and then open the window, either through the UIManager they are given or by an event,
// in which case that parameter has no name.
std::vector<WindowRow> ShopRows() {
  return {
      // The shop's windows.
      {"shop-buy-stamina", "BuySTMAUI",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         mgr.ShowWindowAsync<BuySTMAUI>();
       }},
      // What a stamina purchase or its free video pays: stamina, with its own picture.
      {"shop-stamina-reward", "GetRewardUI",
       [](UIManager&) {
         // No purchase is run for this row: the award list is made by hand with 60 of type 5, and
         // the event draws it as it would any other reward.
         const net::CSBootyAwardList stamina{.AwardItem = {{.AwardItemType = kStaminaAward, .AwardItemCnt = 60}}};
         GameEvent::Get<ICommUI>()->ShowGetRewardUI(stamina, false, false, AdType{});
       }},
      {"shop-gift-code", "ExChangeGiftUI", [](UIManager& mgr) { mgr.ShowWindowAsync<ExChangeGiftUI>(); }},
      {"shop-quick-buy", "QuickBuyUI",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         // The window asks for the goods when it opens and draws them on the reply.
         mgr.ShowWindowAsync<QuickBuyUI>(
             [](QuickBuyUI*) { ShopDataMgr::Instance().OnQueryGoodsInfoRes(ShopDataMgr::Instance().GoodsInfo()); });
       }},
      {"shop-quick-buy-gold", "QuickBuyUIGold",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         mgr.ShowWindowAsync<QuickBuyUIGold>();
       }},
      {"shop-buy-goods", "ShopBuyGoodsUI",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         mgr.ShowWindowAsync<ShopBuyGoodsUI>([](ShopBuyGoodsUI* window) {
           // The offer is written out here instead of being picked from the shop's list: two of
           // item 6102 for 60 of currency type 3.
           window->InitUI(
               {.ShopID = 102, .ItemID = 6102, .ItemCount = 2, .CurrencyType = 3, .CurrencyNum = 60, .Discount = 8}, 1);
         });
       }},
      {"shop-buy-count", "ShopBuyNewGoodsUI",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         mgr.ShowWindowAsync<ShopBuyNewGoodsUI>([](ShopBuyNewGoodsUI* window) { window->InitUI(1001, 5, 1); });
       }},
      {"shop-open-box", "ShopOpenBoxUI",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         // With the animation skipped, the window goes straight to its result. The flag sits on
         // the shared manager, so it is set before the window opens and remains set after this
         // row.
         ShopDataMgr::Instance().HuaSuanBaoXiangSkipAnim = true;
         // Box 301 here and booty 3003 below have to exist in the sample tables, since both
         // lookups are dereferenced.
         const ResDef::BuyBoxConfig* box = ShopConfigMgr::Instance().GetBuyBoxConfig(301);
         net::CSBootyAwardList awards;
         // Every row of booty 3003 becomes one award, so the result is the same on each run and
         // does not depend on a random draw.
         for (const ResDef::BootyConfig* row : *BootyConfigMgr::Instance().GetBootyConfigByBootyID(3003)) {
           awards.AwardItem.push_back(
               {.AwardItemType = row->ItemType, .AwardItemID = row->ItemID, .AwardItemCnt = row->ItemCnt});
         }
         // The awards are copied into the callback because the local list ends with this function.
         // The box is captured as a pointer to its config row, which the config manager hands out
         // and this function does not own.
         mgr.ShowWindowAsync<ShopOpenBoxUI>(
             [box, awards](ShopOpenBoxUI* window) { window->RefreshUI(awards, *box, 1); });
       }},
      {"shop-chance", "ShopChanceUI", [](UIManager& mgr) { mgr.ShowWindowAsync<ShopChanceUI>(); }},
      {"shop-spend-ranking", "ConsumptionRankUI",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         mgr.ShowWindowAsync<ConsumptionRankUI>([](ConsumptionRankUI* window) {
           // The rank type is set before any data is pushed, so the window already knows which
           // ranking it is showing when the config and the list arrive.
           window->InitRankType(ConsumptionRankUIRankType::TYPE_SELF_SVR);
           PlayerRankDataMgr& ranks = PlayerRankDataMgr::Instance();
           // Three reward tiers cover rank 1, ranks 2 to 3 and ranks 4 to 10, with least spends of
           // 5000, 3000 and 1000. They join without gaps or overlaps; keep it so when adding one.
           ranks.HandConsumeRankActCfg({.RankActBootyCfg = {{.RankHigh = 1, .Ranklow = 1, .MinConsume = 5000},
                                                            {.RankHigh = 3, .Ranklow = 2, .MinConsume = 3000},
                                                            {.RankHigh = 10, .Ranklow = 4, .MinConsume = 1000}}});
           // The spends fall on both sides of the tiers. The first player's 6000 is over the 5000
           // for rank 1, the second in the list has 2500 against 3000, and the player's own rank 5
           // has 900 against 1000.
           ranks.UpdateRankInfo({.RankTypeID = 111,
                                 .RankList = {{.BaseData = {.RoleID = 7, .RoleName = "Bai Lian"}, .SpecParam = {6000}},
                                              {.BaseData = {.RoleID = 8, .RoleName = "Qin Feng"}, .SpecParam = {2500}}},
                                 .SelfData = {.Ranking = 5, .SpecParam = {900}}});
         });
       }},
      {"shop-window", "ShopUI",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         mgr.ShowWindowAsync<ShopUI>();
       }},
      {"shop-exchange", "MenPaiExchangeUI",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         // The amount held is set before the window opens. At 60 it lies above two of the prices
         // below, 30 and 50, and under the third, 80.
         CurPlayerData()->UpdateSuiJiaoYin(60);
         mgr.ShowWindowAsync<MenPaiExchangeUI>([](MenPaiExchangeUI* window) {
           window->Init(4);
           // The reply's Type is 4, as in Init above, so it answers for the exchange the window
           // was opened on; change the two together.
           net::CSQueryExchangeShopRes res{.Type = 4};
           // This is a reference into the reply, so assigning to it fills the message itself and
           // no copy back is needed.
           auto& rows = res.ExchangeShopData.AllItemData.ExchangeShopItemData;
           // The three rows cover different purchase states: the first is bought 1 time of 5, the
           // second has used up its limit at 2 of 2, and the third leaves the bought count and the
           // limit at their defaults.
           rows = {{.ExchangeShopItemNO = 1,
                    .ItemID = 6102,
                    .ItemCnt = 2,
                    .CurrencyType = 9,
                    .CurrencyCount = 30,
                    .BuyCnt = 1,
                    .BuyLimitCnt = 5},
                   {.ExchangeShopItemNO = 2,
                    .ItemID = 6104,
                    .ItemCnt = 1,
                    .CurrencyType = 9,
                    .CurrencyCount = 80,
                    .BuyCnt = 2,
                    .BuyLimitCnt = 2},
                   {.ExchangeShopItemNO = 3, .ItemID = 7001, .ItemCnt = 1, .CurrencyType = 9, .CurrencyCount = 50}};
           // The reply goes straight to the window, after Init, so no request or manager takes
           // part in this row.
           window->OnExchangeShopChange(res);
         });
       }},
      // The welfare hub on each of its pages, and the questionnaire.
      {"welfare-successive-day", "WelfareUI",
       [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_SuccessiveTotalCharge); }},
      {"welfare-collect-words", "WelfareUI",
       [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_CollectWords); }},
      {"welfare-total-charge", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_TotalCharge); }},
      {"welfare-limit-charge", "WelfareUI",
       [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_LimitTimeCharge); }},
      {"welfare-lianxu-charge", "WelfareUI",
       [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_LianXuCharge); }},
      {"welfare-super-gift", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_SuperGift); }},
      {"welfare-super-cash-gift", "WelfareUI",
       [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_SuperCashGift); }},
      {"welfare-continue-login", "WelfareUI",
       [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_ContinueLogin); }},
      {"welfare-island", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_IslandGift); }},
      {"welfare-merge-server", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_MergeServer); }},
      {"welfare-join-group", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_JoinQQGroup); }},
      {"welfare-daily-deal", "WelfareUI",
       [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_DailySuperValueGiftGroup); }},
      {"welfare-question", "QuestionUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<QuestionUI>([](QuestionUI* window) { window->Init("Tell us about your journey", "", 0); });
       }},
      {"welfare-second-charge", "SecondChargeUI",
       [](UIManager& mgr) {
         testing::FillWelfareSamples();
         mgr.ShowWindowAsync<SecondChargeUI>();
       }},
      {"welfare-special-sale", "SpecialSaleGiftUI",
       [](UIManager& mgr) {
         testing::FillWelfareSamples();
         // Activity 68 is not among those OpenWelfare opens, so this row opens it itself, after
         // the samples and before the window.
         testing::OpenWelfareActivities({68});
         mgr.ShowWindowAsync<SpecialSaleGiftUI>([](SpecialSaleGiftUI* window) { window->Init(); });
       }},
      // The sign-in window on its three pages, the lucky week card and its box choice, the super month card, the
      // seven-day carnival and the first top-up.
      {"welfare-sign-in", "SignInUI",
       [](UIManager& mgr) {
         testing::FillSignInSamples();
         // The type given to Init picks the page. The three sign-in rows use the same samples and
         // differ in this argument alone.
         mgr.ShowWindowAsync<SignInUI>([](SignInUI* window) { window->Init(SignInType::SignInWelfare); });
       }},
      {"welfare-sign-in-value-fund", "SignInUI",
       [](UIManager& mgr) {
         testing::FillSignInSamples();
         mgr.ShowWindowAsync<SignInUI>([](SignInUI* window) { window->Init(SignInType::SuperValueFund); });
       }},
      {"welfare-sign-in-growth-fund", "SignInUI",
       [](UIManager& mgr) {
         testing::FillSignInSamples();
         mgr.ShowWindowAsync<SignInUI>([](SignInUI* window) { window->Init(SignInType::GrowFund); });
       }},
      {"welfare-lucky-card", "GoodSignUI",
       [](UIManager& mgr) {
         testing::FillLuckyCardSamples(true, true, 3);
         mgr.ShowWindowAsync<GoodSignUI>();
       }},
      {"welfare-lucky-card-choice", "GoodSignSelectUI",
       [](UIManager& mgr) {
         testing::FillLuckyCardSamples(true, false, 0);
         // The choice dialog is opened by itself, without the card window before it, so the day
         // being changed is written straight into the manager. It has to be there before RefreshUI
         // runs in the callback.
         WelfareDataMgr::Instance().LuckyWeekCardChangeDay = 5;
         mgr.ShowWindowAsync<GoodSignSelectUI>([](GoodSignSelectUI* window) { window->RefreshUI(51, false); });
       }},
      {"welfare-month-card", "SuperMonthCardUI",
       [](UIManager& mgr) {
         // The three month-card rows step through these flags: none set here, the first alone once
         // a reward is picked, and all three when it is claimed.
         testing::FillMonthCardSamples(false, false, false);
         mgr.ShowWindowAsync<SuperMonthCardUI>();
       }},
      // A daily reward picked before the card is bought carries the mark that it can still change.
      {"welfare-month-card-picked", "SuperMonthCardUI",
       [](UIManager& mgr) {
         testing::FillMonthCardSamples(true, false, false);
         mgr.ShowWindowAsync<SuperMonthCardUI>();
       }},
      {"welfare-month-card-claimed", "SuperMonthCardUI",
       [](UIManager& mgr) {
         testing::FillMonthCardSamples(true, true, true);
         mgr.ShowWindowAsync<SuperMonthCardUI>();
       }},
      {"welfare-carnival", "SevenDayHappyUI",
       [](UIManager& mgr) {
         testing::FillCarnivalSamples(3);
         mgr.ShowWindowAsync<SevenDayHappyUI>();
       }},
      {"welfare-diamond-diy", "DiamondDiyUI",
       [](UIManager& mgr) {
         testing::FillDiySamples();
         mgr.ShowWindowAsync<DiamondDiyUI>();
       }},
      {"welfare-diamond-diy-pick", "DiamondDiySelectUI",
       [](UIManager& mgr) {
         testing::FillDiySamples();
         // The pick dialog is opened directly, without the gift window beneath it, so Init has to
         // tell it what it is picking for.
         mgr.ShowWindowAsync<DiamondDiySelectUI>([](DiamondDiySelectUI* window) { window->Init(2, 2); });
       }},
      {"welfare-first-charge", "FirstChargeUI",
       [](UIManager& mgr) {
         testing::FillWelfareSamples();
         // The config is built in place, with the shared sample awards, so the window's text and
         // rewards do not depend on what FillWelfareSamples holds.
         net::CSNotifyFirstChargeActCfg cfg{.BootyList = SampleAwards(),
                                            .ShowText = "Top up once for a hero's welcome"};
         WelfareDataMgr::Instance().UpdataFirstChargeCfg(&cfg);
         // The config goes in first and the player's own data second. The empty message leaves
         // every field at its default, as for a player with no progress recorded.
         WelfareDataMgr::Instance().UpdataFirstChargeData({});
         mgr.ShowWindowAsync<FirstChargeUI>();
       }},
      // The personal DIY gift and its pick dialog, a target gift and the rice-full board.
      {"welfare-personal-diy", "PersonalDiyUI",
       [](UIManager& mgr) {
         testing::FillPersonalDiySamples(true, 0);
         mgr.ShowWindowAsync<PersonalDiyUI>();
       }},
      {"welfare-personal-diy-pick", "PersonalDiySelectUI",
       [](UIManager& mgr) {
         testing::FillPersonalDiySamples(false, 0);
         // The goods id comes from the samples' own constant, so the dialog keeps pointing at the
         // right gift if the samples change their number.
         mgr.ShowWindowAsync<PersonalDiySelectUI>(
             [](PersonalDiySelectUI* window) { window->Init(testing::kPersonalGiftGoods, 2); });
       }},
      {"welfare-target-gift", "TargetGiftUI",
       [](UIManager& mgr) {
         testing::FillTargetGiftSamples(7200, 6, 101);
         // The gift is chosen by its type in the callback, so the samples filled above have to
         // include a gift for the role level.
         mgr.ShowWindowAsync<TargetGiftUI>(
             [](TargetGiftUI* window) { window->UpdateGift(net::TargetGiftType::TARGET_GIFT_TYPE_ROLE_LEVEL); });
       }},
      {"welfare-rice-full", "FullRiceActUI",
       [](UIManager& mgr) {
         testing::FillRiceFullSamples(2, 3);
         mgr.ShowWindowAsync<FullRiceActUI>();
       }},
      {"welfare-super-vip", "SuperVipUI",
       [](UIManager&) {
         // The development server's own push: its five notices fill the list.
         SuperVipDataMgr::Instance().HandSurperVipData(devserver::VipServiceConfig());
         // The event carries no data, so the notices must be in the manager before it is sent.
         IWelfareUI_Event::ShowSuperVipUI.Send();
       }},
      {"welfare-official-account", "OfficialWelfareUI",
       [](UIManager&) {
         FillSocialSamples();
         // Both official pages use the one set of samples; the type passed here decides which of
         // them the window opens on.
         GameEvent::Get<IOfficialWelfareUI>()->ShowOfficialWelfareUI(OfficialWelfareType::Welfare_GZGZH);
       }},
      {"welfare-official-svip", "OfficialWelfareUI",
       [](UIManager&) {
         FillSocialSamples();
         GameEvent::Get<IOfficialWelfareUI>()->ShowOfficialWelfareUI(OfficialWelfareType::Welfare_SVIP);
       }},
      {"welfare-share", "ShareActivityUI",
       [](UIManager&) {
         FillSocialSamples();
         IWelfareUI_Event::ShowShareActivityUI.Send();
       }},
      {"welfare-phone-reward", "MobileBindAwardUI",
       [](UIManager&) {
         FillSocialSamples();
         // FillSocialSamples leaves the phone bound and the reward unclaimed, and that is the
         // state this window opens with.
         IMobileBindAwardUI_Event::OnShowMobileBindAwardUI.Send();
       }},
      {"welfare-phone-bind", "MobileBindUI",
       [](UIManager&) {
         FillSocialSamples();
         // The bind window is asked for directly by its event, so it comes up even though the
         // samples describe a phone that is already bound.
         GameEvent::Get<IMobileBindAwardUI>()->OnShowMobileBindUI();
       }},
      {"welfare-store-review", "PingLunActUI",
       [](UIManager& mgr) {
         testing::FillWelfareSamples();
         // This adds the review's own data on top of the general welfare samples, and both are
         // filled before the window opens.
         testing::FillStoreReviewSamples();
         mgr.ShowWindowAsync<PingLunActUI>();
       }},
      {"welfare-time-limit-booty", "TimeLimitBootyUI",
       [](UIManager&) {
         testing::FillTimeLimitBootySamples();
         // The window has its own opening function, so the manager passed to the row is not
         // needed; the samples must be filled by then.
         ShowTimeLimitBootyUI();
       }},
      {"welfare-group-buy", "WeChatGroupBuyUI",
       [](UIManager&) {
         testing::FillGroupBuySamples();
         // Group buying opens through the welfare events, like several rows above, and takes its
         // content from the group-buy samples.
         GameEvent::Get<IWelfareUI>()->ShowGroupActivityUI();
       }},
      {"themeshop-count", "ShopBuyNewGoodsUI",
       [](UIManager& mgr) {
         testing::FillThemeShopSamples();
         // The row opens the theme shop, but the window it names is the count dialog that a press
         // on an item brings up. The theme shop is just the way there.
         mgr.ShowWindowAsync<ThemeShopMainUI>([](ThemeShopMainUI* window) {
           // Presses the first item of the first row, as a player would. If the shop has no row,
           // nothing is pressed and the count dialog does not come up, so the samples need at
           // least one row with an item in it.
           if (ThemeShopItemGroup* row = window->Row(0)) row->ShopItemLst()[0]->OnPress();
         });
       }},
  };
}

// Ties the rows to the name "shop", in the same way as the role's rows. ShopRows is passed as a
// function, so this line does not itself list the rows or fill any samples.
const WindowRowFile kShopRowsFile("shop", &ShopRows);

}  // namespace
}  // namespace LumoGame::window_table

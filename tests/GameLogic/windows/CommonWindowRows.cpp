// The all-windows test's rows for the common dialogs, login, the first screens and the console (the windows of
// src/GameLogic/framework/commonui/, framework/ui/, framework/login/, homeroad/plot/, homeroad/chapter/,
// homeroad/guide/, homeroad/tour/, homeroad/rolemore/, framework/console/, growth/bag/, social/rank/). A window of one
// of these folders adds its row here; see WindowTableTest.cpp.

#include "WindowTableSupport.h"

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "../activities/lottery/LotterySamples.h"
#include "../framework/player/PlayerTables.h"
#include "../modes/worldboss/WorldBossSamples.h"
#include "Engine/scene/World.h"
#include "GameLogic/activities/lottery/theme_shop/ThemeShopDataMgr.h"
#include "GameLogic/activities/lottery/theme_shop/ThemeShopMainUI.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/commonui/CommonChooseUI.h"
#include "GameLogic/framework/commonui/CommonRuleUI.h"
#include "GameLogic/framework/commonui/ConfirmUIGoldItem.h"
#include "GameLogic/framework/commonui/LowEffectUI.h"
#include "GameLogic/framework/commonui/MessageBoxUI.h"
#include "GameLogic/framework/commonui/NotEnoughConfirmUI.h"
#include "GameLogic/framework/commonui/TipUI.h"
#include "GameLogic/framework/commonui/TopEffectUI.h"
#include "GameLogic/framework/commonui/choose/ChooseBoxUI.h"
#include "GameLogic/framework/commonui/choose/PropSelectUI.h"
#include "GameLogic/framework/console/GMPanel.h"
#include "GameLogic/framework/console/GMPickerUI.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/events/IPvpUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/login/AgeTipsUI.h"
#include "GameLogic/framework/login/InputRoleNameUI.h"
#include "GameLogic/framework/login/LoadingUI.h"
#include "GameLogic/framework/login/LoginSamples.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/login/ServerSelectorUI.h"
#include "GameLogic/framework/login/Tip_NetDisconn.h"
#include "GameLogic/framework/login/UserPrivacyUI.h"
#include "GameLogic/framework/login/WaitOtherUI.h"
#include "GameLogic/framework/login/WaitingUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/framework/ui/LogUI.h"
#include "GameLogic/growth/bag/UseGoodsParam.h"
#include "GameLogic/growth/equipment/EquipPropertyTipsUI.h"
#include "GameLogic/growth/summon/SummonUI.h"
#include "GameLogic/growth/summon/SummonUIBaseInfoPage.h"
#include "GameLogic/homeroad/chapter/SelectChapterUI.h"
#include "GameLogic/homeroad/guide/BeginnerGuideDataMgr.h"
#include "GameLogic/homeroad/guide/GuideTaskUI.h"
#include "GameLogic/homeroad/plot/PlotUI.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameLogic/homeroad/tour/MainTourUI.h"
#include "GameLogic/homeroad/tour/TourDataMgr.h"
#include "GameLogic/modes/worldboss/WorldBossMainUI.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankUI.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Tour.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame::window_table {
namespace {

// Supplies the rows registered as "common": a row has its own name, the name of the window it is
// about, a lambda that brings that window up and, for some, a closing number. The helpers in front
// of the list build sample messages and parameters, and two of them write straight into global
// managers. A lambda first puts its data into the current player or a manager, then asks for the
// window by an event or by ShowWindowAsync, and finishes the set-up in the callback, where the
// window exists. Managers, player data and version strings are shared by the rows, so a new row
// should fill what it depends on itself.
ButtonTipTitleConfirmUIParam ThreeButtonConfirm() {
  ButtonTipTitleConfirmUIParam param;
  param.m_title = "Refresh tasks";
  param.m_content = "Spend <color=#1f7a5c>50 jade</color> to refresh the sect tasks now?";
  // Buttons count from 0, so 3 goes with the SetButtonInfo calls for 0, 1 and 2 below; change the
  // count and the calls together.
  param.m_btnNum = 3;
  param.SetButtonInfo(0, "Later", "", {});
  param.SetButtonInfo(1, "Refresh", "", {});
  // The cost icon and tip arrays use the same index as SetButtonInfo. Entries 1 and 2 are filled
  // and entry 0 is left at its default, so "Later" is given no price.
  param.m_arrBtnCostIcon[1] = "icon_gem";
  param.m_arrBtnTip[1] = "x50";
  param.SetButtonInfo(2, "All", "common_btn_big_green", {});
  param.m_arrBtnCostIcon[2] = "icon_gem";
  param.m_arrBtnTip[2] = "x150";
  param.m_showOnceTag = "refresh-tasks";
  return param;
}

NotEnoughConfirmParam GoldPackConfirm() {
  NotEnoughConfirmParam param;
  param.m_title = "Not enough gold";
  param.m_content = "Buy a pouch of gold to finish the upgrade?";
  param.m_cost = 60;
  // The lambda captures nothing and receives the dialog and the parent transform as arguments, so
  // it stays valid after this function has returned and its local param is gone.
  param.CreateExtraAction = [](NotEnoughConfirmUI& dialog, engine::Transform& extra) {
    // A null widget skips the filling, and the dialog then goes without its gold item.
    if (auto* item = dialog.CreateWidgetByType<ConfirmUIGoldItem>(&extra)) {
      // The pack is made by hand, not looked up in a table, so the picture does not hang on a shop
      // entry. Fields other than these three keep their defaults.
      ResDef::ShopGoldConfig pack;
      pack.Name = "Pouch of gold";
      pack.ItemCount = 5000;
      pack.Icon = "icon_moneybag";
      item->UpdateUI(pack);
    }
  };
  return param;
}

CommonChooseParam PetChoice() {
  CommonChooseParam param;
  param.m_textName = "Quick release";
  param.m_textTip = "Release every unlocked pet of the ticked grades.";
  param.m_ChooseType = CommonChooseType::ChoosePet;
  // This tip is given as a text id, unlike the two texts above, which are plain strings; the enum
  // value therefore has to be cast to a number.
  param.m_notChooseTips = static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_COMM_TIP);
  return param;
}

// A stack of iron ore in the bag, for the batch windows.
UseGoodsParam SampleOreUse(UseGoodsType type, const char* title, const char* button) {
  // The role is set up first and the bag data is applied to it below. Both are side effects on the
  // current player, so calling this does more than return a parameter.
  SampleRole();
  // The stack is described twice, here for the GoodsInfo and two lines down for the bag. GID 78,
  // item 2001 and count 7 must agree in both, or the window's goods would differ from those the
  // role holds.
  net::CSItemData data{.ItemGID = 78, .ItemID = 2001, .StackCnt = 7, .ItemType = 1};
  net::CSRoleData role;
  role.BagData = net::CSBagData{.IsAll = 0, .ItemData = {lumo::test::Goods(78, 2001, 7)}};
  ApplyRoleData(role, false);
  // Puts an empty goods detail into the item. It has to be there before UpdateData takes the
  // message in.
  data.Detail.Member = net::CSGoodsDetail{};
  // The goods are held by a shared pointer, so they outlive this function through the returned
  // param.
  auto info = std::make_shared<GoodsInfo>();
  info->UpdateData(data);
  UseGoodsParam param;
  param.m_UseGoodsType = type;
  param.m_textTitle = title;
  param.m_textBtnName = button;
  param.m_GoodsInfo = info;
  return param;
}

// Makes a stack of three chests as a free-standing GoodsInfo. Unlike SampleOreUse it changes
// neither the role nor the bag, so it can be called inside a window's callback.
std::shared_ptr<GoodsInfo> SampleChests() {
  net::CSItemData data{.ItemGID = 77, .ItemID = 3101, .StackCnt = 3, .ItemType = 1};
  data.Detail.Member = net::CSGoodsDetail{};
  auto info = std::make_shared<GoodsInfo>();
  info->UpdateData(data);
  return info;
}

// Builds the answer that lists a chest's contents. The entries all carry BootyID 9101, the id the
// "commonui-choose-box" row gives to Init, so the two places must change together.
net::CSGetBootyCfgRes SampleChestRows() {
  net::CSGetBootyCfgRes res;
  // The first entry names std::tuple and so fixes the element type for the bare braces after it;
  // its 2u makes the quality unsigned. The last entry unpacks to type 2, id 0, count 5000, p0 0
  // and quality 2: an award counted by amount, without an item id.
  for (auto [type, id, count, p0, quality] :
       {std::tuple{1, 2001, 20, 0, 2u}, {7, 5201, 1, 4, 4u}, {2, 0, 5000, 0, 2u}}) {
    // p0 goes into the first of the three item parameters. It is 4 for item 5201 and 0 for the
    // other two entries.
    res.BootyConfigList.push_back({.BootyID = 9101,
                                   .ItemType = type,
                                   .ItemID = id,
                                   .ItemCnt = count,
                                   .ItemParam = {p0, 0, 0},
                                   .BootyQuality = quality});
  }
  return res;
}

// Builds three packages with a single award in each. The tuple {9103u, 3, 0, 300} becomes package
// 9103 with 300 of award type 3 and no item id; the "commonui-prop-select" row passes that same
// 9103 to InitUI, so the id must stay in this list.
std::shared_ptr<const std::vector<PropSelectData>> SamplePackages() {
  auto list = std::make_shared<std::vector<PropSelectData>>();
  for (auto [booty, type, id, count] : {std::tuple{9102u, 1, 2002, 10}, {9103u, 3, 0, 300}, {9104u, 1, 3001, 5}}) {
    PropSelectData data;
    data.BootyID = booty;
    net::CSBootyAwardItem award;
    award.AwardItemType = type;
    award.AwardItemID = id;
    award.AwardItemCnt = count;
    data.BootyList.AwardItem.push_back(award);
    list->push_back(data);
  }
  // The list is filled through a pointer to a mutable vector and turns into a pointer to const on
  // return, so receivers share it without being able to change it.
  return list;
}

// The level board as the server answers it: twelve players of a board that shows fifty, the role fourth.
net::CSGetPlayerRankRes SampleLevelBoard() {
  const char* names[] = {"Iron Willow", "Jade Sparrow", "Cloud Walker", "Swift Crane", "Silver Lotus", "Red Lantern",
                         "Pine Needle", "Autumn Reed",  "Stone Bell",   "Quiet Brook", "Amber Fox",    "Night Heron"};
  // The role's own entry must match the list built below: the fourth player gets 48 - 3 * 3 = 39,
  // the value given here and the level the "rank-level-board" row sets.
  net::CSGetPlayerRankRes board{.RankTypeID = 101, .SelfData = {.Ranking = 4, .SpecParam = {39}}};
  // Levels fall by 3 a name, from 48 for the first to 15 for the twelfth. The counter is unsigned:
  // a seventeenth name would get 0, and the subtraction after it would wrap round to a huge
  // number.
  uint32_t level = 48;
  for (const char* name : names) {
    // The level doubles as the RoleID, which keeps the ids distinct because no two players share a
    // level. The cast is needed since braces do not allow an unsigned value to narrow to int32_t.
    board.RankList.push_back(
        {.BaseData = {.RoleID = level, .RoleName = name, .Level = level}, .SpecParam = {static_cast<int32_t>(level)}});
    level -= 3;
  }
  return board;
}

// The beginner task "First steps", two of three stages cleared, with its two rewards.
void SampleGuideTask() {
  net::CSBootyAwardList awards{
      .AwardItem = {{.AwardItemType = 3, .AwardItemCnt = 80}, {.AwardItemType = 2, .AwardItemCnt = 800}}};
  // The task's description goes in before its progress. The two messages are tied together by
  // TaskID 9002 alone, and the target of 3 stands only in this one.
  BeginnerGuideDataMgr::Instance().UpdateNewGuideTaskCfg(
      {.TaskDataList = {{.TaskID = 9002,
                         .TaskName = "First steps",
                         .TaskDesc = "Clear three stages of the Bamboo road.",
                         .ProgressMax = 3,
                         .BootyAwardList = awards}}});
  // Carries just the count reached; with the ProgressMax above it reads as 2 of 3, a task still
  // under way.
  BeginnerGuideDataMgr::Instance().UpdateNewGuideTaskData({.TaskID = 9002, .CurProgress = 2});
}

// A level-2 role's tour of 40 minutes on chapter 101 with gold and jade gathered.
void SampleTour() {
  CurPlayerData()->SetLevel(2);  // the idle yield by the hour comes from the role level's row
  // Level 1011 is listed under chapter 101 and marked as finished once, so the role has a cleared
  // level behind its tour.
  net::CSUnLockChapterInfo chapter{.ChapterID = 101, .UnlockLevelList = {{.LevelID = 1011, .FinLevelCnt = 1}}};
  CurPlayerData()->LevelData().InitData({.UnlockList = {chapter}});
  net::CSBootyAwardList awards{
      .AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 200}, {.AwardItemType = 3, .AwardItemCnt = 4}}};
  // The start is reckoned back from the server clock, 40 * 60 = 2400 seconds, so the tour has
  // lasted the same time whenever the test runs. With the clock at 10000 it starts at 7600. A
  // fixed start time would make the shown duration grow from run to run.
  TourDataMgr::Instance().RefreshTourData(
      {.StartTime = static_cast<uint32_t>(TimeUtil::GetServerSeconds() - 2400), .HangTourBooty = awards});
}

std::vector<WindowRow> CommonRows() {
  // The first string tells rows apart, since the second may repeat: MainLoginUI stands in three
  // rows. The second names the window the row is about, which need not be the one its lambda
  // opens: "themeshop-short" opens the shop but names TipUI.
  return {
      {"commonui-confirm", "ButtonTipTitleConfirmUI",
       [](UIManager&) { GameEvent::Get<IConfirmUI>()->ShowTipTitleConfirmUI(ThreeButtonConfirm()); }},
      {"commonui-not-enough", "NotEnoughConfirmUI",
       [](UIManager&) { GameEvent::Get<IShopUI>()->ShowNotEnoughConfirmUI(GoldPackConfirm()); }},
      {"commonui-message-box", "MessageBoxUI",
       [](UIManager&) {
         MessageBox::Show("Maintenance", "The server restarts for maintenance in ten minutes.", "OK", "Later", {}, {});
       }},
      {"commonui-buy-count", "CommonBuyNumUI",
       [](UIManager&) {
         GameEvent::Get<ICommUI>()->ShowCommonBuyNumUI(ResDef::FuncType::FUNC_TYPE_XIANDAO, 5, 20,
                                                       ResDef::CurrencyType::CURRENCY_DIAMOND);
       }},
      {"commonui-choose", "CommonChooseUI",
       [](UIManager&) { GameEvent::Get<ICommUI>()->ShowCommonChooseUI(PetChoice()); }},
      {"commonui-rule", "CommonRuleUI",
       [](UIManager& mgr) { mgr.ShowWindowAsync<CommonRuleUI>([](CommonRuleUI* rule) { rule->InitWuGuanRule(); }); }},
      {"commonui-top-effect", "TopEffectUI", [](UIManager&) { TopEffectUIMgr::Instance().PlayUIEffect(105); }},
      {"commonui-low-effect", "LowEffectUI",
       [](UIManager&) { LowEffectUIMgr::Instance().PlayUIEffect(102, std::nullopt, 1, false, false, false); }},
      {"commonui-async-waiting-open", "AsyncWaitingUI",
       [](UIManager&) {
         // The wait begins with this call, so the steps come after it. This row steps the world
         // itself, where "login-wait" gives a number at its end.
         GameEvent::Get<ICommUI>()->ShowAsyncWaitUITip("login", "Connecting to the server");
         engine::World::Current().Step(150);  // the spinner and its text show only after a wait
       }},
      {"commonui-change-name", "ChangeNameUI",
       [](UIManager&) {
         SampleRole();
         GameEvent::Get<ICommUI>()->ShowChangeNameUI();
       }},
      {"commonui-change-sex", "ChangeSexUI",
       [](UIManager&) {
         SampleRole();
         GameEvent::Get<ICommUI>()->ShowChangeSexUI();
       }},
      {"ui-log", "LogUI",
       [](UIManager&) {
         testing::UseDesktopPlatform();
         // No exception is thrown here; the two strings play the error's text and the place it
         // came from.
         UIManager::ShowLogUI(LogUI::ErrorText("std::out_of_range: map::at", "tween update of SummonUI/m_goStar"));
       }},
      {"commonui-get-reward", "GetRewardUI",
       [](UIManager&) { GameEvent::Get<ICommUI>()->ShowGetRewardUI(SampleAwards(), false, false, AdType{}); }},
      {"commonui-get-reward-advance", "GetRewardUIYongPanJinJi",
       [](UIManager&) {
         GameEvent::Get<ICommUI>()->ShowGetRewardUIYongPanJinJi(SampleAwards(), false, false, AdType{});
       }},
      {"commonui-big-prize", "GetBigPrizeUI",
       [](UIManager&) { GameEvent::Get<ICommUI>()->ShowGetBigPrizeUI(SampleAwards().AwardItem[0]); }},
      {"commonui-choose-box", "ChooseBoxUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<ChooseBoxUI>([](ChooseBoxUI* window) {
           window->Init(SampleChests(), 9101);
           // Without a session the box's request is refused with a tip, which would cover the rows.
           UISys::Mgr().CloseWindow<TipUI>();
           // Hands in by event what the refused request would have brought. It follows Init, so
           // the window already knows its chest when the contents arrive.
           GameEvent::Get<ICommUI>()->GetBootyCfgInfo(SampleChestRows());
         });
       }},
      {"commonui-prop-select", "PropSelectUI",
       [](UIManager& mgr) {
         // The package list and the parameter object are made inside the callback and passed as
         // shared pointers, so the window can hold on to them after the callback ends.
         mgr.ShowWindowAsync<PropSelectUI>(
             [](PropSelectUI* window) { window->InitUI(9103, SamplePackages(), std::make_shared<PropSelectParam>()); });
       }},
      {"commonui-tip", "TipUI", [](UIManager& mgr) { mgr.ShowTipMsg("Sect funds low: finish a task first"); }},
      // A text that wraps past two lines: the box grows and holds it.
      {"commonui-tip-long", "TipUI", [](UIManager& mgr) { mgr.ShowTipMsg(ResDef::TextDefine::LabelId21180291); }},
      {"login-main", "MainLoginUI",
       [](UIManager& mgr) {
         testing::UseDesktopPlatform();
         // These are static values, and nothing in this row sets them back afterwards. They are
         // written before the window is opened, so it can show them from the start.
         BaseConfigInfo::AppVer = "1.0.3";  // the package's program version, then the content's
         BaseConfigInfo::AbVersion = "12";
         testing::LoadSampleDirectory(15);
         // The event is sent from the callback because the window must exist to answer it; sent
         // before ShowWindowAsync, it would find no login window of this row.
         mgr.ShowWindowAsync<MainLoginUI>([](MainLoginUI*) { GameEvent::Get<ILoginUI>()->OnLoadDirSuccess(); });
       }},
      {"login-notice", "MainLoginUI",
       [](UIManager& mgr) {
         testing::LoadSampleDirectory(15);
         // Opens the same window as "login-main", but the callback raises the notices instead of
         // reporting the directory as loaded.
         mgr.ShowWindowAsync<MainLoginUI>(
             [](MainLoginUI*) { GameEvent::Get<ILoginUI>()->ShowNotifyUI(testing::SampleNotices()); });
       }},
      {"login-server-list", "ServerSelectorUI",
       [](UIManager& mgr) {
         testing::LoadSampleDirectory(15);
         mgr.ShowWindowAsync<ServerSelectorUI>();
       }},
      // The spinner shows once the wait has lasted a second.
      {"login-wait", "WaitingUI", [](UIManager&) { GameEvent::Get<ICommUI>()->ShowWaitUI(42); }, 75},
      {"login-age-tips", "AgeTipsUI", [](UIManager& mgr) { mgr.ShowWindowAsync<AgeTipsUI>(); }},
      {"login-privacy", "UserPrivacyUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<UserPrivacyUI>(
             // This build has no platform web view: the agreement shows its plain text.
             [](UserPrivacyUI* privacy) { privacy->Init("User Agreement", testing::SampleAgreement()); });
       }},
      {"login-create-role", "InputRoleNameUI", [](UIManager& mgr) { mgr.ShowWindowAsync<InputRoleNameUI>(); }},
      {"login-loading", "LoadingUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<LoadingUI>([](LoadingUI* loading) {
           // Init goes first, so that the progress and the tip sent after it by event have the
           // last word.
           loading->Init({});
           GameEvent::Get<ICommUI>()->UpdateLoadingUIProgress(3, 5);
           GameEvent::Get<ICommUI>()->UpdateLoadingUITips("Gathering the sect's records...");
         });
       }},
      // The first page a second in, its line faded in.
      {"plot-opening", "PlotUI", [](UIManager& mgr) { mgr.ShowWindowAsync<PlotUI>(); }, 60},
      {"login-wait-other", "WaitOtherUI", [](UIManager& mgr) { mgr.ShowWindowAsync<WaitOtherUI>(); }},
      {"login-net-disconnect", "Tip_NetDisconn", [](UIManager& mgr) { mgr.ShowWindowAsync<Tip_NetDisconn>(); }},
      {"rank-level-board", "PlayerRankUI",
       [](UIManager& mgr) {
         SampleRole();
         CurPlayerData()->SetLevel(39);  // the board's fourth place, as its own row says
         mgr.ShowWindowAsync<PlayerRankUI>([](PlayerRankUI* window) {
           // Board 101 is chosen before its data arrives. The id equals the RankTypeID in
           // SampleLevelBoard; with another id the answer would belong to a different board.
           window->Init(101, true);
           PlayerRankDataMgr::Instance().UpdateRankInfo(SampleLevelBoard());
         });
       }},
      {"guide-task", "GuideTaskUI",
       [](UIManager& mgr) {
         // Init takes no arguments here, so the task has to be in BeginnerGuideDataMgr before the
         // window is opened.
         SampleGuideTask();
         mgr.ShowWindowAsync<GuideTaskUI>([](GuideTaskUI* window) { window->Init(); });
       }},
      {"tour", "MainTourUI",
       [](UIManager& mgr) {
         SampleRole();
         // Must follow SampleRole, because it writes the level and the unlocked chapter into the
         // current player's data.
         SampleTour();
         mgr.ShowWindowAsync<MainTourUI>({});
       }},
      // Chapter choice, level page panels, pop-ups and settings.
      {"chapter-select", "SelectChapterUI",
       [](UIManager& mgr) {
         SampleRoleInChapter102();
         mgr.ShowWindowAsync<SelectChapterUI>([](SelectChapterUI* window) { window->InitUI(1011, 1); });
       }},
      {"pvp-rules", "CommonRuleUI", [](UIManager&) { IPvpUI_Event::ShowWuLinMengZhuRuleUI.Send(); }},
      // The developer console and its item pickers.
      {"console-gm-panel", "GMPanel",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<GMPanel>([](GMPanel* panel) {
           panel->ShowText("added 3 of 1001");
           // The time is a fixed text, not the real clock, so the panel reads the same on each
           // run.
           panel->ShowText("server time: 2026-12-29 02:20:00");
         });
       }},
      {"console-goods-picker", "GMGoodsUI", [](UIManager& mgr) { mgr.ShowWindowAsync<GMGoodsUI>(); }},
      {"console-equip-picker", "GMEquipUI", [](UIManager& mgr) { mgr.ShowWindowAsync<GMEquipUI>(); }},
      // The batch-use window in its use and decompose layouts, and the martial arts' rules.
      {"bag-batch-use", "UseGoodsUI",
       [](UIManager&) {
         // This row and the next share SampleOreUse and differ in the use type and the two texts,
         // so a difference between their pictures comes from the layout.
         GameEvent::Get<IEquipUI>()->ShowUseGoodsUI(SampleOreUse(UseGoodsType::BatchUse, "Use several", "Use"));
       }},
      {"bag-batch-decompose", "UseGoodsUI",
       [](UIManager&) {
         GameEvent::Get<IEquipUI>()->ShowUseGoodsUI(
             SampleOreUse(UseGoodsType::DecomposeGoods, "Decompose several", "Decompose"));
       }},
      {"role-more", "RoleMoreUI", [](UIManager&) { RoleMoreUI::Show(); }},
      // The web edition's world, offered on the desktop: it says that it cannot be reached here.
      {"login-main-web-world", "MainLoginUI",
       [](UIManager& mgr) {
         testing::UseDesktopPlatform();
         testing::LoadWebWorldDirectory();
         mgr.ShowWindowAsync<MainLoginUI>([](MainLoginUI*) { GameEvent::Get<ILoginUI>()->OnLoadDirSuccess(); });
       }},
      {"themeshop-short", "TipUI",
       [](UIManager& mgr) {
         testing::FillThemeShopSamples();
         // Sent after the samples, so the score of 50 is the one in force when the item is
         // pressed.
         ThemeShopDataMgr::Instance().DisposeThemeShopData({.Score = 50});
         mgr.ShowWindowAsync<ThemeShopMainUI>([](ThemeShopMainUI* window) {
           // Presses the first item of the first row, which is to bring up the tip this row is
           // named for. A null row skips the press; the item list itself must not be empty, as
           // entry 0 is read directly.
           if (ThemeShopItemGroup* row = window->Row(0)) row->ShopItemLst()[0]->OnPress();
         });
       }},
      {"worldboss-buy", "ButtonTipTitleConfirmUI",
       [](UIManager& mgr) {
         testing::FillWorldBoss(0, 3, 1);
         // Calls the button's handler directly, so the confirm dialog comes up through the
         // window's own path and not from parameters made here.
         mgr.ShowWindowAsync<WorldBossMainUI>([](WorldBossMainUI* window) { window->OnClickBuyChallengeCntBtn(); });
       },
       30},
  };
}

// A namespace-scope object, so its constructor runs with the program's other statics and no caller
// is needed. It receives the function's address, not its result, so building the list is left for
// later.
const WindowRowFile kCommonRowsFile("common", &CommonRows);

}  // namespace
}  // namespace LumoGame::window_table

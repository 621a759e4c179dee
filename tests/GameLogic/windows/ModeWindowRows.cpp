// The all-windows test's rows for the sweep and the game modes: caves, gathering, endless, grotto, element trials,
// secret realm, hell (the windows of src/GameLogic/homeroad/saodang/, activities/cavetreasure/, activities/gathering/,
// modes/endless/, modes/grotto/, modes/elementteam/, modes/fiveelementcellar/, modes/mijing/, modes/hell/). A window of
// one of these folders adds its row here; see WindowTableTest.cpp.

#include "WindowTableSupport.h"

#include "../activities/collection/CollectionSamples.h"
#include "../combat/skilloffer/SkillOfferSamples.h"
#include "../commerce/shop/ShopSamples.h"
#include "../modes/elementmodes/ElementModeSamples.h"
#include "../modes/endless/EndlessSamples.h"
#include "../modes/grotto/GrottoSamples.h"
#include "../modes/mijing/MiJingSamples.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoSubUI.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoUI.h"
#include "GameLogic/activities/gathering/QYSHMainUI.h"
#include "GameLogic/activities/gathering/QYSHPicturePage.h"
#include "GameLogic/activities/gathering/QYSHRechargeTipsUI.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IFiveElementCellarUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/homeroad/saodang/SaoDangDataMgr.h"
#include "GameLogic/homeroad/saodang/SaoDangUI.h"
#include "GameLogic/modes/elementteam/ElementTeamBattleInfoUI.h"
#include "GameLogic/modes/elementteam/ElementTeamQuickSkillUI.h"
#include "GameLogic/modes/endless/BattleResultEndlessUI.h"
#include "GameLogic/modes/endless/EndlessAwardUI.h"
#include "GameLogic/modes/endless/EndlessBuyCountUI.h"
#include "GameLogic/modes/endless/EndlessMainUI.h"
#include "GameLogic/modes/endless/EndlessRankInfoUI.h"
#include "GameLogic/modes/endless/EndlessStartSkillUI.h"
#include "GameLogic/modes/endless/EndlessSweepHintUI.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementBuyGiftUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoAwardUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoBuffTip.h"
#include "GameLogic/modes/grotto/MysticalGrottoGetSkillUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoGiftUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoPackUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoSkillUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoUI.h"
#include "GameLogic/modes/mijing/MiJingMainUI.h"
#include "GameProto/net/ElementTeam.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/Shop.h"

namespace LumoGame::window_table {
namespace {

// Builds the table anew on each call. A row holds its key, the name of the window it should bring
// up, an opener and, for some, a frame count; rows without one take the default of `WindowRow`.
// The openers capture nothing and write to shared managers such as `ShopDataMgr` and
// `EndlessDataMgr`, so each one has to set up the state its window reads and not count on an
// earlier row. Tests find rows by key through `RowNamed`, so a renamed key has to be followed
// there.
std::vector<WindowRow> ModeRows() {
  return {
      {"sweep", "SaoDangUI",
       [](UIManager& mgr) {
         // The samples go in before the window is asked for, so that it finds them however early
         // it reads its data. The other rows that fill a manager first keep this order for the
         // same reason.
         testing::FillSaoDangSamples();
         mgr.ShowWindowAsync<SaoDangUI>();
       },
       60},
      {"sweep-empty", "SaoDangUI",
       [](UIManager& mgr) {
         // Clearing matters here: the sweep data sits in a singleton, and what the row above
         // filled in would otherwise show in the window meant to be empty.
         SaoDangDataMgr::Instance().ClearSaoDang();
         mgr.ShowWindowAsync<SaoDangUI>();
       }},
      {"cave-treasure", "DongFuXunBaoUI",
       [](UIManager& mgr) {
         // The six cave windows each fill the same samples again, so any one of them can be opened
         // alone or in any order.
         testing::FillCaveSamples();
         mgr.ShowWindowAsync<DongFuXunBaoUI>();
       }},
      {"cave-treasure-preview", "DongFuXunBaoAwardPreViewUI",
       [](UIManager& mgr) {
         testing::FillCaveSamples();
         mgr.ShowWindowAsync<DongFuXunBaoAwardPreViewUI>();
       }},
      {"cave-treasure-gifts", "DongFuXunBaoBuyGiftUI",
       [](UIManager& mgr) {
         testing::FillCaveSamples();
         mgr.ShowWindowAsync<DongFuXunBaoBuyGiftUI>();
       }},
      {"cave-treasure-tasks", "DongFuXunBaoGetGiftUI",
       [](UIManager& mgr) {
         testing::FillCaveSamples();
         mgr.ShowWindowAsync<DongFuXunBaoGetGiftUI>();
       }},
      {"cave-treasure-final-choice", "DongFuXunBaoFinalAwardChooseUI",
       [](UIManager& mgr) {
         testing::FillCaveSamples();
         mgr.ShowWindowAsync<DongFuXunBaoFinalAwardChooseUI>();
       }},
      {"cave-treasure-milestones", "DongFuXunBaoTimesGiftUI",
       [](UIManager& mgr) {
         testing::FillCaveSamples();
         mgr.ShowWindowAsync<DongFuXunBaoTimesGiftUI>();
       }},
      {"gathering", "QYSHMainUI",
       [](UIManager& mgr) {
         testing::FillGatheringSamples();
         // Of the four gathering windows only the main one is also given a role; the others open
         // on the gathering samples alone.
         testing::SampleEventsRole(2, 15);
         mgr.ShowWindowAsync<QYSHMainUI>();
       }},
      {"gathering-contribution", "QYSHIndividualContributionUI",
       [](UIManager& mgr) {
         testing::FillGatheringSamples();
         mgr.ShowWindowAsync<QYSHIndividualContributionUI>();
       }},
      {"gathering-recharge", "QYSHCumulativeRechargeUI",
       [](UIManager& mgr) {
         testing::FillGatheringSamples();
         mgr.ShowWindowAsync<QYSHCumulativeRechargeUI>();
       }},
      {"gathering-rules", "QYSHTipsUI",
       [](UIManager& mgr) {
         testing::FillGatheringSamples();
         mgr.ShowWindowAsync<QYSHTipsUI>();
       }},
      // The endless waves: the home with two board places taken, the purchase, the sweep and the result.
      {"endless-main", "EndlessMainUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillEndlessCounts(1, 3, 0, 4, 9);
         // The window is shown asynchronously, so its pointer is to be had only in the callback.
         // The board is handed straight to the window there: two sample entries, with `kTopCount`
         // passed as the limit.
         mgr.ShowWindowAsync<EndlessMainUI>([](EndlessMainUI* window) {
           XiangYangTopTreeData top;
           top.UpdateData(testing::EndlessBoard(2), EndlessMainUI::kTopCount);
           window->RefreshTopThree(top);
         });
       },
       30},
      {"endless-buy", "EndlessBuyCountUI",
       [](UIManager& mgr) {
         testing::FillEndlessCounts(3, 3, 1, 4, 9);
         mgr.ShowWindowAsync<EndlessBuyCountUI>();
       }},
      {"endless-sweep", "EndlessSweepHintUI",
       [](UIManager& mgr) {
         testing::FillEndlessCounts(1, 3, 0, 4, 9);
         mgr.ShowWindowAsync<EndlessSweepHintUI>();
       }},
      // The grotto: the main window over the sample run, before a run and closed, its skill window, skill choice and
      // notices, the gifts with the shop's two goods, the rewards and the bag of the opened booty cells.
      {"grotto-main", "MysticalGrottoUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillGrottoSample();
         mgr.ShowWindowAsync<MysticalGrottoUI>();
       },
       30},
      {"grotto-lobby", "MysticalGrottoUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::OpenGrottoActivity();
         // The lobby is a run message with `IsStart` set to 0. The flag has to be cleared before
         // `UpdateDataFromSrv`, which is the call that hands the message to the manager. The
         // activity is opened by itself here, since this row does not use `FillGrottoSample`.
         net::CSNotifyMysticalGrottoData run = testing::GrottoRun({});
         run.IsStart = 0;
         MysticalGrottoDataMgr::Instance().UpdateDataFromSrv(&run);
         mgr.ShowWindowAsync<MysticalGrottoUI>();
       }},
      {"grotto-closed", "MysticalGrottoUI",
       [](UIManager& mgr) {
         testing::FillGrottoSample();
         // Closing comes after the sample so that nothing the sample sets up can leave the
         // activity open. The run's data stays filled, and the window is shown over a closed
         // activity that still has a run.
         testing::OpenGrottoActivity(false);
         mgr.ShowWindowAsync<MysticalGrottoUI>();
       }},
      {"grotto-skills", "MysticalGrottoSkillUI",
       [](UIManager& mgr) {
         testing::FillGrottoSample();
         // Showing the window is not enough for this one: its `Init` is called from the callback,
         // once there is a window to call it on.
         mgr.ShowWindowAsync<MysticalGrottoSkillUI>([](MysticalGrottoSkillUI* window) { window->Init(); });
       }},
      {"grotto-skill-choice", "MysticalGrottoGetSkillUI",
       [](UIManager& mgr) {
         testing::FillGrottoSample();
         mgr.ShowWindowAsync<MysticalGrottoGetSkillUI>();
       }},
      {"grotto-skill-tip", "MysticalGrottoSkillUITip",
       [](UIManager& mgr) {
         testing::FillGrottoSample();
         mgr.ShowWindowAsync<MysticalGrottoSkillUITip>([](MysticalGrottoSkillUITip* window) {
           SkillConfigMgr& skills = SkillConfigMgr::Instance();
           // The tip is given its skills as a list, here two library entries looked up by the
           // pairs (10, 2) and (13, 1). Both pairs have to exist in the skill tables for the tip
           // to have two skills to show.
           window->Init({skills.GetRandomSkillLibraryConfigById(10, 2), skills.GetRandomSkillLibraryConfigById(13, 1)});
         });
       }},
      {"grotto-buff-tip", "MysticalGrottoBuffTip",
       [](UIManager& mgr) {
         testing::FillGrottoSample();
         // The buffs are read from the manager inside the callback, after the sample run was
         // filled in, so the tip lists the buffs of that run.
         mgr.ShowWindowAsync<MysticalGrottoBuffTip>(
             [](MysticalGrottoBuffTip* window) { window->Init(MysticalGrottoDataMgr::Instance().GetGridAllBuff()); });
       },
       40},
      {"grotto-gifts", "MysticalGrottoGiftUI",
       [](UIManager& mgr) {
         testing::FillGrottoSample();
         // The goods are fed in as if the shop's answer had arrived, and before the window is
         // shown. The two cover both kinds of price: the pouch costs 0 and is passed as it is,
         // while the chest at 6 goes through `Priced`.
         ShopDataMgr::Instance().OnQueryGoodsInfoRes(net::CSQueryGoodsInfoRes{
             .GoodsList = {{.GoodsID = 91101, .Name = "Digger's pouch", .Price = 0, .GoodType = 6},
                           testing::Priced({.GoodsID = 91102, .Name = "Crystal chest", .Price = 6, .GoodType = 6})}});
         mgr.ShowWindowAsync<MysticalGrottoGiftUI>();
       }},
      {"grotto-rewards", "MysticalGrottoAwardUI",
       [](UIManager& mgr) {
         SampleRole();
         mgr.ShowWindowAsync<MysticalGrottoAwardUI>();
       }},
      {"grotto-bag", "MysticalGrottoPackUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillGrottoSample();
         mgr.ShowWindowAsync<MysticalGrottoPackUI>();
       },
       20},
      {"endless-result", "BattleResultEndlessUI",
       [](UIManager& mgr) {
         SampleRole();
         // `SampleRole` has to come first, since `CurPlayerData()` can be null and is used here
         // unchecked. The id is the same 90001 that `EndlessResult` gets below, so the result
         // belongs to the current player.
         CurPlayerData()->roleid = 90001;
         CurPlayerData()->LastLevel = 1;
         mgr.ShowWindowAsync<BattleResultEndlessUI>(
             [](BattleResultEndlessUI* window) { window->InitUI(testing::EndlessResult(90001, 12, 12, true)); });
       },
       30},
      // A run that gathered nothing: its rewards panel says so.
      {"endless-result-nothing", "BattleResultEndlessUI",
       [](UIManager& mgr) {
         SampleRole();
         CurPlayerData()->roleid = 90001;
         CurPlayerData()->LastLevel = 1;
         net::CSFinLevelRes res = testing::EndlessResult(90001, 3, 2, false);
         // The booty is emptied by hand, so the row stays one without rewards whatever
         // `EndlessResult` puts in the list.
         res.BootyList.AwardItem.clear();
         // `res` is captured by value because the callback may run after this opener has returned;
         // a reference to the local would dangle by then.
         mgr.ShowWindowAsync<BattleResultEndlessUI>([res](BattleResultEndlessUI* window) { window->InitUI(res); });
       },
       30},
      // The endless board's rewards, the start-skill offer of an endless battle and the in-battle notices.
      {"endless-award", "EndlessAwardUI",
       [](UIManager& mgr) {
         SampleRole();
         mgr.ShowWindowAsync<EndlessAwardUI>();
       },
       20},
      {"endless-start-skill", "EndlessStartSkillUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         testing::FillEndlessCounts(1, 3, 0, 3, 9);
         // The wave is set after the counts, so that nothing the fill writes can replace it, and
         // before the window is shown. The skills on offer come separately, through `Init` in the
         // callback.
         EndlessDataMgr::Instance().SetCurrentEnterWave(3);
         mgr.ShowWindowAsync<EndlessStartSkillUI>(
             [](EndlessStartSkillUI* window) { window->Init(testing::StartSkillRoll()); });
       },
       20},
      {"endless-rank-passed", "EndlessRankInfoUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<EndlessRankInfoUI>([](EndlessRankInfoUI* window) {
           // Event type 1 carries the other role along with the new rank, here Iron Lotus and rank
           // 4. The next row opens the same window with type 2 and rank 1 and leaves `OverRole` at
           // its defaults, so the two rows cover the notice with and without another role.
           window->Init(net::CSNotifyXyRankChangeEvent{
               .EventType = 1, .OverRole = {.RoleID = 701, .RoleName = "Iron Lotus", .BodyType = 2}, .Rank = 4});
         });
       }},
      {"endless-rank-first", "EndlessRankInfoUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<EndlessRankInfoUI>([](EndlessRankInfoUI* window) {
           window->Init(net::CSNotifyXyRankChangeEvent{.EventType = 2, .Rank = 1});
         });
       }},
      {"elementteam-skill", "ElementTeamQuickSkillUI",
       [](UIManager& mgr) {
         SampleRole();
         mgr.ShowWindowAsync<ElementTeamQuickSkillUI>(
             [](ElementTeamQuickSkillUI* window) { window->Init(7, 3, {10, 13, 18}, 0); });
       }},
      {"elementteam-rank", "ElementTeamBattleInfoUI",
       [](UIManager& mgr) {
         // The rank is set in the initializer and the role's fields one by one after it. The
         // finished record is then copied into the callback, which may outlive this local.
         net::CSNotifyElementTeamRankChange record{.Rank = 3};
         record.OverRole.RoleID = 700;
         record.OverRole.RoleName = "Swift Crane";
         mgr.ShowWindowAsync<ElementTeamBattleInfoUI>(
             [record](ElementTeamBattleInfoUI* window) { window->Init(record); });
       }},
      {"cellar-preview", "FiveElementCellarUI",
       [](UIManager&) {
         testing::OpenElementModeActivities();
         testing::FillCellar(false, 5);
         // The cellar window is opened by sending its event, not through the manager, so the row
         // also covers the path from the event to the window. The activities and the cellar's data
         // have to be in place before the send.
         IFiveElementCellarUI_Event::ShowFiveElementCellarUI.Send();
       },
       30},
      {"cellar-exploring", "FiveElementCellarUI",
       [](UIManager&) {
         testing::OpenElementModeActivities();
         // Same window and same event as the row above; the arguments of `FillCellar` alone make
         // the difference between the two states.
         testing::FillCellar(true, 2);
         IFiveElementCellarUI_Event::ShowFiveElementCellarUI.Send();
       },
       30},
      {"cellar-gifts", "FiveElementBuyGiftUI",
       [](UIManager& mgr) {
         testing::FillCellar(false, 5);
         // The rows come with the shop's goods, which the window asks for when it opens.
         mgr.ShowWindowAsync<FiveElementBuyGiftUI>([](FiveElementBuyGiftUI*) {
           // Unlike the grotto's gifts, these goods are delivered from the callback, so they
           // arrive when the window already exists and not before. One pack costs 6 and holds two
           // awards; the other sets no price, skips `Priced` and holds one.
           ShopDataMgr::Instance().OnQueryGoodsInfoRes(net::CSQueryGoodsInfoRes{
               .GoodsList = {testing::Priced({.GoodsID = 87101,
                                              .Name = "Cellar supply pack",
                                              .Price = 6,
                                              .BootyList = {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 5000},
                                                                          {.AwardItemType = 3, .AwardItemCnt = 60}}}}),
                             {.GoodsID = 87102,
                              .Name = "Cellar welcome gift",
                              .BootyList = {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 2000}}}}}});
         });
       }},
      {"mijing-main", "MiJingMainUI",
       [](UIManager&) {
         SampleRole();
         testing::FillRealmSamples();
         // The main window is opened through the battle interface, as the hell row below does,
         // while the awards window of the same realm is shown directly by the manager. Both realm
         // rows fill the role and the samples for themselves.
         GameEvent::Get<IBattleUI>()->ShowMiJingMainUI();
       },
       30},
      {"mijing-awards", "MiJingAwardUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillRealmSamples();
         mgr.ShowWindowAsync<MiJingAwardUI>();
       }},
      {"hell-skills", "HellLevelLearnSkillUI",
       [](UIManager&) {
         SampleRole();
         // The call names no window class, so the row's second string, `HellLevelLearnSkillUI`,
         // has to match the window that the handler opens. The list offers three skills: 10, 11
         // and 13.
         GameEvent::Get<IBattleUI>()->ShowHellLevelLearnSkill(7, 3, {10, 11, 13});
       }},
  };
}

// `ModeRows` is local to this file and nothing else here uses it, so this object is what makes the
// rows reachable; without it the function would compile and its windows would go untested. It is
// given the function and not a finished vector, so this line itself builds no rows.
const WindowRowFile kModeRowsFile("mode", &ModeRows);

}  // namespace
}  // namespace LumoGame::window_table

// The all-windows test's rows for the treasures, totems, snatching, fate, the immortal road and the god tree (the
// windows of src/GameLogic/growth/treasure/, modes/totem/, activities/snatch/, modes/xianyuan/, modes/xiandao/,
// modes/xiakeroad/, modes/godtree/). A window of one of these folders adds its row here; see WindowTableTest.cpp.

#include "WindowTableSupport.h"

#include <ctime>

#include "../activities/spring/SpringSamples.h"
#include "../growth/treasure/TreasureSamples.h"
#include "../modes/godtree/GodTreeSamples.h"
#include "../modes/xiakeroad/XiaKeRoadSamples.h"
#include "../modes/xiandao/XianDaoSamples.h"
#include "../modes/xianyuan/XianYuanSamples.h"
#include "GameLogic/activities/snatch/SnatchTreasureDataMgr.h"
#include "GameLogic/activities/snatch/SnatchTreasureUI.h"
#include "GameLogic/activities/snatch/TreasureSideUIs.h"
#include "GameLogic/framework/events/IGodTreeUI.h"
#include "GameLogic/framework/events/IXDXDUI.h"
#include "GameLogic/framework/events/IXiaKeRoadUI.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewActiveUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewBattlePageUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewDevelopUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewGongMingSelectUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewMainPageUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewMainUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewSuiPianTipsUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewSuitPageUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewXunBaoPageUI.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameLogic/modes/totem/PPTuTengSideUIs.h"
#include "GameLogic/modes/totem/PPTuTengUI.h"
#include "GameLogic/modes/xiandao/XDXDBuySkillShopUI.h"
#include "GameLogic/modes/xianyuan/XianYuanRecordUI.h"
#include "GameLogic/modes/xianyuan/XianYuanUI.h"

namespace LumoGame::window_table {
namespace {

// Snatch treasure's main window in one of its editions; the samples' record reply opened the record window.
void OpenSnatch(UIManager& mgr, int32_t funcType) {
  testing::FillSnatchSamples();
  // Has to follow the fill, which is what opens the record window; closed any earlier, it would
  // come up again beside the window under test.
  mgr.CloseWindow<TreasureRecordUI>();
  // The edition is copied into the callback and reaches the window through Init: 327 for the
  // charge row, 328 for the spending row.
  mgr.ShowWindowAsync<SnatchTreasureUI>([funcType](SnatchTreasureUI* window) { window->Init(funcType); });
}

// The treasure window on one of its tabs, and a treasure window opened with an argument, over the sample treasures.
void OpenTreasures(UIManager& mgr, FaBaoNewMainTab tab) {
  testing::FillTreasureSamples();
  mgr.ShowWindowAsync<FaBaoNewMainUI>([tab](FaBaoNewMainUI* window) {
    // If no window comes back the page change is skipped, and the row ends without a window
    // instead of calling through a null pointer.
    if (window != nullptr) window->ShowPage(tab);
  });
}

// T is named by the row while the argument types are deduced, so the suffix in 7641u makes the
// value unsigned on its way to Init. The arguments are copied into the callback, which may run
// after this function has returned. Init is called on any window that comes back, so a class
// without a matching Init does not compile here.
template <class T, class... A>
void OpenTreasureWindow(UIManager& mgr, A... args) {
  testing::FillTreasureSamples();
  mgr.ShowWindowAsync<T>([args...](T* window) {
    if (window != nullptr) window->Init(args...);
  });
}

// Rows that differ by a tab or a single Init argument share the helpers above; those that need a
// second call or none at all spell out their steps. The treasure ids 7641, 7642 and 7643 are
// written into the rows, so they must stay in step with the treasure samples.
std::vector<WindowRow> TreasureRows() {
  return {
      // The magic-treasure window's five tabs and its windows.
      {"treasure-mine", "FaBaoNewMainUI", [](UIManager& mgr) { OpenTreasures(mgr, FaBaoNewMainTab::MyFaBao); }},
      {"treasure-draws", "FaBaoNewMainUI", [](UIManager& mgr) { OpenTreasures(mgr, FaBaoNewMainTab::XunBao); }},
      {"treasure-chips", "FaBaoNewMainUI", [](UIManager& mgr) { OpenTreasures(mgr, FaBaoNewMainTab::SuiPian); }},
      {"treasure-suits", "FaBaoNewMainUI", [](UIManager& mgr) { OpenTreasures(mgr, FaBaoNewMainTab::Suit); }},
      {"treasure-battle", "FaBaoNewMainUI", [](UIManager& mgr) { OpenTreasures(mgr, FaBaoNewMainTab::Battle); }},
      {"treasure-develop", "FaBaoNewDevelopUI",
       [](UIManager& mgr) { OpenTreasureWindow<FaBaoNewDevelopUI>(mgr, 7641u); }},
      {"treasure-develop-stars", "FaBaoNewDevelopUI",
       [](UIManager& mgr) {
         testing::FillTreasureSamples();
         mgr.ShowWindowAsync<FaBaoNewDevelopUI>([](FaBaoNewDevelopUI* window) {
           window->Init(7641);
           // Init comes first to choose the treasure, then the page is switched. The
           // treasure-develop row makes the same Init call and stays on the page the window opens
           // with.
           window->SelectPage(FaBaoNewDevelopUIPageType::StarUp);
         });
       }},
      {"treasure-develop-resonance", "FaBaoNewDevelopUI",
       [](UIManager& mgr) {
         testing::FillTreasureSamples();
         mgr.ShowWindowAsync<FaBaoNewDevelopUI>([](FaBaoNewDevelopUI* window) {
           window->Init(7641);
           // Same order as in the stars row: the resonance page is picked once the window knows it
           // is showing 7641.
           window->SelectPage(FaBaoNewDevelopUIPageType::GongMing);
         });
       }},
      // At its top level the bell shows its attributes without a next step.
      {"treasure-develop-top", "FaBaoNewDevelopUI",
       [](UIManager& mgr) {
         testing::FillTreasureSamples();
         // One treasure is pushed on top of the samples, so this must come after the fill or the
         // samples would have the last word on 7641. The values have to agree with the highest
         // step the sample tables hold for it: if that ladder is made longer, the bell has a next
         // step again and the row no longer shows the top.
         net::CSNotifyFaBaoNewData top{.FaBaoList = {{.FaBaoID = 7641,
                                                      .Star = 1,
                                                      .Quality = 3,
                                                      .ChipCnt = 6,
                                                      .IsActive = 1,
                                                      .FightVal = 630,
                                                      .ResonanceID = 7642}}};
         // Takes the address of a local, which is valid for this call but gone by the time the
         // window's callback may run.
         FaBaoNewDataMgr::Instance().UpdateFaBaoData(&top);
         // The window gets just the id, so the top values reach it by way of the data manager
         // updated above.
         mgr.ShowWindowAsync<FaBaoNewDevelopUI>([](FaBaoNewDevelopUI* window) { window->Init(7641); });
       }},
      {"treasure-develop-ready", "FaBaoNewDevelopUI",
       [](UIManager& mgr) { OpenTreasureWindow<FaBaoNewDevelopUI>(mgr, 7642u); }},
      {"treasure-active", "FaBaoNewActiveUI", [](UIManager& mgr) { OpenTreasureWindow<FaBaoNewActiveUI>(mgr, 7642u); }},
      {"treasure-battle-select", "FaBaoNewBattleSelectUI",
       [](UIManager& mgr) { OpenTreasureWindow<FaBaoNewBattleSelectUI>(mgr, 1u); }},
      {"treasure-suit-tips", "FaBaoNewSuitTipsUI",
       [](UIManager& mgr) { OpenTreasureWindow<FaBaoNewSuitTipsUI>(mgr, 7641u); }},
      {"treasure-item-tips", "FaBaoNewSuiPianTipsUI",
       [](UIManager& mgr) { OpenTreasureWindow<FaBaoNewSuiPianTipsUI>(mgr, 7643u); }},
      {"treasure-resonance", "FaBaoNewGongMingSelectUI",
       [](UIManager& mgr) { OpenTreasureWindow<FaBaoNewGongMingSelectUI>(mgr, 7641u); }},
      {"treasure-attributes", "FaBaoNewPropertyDetailUI",
       [](UIManager& mgr) {
         // This window and the next two, the records and the rates, are opened without an Init
         // call, so OpenTreasureWindow, which makes one, does not fit them.
         testing::FillTreasureSamples();
         mgr.ShowWindowAsync<FaBaoNewPropertyDetailUI>();
       }},
      {"treasure-records", "FaBaoNewRecordUI",
       [](UIManager& mgr) {
         testing::FillTreasureSamples();
         mgr.ShowWindowAsync<FaBaoNewRecordUI>();
       }},
      {"treasure-rates", "FaBaoNewLotteryExplainUI",
       [](UIManager& mgr) {
         testing::FillTreasureSamples();
         mgr.ShowWindowAsync<FaBaoNewLotteryExplainUI>();
       }},
      {"totem", "PPTuTengUI",
       [](UIManager& mgr) {
         // The four totem rows repeat this fill so that any of them can be run alone or in another
         // order.
         testing::FillTotemSamples();
         mgr.ShowWindowAsync<PPTuTengUI>();
       }},
      {"totem-awards", "PPTuTengAwardUI",
       [](UIManager& mgr) {
         testing::FillTotemSamples();
         mgr.ShowWindowAsync<PPTuTengAwardUI>();
       }},
      {"totem-rules", "PPTuTengRuleUI",
       [](UIManager& mgr) {
         testing::FillTotemSamples();
         mgr.ShowWindowAsync<PPTuTengRuleUI>();
       }},
      {"totem-buy", "PPTuTengBuyUI",
       [](UIManager& mgr) {
         testing::FillTotemSamples();
         mgr.ShowWindowAsync<PPTuTengBuyUI>();
       }},
      {"snatch-charge", "SnatchTreasureUI", [](UIManager& mgr) { OpenSnatch(mgr, 327); }},
      {"snatch-spending", "SnatchTreasureUI", [](UIManager& mgr) { OpenSnatch(mgr, 328); }},
      {"snatch-enter", "TreasureEnterUI",
       [](UIManager& mgr) {
         testing::FillSnatchSamples();
         // This opener does not go through OpenSnatch, so it has to close the record window
         // itself, again after the fill.
         mgr.CloseWindow<TreasureRecordUI>();
         // Copied out of the manager, so the callback does not depend on a list that may change
         // before it runs. front() needs at least one cell, so the snatch samples must supply one.
         const net::CSDuoBaoActCellDataEntry cell = SnatchTreasureDataMgr::Instance().GetCurCellDataEntries().front();
         // The copy is captured by value, and Init gets the address of that captured copy. The
         // pointer therefore lasts as long as the callback does, and the window must not hold on
         // to it.
         mgr.ShowWindowAsync<TreasureEnterUI>([cell](TreasureEnterUI* window) { window->Init(&cell); });
       }},
      {"snatch-result", "TreasureResultUI",
       [](UIManager& mgr) {
         testing::FillSnatchSamples();
         mgr.CloseWindow<TreasureRecordUI>();
         mgr.ShowWindowAsync<TreasureResultUI>([](TreasureResultUI* window) {
           // The result is passed to the window as a ready structure, not read back from the
           // manager: 50 points and five numbers in a row, 10000009 to 10000013.
           window->Init({.DuoBaoPoint = 50, .RandNumList = {10000009, 10000010, 10000011, 10000012, 10000013}});
         });
       }},
      {"snatch-records", "TreasureRecordUI",
       [](UIManager& mgr) {
         testing::FillSnatchSamples();
         // The record window is not closed first here, unlike in the other snatch rows, because it
         // is the very window this row is to show.
         mgr.ShowWindowAsync<TreasureRecordUI>();
       }},
      {"snatch-numbers", "MyTreasureNumUI",
       [](UIManager& mgr) {
         testing::FillSnatchSamples();
         mgr.CloseWindow<TreasureRecordUI>();
         // Takes the last of the player's records, by copy for the same reason as the cell in
         // snatch-enter. back() likewise needs a list that is not empty.
         const net::CsDuoBaoPlayerRecordEntry record =
             SnatchTreasureDataMgr::Instance().GetPlayerRecordEntries().back();
         mgr.ShowWindowAsync<MyTreasureNumUI>([record](MyTreasureNumUI* window) { window->Init(&record); });
       }},
      {"xianyuan-boss", "XianYuanUI",
       [](UIManager& mgr) {
         SampleRole();
         // Resets the singleton before the state is filled in, so nothing from an earlier row
         // mixes with it. The other way round, the reset would wipe the state just set.
         XianYuanDataMgr::Instance().OnRoleLogout();
         testing::FillXianYuanState(6, 2);
         mgr.ShowWindowAsync<XianYuanUI>([](XianYuanUI* window) {
           window->Init(testing::kPeak);
           // The holders are delivered after Init, when the window already stands on kPeak, so
           // this row also goes through the update of an open window.
           XianYuanDataMgr::Instance().UpdateGlobalXianYuanData(testing::PeakHolders());
         });
       },
       30},
      {"xianyuan-records", "XianYuanRecordUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<XianYuanRecordUI>([](XianYuanRecordUI* window) {
           // The sample records are built from the present time and not from a fixed date, so
           // whatever the window works out from a record's age stays about the same from one run
           // to the next.
           window->Refresh(testing::SampleRecords(static_cast<uint32_t>(std::time(nullptr))));
         });
       }},
      {"xianyuan-gifts", "XianYuanBuyGiftUI",
       [](UIManager& mgr) {
         // Clears gifts bought in an earlier row; the config and the purchase record are then put
         // in afresh.
         XianYuanDataMgr::Instance().OnRoleLogout();
         XianYuanDataMgr::Instance().UpdateXianYuanGiftCfg(testing::SampleGifts());
         // Reports one gift as bought and leaves the rest of the config unbought. The id 8801 has
         // to be among the gifts in SampleGifts, or the list shows no bought entry.
         XianYuanDataMgr::Instance().UpdateXianYuanGiftData({.BuyGiftList = {8801}});
         mgr.ShowWindowAsync<XianYuanBuyGiftUI>();
       }},
      {"xianyuan-main", "XianYuanMainUI", [](UIManager& mgr) { mgr.ShowWindowAsync<XianYuanMainUI>(); }},
      // The rotating levels: the entry, the skill shop of a run with two attack and two defence skills, and the
      // run's attribute detail.
      {"xiandao-main", "XDXDMainUI",
       [](UIManager&) {
         testing::FillXianDaoPush(2, 1);
         // The window is opened through the event interface and not through the manager, which is
         // why the parameter has no name. The push above has to come first, because there is no
         // callback in which to add data later.
         GameEvent::Get<IXDXDUI>()->ShowXDXDMainUI();
       }},
      {"xiandao-shop", "XDXDBuySkillShopUI",
       [](UIManager& mgr) {
         testing::FillXianDaoRun({10, 11, 13, 14}, 45);
         mgr.ShowWindowAsync<XDXDBuySkillShopUI>([](XDXDBuySkillShopUI* window) {
           // Two of the three offered skills, 10 and 13, are among the four the run was filled
           // with, and 18 is not, so the shop gets both known and new skills. The offer is local
           // to the callback, so the pointer passed to InitCfg holds for that call.
           const BattleCore::LevelSkillShopEventParam offer =
               testing::ShopOffer(7, {{10, false}, {13, true}, {18, false}});
           window->InitCfg(&offer, 8901);  // the first stage of the sample rotation's normal level
         });
       }},
      {"xiandao-attributes", "XianDaoPropertyDetailUI",
       [](UIManager&) {
         // A smaller run than in the shop row: skill 11 is left out and the second argument is 0.
         // It is filled again here so that the attributes do not depend on which row ran before.
         testing::FillXianDaoRun({10, 13, 14}, 0);
         GameEvent::Get<IXDXDUI>()->ShowPlayerBattleProperty();
       }},
      // The hero road with three levels, the secret realm with its rank awards, and the hell level's skill pick.
      {"xiakeroad", "XiaKeRoadUI",
       [](UIManager&) {
         SampleRole();
         // Filled after the role and before the event, which opens the window with no chance to
         // add levels afterwards.
         testing::FillHeroRoad(true);
         GameEvent::Get<IXiaKeRoadUI>()->OnShowXiaKeRoadUI();
       }},
      // The god tree: the main window over the sample activity and closed, the two buy tips, the ShenJi and skill
      // selections, the achievements, their levels, the difficulty rewards and the pause window.
      {"godtree-main", "GodTreeMainUI",
       [](UIManager&) {
         SampleRole();
         testing::FillGodTreeSample();
         // The event carries no data, so what the window shows has to be in place from the two
         // calls before it. The other god tree rows rely on the same order.
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeMainUI();
       },
       30},
      {"godtree-main-war-machine", "GodTreeMainUI",
       [](UIManager&) {
         SampleRole();
         // Takes the place of FillGodTreeSample, and is the one difference from the godtree-main
         // row.
         testing::FillGodTreeWarMachineSample();
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeMainUI();
       },
       30},
      {"godtree-closed", "GodTreeMainUI",
       [](UIManager&) {
         SampleRole();
         // The god tree manager may still hold the activity of an earlier row. It is reset and
         // deliberately not filled again, so the main window opens with no activity, which is the
         // closed state.
         GodTreeDataMgr::Instance().OnRoleLogout();
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeMainUI();
       }},
      {"godtree-buy-skill", "GodTreeBuyTipUI",
       [](UIManager&) {
         testing::FillGodTreeSample();
         // Both buy rows open the same window class, and the enumerator chooses between them. The
         // skill tip needs the id of what is bought, 6201 here; the ticket tip below passes 0 in
         // that place.
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeBuyTipUI(GodTreeBuyTipEnum::BuySkillTip, 6201);
       }},
      {"godtree-buy-ticket", "GodTreeBuyTipUI",
       [](UIManager&) {
         testing::FillGodTreeSample();
         // Must follow FillGodTreeSample, so that the counts set by the general sample do not
         // replace these.
         testing::FillGodTreeCounts(2, 1);  // one of the day's two tickets bought
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeBuyTipUI(GodTreeBuyTipEnum::BuyAwardTicketTip, 0);
       }},
      {"godtree-shenji", "GodTreeShenJiSelectUI",
       [](UIManager&) {
         SampleRole();
         testing::FillGodTreeSample();
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeShenJiSelectUI();
       },
       20},
      {"godtree-skills", "GodTreeSkillSelectUI",
       [](UIManager&) {
         testing::FillGodTreeSample();
         // This row and the three after it fill the same sample and differ in the event they
         // raise, so a change to that sample shows up in all of them.
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeSkillSelectUI();
       }},
      {"godtree-achieve", "GodTreeAchieveUI",
       [](UIManager&) {
         testing::FillGodTreeSample();
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeAchieveUI();
       }},
      {"godtree-levels", "GodTreeAchieveLevelAwardUI",
       [](UIManager&) {
         testing::FillGodTreeSample();
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeAchieveLevelAwardUI();
       }},
      {"godtree-awards", "GodTreeAwardUI",
       [](UIManager&) {
         testing::FillGodTreeSample();
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeAwardUI();
       }},
      {"godtree-pause", "GodTreePauseUI",
       [](UIManager&) { ZEventDispatcher::Send<>(IGodTreeUI_Event::ShowGodTreePauseUI.Id()); }},
  };
}

// Registers this table under its own group name, separate from the social one. The order in which
// such objects in different source files are constructed is not fixed by the language, so no row
// may rely on another file's rows having been added first.
const WindowRowFile kTreasureRowsFile("treasure", &TreasureRows);

}  // namespace
}  // namespace LumoGame::window_table

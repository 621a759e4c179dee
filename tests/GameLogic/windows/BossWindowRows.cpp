// The all-windows test's rows for the bosses and the martial hall (the windows of src/GameLogic/modes/worldboss/,
// modes/customboss/, modes/teamboss/, martial/wuguan/). A window of one of these folders adds its row here; see
// WindowTableTest.cpp.

#include "WindowTableSupport.h"

#include "../FeatureTables.h"
#include "../combat/skilloffer/SkillOfferSamples.h"
#include "../martial/wuguan/WuGuanSamples.h"
#include "../modes/elementmodes/ElementModeSamples.h"
#include "../modes/endless/EndlessSamples.h"
#include "../modes/teamboss/TeamBossSamples.h"
#include "../modes/worldboss/WorldBossSamples.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ICustomBossUI.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/summon/SummonUIBaseInfoPage.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/martial/wuguan/battle/WuGuanBattleResultUI.h"
#include "GameLogic/martial/wuguan/battle/WuGuanBattleStartUI.h"
#include "GameLogic/martial/wuguan/battle/WuGuanPauseUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanBattleUnitUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanBuyNumUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanChallengeTipUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanChallengeUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanExchangeUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanLineupUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanMainUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanRecordUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanUnitInfoUI.h"
#include "GameLogic/modes/teamboss/ExperienceHellUI.h"
#include "GameLogic/modes/teamboss/FirstPassLevelUI.h"
#include "GameLogic/modes/worldboss/WorldBossAwardUI.h"
#include "GameLogic/modes/worldboss/WorldBossLearnSkillUI.h"
#include "GameLogic/modes/worldboss/WorldBossMainUI.h"
#include "GameLogic/modes/worldboss/WorldBossResultUI.h"
#include "GameProto/net/Shop.h"

namespace LumoGame::window_table {
namespace {

// The rows reach their windows in three ways: through the manager, through the custom boss events,
// and through a window's own static Show. Data that a window reads from a shared manager is filled
// before opening; data handed to the window itself, or meant to arrive while it is open, goes into
// the callback. Rows repeat their fill calls even when a neighbour has just made the same ones, so
// that each brings its own data.
std::vector<WindowRow> BossRows() {
  return {
      // The world boss's lobby while the boss is up, with two news lines, and its purchase question.
      {"worldboss-main", "WorldBossMainUI",
       [](UIManager& mgr) {
         testing::FillWorldBoss(2, 1, 0);
         // The news lines are added after FillWorldBoss, so filling the boss cannot remove them,
         // and in the order they were reported.
         testing::AddBossNews("Swift Crane struck the ogre for 1200.");
         testing::AddBossNews("Iron Lotus broke a bar of the ogre's HP!");
         mgr.ShowWindowAsync<WorldBossMainUI>();
       },
       30},
      // The world boss's rewards by rank and by stage, its skill pick and the fight's result.
      {"worldboss-award-rank", "WorldBossAwardUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWorldBoss(2, 1, 0);
         mgr.ShowWindowAsync<WorldBossAwardUI>();
       },
       20},
      {"worldboss-award-stage", "WorldBossAwardUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWorldBoss(2, 1, 0);
         // The stage is set on top of the filled boss, so the order of these two calls matters: a
         // later FillWorldBoss could replace it.
         testing::SetBossStage(2);
         // The row above shows the page the window opens with; this one switches to the stage
         // page, which can only be done once the window and its pages exist.
         mgr.ShowWindowAsync<WorldBossAwardUI>(
             [](WorldBossAwardUI* window) { window->Pages()->SwichPage(WorldBossAwardUI::kStageTab); });
       },
       20},
      {"worldboss-learn-skill", "WorldBossLearnSkillUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         SampleRole();
         testing::FillWorldBoss(2, 1, 0);
         // The level time is set to five seconds before the current server time, so the window
         // finds the same short span on every run; a fixed number would fall further behind with
         // each day. At server time 1767000000 the field becomes 1766999995. The cast is there
         // because the field holds 32 bits.
         BattleSys::Instance().m_curWorBossLevelTime = static_cast<uint32_t>(TimeUtil::GetServerSeconds() - 5);
         // The skill roll is made inside the callback, after the tables, the role and the boss are
         // in place.
         mgr.ShowWindowAsync<WorldBossLearnSkillUI>(
             [](WorldBossLearnSkillUI* window) { window->Init(testing::StartSkillRoll()); });
       },
       20},
      {"worldboss-result", "WorldBossResultUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWorldBoss(2, 1, 0);
         mgr.ShowWindowAsync<WorldBossResultUI>(
             [](WorldBossResultUI* window) { window->InitUI(testing::WorldBossResult(1, 2, 340, 3, 400)); });
       },
       30},
      // The custom boss with a weakened boss and two buffs chosen, its rewards at best 250 with 100 claimed, and
      // its defeat record; the element team's skill choice and rank notice; the cellar before and while exploring,
      // and its gifts.
      {"customboss-main", "CustomBossMainUI",
       [](UIManager&) {
         SampleRole();
         testing::OpenElementModeActivities();
         // With a best of 250 and 100 claimed, a reward at 100 counts as taken, one above it up to
         // 250 as earned but still open, and one beyond 250 as not yet reached.
         testing::FillCustomBoss(250, {100});
         CustomBossDataMgr::Instance().SetCurSelectBossID(2);
         // Buffs are added under a boss id, so the id here has to be the one selected just above;
         // buffs added for another boss would not belong to the boss on show.
         CustomBossDataMgr::Instance().AddBossBuff(2, 1201);
         CustomBossDataMgr::Instance().AddBossBuff(2, 1203);
         CustomBossDataMgr::Instance().HandbattleHistory(testing::CustomBossRecords());
         // The event carries no data: the selection, the buffs and the history must all be in the
         // manager before it is sent.
         ICustomBossUI_Event::ShowCustomBossUI.Send();
       },
       30},
      {"customboss-award", "CustomBossAwardUI",
       [](UIManager&) {
         testing::FillCustomBoss(250, {100});
         GameEvent::Get<ICustomBossUI>()->ShowCustomBossAwardUI();
       }},
      {"customboss-history", "CustomBossHistoryUI",
       [](UIManager&) {
         // The history comes from the records alone, so this row leaves out the rewards and the
         // activities.
         CustomBossDataMgr::Instance().HandbattleHistory(testing::CustomBossRecords());
         GameEvent::Get<ICustomBossUI>()->ShowCustomBossHistoyUI();
       }},
      // The martial hall: the main window with its podium, the rivals and the quick-battle offer, buying battles,
      // the line-up editor with its dialogs, a unit, a hall, the records, last season's top three, the exchange
      // shop, the season rewards, and the battle's start, pause and result windows.
      {"wuguan-main", "WuGuanMainUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         // The board is filled in the callback and not with the other samples, so its data arrives
         // while the window is already open, as an answer from the server would. The window
         // pointer is not needed, because the data does not go through it.
         mgr.ShowWindowAsync<WuGuanMainUI>([](WuGuanMainUI*) { testing::FillWuGuanBoard(); });
       },
       30},
      {"wuguan-challenge", "WuGuanChallengeUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanChallengeUI>([](WuGuanChallengeUI* window) { window->RefreshUI(); });
       }},
      {"wuguan-quick-battle", "WuGuanChallengeTipUI",
       [](UIManager& mgr) { mgr.ShowWindowAsync<WuGuanChallengeTipUI>([](WuGuanChallengeTipUI* w) { w->Init(8); }); }},
      {"wuguan-buy", "WuGuanBuyNumUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         // The push comes after the samples and replaces the state they set, so the purchase
         // window opens on these numbers. In the other order the samples would win.
         WuGuanDataMgr::Instance().UpdateWuGuanData(testing::WuGuanPush(12, 0, 3, 2));
         mgr.ShowWindowAsync<WuGuanBuyNumUI>();
       }},
      {"wuguan-lineup-editor", "WuGuanBattleUnitUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanBattleUnitUI>();
       }},
      {"wuguan-save-lineup", "WuGuanUnitChangeUI",
       [](UIManager& mgr) {
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanUnitChangeUI>();
       }},
      {"wuguan-buy-slot", "WuGuanBuySlotUI",
       [](UIManager& mgr) {
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanBuySlotUI>([](WuGuanBuySlotUI* window) { window->RefreshUI(5); });
       }},
      {"wuguan-unit", "WuGuanUnitInfoUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanUnitInfoUI>([](WuGuanUnitInfoUI* window) { window->RefreshUI(9002, false); });
       }},
      {"wuguan-hall", "WuGuanLineupUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanLineupUI>([](WuGuanLineupUI* window) {
           // Index 1 is the second rival, so FillWuGuanSamples must supply at least two. Init
           // comes before the answer below, so the window already knows whose hall it shows when
           // the units arrive.
           window->Init(WuGuanDataMgr::Instance().WuGuanMatchPlayerList()[1]);
           // The units go to the manager and not to the window, the way a query's answer would
           // come in, so the row also covers the path from the manager to the open window.
           WuGuanDataMgr::Instance().UpdateQueryWuGuanUnitData({.BattleList = {{1, 1, 9001}, {2, 2, 2}, {3, 1, 3}}});
         });
       }},
      {"wuguan-records", "WuGuanRecordUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanRecordUI>([](WuGuanRecordUI* window) {
           // The records are built around the current server time, so their age stays the same
           // from run to run.
           window->UpDateWuGuanRecordData(testing::WuGuanRecords(static_cast<uint32_t>(TimeUtil::GetServerSeconds())));
         });
       }},
      {"wuguan-top-three", "WuGuanTopShowUI",
       [](UIManager& mgr) {
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanTopShowUI>();
       },
       90},
      {"wuguan-exchange", "WuGuanExchangeUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanExchangeUI>([](WuGuanExchangeUI* window) {
           // The window is opened for shop 15 and the answer below carries the same type. The two
           // numbers must be changed together, or the page would belong to another shop than the
           // one on show.
           window->Init(15);
           net::CSQueryExchangeShopRes page{.Type = 15};
           // The three items cover three states of the purchase limit: the first has 10 - 2 = 8
           // left, the second is used up at 3 of 3, and the third leaves BuyCnt at its default
           // with a limit of 5. The prices of 20, 60 and 400 are all in currency 21. Designated
           // initialisers have to follow the order in which the struct declares its fields, so a
           // field added here must go in its declared place.
           page.ExchangeShopData.AllItemData.ExchangeShopItemData = {{.ExchangeShopItemNO = 1,
                                                                      .ItemID = 6102,
                                                                      .ItemCnt = 1,
                                                                      .CurrencyType = 21,
                                                                      .CurrencyCount = 20,
                                                                      .BuyCnt = 2,
                                                                      .BuyLimitCnt = 10},
                                                                     {.ExchangeShopItemNO = 2,
                                                                      .ItemID = 6104,
                                                                      .ItemCnt = 1,
                                                                      .CurrencyType = 21,
                                                                      .CurrencyCount = 60,
                                                                      .BuyCnt = 3,
                                                                      .BuyLimitCnt = 3},
                                                                     {.ExchangeShopItemNO = 3,
                                                                      .ItemID = 7001,
                                                                      .ItemCnt = 2,
                                                                      .CurrencyType = 21,
                                                                      .CurrencyCount = 400,
                                                                      .BuyLimitCnt = 5}};
           // The page goes straight into the window's own handler, in place of an answer from the
           // server.
           window->OnExchangeShopChange(page);
         });
       }},
      {"wuguan-rewards", "WuGuanAwardUI", [](UIManager& mgr) { mgr.ShowWindowAsync<WuGuanAwardUI>(); }},
      {"wuguan-battle-start", "WuGuanBattleStartUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanBattleStartUI>([](WuGuanBattleStartUI* window) {
           // The roll is filled by hand in the form the battle's event has, with three skills to
           // choose from, so no battle is needed.
           BattleCore::BattleRollSkillEventParam roll;
           roll.SkillList = {{10, 1}, {11, 1}, {13, 1}};
           window->RefreshUI(roll);
         });
       }},
      {"wuguan-pause", "WuGuanPauseUI",
       [](UIManager& mgr) {
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanPauseUI>();
       }},
      {"wuguan-result", "WuGuanBattleResultUI",
       [](UIManager& mgr) {
         SampleRole();
         // This must be the id given to WuGuanResult below, so that the local player is one of the
         // two sides of the result. It is set after SampleRole(), which could otherwise replace
         // it.
         CurPlayerData()->roleid = 90001;
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanBattleResultUI>(
             [](WuGuanBattleResultUI* window) { window->InitUI(testing::WuGuanResult(90001)); });
       },
       60},
      // The team-boss chapters on the first chapter with two levels won, its tip, the first-pass awards of its
      // first level, and the invitations received; the ranked boss, its records, gifts and main window.
      {"teamboss-chapters", "ExperienceHellUI",
       [](UIManager&) {
         // The level tables come first, since the progress and the awards filled next refer to
         // levels.
         test::LoadBuiltLevelTables();
         SampleRole();
         testing::FillTeamBossProgress(2, true);
         testing::FillTeamBossAwards({testing::Claims(testing::kWarlordsFirst, false, false)},
                                     {testing::WorldPass(testing::kWarlordsFirst, false)});
         // The window's own Show opens it and is told which level to start from, so the manager
         // goes unused. It is the same level the awards above were filled for.
         ExperienceHellUI::Show(testing::kWarlordsFirst);
       },
       30},
      {"teamboss-tips", "ExperienceHellTipsUI", [](UIManager& mgr) { mgr.ShowWindowAsync<ExperienceHellTipsUI>(); }},
      {"teamboss-first-pass", "FirstPassLevelUI",
       [](UIManager& mgr) {
         test::LoadBuiltLevelTables();
         SampleRole();
         testing::FillTeamBossProgress(1, false);
         testing::FillTeamBossAwards({testing::Claims(testing::kWarlordsFirst, false, false)},
                                     {testing::WorldPass(testing::kWarlordsFirst, false)});
         mgr.ShowWindowAsync<FirstPassLevelUI>([](FirstPassLevelUI* window) {
           // The level is set before the ranking arrives, so the answer meets a window that
           // already knows which level it shows.
           window->Init(testing::kWarlordsFirst);
           // Read as seconds, the first two times are equal and the third is 90000 later. That is
           // 25 hours, so it falls on a later calendar day whatever the time zone. The board thus
           // holds both a tie and a change of date.
           window->OnRankAnswer(
               testing::FirstPassBoard(testing::kWarlordsBoard,
                                       {{900001, 1767000000}, {900002, 1767000000}, {900003, 1767090000}}),
               true, true, true);
         });
       },
       30},
  };
}

// This hands the boss rows over at program start, under a name of their own. Only the function's
// address is stored at that point, and the rows are made when the function is called.
const WindowRowFile kBossRowsFile("boss", &BossRows);

}  // namespace
}  // namespace LumoGame::window_table

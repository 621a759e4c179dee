// The all-windows test's rows for the battle's windows, its results, skills and the arena (the windows of
// src/GameLogic/combat/battleresult/, combat/battleui/, combat/battlestats/, combat/battle/, combat/pvpui/,
// combat/skilloffer/, combat/skillmap/, martial/martialarts/). A window of one of these folders adds its row here; see
// WindowTableTest.cpp.

#include "WindowTableSupport.h"

#include <vector>

#include "../FeatureTables.h"
#include "../combat/battleresult/BattleResultSamples.h"
#include "../combat/pvpui/PvpSamples.h"
#include "../combat/skilloffer/SkillOfferSamples.h"
#include "../homeroad/chapter/ChapterTables.h"
#include "../martial/martialarts/WuXueSamples.h"
#include "BattleCore/actors/kinds/SkillDamageCache.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "GameLogic/combat/battle/editor/SkillEditorTouchCtrlUI.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/FightChangeUI.h"
#include "GameLogic/combat/battleresult/LevelTransitionUI.h"
#include "GameLogic/combat/battleresult/NextStageCountDownUI.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/combat/battleresult/ReliveUI.h"
#include "GameLogic/combat/battleresult/ReliveUIPvp.h"
#include "GameLogic/combat/battlestats/InjuryStatisticsUI.h"
#include "GameLogic/combat/battleui/BattleMainSpecialUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/combat/battleui/MysteriousLadyBossUI.h"
#include "GameLogic/combat/battleui/WorldBossBattleMainUI.h"
#include "GameLogic/combat/battleui/pages/BattleMiJingPage.h"
#include "GameLogic/combat/skillmap/SkillMapDataMgr.h"
#include "GameLogic/combat/skillmap/SkillMapUI.h"
#include "GameLogic/combat/skillmap/UnlockSkillUI.h"
#include "GameLogic/combat/skilloffer/BattleTurnTableUI.h"
#include "GameLogic/combat/skilloffer/NewLevelUpRandomSkillUI.h"
#include "GameLogic/combat/skilloffer/RandomChestSkillUI.h"
#include "GameLogic/combat/skilloffer/SkillTipUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IPvpUI.h"
#include "GameLogic/framework/events/IWuXueUI.h"
#include "GameLogic/framework/login/LoginSamples.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/pet/ChongWuPage.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameLogic/martial/martialarts/WuXueWindows.h"
#include "GameLogic/modes/mijing/MiJingTipsType.h"
#include "GameProto/net/Bag.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame::window_table {
namespace {

// The sample role as a fighter of the arena; its role id.
uint64_t SamplePvpRole() {
  // The id is written after SampleRole(), so it replaces whatever id that call leaves behind.
  // Callers pass the returned value into the sample match, enter-battle and result messages, which
  // makes the local player one of the fighters. The number set here and the number returned must
  // therefore stay equal.
  SampleRole();
  CurPlayerData()->roleid = 8101;
  return 8101;
}

// Three learnt skills (the defence skill counts in the total but has no row), two move skills and a pet.
InjuryStatistics SampleInjuryStatistics() {
  std::vector<BattleCore::SkillDamageCache> caches;
  // The three damages add up to 10000, which gives round shares of the skill total: 54% for 901,
  // 18% for 902 and 28% for 903. Changing one of them changes the share of all three.
  for (auto [id, damage] : {std::pair{901, 5400}, std::pair{902, 1800}, std::pair{903, 2800}}) {
    // emplace_back returns the new element, so the damage is set on the cache inside the vector
    // and not on a copy.
    caches.emplace_back(id).SetRealTotalDamage(damage);
    caches.back().RealTotalDamageCnt = 0;
  }
  InjuryStatistics stats;
  // The skill part goes through the game's own SumSkills and is not written by hand, so the row
  // shows what that code makes of the caches. The callback stands in for a lookup during a battle
  // and answers 1 for every id it is asked about.
  InjuryStatistics::SumSkills(stats, {901, 902, 903}, caches, [](uint32_t) { return 1; });
  // These two lists are assigned after SumSkills, so they stand whatever that call does to the
  // object. Their damages are 12600 + 4300 + 3100 = 20000, which together with the 10000 of the
  // skills makes 30000 over all the groups.
  stats.jueJi = {{9101, 12600}, {9102, 4300}};
  stats.chongWu = {{91, 3100}};
  return stats;
}

// The sample role of a result window, at level 1 with 60 experience before the battle.
void SampleReportRole() {
  SampleRole();
  CurPlayerData()->roleid = 90001;
  test::LoadChapterTables();
  // LastLevel and LastExp are written last, after the role and the chapter tables are loaded, so
  // neither of those steps can replace them. The result window needs these values from before the
  // battle to show what was gained.
  CurPlayerData()->LastLevel = 1;
  CurPlayerData()->LastExp = 60;
}

// Each row gives its own name, the name of the window it must bring up, and a function that opens
// it. Rows whose content appears late add a number; the others leave it to WindowRow's default.
// The lambdas capture nothing and do their setup only when called, so building the table touches
// no game state. They write to shared objects such as CurPlayerData() and the data managers, so a
// row that depends on a value has to set that value itself.
std::vector<WindowRow> BattleRows() {
  return {
      // The battle result, relive, pause, quit and stage windows.
      {"battleresult-win", "BattleResultUI",
       [](UIManager& mgr) {
         // The role and the chapter tables are in place before the window is requested, so both
         // the window's own opening and the InitUI in the callback find them.
         SampleReportRole();
         mgr.ShowWindowAsync<BattleResultUI>([](BattleResultUI* window) { window->InitUI(testing::SampleWin()); });
       },
       140},  // the rewards pop in after the title, the close button after two seconds
      // A level gained in the battle: the power banner counts up between the report and its rewards.
      {"battleresult-win-power", "BattleResultUI",
       [](UIManager& mgr) {
         SampleReportRole();
         mgr.ShowWindowAsync<BattleResultUI>([](BattleResultUI* window) {
           // The report goes in first and the power event follows, still inside the callback: by
           // then the window exists and has its content. Raised before the window was requested,
           // the event would have no report to appear over. The banner runs from 1890 to 2520, a
           // gain of 630.
           window->InitUI(testing::SampleWin());
           GameEvent::Get<IBattleUI>()->OnShowFigthChange(1890, 2520);
         });
       },
       40},
      {"battleresult-lose", "BattleResultUI",
       [](UIManager& mgr) {
         SampleReportRole();
         // The false passed to SampleWin is the only difference from the setup of the winning row,
         // so the two pictures can be compared directly.
         mgr.ShowWindowAsync<BattleResultUI>([](BattleResultUI* window) { window->InitUI(testing::SampleWin(false)); });
       },
       140},
      {"battleresult-relive", "ReliveUI",
       [](UIManager& mgr) {
         SampleRole();
         mgr.ShowWindowAsync<ReliveUI>([](ReliveUI* window) { window->Init(); });
       }},
      {"battleresult-relive-free", "ReliveUI",
       [](UIManager& mgr) {
         SampleRole();
         // Set after SampleRole() so that the role's setup cannot overwrite it. This count is all
         // that separates the row from the plain relive row above.
         CurPlayerData()->FreeReliveCnt = 2;
         mgr.ShowWindowAsync<ReliveUI>([](ReliveUI* window) { window->Init(); });
       }},
      {"battleresult-relive-pvp", "ReliveUIPvp", [](UIManager& mgr) { mgr.ShowWindowAsync<ReliveUIPvp>(); }},
      {"battleresult-pause", "PauseUI", [](UIManager& mgr) { mgr.ShowWindowAsync<PauseUI>(); }},
      {"battleresult-quit", "QuitBattleMakeSureUI",
       [](UIManager& mgr) {
         // The question is looked up by its text id once the window exists, so the row shows the
         // configured wording and follows any change to the text table.
         mgr.ShowWindowAsync<QuitBattleMakeSureUI>(
             [](QuitBattleMakeSureUI* window) { window->InitContent(G::R(ResDef::TextDefine::LabelId21180069)); });
       }},
      {"battleresult-next-stage", "NextStageCountDownUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<NextStageCountDownUI>([](NextStageCountDownUI* window) { window->Init(3, false); });
       }},
      {"battleresult-transition", "LevelTransitionUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<LevelTransitionUI>([](LevelTransitionUI* window) { window->Init({}); });
       }},
      {"battleresult-fight-change", "FightChangeUI",
       [](UIManager& mgr) {
         // Both powers carry a fraction, so the row also shows how the window turns floats into
         // text. The exact difference is 65.5, but whole numbers depend on the method: cutting off
         // gives 1300 - 1234 = 66, rounding each first gives 1300 - 1235 = 65.
         mgr.ShowWindowAsync<FightChangeUI>([](FightChangeUI* window) { window->ShowFight(1234.7f, 1300.2f); });
       }},
      // The battle's skill offers and the skill catalogue.
      {"skilloffer-level-up", "NewLevelUpRandomSkillUI",
       [](UIManager& mgr) {
         // The skill tables are switched over before the offer is built and the window opened,
         // because both work with skill ids that have to be found in the sample tables.
         testing::UseBuiltSkillTables();
         SampleRole();
         mgr.ShowWindowAsync<NewLevelUpRandomSkillUI>(
             [](NewLevelUpRandomSkillUI* window) { window->Init(*testing::LevelUpOffer(1)); });
       }},
      {"skilloffer-level-up-quick", "QuickNewLevelUpRandomSkillUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         SampleRole();
         // This offer names its three skills, while the row above leaves them to LevelUpOffer's
         // default. The ids must exist in the sample skill tables.
         mgr.ShowWindowAsync<QuickNewLevelUpRandomSkillUI>(
             [](QuickNewLevelUpRandomSkillUI* window) { window->Init(*testing::LevelUpOffer(1, {11, 14, 16})); });
       }},
      {"skilloffer-chest-result", "RandomChestSkillUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         mgr.ShowWindowAsync<RandomChestSkillUI>(
             [](RandomChestSkillUI* window) { window->Init(testing::ChestWinnings()); });
       }},
      {"skilloffer-turntable", "BattleTurnTableUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         SampleRole();
         mgr.ShowWindowAsync<BattleTurnTableUI>([](BattleTurnTableUI* window) { window->Init(*testing::BoxOffer(1)); });
       }},
      {"skilloffer-skill-tip", "SkillTipUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         mgr.ShowWindowAsync<SkillTipUI>([](SkillTipUI* window) { window->Init(11); });
       }},
      // Locked sets name the stage that unlocks them, from the sample chapters.
      {"skillmap-catalogue", "SkillMapUI",
       [](UIManager& mgr) {
         test::LoadBuiltLevelTables();
         testing::UseBuiltSkillTables();
         // No callback hands data to this window, so the unlocked sets must be in the manager
         // before it is requested.
         SkillMapDataMgr::Instance().UpdateCSSkillHandbookData(testing::UnlockedSets());
         mgr.ShowWindowAsync<SkillMapUI>();
       }},
      {"skillmap-custom", "SkillMapUI",
       [](UIManager& mgr) {
         test::LoadBuiltLevelTables();
         testing::UseBuiltSkillTables();
         SampleRole();
         SkillMapDataMgr::Instance().UpdateCSSkillHandbookData(testing::UnlockedSets());
         // The unfolded state belongs to the shared manager and not to the window, so it has to be
         // set before opening, and it stays set after this row. A row added later that depends on
         // folding must set both fields itself. Index 0 is the first entry.
         SkillMapDataMgr::Instance().isUnfold = true;
         SkillMapDataMgr::Instance().UnfoldIndex = 0;
         // The custom tab is chosen through the window itself, so the switch has to wait for the
         // callback, when there is a window to call.
         mgr.ShowWindowAsync<SkillMapUI>(
             [](SkillMapUI* window) { window->ShowChooseTapTypeItems(SkillMapTabType::SkillCustom); });
       }},
      {"skillmap-details", "SkillMapDetailsUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         // Vengeance, the passive of a sample group, which no random skill of a battle lists.
         mgr.ShowWindowAsync<SkillMapDetailsUI>([](SkillMapDetailsUI* window) { window->Init(2207, 2); });
       }},
      {"skillmap-rules", "SkillMapTipUI", [](UIManager& mgr) { mgr.ShowWindowAsync<SkillMapTipUI>(); }},
      {"battle-lady-boss-shop", "MysteriousLadyBossUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         SampleRole();
         mgr.ShowWindowAsync<MysteriousLadyBossUI>([](MysteriousLadyBossUI* window) { window->Init(1, 1, {32}); });
       }},
      {"skillmap-unlock", "UnlockSkillUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         mgr.ShowWindowAsync<UnlockSkillUI>([](UnlockSkillUI* window) { window->Init(10101); });
       }},
      {"skillmap-unlock-long-names", "UnlockSkillUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         // Iron fist, Dragon roar and Iron rain: the longest names of the sample groups.
         mgr.ShowWindowAsync<UnlockSkillUI>([](UnlockSkillUI* window) { window->Init(20201); });
       }},
      {"battle-injury-statistics", "InjuryStatisticsUI",
       [](UIManager& mgr) {
         // The statistics are handed straight to the window, so no battle has to run first.
         mgr.ShowWindowAsync<InjuryStatisticsUI>(
             [](InjuryStatisticsUI* window) { window->ShowStatistics(SampleInjuryStatistics()); });
       }},
      {"battle-skill-editor-touch", "SkillEditorTouchCtrlUI",
       [](UIManager& mgr) { mgr.ShowWindowAsync<SkillEditorTouchCtrlUI>(); }},
      // The arena's windows.
      {"pvp-match-tip", "PvpMatchTipUI", [](UIManager&) { GameEvent::Get<IPvpUI>()->ShowPvpMatchTipUI(true); }},
      {"pvp-match-wait-ready", "PvpMatchWaitReadyUI",
       [](UIManager&) {
         PvpMatchPlayerDataList players;
         // SamplePvpRole() runs as part of the loop's range, so the local role has its id before
         // the match is built around it. The range is reached by plain member access, which keeps
         // a match returned by value alive for the whole loop; fetching the list through a
         // function that returns a reference would not do so before C++23.
         for (const auto& member : testing::PvpSampleMatch(SamplePvpRole()).TeamData.PlayerData)
           players.Datas.emplace_back().InitData(member.PlayerData, member.Status);
         // The arena rows mostly open their window through the game's own event, which is why
         // their lambdas ignore the manager. They cover the handler of the event as well as the
         // window, and the window name in the row says what the event must bring up.
         IPvpUI_Event::ShowPvpMatchWaitReadyUI.Send(players);
       }},
      {"pvp-battle-result", "PvpBattleResultUI",
       [](UIManager&) {
         const uint64_t self = SamplePvpRole();
         // The enter-battle notice goes to PvpSys before the result is shown, so the result
         // belongs to a fight the system already knows. Both messages are built from the same role
         // id and must agree on it.
         PvpSys::Instance().OnPvpNotifyEnterBattle(testing::PvpSampleEnterBattle(self));
         GameEvent::Get<IPvpUI>()->ShowBattleResultUIPvp(testing::PvpSampleBattleFin(self));
       }},
      {"pvp-division-up", "PvpDivisionUpUI", [](UIManager&) { GameEvent::Get<IPvpUI>()->ShowPvpDivisionUpUI(4); }},
      {"pvp-season-rewards", "PvpAwardUI",
       [](UIManager&) {
         testing::FillPvpSampleStanding();
         IPvpUI_Event::ShowWulinMengZhuAwardUI.Send();
       }},
      {"pvp-daily-rewards", "PvpDailyAwardUI",
       [](UIManager&) {
         testing::FillPvpSampleStanding();
         IPvpUI_Event::ShowWuLinMengZhuDaliyUI.Send();
       }},
      {"pvp-area", "PvpZoneUI",
       [](UIManager&) {
         // The event carries no data, so the directory and the standing both have to be filled
         // before it is sent.
         testing::LoadSampleDirectory(2);
         testing::FillPvpSampleStanding();
         IPvpUI_Event::ShowWulinMengZhuMatchZone.Send();
       }},
      {"pvp-divisions", "PvpDuaWeiUI", [](UIManager&) { IPvpUI_Event::ShowWuLinMengZhuRankHelpUI.Send(); }},
      {"martialarts-rules", "WuXueRuleUI",
       [](UIManager&) {
         // The adjacent literals are joined into one text, so the space between "every" and
         // "battle" has to stay at the end of the first one. The two line breaks leave an empty
         // line between the paragraphs.
         GameEvent::Get<IWuXueUI>()->ShowRuleUI(
             "Moves are learnt from martial books and raised with inner force.\n\nTwo move slots go into every "
             "battle: the left slot casts first. A move's level raises its damage and lowers its cost.");
       }},
      {"martialarts-widgets", "WuXueShelfUI", [](UIManager& mgr) { testing::OpenWuXueShelf(mgr); }},
      {"pvp-fight-history", "PvpFightHistoryUI",
       [](UIManager&) {
         testing::FillPvpSampleStanding();
         IPvpUI_Event::ShowPvpFightHistoryUI.Send();
       }},
      // The battle HUD outside a battle, with a three-layer boss bar up.
      {"battle-main-hud", "BattleMainUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<BattleMainUI>([](BattleMainUI* hud) {
           // No battle feeds the HUD here, so the row makes the calls itself: the node is shown
           // first, then its bar is updated.
           hud->ShowBossOrHeroLvNode(true, true);
           hud->UpdateHpBarShow(3, 3);
         });
       }},
      // The world boss's battle screen before the fight starts, and the totem battle's HUD with a score.
      {"battle-world-boss-hud", "WorldBossBattleMainUI",
       [](UIManager& mgr) {
         // The opened function is fed in as the server's answer, before the HUD is requested, so a
         // check for function 311 made while the HUD opens already finds it open.
         FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {311}});
         // No level runs in this row, so the start of the level is reported to the HUD by hand.
         mgr.ShowWindowAsync<WorldBossBattleMainUI>([](WorldBossBattleMainUI* hud) { hud->OnStartLevel(); });
       }},
      {"battle-totem-hud", "BattleMainSpecialUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<BattleMainSpecialUI>([](BattleMainSpecialUI* hud) {
           hud->TuTengPage()->Show(true);
           hud->TuTengPage()->RefreshScore(1250);
         });
       }},
      // The martial-arts windows.
      {"wuxue-move-use", "WuXueZhaoShiUseUI",
       [](UIManager& mgr) {
         testing::FillWuXueSamples();
         mgr.ShowWindowAsync<WuXueZhaoShiUseUI>([](WuXueZhaoShiUseUI* window) {
           // The callback can be handed a null window, and the check keeps Init from being called
           // through it. Such a row then does nothing more.
           if (window != nullptr) window->Init(net::WuXueInstallPos::WUXUE_INSTALL_POS_LEFT);
         });
       }},
      {"wuxue-detail", "WuXueDetailUI",
       [](UIManager& mgr) {
         testing::FillWuXueSamples();
         mgr.ShowWindowAsync<WuXueDetailUI>([](WuXueDetailUI* window) {
           if (window != nullptr) window->Init(101);
         });
       }},
      {"wuxue-detail-move", "WuXueDetailUI",
       [](UIManager& mgr) {
         testing::FillWuXueSamples();
         mgr.ShowWindowAsync<WuXueDetailUI>([](WuXueDetailUI* window) {
           // Same window and samples as the row above, with entry 102 in place of 101. The item
           // detail row below also uses 102, so the two windows can be compared on one entry.
           if (window != nullptr) window->Init(102);
         });
       }},
      {"wuxue-item-detail", "WuXueItemDetailUI",
       [](UIManager& mgr) {
         testing::FillWuXueSamples();
         mgr.ShowWindowAsync<WuXueItemDetailUI>([](WuXueItemDetailUI* window) {
           if (window != nullptr) window->Init(102);
         });
       }},
      // The battle HUD with the secret realm's page: a wave counting down, the monsters left, a score and a tip.
      {"battle-mijing-page", "BattleMainUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<BattleMainUI>([](BattleMainUI* hud) {
           BattleMiJingPage* page = hud->MiJingPage();
           // The page is part of the HUD and is switched on through its game object before it gets
           // any content. The totem row calls its page's Show instead.
           page->gameObject()->SetActive(true);
           BattleCore::LevelMonsterWaveParam wave;
           wave.curLevel = 8911;  // the realm's level: the next wave comes at 40 seconds
           wave.curWave = 2;
           // The time is given in the battle core's own number type. With the next wave at 40 and
           // this time at 20, 20 seconds lie between them. Fields not set here keep the defaults
           // of LevelMonsterWaveParam.
           wave.refreshTime = BattleCore::FP(20);
           page->ShowMonsterWaveInfo(wave);
           page->ShowRemainMonster(6);
           page->ShowScore(480);
           page->SetMjJingTipst(MiJingTipsType::ShowEliteTipsType);
         });
       }},
  };
}

// Nothing else in this file uses this object: constructing it at program start is what hands the
// rows over under the name "battle". It passes a pointer to the function, so the rows are not
// built at that moment and do not depend on the start-up order of other globals. A linker may drop
// an unreferenced object file from a static library, so this file has to be linked in directly.
const WindowRowFile kBattleRowsFile("battle", &BattleRows);

}  // namespace
}  // namespace LumoGame::window_table

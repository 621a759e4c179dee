/*
 * Connects battle events to windows: RegUIMessage ties each event to a lambda or a private method,
 * and these open, refresh or close windows through UISys. Windows open asynchronously, so the data
 * a window needs is copied into a callback that runs once the window is there. Refresh events look
 * the window up instead and do nothing when it is not open. The result windows are chosen by the
 * level's chapter type and have a close method of their own, apart from CloseAllBattleUI.
 */
#include "GameLogic/combat/battleui/BattleUIController.h"

#include <string_view>

#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/FightChangeUI.h"
#include "GameLogic/combat/battleresult/NextStageCountDownUI.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/combat/battleresult/ReliveUI.h"
#include "GameLogic/combat/battleresult/ReliveUIPvp.h"
#include "GameLogic/combat/battlestats/InjuryStatisticsUI.h"
#include "GameLogic/combat/battleui/BattleMainSpecialUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/combat/battleui/MysteriousLadyBossUI.h"
#include "GameLogic/combat/battleui/SkillItemCfg.h"
#include "GameLogic/combat/battleui/WorldBossBattleMainUI.h"
#include "GameLogic/combat/pvpui/PvpBattleResultUI.h"
#include "GameLogic/combat/skilloffer/BattleTurnTableUI.h"
#include "GameLogic/combat/skilloffer/NewLevelUpRandomSkillUI.h"
#include "GameLogic/combat/skilloffer/RandomChestSkillUI.h"
#include "GameLogic/combat/skilloffer/SkillTipUI.h"
#include "GameLogic/framework/commonui/CommonRuleUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/login/WaitOtherUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/martial/martialarts/WuXueRuleUI.h"
#include "GameLogic/martial/wuguan/battle/WuGuanBattleResultUI.h"
#include "GameLogic/martial/wuguan/battle/WuGuanPauseUI.h"
#include "GameLogic/modes/elementteam/ElementTeamBattleInfoUI.h"
#include "GameLogic/modes/elementteam/ElementTeamQuickSkillUI.h"
#include "GameLogic/modes/endless/BattleResultEndlessUI.h"
#include "GameLogic/modes/endless/EndlessRankInfoUI.h"
#include "GameLogic/modes/endless/EndlessStartSkillUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoSkillUI.h"
#include "GameLogic/modes/hell/HellLevelLearnSkillUI.h"
#include "GameLogic/modes/mijing/MiJingMainUI.h"
#include "GameLogic/modes/worldboss/WorldBossAwardUI.h"
#include "GameLogic/modes/worldboss/WorldBossLearnSkillUI.h"
#include "GameLogic/modes/worldboss/WorldBossMainUI.h"
#include "GameLogic/modes/worldboss/WorldBossResultUI.h"
#include "GameLogic/modes/xiandao/XDXDBuySkillShopUI.h"
#include "GameProto/net/ElementTeam.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

// ResultWindowOfChapterType returns this name and ShowBattleResultUI compares against it, so both
// must use the same constant.
constexpr const char* kBattleResultUI = "BattleResultUI";

// Opens window T and runs `then` on it once it is there; when no window arrives the call is
// dropped. `then` is copied into the callback and may run after the caller has returned, so it has
// to own its data and must not capture locals or event parameters by reference.
template <class T, class Fn>
void Open(Fn then) {
  UISys::Mgr().ShowWindowAsync<T>({[then](T* window) {
    if (window != nullptr) then(*window);
  }});
}

template <class T>
void Open() {
  UISys::Mgr().ShowWindowAsync<T>();
}

// A battle's HUD is the floor of the battle's screens: a window opened as the battle loads, before the HUD (the next
// of the home's new-skill windows, opened as the battle's clearing closes the one before), still stands over it.
template <class T>
void OpenHud() {
  // The lowering has to wait for the callback, since the HUD to be moved is only handed over
  // there.
  UISys::Mgr().ShowWindowAsync<T>({[](T* hud) {
    if (hud != nullptr) UISys::Mgr().LowerToBottom(*hud);
  }});
}

// The level-up choice of the battle: the quick one in a team battle whose level asks for it. Opens it when `open`,
// otherwise reaches it only while it is open.
template <class Fn>
void OnLevelUpChoice(Fn then, bool open) {
  // Both conditions are needed: a level that asks for the quick panel still gets the normal window
  // when there is no teammate. The choice is made again on each call, so a refresh finds the open
  // window only while both answers are the same as when it was opened.
  const BattleSys& battle = BattleSys::Instance();
  const bool quick = battle.IsQuickSelecPanel() && battle.HasTeammate();
  if (open) {
    quick ? Open<QuickNewLevelUpRandomSkillUI>(then) : Open<NewLevelUpRandomSkillUI>(then);
    return;
  }
  // The cast gives the conditional expression a common type, as neither window pointer converts to
  // the other. `then` therefore works on the base class and serves both windows.
  LvUpRandomSkillUIBase* shown =
      quick ? static_cast<LvUpRandomSkillUIBase*>(UISys::Mgr().GetWindow<QuickNewLevelUpRandomSkillUI>())
            : UISys::Mgr().GetWindow<NewLevelUpRandomSkillUI>();
  if (shown != nullptr) then(*shown);
}

}  // namespace

// Listeners that only pass data on to one window are lambdas; those that choose between windows or
// handle several are mostly private methods. Event parameters that arrive by reference are
// captured by value wherever a window is opened, because the reference may no longer be valid when
// the window is ready.
void BattleUIController::RegUIMessage() {
  AddEventListener(IBattleUI_Event::OnEnterStageLeftTime, this, [](uint32_t leftTime, bool isEnd) {
    Open<NextStageCountDownUI>(
        [leftTime, isEnd](NextStageCountDownUI& ui) { ui.Init(static_cast<int32_t>(leftTime), isEnd); });
  });
  AddEventListener(IBattleUI_Event::CloseAllBattleUI, this, &BattleUIController::CloseAllBattleUI);
  // CommonRuleUI serves several rule events, and the Init method called here decides which rules
  // it shows. Each event therefore has to call its own Init on opening.
  AddEventListener(IBattleUI_Event::ShowXiangYangRuleUI, this,
                   [] { Open<CommonRuleUI>([](CommonRuleUI& ui) { ui.InitXiangYangRule(); }); });
  AddEventListener(IBattleUI_Event::ShowCustomBossRuleUI, this, [] {
    Open<CommonRuleUI>(
        [](CommonRuleUI& ui) { ui.InitContent(G::R(ResDef::TextDefine::ID_LABEL_CUSTOM_BOSS_RULE_CONTENT)); });
  });
  AddEventListener(IBattleUI_Event::CloseReliveUI, this, &BattleUIController::CloseReliveUI);
  AddEventListener(IBattleUI_Event::ShowReliveUI, this, &BattleUIController::ShowReliveUI);
  AddEventListener(IBattleUI_Event::ShowBattleMainUI, this, &BattleUIController::ShowBattleMainUI);
  AddEventListener(IBattleUI_Event::ShowWorldBossBattleMainUI, this, [] { OpenHud<WorldBossBattleMainUI>(); });
  AddEventListener(IBattleUI_Event::ShowPauseUI, this, &BattleUIController::ShowPauseUI);
  AddEventListener(IBattleUI_Event::ShowInjuryStatisticsUI, this, [] { Open<InjuryStatisticsUI>(); });
  AddEventListener(IBattleUI_Event::ShowBattleResultUI, this, &BattleUIController::ShowBattleResultUI);
  AddEventListener(IBattleUI_Event::CloseBattleResultUI, this, &BattleUIController::CloseBattleResultUI);
  // The whole offer is copied into the callback. The same event serves the quick and the normal
  // window, with OnLevelUpChoice deciding which one receives it.
  AddEventListener(IBattleUI_Event::ShowRandomSkillUI, this, [](const BattleCore::LevelEventParam& param) {
    OnLevelUpChoice([offer = param](LvUpRandomSkillUIBase& ui) { ui.Init(offer); }, true);
  });
  AddEventListener(IBattleUI_Event::ShowMysteriousLadyBossUI, this,
                   [](uint32_t gid, int32_t skillCnt, const std::vector<int32_t>& skillList) {
                     Open<MysteriousLadyBossUI>([gid, skillCnt, skills = skillList](MysteriousLadyBossUI& ui) {
                       ui.Init(gid, skillCnt, skills);
                     });
                   });
  AddEventListener(IBattleUI_Event::CloseSkillTipUI, this, [] { UISys::Mgr().CloseWindow<SkillTipUI>(); });
  AddEventListener(IBattleUI_Event::OnShowFigthChange, this, [](float oldFight, float newFight) {
    Open<FightChangeUI>([oldFight, newFight](FightChangeUI& ui) { ui.ShowFight(oldFight, newFight); });
  });
  // This window is not on CloseAllBattleUI's list, so within this controller only the event with
  // `show` false closes it. The same holds for WorldBossMainUI below.
  AddEventListener(IBattleUI_Event::ShowWaitOtherUI, this, [](bool show) {
    if (show) {
      Open<WaitOtherUI>();
    } else {
      UISys::Mgr().CloseWindow<WaitOtherUI>();
    }
  });
  AddEventListener(IBattleUI_Event::ShowWorldBossRuleUI, this,
                   [] { Open<CommonRuleUI>([](CommonRuleUI& ui) { ui.InitWorldBossRule(); }); });
  AddEventListener(IBattleUI_Event::ShowWorldBossMainUI, this, [](bool show) {
    if (show) {
      Open<WorldBossMainUI>();
    } else {
      UISys::Mgr().CloseWindow<WorldBossMainUI>();
    }
  });
  AddEventListener(IBattleUI_Event::ShowWorldBossAwardUI, this, [] { Open<WorldBossAwardUI>(); });
  AddEventListener(IBattleUI_Event::ShowWorldBossLearnSkill, this,
                   [](const BattleCore::BattleRollSkillEventParam& param) {
                     Open<WorldBossLearnSkillUI>([roll = param](WorldBossLearnSkillUI& ui) { ui.Init(roll); });
                   });
  AddEventListener(IBattleUI_Event::CloseWorldBossLearnSkill, this, [] {
    // The window is not closed from here; it is told that the fight has started, and what follows
    // is up to OnFightStarted. When the window is not open the event has no effect.
    if (auto* ui = UISys::Mgr().GetWindow<WorldBossLearnSkillUI>()) ui->OnFightStarted();
  });
  RegElementTeamMessages();
  AddEventListener(IBattleUI_Event::ShowEndlessStartSkillUI, this,
                   [](const BattleCore::BattleRollSkillEventParam& param) {
                     // ShowWindowAsync is called directly because the Open helper has no way to
                     // pass the extra argument at the end. The null test that Open would make is
                     // therefore repeated here.
                     UISys::Mgr().ShowWindowAsync<EndlessStartSkillUI>({[roll = param](EndlessStartSkillUI* ui) {
                                                                         if (ui != nullptr) ui->Init(roll);
                                                                       }},
                                                                       true);
                   });
  AddEventListener(IBattleUI_Event::CloseEndlessStartSkillUI, this, [] {
    // As with the world boss choice, the window learns of the fight's start and is not closed by
    // this listener.
    if (auto* ui = UISys::Mgr().GetWindow<EndlessStartSkillUI>()) ui->OnFightStarted();
  });
  AddEventListener(IBattleUI_Event::OnEndlessRankChg, this, [](const net::CSNotifyXyRankChangeEvent& record) {
    Open<EndlessRankInfoUI>([copy = record](EndlessRankInfoUI& ui) { ui.Init(copy); });
  });
  AddEventListener(IBattleUI_Event::ShowRuleUI, this, [](const std::string& content) {
    Open<WuXueRuleUI>([content](WuXueRuleUI& ui) { ui.InitContent(content); });
  });
  AddEventListener(IBattleUI_Event::ShowMiJingMainUI, this, [] { Open<MiJingMainUI>(); });
  AddEventListener(IBattleUI_Event::ShowHellLevelLearnSkill, this,
                   [](uint32_t gid, int32_t skillCnt, const std::vector<int32_t>& skillList) {
                     Open<HellLevelLearnSkillUI>([gid, skillCnt, skills = skillList](HellLevelLearnSkillUI& ui) {
                       // The last argument is the re-roll count. A first offer starts at 0, and
                       // RefreshHellLevelLearnSkill later calls the same Init with the count it
                       // was given.
                       ui.Init(gid, skillCnt, skills, 0);
                     });
                   });
  AddEventListener(IBattleUI_Event::RefreshHellLevelLearnSkill, this,
                   [](uint32_t gid, int32_t skillCnt, const std::vector<int32_t>& skillList, int32_t rerandCnt) {
                     // A re-roll never opens the window. The call is made before the listener
                     // returns, so the list can be passed on without a copy.
                     if (auto* ui = UISys::Mgr().GetWindow<HellLevelLearnSkillUI>())
                       ui->Init(gid, skillCnt, skillList, rerandCnt);
                   });
  AddEventListener(IBattleUI_Event::CloseHellLevelLearnSkillUI, this,
                   [] { UISys::Mgr().CloseWindow<HellLevelLearnSkillUI>(); });
  AddEventListener(IBattleLogic_Event::OnStartLevel, this, &BattleUIController::OnStartLevel);
  AddEventListener(IBattleLogic_Event::OnStartWorldBossLevel, this, [] {
    // The HUD is asked for through a callback, so the start of the level does not depend on the
    // HUD being at hand at this very moment. The callback still has to test for null.
    UISys::Mgr().GetWindowAsync<WorldBossBattleMainUI>({[](WorldBossBattleMainUI* ui) {
      if (ui != nullptr) ui->OnStartLevel();
    }});
  });
  AddEventListener(IBattleUI_Event::ShowQuitBattleMakeSureUI, this, [](const std::string& content) {
    Open<QuitBattleMakeSureUI>([content](QuitBattleMakeSureUI& ui) { ui.InitContent(content); });
  });
  AddEventListener(IBattleUI_Event::ShowChooseMiJiResultUI, this, [](const std::vector<SkillItemCfg>& list) {
    Open<RandomChestSkillUI>([won = list](RandomChestSkillUI& ui) { ui.Init(won); });
  });
  AddEventListener(IBattleUI_Event::ShowBattleTurnTable, this, [](const BattleCore::LevelBoxEventParam& data) {
    Open<BattleTurnTableUI>([box = data](BattleTurnTableUI& ui) { ui.Init(box); });
  });
  // With `open` false the new count reaches only a choice window that is already up; otherwise it
  // is dropped, and the next ShowRandomSkillUI brings a full offer.
  AddEventListener(IBattleUI_Event::RefreshLevelReRandomSkill, this, [](int32_t count) {
    OnLevelUpChoice([count](LvUpRandomSkillUIBase& ui) { ui.RefreshReRandomSkillInfo(count); }, false);
  });
  // The choice is hidden, not closed. Closing both kinds of choice window is left to
  // CloseAllBattleUI.
  AddEventListener(IBattleUI_Event::HideShowRandomSkillUI, this,
                   [] { OnLevelUpChoice([](LvUpRandomSkillUIBase& ui) { ui.Hide(); }, false); });
}

// The element team's skill choice opens with its first offer and only an open window takes a re-roll; a rank
// notice shows only for a passed player or the first place.
void BattleUIController::RegElementTeamMessages() {
  AddEventListener(IBattleUI_Event::ShowElementTeamQuickSkill, this,
                   [](uint32_t gid, int32_t skillCnt, const std::vector<int32_t>& skillList) {
                     Open<ElementTeamQuickSkillUI>([gid, skillCnt, skills = skillList](ElementTeamQuickSkillUI& ui) {
                       // Works like the hell level's choice: the re-roll count is 0 for a first
                       // offer, and the refresh event below passes the current one.
                       ui.Init(gid, skillCnt, skills, 0);
                     });
                   });
  AddEventListener(IBattleUI_Event::RefreshElementTeamQuickSkill, this,
                   [](uint32_t gid, int32_t skillCnt, const std::vector<int32_t>& skillList, int32_t rerandCnt) {
                     if (auto* ui = UISys::Mgr().GetWindow<ElementTeamQuickSkillUI>())
                       ui->Init(gid, skillCnt, skillList, rerandCnt);
                   });
  AddEventListener(IBattleUI_Event::CloseElementTeamQuickSkill, this,
                   [] { UISys::Mgr().CloseWindow<ElementTeamQuickSkillUI>(); });
  AddEventListener(IBattleUI_Event::OnElementTeamRankChgEvent, this,
                   [](const net::CSNotifyElementTeamRankChange& record) {
                     if (!ElementTeamBattleInfoUI::ShowsNotice(record)) return;
                     Open<ElementTeamBattleInfoUI>([record](ElementTeamBattleInfoUI& ui) { ui.Init(record); });
                   });
}

void BattleUIController::ShowBattleMainUI() {
  // The world boss HUD is not chosen here, as it has an event of its own. A further HUD added here
  // also needs a line in the leaveBattle part of CloseAllBattleUI, or it would stay up after the
  // battle.
  if (BattleSys::Instance().IsPengPengTuTeng()) {
    OpenHud<BattleMainSpecialUI>();
  } else {
    OpenHud<BattleMainUI>();
  }
}

// The leave question and the hell pick hold the battle like the pause window: one left open as the battle ends would
// stand over the result and keep the next battle held, so they close with the others.
void BattleUIController::CloseAllBattleUI(bool leaveBattle) {
  // Nothing here asks which windows are open; the whole list is closed each time. A new window
  // that can be open when a battle ends has to be added by hand. Result windows are left out on
  // purpose of the call: they close through CloseBattleResultUI.
  UIManager& windows = UISys::Mgr();
  windows.CloseWindow<NextStageCountDownUI>();
  // This window is on the list because ShowPauseUI opens it in place of PauseUI in a mystical
  // grotto battle.
  windows.CloseWindow<MysticalGrottoSkillUI>();
  windows.CloseWindow<PauseUI>();
  windows.CloseWindow<QuitBattleMakeSureUI>();
  windows.CloseWindow<HellLevelLearnSkillUI>();
  windows.CloseWindow<WorldBossLearnSkillUI>();
  windows.CloseWindow<ReliveUI>();
  windows.CloseWindow<ReliveUIPvp>();
  // Both level-up windows are closed, so it does not matter which of them OnLevelUpChoice picked.
  windows.CloseWindow<NewLevelUpRandomSkillUI>();
  windows.CloseWindow<QuickNewLevelUpRandomSkillUI>();
  windows.CloseWindow<MysteriousLadyBossUI>();
  windows.CloseWindow<XDXDBuySkillShopUI>();
  windows.CloseWindow<EndlessRankInfoUI>();
  windows.CloseWindow<EndlessStartSkillUI>();
  // The HUDs go only when the battle is being left; with false they stay while the other windows
  // close. All three are named because this method does not know which one the battle used.
  if (leaveBattle) {
    windows.CloseWindow<BattleMainUI>();
    windows.CloseWindow<WorldBossBattleMainUI>();
    windows.CloseWindow<BattleMainSpecialUI>();
  }
  windows.CloseWindow<ElementTeamQuickSkillUI>();
  windows.CloseWindow<ElementTeamBattleInfoUI>();
  windows.CloseWindow<BattleTurnTableUI>();
  windows.CloseWindow<RandomChestSkillUI>();
  // The pause window that ShowPauseUI opens for a WuGuanZhengBa battle, closed here like the two
  // other pause windows.
  windows.CloseWindow<WuGuanPauseUI>();
}

// The names returned must equal the kName of the window classes, because ShowBattleResultUI
// compares them as text. A name without a matching branch there opens nothing, so a new result
// window needs a case here and a branch there.
const char* BattleUIController::ResultWindowOfChapterType(int32_t chapterType) {
  switch (static_cast<ResDef::ChapterType>(chapterType)) {
    case ResDef::ChapterType::CHAPTER_TYPE_TONGREN:
      return "BattleResultEndlessUI";
    case ResDef::ChapterType::CHAPTER_TYPE_WORLD_BOSS:
      return "WorldBossResultUI";
    case ResDef::ChapterType::CHAPTER_TYPE_WUGUAN:
      return "WuGuanBattleResultUI";
    case ResDef::ChapterType::CHAPTER_TYPE_NORMAL:
    case ResDef::ChapterType::CHAPTER_TYPE_TEAM_BOSS:
    case ResDef::ChapterType::CHAPTER_TYPE_MYSTICAL_GROTTO:
    case ResDef::ChapterType::CHAPTER_TYPE_XIANDAO:
    case ResDef::ChapterType::CHAPTER_TYPE_GODTREE:  // without a window the finished battle could not be left
      return kBattleResultUI;
    default:
      // A chapter type that is not listed gets no result window at all. This differs from a
      // missing table row, for which ResultWindowOfLevel falls back to the common window.
      return nullptr;
  }
}

const char* BattleUIController::ResultWindowOfLevel(uint32_t levelId) {
  LevelCfgMgr& cfg = LevelCfgMgr::Instance();
  const ResDef::LevelBaseConfig* level = cfg.GetLevelCfg(levelId);
  // The chapter is looked up only when the level row exists, so a missing level and a missing
  // chapter end in the same test below. An unknown level id thus logs a warning and gives
  // BattleResultUI, while a found chapter of an unlisted type gives null without a warning.
  const ResDef::ChapterConfig* chapter = level != nullptr ? cfg.GetChapterCfg(level->ChapterID) : nullptr;
  if (chapter == nullptr) {
    ZLogger::Warning("level " + std::to_string(levelId) + " has no level or chapter row; showing the common result");
    return kBattleResultUI;
  }
  return ResultWindowOfChapterType(chapter->ChapterType);
}

void BattleUIController::ShowBattleResultUI(const net::CSFinLevelRes& res) {
  const char* window = ResultWindowOfLevel(res.LevelID);
  if (window == nullptr) return;
  // This has to come after the null test, since a string_view must not be built from a null
  // pointer. The view also makes the comparisons below compare the characters; comparing the bare
  // pointers would compare addresses.
  const std::string_view name = window;
  if (name == kBattleResultUI) {
    // Each branch copies the whole result into its callback, because `res` belongs to the event
    // and the window may be ready only later.
    Open<BattleResultUI>([res](BattleResultUI& ui) { ui.InitUI(res); });
  } else if (name == BattleResultEndlessUI::kName) {
    Open<BattleResultEndlessUI>([res](BattleResultEndlessUI& ui) { ui.InitUI(res); });
  } else if (name == WorldBossResultUI::kName) {
    // The result pauses the battle, and with it the boss bar's playback: the bar shows the boss's end first.
    if (auto* screen = UISys::Mgr().GetWindow<WorldBossBattleMainUI>()) screen->ShowFinalBossHp();
    Open<WorldBossResultUI>([res](WorldBossResultUI& ui) { ui.InitUI(res); });
  } else if (name == WuGuanBattleResultUI::kName) {
    Open<WuGuanBattleResultUI>([res](WuGuanBattleResultUI& ui) { ui.InitUI(res); });
  }
}

// Closes the result windows without asking which one was shown. PvpBattleResultUI is among them
// although ShowBattleResultUI has no branch for it, so the list must not be cut down to that
// method's windows.
void BattleUIController::CloseBattleResultUI() {
  UISys::Mgr().CloseWindow<BattleResultUI>();
  UISys::Mgr().CloseWindow<WorldBossResultUI>();
  UISys::Mgr().CloseWindow<PvpBattleResultUI>();
  UISys::Mgr().CloseWindow<BattleResultEndlessUI>();
  UISys::Mgr().CloseWindow<WuGuanBattleResultUI>();
}

// The mode tests come first and each one returns, so exactly one window opens per call. PauseUI is
// what remains when neither mode applies. Whatever is opened here must also be on
// CloseAllBattleUI's list.
void BattleUIController::ShowPauseUI() {
  if (BattleSys::Instance().IsWuGuanZhengBa()) {
    Open<WuGuanPauseUI>();
    return;
  }
  if (BattleSys::Instance().IsMysticalGrotto()) {
    // The grotto's skill window doubles as its pause window, and BattleInit sets it up once it is
    // there.
    Open<MysticalGrottoSkillUI>([](MysticalGrottoSkillUI& ui) { ui.BattleInit(); });
    return;
  }
  Open<PauseUI>();
}

// Only the ReliveUI branch calls Init; ReliveUIPvp is opened without any data from here.
void BattleUIController::ShowReliveUI(bool isPvp) {
  if (isPvp) {
    Open<ReliveUIPvp>();
  } else {
    Open<ReliveUI>([](ReliveUI& ui) { ui.Init(); });
  }
}

// The event does not say which kind was opened, so both are closed.
void BattleUIController::CloseReliveUI() {
  UISys::Mgr().CloseWindow<ReliveUI>();
  UISys::Mgr().CloseWindow<ReliveUIPvp>();
}

// Passes the progress to BattleMainUI only. The world boss HUD has its own start listener in
// RegUIMessage, and BattleMainSpecialUI gets no start call from this controller. As there, the HUD
// is reached through a callback that has to test for null.
void BattleUIController::OnStartLevel(int32_t progress) {
  UISys::Mgr().GetWindowAsync<BattleMainUI>({[progress](BattleMainUI* ui) {
    if (ui != nullptr) ui->OnStartLevel(progress);
  }});
}

}  // namespace LumoGame

// Ending a battle: the finish-level request, leaving the level, the way home, and the server's word on a battle
// the client still holds.

#include "GameLogic/combat/battle/core/BattleSys.h"

#include "BattleCore/kernel/Battle.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleEvents.h"
#include "GameLogic/combat/battle/core/BattleSysShared.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/relay/RelayBattleMgr.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/combat/battle/visual/CollectItemVisual.h"
#include "GameLogic/combat/battleui/DamageTips.h"
#include "GameLogic/framework/commonui/TipUI.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/console/ClientGm.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IMysticalGrottoUI.h"
#include "GameLogic/framework/events/IWuGuanUI.h"
#include "GameLogic/framework/platform/ZEventLogReport.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/resources/ZWebGLHelper.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/guide/GuideSys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/Rank.h"
#include "GameProto/res/Chapter.h"

namespace LumoGame {

using namespace BattleCore;
using namespace BattleSysShared;

// Ends battles and brings the player home. A client-only battle is left at once, while another one
// first sends its finish report and stays up until an answer, a failure or a server notice ends
// it. These ways out run through LeaveBattle, which takes the battle down in a fixed order and
// then opens the home screen. Late callbacks are held off by m_isInBattle and the level status.
// The delayed stop and the delayed leave after a refusal share m_battleEndTimer, so a refusal
// replaces a stop that is still waiting.
void BattleSys::StopBattle(int32_t reason) {
  if (m_clientOnly) {
    // Saved before LeaveBattle, which destroys the current battle.
    if (ClientGm::Instance().SaveBattleRecord && ZPlatform::IsPcOrEditorPlatform() && !GameRuntime::IsSkillEditor()) {
      BattleCoreSys::Instance().SaveCurBattleRecord();
    }
    LeaveBattle(true);
    BattleUI([](IBattleUI& ui) { ui.CloseReliveUI(); });
    return;
  }
  std::optional<net::CSPkg> sent = LevelNetMsgMgr::Instance().FinLevelReq(reason);
  if (sent) {
    // The pointer leads to a local packet that ends with this call, so the level manager must take
    // what it needs before returning.
    m_levelMgr->SetWaitFinLevelReq(&*sent);
  } else {
    // No packet means no answer will come, so the failure path runs here with a locally made
    // result.
    OnFinLevelFailed(LevelNetMsgMgr::UnwrittenReport());
  }
  m_relayMgr->Reset();
}

void BattleSys::StopBattleDelayTime(int32_t reason) {
  // The first call wins: while the timer waits, another call neither restarts the delay nor
  // replaces the captured reason.
  if (GameTimer::IsNull(m_battleEndTimer)) {
    const float delay = ParamConfigMgr::Instance().GetFloatParam(kParamBattleEndTime);
    m_battleEndTimer = GameTimerMgr::Instance().CreateOnceTimer("StopBattleDelayTime", delay,
                                                                {this, [this, reason] { StopBattle(reason); }});
  }
  CollectItemMgr::Instance().StartCollectItemEndAnim();
}

// The text of a refusal is read over the ended battle: the loading screen of the way home would cover the tip at
// once. Until the battle is left, no report is sent again and no later answer counts.
void BattleSys::OnFinLevelFailed(const net::ProtoResult* result) {
  if (!m_isInBattle || m_levelMgr->Status() == LevelStatus::StatusWaitExitHome) return;
  // Without a result there is no text to read, so there is nothing to wait for.
  if (!result) return LeaveBattle(true);
  UIManager::ShowTipMsg(*result);
  // This status makes a second failure, and CheckServerStatusMatch too, return early until the
  // battle is left.
  m_levelMgr->SetStatus(LevelStatus::StatusWaitExitHome);
  // A delayed stop still waiting here would send the report again.
  GameTimerMgr::Instance().DestroyTimer(m_battleEndTimer);
  GameTimerMgr::Action leave(this, [this] {
    // The battle may have ended another way during the wait.
    if (m_isInBattle) LeaveBattle(true);
  });
  m_battleEndTimer = GameTimerMgr::Instance().CreateUnscaleOnceTimer(
      "LeaveRefusedBattle", TipUI::kShowSeconds + TipUI::kGapSeconds, std::move(leave));
}

// The battle, level and relay go first, then the windows, then the resources they used. With
// jumpMain false the same teardown runs but no home screen is opened.
void BattleSys::LeaveBattle(bool jumpMain) {
  ZLogger::Warning("[Battle]LeaveBattle. levelId:{0}", m_curLevelCfg ? m_curLevelCfg->LevelID : 0);
  m_twiceSpeed = false;
  ReCalcTimeScale();
  BattleCoreSys::Instance().DestroyBattle();
  m_levelMgr->LeaveLevel();
  m_relayMgr->Reset();
  m_battleGMList.clear();
  BattleUI([](IBattleUI& ui) { ui.CloseBattleResultUI(); });
  BattleUI([](IBattleUI& ui) { ui.CloseAllBattleUI(true); });
  DamgeTipsCtrl::Clear();  // the floating numbers of the battle go back to their pool
  // With m_isInBattle down, a loading screen that reports late finds OnLoadingShown doing nothing.
  m_isInBattle = m_isSingleMode = m_isVisitMode = false;
  // A window that holds the pause may outlive the battle (a question the battle's windows do not close): the game
  // clock runs again at home, and that window's release later changes nothing.
  ReCalcTimeScale();
  if (IsWebRun()) ZWebGLHelper::ClearPreloadAsset(BattleCorePreCache::kPreloadGroup);
  // Pools are emptied before the unused bundles and assets are unloaded, since pooled objects
  // still hold on to theirs.
  ZResources::FreeCacheAndPool();
  ZResources::UnloadUnusedAb(true);
  ZResources::CollectGC();
  ZResources::UnloadUnusedAssets();
  // The chapter type is read here, before m_curChapterCfg is cleared below, and travels by value
  // because the home screen may open later. Without a chapter it is 0, which opens no mode window.
  if (jumpMain) ShowHomeAfterLeave(m_curChapterCfg ? static_cast<int32_t>(m_curChapterCfg->ChapterType) : 0);
  m_curLevelFightBossAtkValue = 0;
  m_currChapter = 0;
  m_currLevelID = 0;
  // The rows of the left level go too: tables may be read afresh before the next battle.
  m_curLevelCfg = nullptr;
  m_curChapterCfg = nullptr;
  m_curWorBossLevelTime = 0;
  ClearRunData(BattleClearType::Leave);
  m_isAutoSelec = false;
  m_isQuickSelecPanel = false;
  m_hasTeammate = false;
  SetEngineFrameRate(GetOutBattleFrameRate());
  BattleEvents::OnLeaveBattle();
  if (m_cameraMgr) m_cameraMgr->OnLeaveBattle();
  // Covers a battle left in the middle of loading: its coroutine must not go on to start the
  // level.
  StopLoadTask();
  ZEventLogReport::UpdateMapId("");
  GameTimerMgr::Instance().DestroyTimer(m_battleEndTimer);
}

void BattleSys::ShowHomeAfterLeave(int32_t chapterType) {
  lumo::Callback<void()> onShown(this, [this, chapterType] {
    LoadingProgress(30);
    LoadingTips(kTipBackHome);
    auto shown = [this, chapterType] {
      LoadingProgress(100);
      CommUI([](ICommUI& ui) { ui.OnLoadFinish(); });
      OnLevelbattleGameMianUIShow(chapterType);
    };
    // A main window that is already up needs no callback, so the closing steps run directly;
    // otherwise the same steps run once it is shown.
    if (UISys::HasMgr() && UISys::Mgr().CheckWindowValid<GameMainUI>()) {
      shown();
      return;
    }
    CommUI([&](ICommUI& ui) { ui.ShowGameMainUI(lumo::Callback<void()>(this, shown)); });
  });
  CommUI([&](ICommUI& ui) { ui.ShowLoadingUI(onShown); });
}

void BattleSys::OnLevelbattleGameMianUIShow(int32_t type) {
  GuideSys::Instance().GuideOverFirstOpenMainUI();
  // Types 0 and 1 end at the main screen. Higher ones reopen the window of their mode: 3 shows the
  // play screen and then the world boss window.
  if (type <= 1) return;
  auto* level = GameEvent::Get<ILevelUI>();
  if (level) level->OnShowPlayUI();
  switch (type) {
    case 2:
      if (level) level->ShowEndlessMainUI(net::CSPlayerRankData{});
      break;
    case 3:
      BattleUI([](IBattleUI& ui) { ui.ShowWorldBossMainUI(true); });
      break;
    case 4:
      if (level) level->ShowExperienceHellUI();
      break;
    case 5:
      if (auto* wuGuan = GameEvent::Get<IWuGuanUI>()) wuGuan->ShowWuGuanMainUI();
      break;
    case 6:
      if (auto* grotto = GameEvent::Get<IMysticalGrottoUI>()) grotto->ShowMysticalGrottoUI();
      break;
    default:
      break;
  }
}

void BattleSys::BackToHome() {
  if (m_isInBattle) LeaveBattle(true);
}

void BattleSys::OnLevelEnd(int32_t reason) { m_levelMgr->OnLevelEnd(reason); }

void BattleSys::CheckServerStatusMatch(const net::CSNotifyLevelRoomStatus& resBody) {
  const LevelStatus status = m_levelMgr->Status();
  // Relies on the order of the LevelStatus values: anything below StatusLoaded is still loading
  // and is not compared. A battle already waiting to go home is left to its timer.
  if (!m_isInBattle || status < LevelStatus::StatusLoaded || status == LevelStatus::StatusWaitExitHome) return;
  const int32_t svrStatus = resBody.BattleStatus;
  bool backHome = false;
  // Status 4 ends both kinds of battle, status 5 only a multiplayer one. A single battle with
  // status 5 and the same level id passes this chain and reaches the last branch, which shows a
  // tip and queries the server but keeps the battle.
  if ((IsSingle() && svrStatus == 4) || (IsMulti() && (svrStatus == 4 || svrStatus == 5))) {
    if (IsSingle()) UIManager::ShowTipMsg(kTipServerEnded);
    ZLogger::Warning("[Battle]NeedBackToHome. status err. levelId:{0}.svrStatus:{1}", m_currLevelID, svrStatus);
    backHome = true;
  } else if (m_currLevelID != static_cast<uint32_t>(resBody.LevelID)) {
    UIManager::ShowTipMsg(kTipOtherLevel);
    // Logged before LeaveBattle, which sets m_currLevelID to 0.
    ZLogger::Warning("[Battle]NeedBackToHome. levelId err. curLevelId:{0}. svrLevelId:{1}", m_currLevelID,
                     resBody.LevelID);
    backHome = true;
  }
  if (backHome) {
    if (m_isInBattle) LeaveBattle(true);
    LevelNetMsgMgr::Instance().QueryUnFinishBattle();
    return;
  }
  // Status and level agree, yet a multiplayer battle in a loaded status is not continued: it is
  // left, and the server is asked to let the player enter again.
  if (!IsSingle() && m_levelMgr->IsLoadedStatus()) {
    if (m_isInBattle) LeaveBattle(true);
    LevelNetMsgMgr::Instance().ReqForceReEnterLevel();
    return;
  }
  if (svrStatus == 5 && IsSingle()) {
    UIManager::ShowTipMsg(kTipServerFree);
    ZLogger::Warning(
        "[Battle]CheckServerStatusMatch. svr status is free. QueryUnFinishBattle. svrLevelId:{0}.svrStatus:{1}",
        resBody.LevelID, svrStatus);
    LevelNetMsgMgr::Instance().QueryUnFinishBattle();
  }
}

}  // namespace LumoGame

#include "GameLogic/homeroad/home/unlock/UnlockUIController.h"

#include "Engine/ui/TapShield.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/ShowContinueLastLevelProgress.h"
#include "GameLogic/combat/skillmap/SkillGroupUnlockProgress.h"
#include "GameLogic/commerce/storecomment/StoreCommentUIProgress.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/booty/TimeLimitBootyUI.h"
#include "GameLogic/commerce/welfare/offers/ShowSpecialSaleGiftProgress.h"
#include "GameLogic/commerce/welfare/offers/TargetGiftProgress.h"
#include "GameLogic/framework/core/ZEventDispatcher.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/IFuncOpenUI.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/ILevelUpUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/FuncOpenCfgMgr.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

namespace {

// A step whose window nobody opens (its feature is still to come) has nothing it can show.
template <class... A>
bool HasListener(const ZEventId<A...>& id) {
  ZEventDelegateData* record = ZEventDispatcher::Find(id.Id());
  return record != nullptr && static_cast<bool>(record->Chain());
}

bool IsShieldCharge() { return WelfareDataMgr::IsShieldCharge(); }

std::vector<std::unique_ptr<UnlockProgress>> GameSteps() {
  std::vector<std::unique_ptr<UnlockProgress>> steps;
  steps.push_back(std::make_unique<LevelUpProgress>());
  steps.push_back(std::make_unique<UnlockChapterProgress>());
  steps.push_back(std::make_unique<UnlockFuncProgress>());
  steps.push_back(std::make_unique<SkillGroupUnlockProgress>());
  steps.push_back(std::make_unique<ShowContinueLastLevelProgress>());
  steps.push_back(std::make_unique<TargetGiftBreakChapterProgress>());
  steps.push_back(std::make_unique<TargetGiftBreakLevelProgress>());
  steps.push_back(std::make_unique<TargetGiftLoseChapterProgress>());
  steps.push_back(std::make_unique<TargetGiftNewbieFashionProgress>());
  steps.push_back(std::make_unique<TargetGiftGrowthProgress>());
  steps.push_back(std::make_unique<TargetGiftRankProgress>());
  steps.push_back(std::make_unique<ShowSpecialSaleGiftProgress>());
  steps.push_back(std::make_unique<StoreCommentUIProgress>());
  steps.push_back(std::make_unique<TimeLimitBootyProgress>());
  return steps;
}

}  // namespace

// ---- the step contract ----

void UnlockProgress::RequestReCheck() {
  if (m_controller != nullptr) m_controller->MakeDrity();
}

void UnlockProgress::EndProgress() {
  if (m_controller != nullptr && m_controller->IsRunning(*this)) m_controller->MoveNext();
}

// ---- the queue ----

UnlockUIController::UnlockUIController() : UnlockUIController(GameSteps()) {}

UnlockUIController::UnlockUIController(std::vector<std::unique_ptr<UnlockProgress>> steps)
    : m_unlockProgresses(std::move(steps)) {
  for (auto& step : m_unlockProgresses) step->m_controller = this;
}

bool UnlockUIController::OnInit() {
  for (auto& step : m_unlockProgresses) step->Init();
  AddEventListener(ICommUI_Event::MainUIShowed, this, &UnlockUIController::Check);
  return true;
}

// An offer passed over while home did not stand alone asks for a run once it does.
void UnlockUIController::OnUpdate() {
  if (m_offerWaitsForHome && GameMainUI::StandsAlone()) {
    m_offerWaitsForHome = false;
    m_drity = true;
  }
  if (!m_drity) return;
  m_drity = false;
  Check();
}

bool UnlockUIController::HomeIsUp() { return UISys::HasMgr() && UISys::Mgr().CheckWindowValid<GameMainUI>(); }

bool UnlockUIController::IsRunning(const UnlockProgress& step) const {
  return m_isInProgress && m_idx >= 0 && m_idx < static_cast<int32_t>(m_unlockProgresses.size()) &&
         m_unlockProgresses[m_idx].get() == &step;
}

void UnlockUIController::Check() {
  if (!HomeIsUp()) return;
  if (m_isInProgress) {
    m_bNeedReCheck = true;
    return;
  }
  if (m_unlockProgresses.empty()) return;
  m_isInProgress = true;
  m_idx = 0;
  StartStep();
}

// A step's window comes up by itself, under a player who may be tapping home: it takes none of those taps. An offer
// opens only while the player stands at home alone, never over another window (the pushes of a login after a
// reconnection, or a return from a battle to the window the player left, come while one may be open or on its way):
// it is passed over, and the queue runs again once home stands alone.
void UnlockUIController::StartStep() {
  UnlockProgress& step = *m_unlockProgresses[m_idx];
  if (step.ShowsOverBareHomeOnly() && !GameMainUI::StandsAlone()) {
    m_offerWaitsForHome = true;
    MoveNext();
    return;
  }
  engine::ui::HoldTapStreamOfNextWindow();
  step.StartProgress();
}

// A step that ends away from home ends the run instead of holding it: the next showing of the home window
// starts a new run, in which the steps that have already shown their window have nothing left to show.
void UnlockUIController::MoveNext() {
  if (!m_isInProgress) return;
  if (!HomeIsUp() || BattleSys::Instance().IsInBattle()) {
    engine::ui::HoldTapStreamOfNextWindow(false);
    m_isInProgress = false;
    m_bNeedReCheck = false;
    return;
  }
  ++m_idx;
  if (m_idx < static_cast<int32_t>(m_unlockProgresses.size())) {
    StartStep();
    return;
  }
  EndRun();
}

void UnlockUIController::EndRun() {
  engine::ui::HoldTapStreamOfNextWindow(false);
  m_isInProgress = false;
  if (!m_bNeedReCheck) return;
  m_bNeedReCheck = false;
  Check();
}

// A logout ends the run as well: a step waiting for its window, which the logout closes, never ends it.
void UnlockUIController::OnRoleLogout() {
  m_isInProgress = false;
  m_bNeedReCheck = false;
  m_drity = false;
  m_offerWaitsForHome = false;
  m_idx = 0;
  for (auto& step : m_unlockProgresses) step->OnRoleLogout();
}

// ---- level-up ----

void LevelUpProgress::Init() {
  AddEventListener(IActorLogicEvent_Event::OnMainPlayerLevelChange, this, &LevelUpProgress::OnLevelChange);
  AddEventListener(ILevelUpUI_Event::CloseLevelUpUI, this, &LevelUpProgress::OnCloseLevelUpUI);
}

// The role login's base data leaves the last level equal to the new one (a push keeps the level before it): the
// level the role logs in with is the baseline, so that a level-up before the first home screen (a new role's
// first battle) still shows its window there.
void LevelUpProgress::OnLevelChange() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  if (!m_canShowUpUI && player->LastLevel == player->Level()) {
    m_canShowUpUI = true;
    m_previousLevel = player->Level();
    return;
  }
  if (player->Level() > m_previousLevel && m_canShowUpUI) RequestReCheck();
}

void LevelUpProgress::StartProgress() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) {
    EndProgress();
    return;
  }
  const uint32_t level = player->Level();
  if (!m_canShowUpUI) {
    // No login was seen: the level home first shows is only the baseline.
    m_canShowUpUI = true;
    m_previousLevel = level;
    EndProgress();
    return;
  }
  if (level <= m_previousLevel || !HasListener(ILevelUpUI_Event::ShowLevelUpUI)) {
    m_previousLevel = std::max(m_previousLevel, level);
    EndProgress();
    return;
  }
  const uint32_t from = m_previousLevel;
  m_previousLevel = level;
  m_waiting = true;
  if (auto* ui = GameEvent::Get<ILevelUpUI>()) ui->ShowLevelUpUI(from, level);
}

void LevelUpProgress::OnCloseLevelUpUI() {
  if (!m_waiting) return;
  m_waiting = false;
  EndProgress();
}

// ---- function opened ----

void UnlockFuncProgress::Init() {
  AddEventListener(IFuncOpenLogic_Event::OnFuncOpen, this,
                   [this](ResDef::FuncType type) { OnFuncOpen(static_cast<uint32_t>(type)); });
  AddEventListener(IFuncOpenUI_Event::OnFuncOpenUIClose, this, &UnlockFuncProgress::OnFuncOpenUIClose);
}

void UnlockFuncProgress::OnFuncOpen(uint32_t type) {
  const ResDef::FuncOpenConfig* row = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(type);
  if (row == nullptr || IsShieldCharge() || row->UseOpenHint != 1) return;
  m_waitToShowQueue.push(type);
  RequestReCheck();
}

void UnlockFuncProgress::ShowNext() {
  if (m_waitToShowQueue.empty() || !HasListener(IFuncOpenUI_Event::ShowFuncOpenUI)) {
    m_waiting = false;
    EndProgress();
    return;
  }
  const uint32_t type = m_waitToShowQueue.front();
  m_waitToShowQueue.pop();
  m_waiting = true;
  if (auto* ui = GameEvent::Get<IFuncOpenUI>()) ui->ShowFuncOpenUI(static_cast<ResDef::FuncType>(type));
}

void UnlockFuncProgress::OnFuncOpenUIClose() {
  if (m_waiting) ShowNext();
}

}  // namespace LumoGame

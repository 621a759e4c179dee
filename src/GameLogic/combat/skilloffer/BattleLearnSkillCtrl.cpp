/*
 * Decides when a skill offer from the battle becomes a window, waits, or is answered again from
 * memory. An incoming offer is first checked against the answers already sent, then queued if a
 * choice is showing, and otherwise shown: a level-up after a delay, a box at once. Sending an
 * answer and closing a window are separate events: the first fills the caches, the second clears
 * the showing flag and lets CheckWaitingList start the next offer. All of this state belongs to
 * one level and is dropped in OnLeaveLevel.
 */
#include "GameLogic/combat/skilloffer/BattleLearnSkillCtrl.h"

#include <algorithm>

#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameProto/res/FuncParamIds.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

// Seconds between looks at a battle that another window holds, while a level-up's choice waits to show.
constexpr float kHeldBattleRecheck = 0.2f;

bool Contains(const std::vector<uint32_t>& ids, uint32_t gid) {
  return std::find(ids.begin(), ids.end(), gid) != ids.end();
}

void AddOnce(std::vector<uint32_t>& ids, uint32_t gid) {
  if (!Contains(ids, gid)) ids.push_back(gid);
}

// Offers are shared pointers, so this compares object identity and not the GID. Two records with
// the same GID can both be queued; CheckWaitingList drops the second once the first has been
// answered.
template <class Offer>
bool Queued(const std::deque<Offer>& queue, const Offer& offer) {
  return std::find(queue.begin(), queue.end(), offer) != queue.end();
}

}  // namespace

BattleLearnSkillCtrl::BattleLearnSkillCtrl() = default;

// The timer's callback is bound to this object, so the timer must not outlive it.
BattleLearnSkillCtrl::~BattleLearnSkillCtrl() { GameTimerMgr::Instance().DestroyTimer(m_delayShowLvSkillTimer); }

// Raises only the flag. The queues and caches are already empty because OnLeaveLevel cleared them.
void BattleLearnSkillCtrl::OnStartLevel() { m_inLevel = true; }

// The flag falls first, and the handlers for offers, answers and closes all test it, so events
// that arrive late change nothing. The caches must go too: a GID used again in the next level
// would otherwise be answered with an old choice.
void BattleLearnSkillCtrl::OnLeaveLevel() {
  m_inLevel = false;
  m_waitingLvSkillParam.clear();
  m_waitingBoxSkillParam.clear();
  m_lvSkillCmdCaches.clear();
  m_reLvSkillCmdCaches.clear();
  m_boxSkillCmdCaches.clear();
  m_curLvSkillParam.reset();
  m_curBoxSkillGid = 0;
  m_isShowingLvSkillUI = false;
  m_isShowingBoxSkillUI = false;
  m_delayShowLvSkillUIState = false;
  GameTimerMgr::Instance().DestroyTimer(m_delayShowLvSkillTimer);
}

// Offers that reach the client while it replays past relay frames, or in a visit, were answered elsewhere.
bool BattleLearnSkillCtrl::CanTakeOffer() const {
  const BattleCoreSys& core = BattleCoreSys::Instance();
  return m_inLevel && !core.IsTraceReadyStatus() && !core.IsVisitMode() && !BattleSys::Instance().IsIgnoreLearnSkill();
}

// The order of the checks matters. An answered offer is answered again even while another window
// shows, and a cached choice takes precedence over a cached re-roll for the same GID.
void BattleLearnSkillCtrl::OnLearnRandomSkillEvent(LvOffer param) {
  if (!param || !CanTakeOffer()) return;
  const uint32_t gid = param->GID;
  if (auto cached = m_lvSkillCmdCaches.find(gid); cached != m_lvSkillCmdCaches.end()) {
    ZLogger::Warning("[battle]send lv skill cmd again. gid:{0}. skillId:{1}", cached->second.Gid,
                     cached->second.SkillId);
    BattleCoreSys::Instance().SelectRandomSkill(cached->second.Gid, cached->second.SkillId);
    return;
  }
  if (Contains(m_reLvSkillCmdCaches, gid)) {
    ZLogger::Warning("[battle]send re random lv skill cmd again. gid:{0}.", gid);
    BattleCoreSys::Instance().ReRandomSkill(gid);
    return;
  }
  if (IsShowing()) {
    // The current offer can be sent again while its window or its delay is still running. It is
    // dropped here, or the player would be asked twice.
    const bool isCurrent = m_curLvSkillParam && m_curLvSkillParam->GID == gid;
    if (!isCurrent && !Queued(m_waitingLvSkillParam, param)) m_waitingLvSkillParam.push_back(std::move(param));
    return;
  }
  DoShowLvSkill(std::move(param));
}

// Same order as for level-ups, but the cache holds GIDs alone, since a box answer carries no
// chosen skill.
void BattleLearnSkillCtrl::OnLearnBoxSkillEvent(BoxOffer param) {
  if (!param || !CanTakeOffer()) return;
  const uint32_t gid = param->GID;
  if (Contains(m_boxSkillCmdCaches, gid)) {
    ZLogger::Warning("[battle]send box skill cmd again. gid:{0}.", gid);
    BattleCoreSys::Instance().SelectBoxSkill(gid);
    return;
  }
  if (!IsShowing()) {
    DoShowBoxSkill(param);
    return;
  }
  if (gid != m_curBoxSkillGid && !Queued(m_waitingBoxSkillParam, param)) m_waitingBoxSkillParam.push_back(param);
}

// The showing flag goes up before the delay and not after it, so offers that arrive in the
// meantime queue up instead of starting a second timer.
void BattleLearnSkillCtrl::DoShowLvSkill(LvOffer param) {
  if (m_curLvSkillParam) {
    ZLogger::Warning("[battle]lose skillParam. curSkillParam != null. oldGid:{0}. newGid:{1}", m_curLvSkillParam->GID,
                     param->GID);
  }
  m_curLvSkillParam = std::move(param);
  m_isShowingLvSkillUI = true;
  m_delayShowLvSkillUIState = true;
  ArmDelayTimer(m_delayShowTime);
}

// Destroys the previous timer first, so at most one is pending. It runs on unscaled time, so a
// changed time scale does not stretch the wait.
void BattleLearnSkillCtrl::ArmDelayTimer(float seconds) {
  GameTimerMgr::Instance().DestroyTimer(m_delayShowLvSkillTimer);
  m_delayShowLvSkillTimer = GameTimerMgr::Instance().CreateUnscaleOnceTimer(
      "check learn skill timer", seconds, {this, &BattleLearnSkillCtrl::DelayShowLvSkillUI});
}

void BattleLearnSkillCtrl::DelayShowLvSkillUI() {
  GameTimerMgr::Instance().DestroyTimer(m_delayShowLvSkillTimer);
  // A question or another window that came during the delay holds the battle: the choice waits for it to close
  // instead of covering it, and so comes alone.
  if (BattleSys::Instance().IsPause()) {
    // The delay flag stays set across these looks. With a delay of 1 second and a battle held
    // until 1.5 seconds, the looks come at 1.0, 1.2, 1.4 and 1.6, and the window opens at the
    // last.
    ArmDelayTimer(kHeldBattleRecheck);
    return;
  }
  m_delayShowLvSkillUIState = false;
  if (!m_curLvSkillParam) return FailDelayedShow("[learnSkill]LvSkillParam is null.");
  // Only an offer of exactly one pick gets a window. Any other count is reported and passed over.
  if (m_curLvSkillParam->canLearnNum != 1) return FailDelayedShow("[learnSkill]canLearnNum != 1.");
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowRandomSkillUI(*m_curLvSkillParam);
}

// No window opens for this offer, so no close event will come: the controller lets the next offer through itself
// instead of holding every later offer back for the rest of the level.
void BattleLearnSkillCtrl::FailDelayedShow(const char* title) {
  ZLogger::Warning("{0}", title);
  ZCrashReport::ReportException(title, "", ZLogger::StackTrace());
  m_isShowingLvSkillUI = false;
  CheckWaitingList();
}

// The flag and the GID are set before any call goes out, so an offer that arrives during those
// calls is queued. In both modes the showing ends with the result window's close event; in single
// play the turntable opens that window when it hides.
void BattleLearnSkillCtrl::DoShowBoxSkill(const BoxOffer& param) {
  m_isShowingBoxSkillUI = true;
  m_curBoxSkillGid = param->GID;
  IBattleUI* ui = GameEvent::Get<IBattleUI>();
  if (BattleSys::Instance().IsMulti()) {
    // With several players the box is confirmed at once and the turntable is left out, so only the
    // result window appears.
    BattleCoreSys::Instance().SelectBoxSkill(param->GID);
    const auto won = BattleUIHelper::GetResultRandomSkillDatas(param->RoleId, param->WillLearnSkillList);
    if (ui) ui->ShowChooseMiJiResultUI(won);
    return;
  }
  if (ui) ui->ShowBattleTurnTable(*param);
}

// Forgets the current offer but leaves the showing flag alone, because the window is still open
// until its close event.
void BattleLearnSkillCtrl::OnSendRandomSkillCmd(uint32_t gid, int32_t skillId) {
  if (!m_inLevel) return;
  if (m_curLvSkillParam && m_curLvSkillParam->GID == gid) m_curLvSkillParam.reset();
  // The key comes first, then the two constructor arguments. A repeat for the same GID keeps the
  // first stored answer.
  m_lvSkillCmdCaches.try_emplace(gid, gid, skillId);
}

void BattleLearnSkillCtrl::OnSendReRandomSkillCmd(uint32_t gid) {
  if (!m_inLevel) return;
  if (m_curLvSkillParam && m_curLvSkillParam->GID == gid) m_curLvSkillParam.reset();
  AddOnce(m_reLvSkillCmdCaches, gid);
}

// Zero stands for no current box. From here on a repeated offer is recognised through the cache
// instead.
void BattleLearnSkillCtrl::OnSendBoxSkillCmd(uint32_t gid) {
  if (!m_inLevel) return;
  m_curBoxSkillGid = 0;
  AddOnce(m_boxSkillCmdCaches, gid);
}

void BattleLearnSkillCtrl::OnLvUpRandomSkillUIClose() {
  // During the delay no window has opened for the current offer, so a close event then belongs to
  // something else and must not release the queue.
  if (!m_inLevel || !m_isShowingLvSkillUI || m_delayShowLvSkillUIState) return;
  m_isShowingLvSkillUI = false;
  CheckWaitingList();
}

void BattleLearnSkillCtrl::OnMiJiResultUIClose() {
  if (!m_inLevel || !m_isShowingBoxSkillUI) return;
  m_isShowingBoxSkillUI = false;
  CheckWaitingList();
}

bool BattleLearnSkillCtrl::IsLvAnswered(uint32_t gid) const {
  return m_lvSkillCmdCaches.contains(gid) || Contains(m_reLvSkillCmdCaches, gid);
}

bool BattleLearnSkillCtrl::IsBoxAnswered(uint32_t gid) const { return Contains(m_boxSkillCmdCaches, gid); }

// Starts at most one waiting offer. Level-ups go first, and boxes are reached only when no
// unanswered level-up is left. Both queues being filled is reported but still handled.
void BattleLearnSkillCtrl::CheckWaitingList() {
  if (IsShowing()) return;
  if (!m_waitingLvSkillParam.empty() && !m_waitingBoxSkillParam.empty()) {
    const std::string message = lumo::Format("m_waitingLvSkillParam.Count:{0}. m_waitingBoxSkillParam.Count:{1}",
                                             m_waitingLvSkillParam.size(), m_waitingBoxSkillParam.size());
    ZLogger::Warning("{0}", message);
    ZCrashReport::ReportException("[learnSkill] waiting cnt error", message, ZLogger::StackTrace());
  }
  while (!m_waitingLvSkillParam.empty()) {
    LvOffer next = std::move(m_waitingLvSkillParam.front());
    m_waitingLvSkillParam.pop_front();
    // Offers answered while they waited are dropped. With GIDs 7 and 8 waiting and 7 already
    // answered, 7 is discarded, 8 is shown and the rest stay queued.
    if (!IsLvAnswered(next->GID)) return DoShowLvSkill(std::move(next));
  }
  while (!m_waitingBoxSkillParam.empty()) {
    BoxOffer next = std::move(m_waitingBoxSkillParam.front());
    m_waitingBoxSkillParam.pop_front();
    if (!IsBoxAnswered(next->GID)) return DoShowBoxSkill(next);
  }
}

}  // namespace LumoGame

/*
 * Keeps the player's matching state, match team and battle players in step with the server's
 * pushes. OnInit binds the handlers; status pushes go through ChangeState, which tells IPvpLogic
 * and runs or stops a one-second timer that counts the matching time. A found match replaces the
 * team list, sets the confirm deadline and confirms at once, and later pushes update the members'
 * states in place. The enter-battle push fills a separate list before handing over to BattleSys.
 * The state, the two lists and both times are cleared on logout.
 */
#include "GameLogic/combat/battle/pvp/PvpSys.h"

#include <algorithm>

#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/pvp/PvpConfigMgr.h"
#include "GameLogic/combat/battle/pvp/PvpNetMsgMgr.h"
#include "GameLogic/framework/commonui/MessageBoxUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IPvpLogic.h"
#include "GameLogic/framework/events/IPvpUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using net::MatchPlayerStatus;
using ResDef::TextDefine;

namespace {

// The start-match result whose answer is read for a penalty end time, so that the tip can name the
// seconds left.
constexpr uint32_t kRetPunished = 5910;

IPvpLogic* Logic() { return GameEvent::Get<IPvpLogic>(); }
void ShowMatchTip(bool show) {
  if (auto* ui = GameEvent::Get<IPvpUI>()) ui->ShowPvpMatchTipUI(show);
}
// A non-zero result as a tip; true when there was one.
bool TipOnError(const net::ProtoResult& result) {
  if (result.Ret == 0) return false;
  UIManager::ShowTipMsg(static_cast<int32_t>(result.Ret));
  return true;
}
// Returns a pointer into the list itself, or null when the role is absent. It holds only until the
// list is next changed, so callers should not store it.
const PvpMatchPlayerData* FindRole(const std::vector<PvpMatchPlayerData>& list, uint64_t roleId) {
  auto found = std::ranges::find(list, roleId, &PvpMatchPlayerData::RoleId);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

// The records come whole or not at all; their results are read by each handler, as some have meanings of their own.
template <class Rec>
void PvpSys::OnRaw(void (PvpSys::*member)(const Rec&)) {
  // The record type alone picks the command through Rec::kCmd, so binding a handler needs no
  // separate id. The member pointer is captured by value because the delegate outlives this call.
  // When CheckedRecord gives null, the handler is not run.
  GameClient::Instance().RegCmdHandle(Rec::kCmd, CSMsgDelegate(this, [this, member](int32_t result, net::CSPkg* msg) {
                                        if (Rec* record = CheckedRecord<Rec>(result, msg)) (this->*member)(*record);
                                      }));
}

bool PvpSys::OnInit() {
  OnRaw(&PvpSys::OnPvpStartMatchRes);
  OnRaw(&PvpSys::OnPvpNotifyMatchSucc);
  OnRaw(&PvpSys::OnPvpConfirmMatchRes);
  OnRaw(&PvpSys::OnPvpNotifyMatchTeamData);
  OnRaw(&PvpSys::OnPvpNotifyEnterBattle);
  OnRaw(&PvpSys::OnPvpCancelMatchRes);
  OnRaw(&PvpSys::OnPvpNotifyMatchTeamCancel);
  OnRaw(&PvpSys::OnNotifyUnfinishPvpBattleData);
  OnRaw(&PvpSys::OnNotifyMatchPlayerStatus);
  return true;
}

// The state is written directly, so IPvpLogic hears of no change. A timer still running is not
// destroyed here: its next tick finds no matching and zero seconds, and UpdateTime then stops it
// and hides the tip.
void PvpSys::OnRoleLogout() {
  MatchState = MatchPlayerStatus::MATCH_PLAYER_STATUS_INIT;
  ClearMatchTeamPlayerData();
  ClearBattlePlayerData();
  m_matchTotalTime = 0;
  m_autoCancleTime = 0;  // a match found before the logout is no deadline for the next role
}

bool PvpSys::IsMatching() const {
  return MatchState == MatchPlayerStatus::MATCH_PLAYER_STATUS_MATCH ||
         MatchState == MatchPlayerStatus::MATCH_PLAYER_STATUS_TEAM;
}

const PvpMatchPlayerData* PvpSys::GetMatchPlayerData(uint64_t roleId) const {
  return FindRole(m_matchTeamPlayerDatas, roleId);
}

const PvpMatchPlayerData* PvpSys::GetBattlePlayerData(uint64_t roleId) const {
  return FindRole(m_battlePlayerDatas, roleId);
}

int32_t PvpSys::GetReadyPlayerCnt() const {
  return static_cast<int32_t>(std::ranges::count_if(m_matchTeamPlayerDatas, &PvpMatchPlayerData::IsReady));
}

// The timer may start here before the status push arrives. If the state is still not a matching
// one at the first tick, UpdateTime ends the timer and hides the tip again.
void PvpSys::OnPvpStartMatchRes(const net::CSPvpStartMatchRes& res) {
  if (res.Result.Ret == 0) {
    CreatePvpMatchAddTime();
    ShowMatchTip(true);
    return;
  }
  // With a penalty ending at 1000 and the server clock at 970, the tip names 30 seconds. At 1000
  // or later nothing remains, and the plain result tip below is shown instead.
  const int32_t remain = static_cast<int32_t>(res.PunishEndTime) - TimeUtil::GetServerSeconds();
  if (res.Result.Ret == kRetPunished && remain > 0) {
    UIManager::ShowTipMsg(TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_PVP_CHENGFA_TIME_TIP, {remain}));
    return;
  }
  TipOnError(res.Result);
}

void PvpSys::OnNotifyMatchPlayerStatus(const net::CSNotifyMatchPlayerStatus& res) {
  ChangeState(static_cast<MatchPlayerStatus>(res.Status));
}

// A repeated status returns early, so listeners are not told twice. The new state is stored before
// they are called, so IsMatching already answers for it. Moving between the MATCH and TEAM
// statuses keeps the running timer and its seconds; a change to another status stops the timer and
// zeroes them.
void PvpSys::ChangeState(MatchPlayerStatus newState) {
  if (newState == MatchState) return;
  const MatchPlayerStatus old = MatchState;
  MatchState = newState;
  if (auto* logic = Logic()) logic->OnPvpMatchStateChange(old, newState);
  if (IsMatching()) {
    CreatePvpMatchAddTime();
  } else {
    StopPvpMatchAddTimer();
  }
}

void PvpSys::CreatePvpMatchAddTime() {
  // Both the start answer and the status push come here, in either order; the second finds the
  // timer running and leaves it alone.
  if (!GameTimer::IsNull(m_pvpMatchAddTime)) return;
  GameTimerMgr::Instance().CreateLoopTimer(m_pvpMatchAddTime, "PvpMatchAddTime", 1.0f,
                                           {this, [this] { UpdateTime(); }});
}

void PvpSys::UpdateTime() {
  if (GameTimer::IsNull(m_pvpMatchAddTime)) return;
  if (IsMatching()) ++m_matchTotalTime;
  // While matching, the count has just been raised to at least 1, so the timer goes on. Zero here
  // means that no second of matching was counted, and the timer has nothing to do.
  if (m_matchTotalTime < 1) StopPvpMatchAddTimer();
}

void PvpSys::StopPvpMatchAddTimer() {
  GameTimerMgr::Instance().DestroyTimer(m_pvpMatchAddTime);
  m_matchTotalTime = 0;
  ShowMatchTip(false);
}

void PvpSys::OnPvpNotifyMatchSucc(const net::CSPvpNotifyMatchSucc& res) {
  UpdateMatchPlayerData(res.TeamData);
  // The deadline is in server seconds: a match found at 1000 with a configured limit of 15 gives
  // 1015.
  m_autoCancleTime =
      TimeUtil::GetServerSeconds() + PvpConfigMgr::Instance().GetPvpIntParam(ResDef::PvpFuncID::MatchConfirmMaxTime);
  PvpNetMsgMgr::Instance().PvpConfirmMatchReq();
}

// The whole team is replaced. A role id listed twice keeps its first entry, and listeners are told
// once, after the list is complete.
void PvpSys::UpdateMatchPlayerData(const net::MatchTeamData& team) {
  ClearMatchTeamPlayerData();
  for (const net::MatchTeamPlayerData& entry : team.PlayerData) {
    if (GetMatchPlayerData(entry.PlayerData.RoleBaseShowData.RoleID)) continue;
    m_matchTeamPlayerDatas.emplace_back().InitData(entry.PlayerData, entry.Status);
  }
  if (auto* logic = Logic()) logic->OnPvpMatchTeamPlayerDataChange();
}

// Only the status of members already in the list changes. Unknown role ids are skipped, and
// listeners are told even if no entry matched.
void PvpSys::OnPvpNotifyMatchTeamData(const net::CSPvpNotifyMatchTeamData& res) {
  for (const net::MatchTeamPlayerStatusData& pair : res.PlayerStatus.PlayerData) {
    auto found = std::ranges::find(m_matchTeamPlayerDatas, pair.RoleID, &PvpMatchPlayerData::RoleId);
    if (found != m_matchTeamPlayerDatas.end()) found->m_status = pair.Status;
  }
  if (auto* logic = Logic()) logic->OnPvpMatchTeamPlayerStateChange();
}

// Zero means that no confirm deadline is pending; the team list stays as it is.
void PvpSys::OnPvpNotifyMatchTeamCancel(const net::CSPvpNotifyMatchTeamCancel&) { m_autoCancleTime = 0; }

void PvpSys::OnPvpConfirmMatchRes(const net::CSPvpConfirmMatchRes& res) { TipOnError(res.Result); }

void PvpSys::OnPvpCancelMatchRes(const net::CSPvpCancelMatchRes& res) { TipOnError(res.Result); }

void PvpSys::OnPvpNotifyEnterBattle(const net::CSPvpNotifyEnterBattle& res) {
  // A failed entry stops before the clear, so the earlier battle list is kept.
  if (TipOnError(res.Result)) return;
  // The list is filled before StartPvp, so code run from there can already look players up with
  // GetBattlePlayerData.
  ClearBattlePlayerData();
  constexpr auto kBattle = static_cast<int32_t>(net::MatchTeamPlayerStatus::MATCH_TEAM_PLAYER_STATUS_BATTLE);
  for (const net::MatchPlayerData& player : res.PlayerData)
    m_battlePlayerDatas.emplace_back().InitData(player, kBattle);
  BattleSys::Instance().StartPvp(res);
}

void PvpSys::OnNotifyUnfinishPvpBattleData(const net::CSNotifyUnfinishPvpBattleData&) {
  auto& texts = TextConfigMgr::Instance();
  // The first button asks to continue the battle, the second to leave it; PvpNetMsgMgr handles the
  // leave answer. The callbacks capture nothing, so they do not depend on how long the box stays
  // open.
  MessageBox::Show(
      texts.GetText(TextDefine::ID_LABEL_CHALLENGE_TITLE), texts.GetText(TextDefine::ID_LABEL_CHALLENGE_CONTENT),
      texts.GetText(TextDefine::ID_LABEL_GO_CHALLENGE), texts.GetText(TextDefine::ID_LABEL_GIVEUP_CHALLENGE),
      [] { PvpNetMsgMgr::Instance().ContinuePvpBattleReq(); }, [] { PvpNetMsgMgr::Instance().PvpBattleLeaveReq(); });
}

}  // namespace LumoGame

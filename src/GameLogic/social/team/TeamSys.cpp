/*
 * Holds the co-op team's state and keeps it in step with the server's notifications. A
 * notification first updates the members, invitations or cool-downs, and then an ITeamLogic event
 * tells listeners to read the new state through the getters. Each invitation owns a timer that
 * refuses it when its time runs out, so replacing, removing or clearing invitations must destroy
 * that timer too. Cool-downs are stored as end times in server seconds and compared with the clock
 * when asked, so they need no timers.
 */
#include "GameLogic/social/team/TeamSys.h"

#include "GameLogic/combat/battle/core/BattleSys.h"

#include <algorithm>
#include <cstdlib>

#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/ResTables.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/ITeamLogic.h"
#include "GameLogic/framework/events/ITeamUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

int32_t Param(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(id)); }

int32_t Now() { return TimeUtil::GetServerSeconds(); }

// Does nothing when no listener is registered. Callers change the state first, because a listener
// may read it back during the call.
void Raise(void (ITeamLogic::*event)()) {
  if (auto* logic = GameEvent::Get<ITeamLogic>()) {
    (logic->*event)();
  }
}

// Setting parameters 5 and 6 of the device's system settings switch the two vibrations off.
bool SettingOn(size_t index) {
  const auto& params = ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams;
  // A list too short to hold the index reads as off: with 6 saved parameters, index 6 gives false
  // and that vibration stays on.
  return index < params.size() && params[index] > 0;
}

}  // namespace

void TeamSys::Init() {
  // Only the refusal goes through the error check; the others are taken as they come.
  OnCmd(net::CSNotifyInviteBattle::kCmd, &TeamSys::HandleAsItComes<net::CSNotifyInviteBattle, &TeamSys::AddInviteData>);
  OnCmd(net::CSNotifyTeamPlayerData::kCmd,
        &TeamSys::HandleAsItComes<net::CSNotifyTeamPlayerData, &TeamSys::OnNotifyTeamPlayerData>);
  OnCmd(net::CSNotifyUrgeBattleStart::kCmd,
        &TeamSys::HandleAsItComes<net::CSNotifyUrgeBattleStart, &TeamSys::OnNotifyUrgeBattleStart>);
  OnPush(&TeamSys::OnNotifyRefuseInviteBattle);
  AddEventListener(ILevelUI_Event::OnSelectChapter, this, &TeamSys::OnSelectChapter);
  LoadVibrationSwitches();
}

void TeamSys::LoadVibrationSwitches() {
  CloseInviteVibrate = SettingOn(5);
  CloseHurtVibrate = SettingOn(6);
}

// ---- invitations received ----

void TeamSys::AddInviteData(const net::CSNotifyInviteBattle& notify) {
  auto invite = std::make_shared<TeamInviteData>();
  invite->RoleId = notify.InviteRoleBaseData.RoleID;
  invite->WorldID = notify.InviteRoleBaseData.WorldID;
  invite->LevelID = notify.LevelID;
  invite->LevelDiffcult = notify.LevelDiffcult;
  invite->BaseShowData = notify.InviteRoleBaseData;
  // Copied out because `invite` is moved into the map below. The timer also captures this id and
  // not the record, and looks the invitation up again when it fires.
  uint64_t roleId = invite->RoleId;
  invite->m_timer = GameTimerMgr::Instance().CreateOnceTimer(
      "team invite timeout", static_cast<float>(Param(ResDef::FuncIdDef::TeamInviteRespondTime)),
      {this, [this, roleId] { OnInviteTimeout(roleId); }});
  // A second invitation from the same role replaces the first, whose timer must go with it. With a
  // respond time of 30 seconds, invitations at 0 and 20 would otherwise have the first timer
  // refuse the second one at 30 instead of 50.
  if (TeamInviteDataPtr* old = m_inviteDatas.Find(roleId)) {
    GameTimerMgr::Instance().DestroyTimer((*old)->m_timer);
  }
  m_inviteDatas.Set(roleId, std::move(invite));
  Raise(&ITeamLogic::OnInviteInfoChange);
}

void TeamSys::OnInviteTimeout(uint64_t roleId) {
  TeamInviteDataPtr* invite = m_inviteDatas.Find(roleId);
  if (invite == nullptr) {
    return;
  }
  // A finger is on one of the answer buttons, so the time-out is only noted; HoldInviteData picks
  // it up on release.
  if ((*invite)->m_answering) {
    (*invite)->m_timedOut = true;
    return;
  }
  // The refusal is sent before the removal, because `invite` points into the map and must not be
  // read after the entry is erased.
  TeamNetMsgMgr::Instance().RefuseInviteBattleReq(roleId, (*invite)->WorldID);
  RemoveInviteData(roleId);
}

// The tap that a release makes comes in the same frame, before the timers run: an answer removes the invitation
// and with it the next frame's refusal.
void TeamSys::HoldInviteData(uint64_t roleId, bool held) {
  TeamInviteDataPtr* invite = m_inviteDatas.Find(roleId);
  // A repeated call with the same state changes nothing, so a second release does not restart the
  // refusal timer.
  if (invite == nullptr || (*invite)->m_answering == held) {
    return;
  }
  (*invite)->m_answering = held;
  // For a press at second 29 and a release at 31 with a 30 second limit, the time-out at 30 sets
  // m_timedOut and the release goes on to the lines below. A release before the limit stops here
  // and leaves the original timer running.
  if (held || !(*invite)->m_timedOut) {
    return;
  }
  // The new timer takes the old one's place in m_timer, so RemoveInviteData can still cancel it
  // when the tap answers the invitation. If it does fire, m_answering is false and OnInviteTimeout
  // refuses.
  GameTimerMgr::Instance().DestroyTimer((*invite)->m_timer);
  (*invite)->m_timer = GameTimerMgr::Instance().CreateOnceFrameTimer(
      "team invite timeout", {this, [this, roleId] { OnInviteTimeout(roleId); }});
}

// The list is a copy of shared pointers, so a caller can walk it while invitations are being
// removed.
std::vector<TeamInviteDataPtr> TeamSys::GetAllInviteList() const {
  std::vector<TeamInviteDataPtr> list;
  for (const auto& [roleId, invite] : m_inviteDatas) {
    list.push_back(invite);
  }
  return list;
}

// Safe to repeat: an unknown role returns early and raises no event. The timer is destroyed first,
// since erasing the entry invalidates `invite`.
void TeamSys::RemoveInviteData(uint64_t roleId) {
  TeamInviteDataPtr* invite = m_inviteDatas.Find(roleId);
  if (invite == nullptr) {
    return;
  }
  GameTimerMgr::Instance().DestroyTimer((*invite)->m_timer);
  m_inviteDatas.Erase(roleId);
  Raise(&ITeamLogic::OnInviteInfoChange);
}

// ---- the team ----

void TeamSys::OnNotifyTeamPlayerData(const net::CSNotifyTeamPlayerData& notify) {
  // Each notification carries the full member list, so the team is rebuilt from nothing and not
  // merged.
  m_teammateDatas.clear();
  // An empty list makes the player their own captain. Otherwise the player's own entry decides,
  // and the flag stays false if there is none.
  m_isSelfCaptain = notify.PlayerCount() == 0;
  m_seatindex = 0;
  for (const auto& entry : notify.TeamPlayerData) {
    uint64_t roleId = entry.RoleBaseData.RoleID;
    if (ActorHelper::IsSelfRoleId(roleId)) {
      m_isSelfCaptain = entry.IsCaptain == 1;
      m_seatindex = entry.TeamIndex;
    } else {
      m_teammateDatas.push_back(TeammateData::GenData(entry, entry.TeamIndex));
      m_cacheInviteCoolTime.erase(roleId);
      RemoveInviteData(roleId);  // an invitation into the team the player is now in has nothing left to offer
    }
  }
  // Stored before the switch below, as SwitchLevelForChapter reads m_levelID.
  m_levelID = notify.LevelID;
  if (IsInTeam()) {
    // Once a teammate is present the cool-downs of all other friends end too, not just those of
    // the members erased in the loop.
    m_cacheInviteCoolTime.clear();
    const ResDef::ChapterConfig* chapter = GetLevelChapterCfg(m_levelID);
    if (chapter == nullptr) {
      return;  // an unknown level raises nothing
    }
    // Normal and team boss chapters always select difficulty 1, whatever the notification says;
    // only the god tree takes the notified one. Other chapter types leave both the selection and
    // the invite window as they are.
    switch (static_cast<ResDef::ChapterType>(chapter->ChapterType)) {
      case ResDef::ChapterType::CHAPTER_TYPE_NORMAL:
      case ResDef::ChapterType::CHAPTER_TYPE_TEAM_BOSS:
        SwitchLevelForChapter(1);
        break;
      case ResDef::ChapterType::CHAPTER_TYPE_GODTREE:
        SwitchLevelForChapter(notify.LevelDiffcult);
        break;
      default:
        break;
    }
  }
  // Also raised when no teammate is left, which is how listeners learn that the team is gone.
  Raise(&ITeamLogic::OnTeamInfoChange);
}

void TeamSys::SwitchLevelForChapter(int32_t levelDiffcult) {
  if (auto* ui = GameEvent::Get<ITeamUI>()) {
    ui->CloseInviteTeammateUI();
  }
  SelectChapterDataMgr::Instance().ChangeSelectLevel(m_levelID, levelDiffcult);
}

// The pointer leads into m_teammateDatas, so use it at once and don't store it: the next team
// notification or ClearData invalidates it.
const TeammateData* TeamSys::GetTeammateDataByRoleId(uint64_t roleId) const {
  auto found = std::find_if(m_teammateDatas.begin(), m_teammateDatas.end(),
                            [roleId](const TeammateData& data) { return data.RoleId == roleId; });
  return found == m_teammateDatas.end() ? nullptr : &*found;
}

void TeamSys::OnNotifyUrgeBattleStart(const net::CSNotifyUrgeBattleStart& /*notify*/) {
  UIManager::ShowTipMsg(ResDef::TextDefine::ID_TIPS_TEAM_URGE_TIPS);
}

void TeamSys::OnNotifyRefuseInviteBattle(const net::CSNotifyRefuseInviteBattle& notify) {
  // A refusal ends the wait early, so the friend can be invited again without sitting out the
  // respond time.
  m_cacheInviteCoolTime.erase(notify.RefuseRoleID);
  Raise(&ITeamLogic::OnTeamInfoChange);
  // In battle only the tip is held back; the state and the event above have already gone through.
  if (BattleSys::Instance().IsInBattle()) return;
  UIManager::ShowTipMsg(
      TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_TEAM_REFUSE_INVITE_TIPS, {notify.RefuseRoleName}));
}

// ---- cool-downs ----

bool TeamSys::CoolDownOver(int32_t end) { return end == 0 || end < Now(); }

void TeamSys::HanldInviteFriendBattleRes(uint64_t roleId) {
  // The stored value is the end, not the length. With a respond time of 30 an answer at 1000
  // stores 1030; CoolDownOver compares strictly, so the friend still waits at 1030 and is free at
  // 1031.
  m_cacheInviteCoolTime[roleId] = Now() + Param(ResDef::FuncIdDef::TeamInviteRespondTime);
  Raise(&ITeamLogic::OnInviteTimeChange);
}

// Gives the end time in server seconds, not the seconds left; 0 when the role has no entry.
int32_t TeamSys::GetInviteCoolTime(uint64_t roleId) const {
  auto found = m_cacheInviteCoolTime.find(roleId);
  return found == m_cacheInviteCoolTime.end() ? 0 : found->second;
}

// Seconds until the last running cool-down ends. Ends of 1030 and 1050 give 10 at second 1040, and
// 0 from 1050 on.
int32_t TeamSys::GetMaxWaitingTime() const {
  int32_t latest = 0;
  for (const auto& [roleId, end] : m_cacheInviteCoolTime) {
    latest = std::max(latest, end);
  }
  int32_t now = Now();
  return now < latest ? latest - now : 0;
}

// The first matching test wins, so the order is part of the result: a friend who is offline gives
// eAssist even during a cool-down, and one who is both waiting and in battle gives eWaiting.
InviteTeammateUIState TeamSys::CalcState(const ContactsData* contact) const {
  if (contact == nullptr) {
    return InviteTeammateUIState::eNone;
  }
  if (!contact->isOnline) {
    return InviteTeammateUIState::eAssist;
  }
  if (!CoolDownOver(GetInviteCoolTime(contact->roleId))) {  // 0: never invited, whatever the clock reads
    return InviteTeammateUIState::eWaiting;
  }
  if (contact->IsInBattle) {
    return InviteTeammateUIState::eInBattle;
  }
  // When no stamina cost is available the test is skipped, not failed.
  if (auto cost = SelectChapterDataMgr::Instance().SelectLevelStaminaCost(); cost && contact->STMA < *cost) {
    return InviteTeammateUIState::eSTMALimit;
  }
  const PlayerData* player = CurPlayerData();
  // Widening before the subtraction keeps the difference signed: levels 10 and 13 differ by 3
  // whichever is higher, and a limit of 3 still allows the invitation. Without a current player
  // the result is eLevelLimit.
  if (player != nullptr && std::llabs(static_cast<int64_t>(player->Level()) - static_cast<int64_t>(contact->level)) <=
                               Param(ResDef::FuncIdDef::FriendBattleLevelMaxDiff)) {
    return InviteTeammateUIState::eInvite;
  }
  return InviteTeammateUIState::eLevelLimit;
}

void TeamSys::HandleOnUrge() { m_urgeCD = Now() + Param(ResDef::FuncIdDef::TeamUrgeCD); }

// Only asks; the cool-down starts with HandleOnUrge, which the caller runs after the urge is sent.
// The refresh pairs below split the same way.
bool TeamSys::CheckCanUrge(bool showTips) const {
  bool can = CoolDownOver(m_urgeCD);
  if (!can && showTips) UIManager::ShowTipMsg(ResDef::TextDefine::ID_TIPS_TEAM_CANT_URGE);
  return can;
}

void TeamSys::HandleManualRefresh() {
  m_manualRefreshCD = Now() + Param(ResDef::FuncIdDef::OnlinePlayerManualRefreshTime);
}

bool TeamSys::CheckCanManualRefresh(bool showTips) const {
  bool can = CoolDownOver(m_manualRefreshCD);
  if (!can && showTips) UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_TEAM_COLD_TIME);
  return can;
}

void TeamSys::HandleAutoRefresh() { m_autoRefreshCD = Now() + Param(ResDef::FuncIdDef::OnlinePlayerAutoRefreshTime); }

bool TeamSys::CheckCanAutoRefresh() const { return CoolDownOver(m_autoRefreshCD); }

// The arguments don't matter: any chapter selection frees all friends to be invited again. No
// event is raised for it.
void TeamSys::OnSelectChapter(uint32_t, ResDef::LevelDifficultType, ResDef::ChapterType) {
  m_cacheInviteCoolTime.clear();
}

// The level leads to its chapter id and that to the chapter row; callers must be ready for null
// from either lookup.
const ResDef::ChapterConfig* TeamSys::GetLevelChapterCfg(int32_t levelId) {
  const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelCfg(static_cast<uint32_t>(levelId));
  return level != nullptr ? PlayerLevelData::GetChapterCfg(level->ChapterID) : nullptr;
}

// ---- logout ----

void TeamSys::DestroyInviteTimers() {
  // Leaves the entries in place with dead timers, so the map has to be cleared right after, as
  // ClearData does.
  for (auto& [roleId, invite] : m_inviteDatas) {
    GameTimerMgr::Instance().DestroyTimer(invite->m_timer);
  }
}

void TeamSys::ClearData() {
  m_cacheInviteCoolTime.clear();
  // Must come before the map is cleared, because the timer handles are reachable only through its
  // entries.
  DestroyInviteTimers();
  m_inviteDatas.Clear();
  // An end of 0 counts as over, so the next role can urge and refresh at once.
  m_urgeCD = 0;
  m_manualRefreshCD = 0;
  m_autoRefreshCD = 0;
  m_teammateDatas.clear();
  m_isSelfCaptain = false;
  NotAcceptInvite = false;
  // The vibration switches are the device's, not the role's: they stand as saved.
  LoadVibrationSwitches();
}

}  // namespace LumoGame

/*
 * Keeps the PvP kill ranking, the player's own kill and death counts, and the kill streak
 * broadcast. On creation the player list is filled from the battle's run data and any PvP level
 * data, sorted, shown, and copied into a second table by role id. Each SendBattlePvpPlayerInfo
 * event then updates the list, re-sorts it and redraws the rows, and is compared with that second
 * table to carry the streak on. The list serves the ranking and the table serves the streaks;
 * after creation they are updated separately.
 */
#include "GameLogic/combat/battleui/pages/BattleMainPvpWidget.h"

#include <algorithm>
#include <string>

#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battle/pvp/PvpConfigMgr.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IPvpUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

BattleSys& Battle() { return BattleSys::Instance(); }

// Gives an empty name when the role has no run data or no player parameters.
std::string RoleName(uint64_t roleId) {
  BattleRunData* run = Battle().RunDatas().GetRunData(roleId);
  auto param = run != nullptr ? run->GetPlayerParam() : nullptr;
  return param != nullptr ? param->roleName : std::string();
}

}  // namespace

// ---- one ranking row

void BattleMainPvpRankItem::ScriptGenerator() {
  for (int i = 0; i < kStyles; ++i) {
    const std::string n = std::to_string(i + 1);
    Bind(m_textRank[i], "PlayerRankNum/m_textRank_" + n);
    Bind(m_textName[i], "PlayerNameNode/m_textName_" + n);
  }
  Bind(m_textKillCount, "m_textKillCount");
}

// The rank and run data must be stored before SetName and SetRank, which read them from the
// members. Missing run data leaves the name empty but still shows rank and kills.
void BattleMainPvpRankItem::SetValue(int32_t rank, const BattlePvpPlayer& player) {
  m_curRank = rank;
  m_curData = Battle().RunDatas().GetRunData(player.RoleId);
  m_textKillCount->SetText(std::to_string(player.KillCnt));
  SetName();
  SetRank();
}

// Ranks 1 to 3 have their own style; every rank below shares the fourth.
void BattleMainPvpRankItem::SetName() {
  auto param = m_curData != nullptr ? m_curData->GetPlayerParam() : nullptr;
  const std::string name = param != nullptr ? param->roleName : std::string();
  // Turns a rank into a style index: with four styles, rank 1 gives 0, rank 3 gives 2, and ranks 4
  // and 9 both give 3.
  const int shown = std::clamp(m_curRank, 1, kStyles) - 1;
  for (int i = 0; i < kStyles; ++i) {
    m_textName[i]->SetText(name);
    m_textName[i]->GetNode().SetActive(i == shown);
  }
}

void BattleMainPvpRankItem::SetRank() {
  const int shown = std::clamp(m_curRank, 1, kStyles) - 1;
  for (int i = 0; i < kStyles; ++i) {
    m_textRank[i]->SetText(std::to_string(m_curRank));
    m_textRank[i]->GetNode().SetActive(i == shown);
  }
}

// ---- the panel

void BattleMainPvpWidget::ScriptGenerator() {
  Bind(m_textKillCount, "BattleResult/m_textKillCount");
  Bind(m_textDieCount, "BattleResult/m_textDieCount");
  Bind(m_tfBattleRank, "m_tfBattleRank");
  Bind(m_itemRank, "m_tfBattleRank/m_itemRank");
  Bind(m_goPvpBroadcast, "m_goPvpBroadcast");
  Bind(m_textPvpBroadcast, "m_goPvpBroadcast/m_textPvpBroadcast");
  Bind(m_imgXiala, "m_tfBattleRank/m_imgXiala");
  Bind(m_imgShangla, "m_tfBattleRank/m_imgShangla");
  OnClick("m_tfBattleRank", &BattleMainPvpWidget::OnClickPanelBtn);
}

void BattleMainPvpWidget::BindMemberProperty() {
  m_itemRank->SetActive(false);
  m_goPvpBroadcast->SetActive(false);
  m_isOpen = false;
  ShowFoldMarker();
}

void BattleMainPvpWidget::RegisterEvent() {
  AddUIEvent(IPvpUI_Event::SendBattlePvpPlayerInfo, &BattleMainPvpWidget::HandBattlePvpPlayerInfo);
  AddUIEvent(IBattleLogic_Event::StartTouchMove, &BattleMainPvpWidget::ClosePage);
}

// The order matters: the own counts, the rows and the streak table are all taken from the list
// that InitPvpBattleData builds.
void BattleMainPvpWidget::OnCreate() {
  InitPvpBattleData();
  InitSelfInfo();
  InitPvpRankPanel();
  initPvpPlayerOldData();
}

// The broadcast timer has to be destroyed too, as its callback touches a node of this panel.
void BattleMainPvpWidget::OnDestroy() {
  m_battlePvpPlayerInfos.clear();
  m_battleMainPvpRankItems.clear();
  m_BattlePvpPlayerOldData.clear();
  m_curSelfPvpInfo.reset();
  m_isOpen = false;
  GameTimerMgr::Instance().DestroyTimer(m_curGameTimer);
}

// Every player in the run data gets an entry, with or without PvP data, so the ranking is complete
// before the first update arrives.
void BattleMainPvpWidget::InitPvpBattleData() {
  m_battlePvpPlayerInfos.clear();
  m_curSelfPvpInfo.reset();
  const BattleCore::BattleLogicData* logic = Battle().LogicVisual().GetBattleLogicData();
  BattleRunDataList& runs = Battle().RunDatas();
  for (int32_t i = 0; i < runs.GetPlayerCnt(); ++i) {
    BattlePvpPlayer player{.RoleId = runs.GetRunDataByIdx(i).m_roleID};
    const BattleCore::BattlePvpPlayerInfo* info = logic != nullptr && logic->HavePvpLevelData
                                                      ? logic->m_battlePvpLevelData.GetPlayerBattleInfo(player.RoleId)
                                                      : nullptr;
    if (info != nullptr) {
      // The streak starts at the full kill count found here, whatever the deaths. With 3 kills on
      // record, the next kill without a death makes it 4.
      player.CurKillCnt = player.KillCnt = info->BattleRecore.KillCnt;
      player.DiedCnt = info->BattleRecore.DiedCnt;
    }
    // A copy, not a pointer into the list: sorting moves the entries, and HandBattlePvpPlayerInfo
    // refreshes the copy by hand.
    if (ActorHelper::IsSelfRoleId(player.RoleId)) m_curSelfPvpInfo = player;
    m_battlePvpPlayerInfos.push_back(player);
  }
  SortPlayers();
}

void BattleMainPvpWidget::InitSelfInfo() {
  m_textKillCount->SetText(m_curSelfPvpInfo ? std::to_string(m_curSelfPvpInfo->KillCnt) : "0");
  m_textDieCount->SetText(m_curSelfPvpInfo ? std::to_string(m_curSelfPvpInfo->DiedCnt) : "0");
}

// Folded, the panel shows only the leader; open, it shows everyone. The early return protects the
// folded case, which would otherwise read entry 0 of an empty list.
void BattleMainPvpWidget::InitPvpRankPanel() {
  if (m_battlePvpPlayerInfos.empty()) return;
  const size_t rows = m_isOpen ? m_battlePvpPlayerInfos.size() : 1;
  AdjustIconNum(m_battleMainPvpRankItems, rows, &m_tfBattleRank->GetTransform(), m_itemRank);
  for (size_t i = 0; i < m_battleMainPvpRankItems.size(); ++i)
    m_battleMainPvpRankItems[i]->SetValue(static_cast<int32_t>(i) + 1, m_battlePvpPlayerInfos[i]);
}

void BattleMainPvpWidget::initPvpPlayerOldData() {
  m_BattlePvpPlayerOldData.clear();
  for (const BattlePvpPlayer& player : m_battlePvpPlayerInfos) m_BattlePvpPlayerOldData[player.RoleId] = player;
}

// The entry is changed before SortPlayers, because sorting moves entries and the found pointer
// would then refer to another player. An unknown role changes no entry, and SetPvpBroadcast
// ignores it as well.
void BattleMainPvpWidget::HandBattlePvpPlayerInfo(const BattleCore::BattlePvpPlayerInfo& info) {
  if (BattlePvpPlayer* player = FindPlayer(info.RoleId)) {
    player->KillCnt = info.BattleRecore.KillCnt;
    player->DiedCnt = info.BattleRecore.DiedCnt;
    // Battle time in milliseconds, taken at every update of this player; RanksAbove uses it to
    // break ties.
    player->Time = static_cast<int32_t>(Battle().GetBattleTime() * 1000);
    if (ActorHelper::IsSelfRoleId(info.RoleId)) {
      m_curSelfPvpInfo = *player;
      InitSelfInfo();
    }
  }
  SortPlayers();
  InitPvpRankPanel();
  SetPvpBroadcast(info);
}

// A death restarts the streak; the kills of the same update do not count toward the new one.
void BattleMainPvpWidget::SetPvpBroadcast(const BattleCore::BattlePvpPlayerInfo& info) {
  auto it = m_BattlePvpPlayerOldData.find(info.RoleId);
  if (it == m_BattlePvpPlayerOldData.end()) return;
  BattlePvpPlayer& old = it->second;
  const int32_t kills = info.BattleRecore.KillCnt;
  const int32_t died = info.BattleRecore.DiedCnt;
  // Traced from 4 kills, 1 death and a streak of 2: an update to 5 kills and 1 death gives 3; then
  // 6 kills and 2 deaths gives 0; then 7 kills and 2 deaths gives 1. A death count lower than the
  // stored one leaves the streak as it is.
  if (died > old.DiedCnt) {
    old.CurKillCnt = 0;
    old.DiedCnt = died;
  } else if (died == old.DiedCnt) {
    old.CurKillCnt += kills - old.KillCnt;
  }
  // Stored in every case, after the difference was taken, so that the next update counts only its
  // own kills.
  old.KillCnt = kills;
  const ResDef::PvpContinueKillTipConfig* tip = PvpConfigMgr::Instance().GetCurKillTip(old.CurKillCnt);
  // No tip for this streak length, or no run data to take a name from, means no broadcast; one
  // already on screen stays until its own timer ends.
  if (tip == nullptr || Battle().RunDatas().GetRunData(info.RoleId) == nullptr) return;
  m_textPvpBroadcast->SetText(lumo::Format("{0}{1}", RoleName(info.RoleId), tip->TipText));
  m_goPvpBroadcast->SetActive(true);
  GameTimerMgr& timers = GameTimerMgr::Instance();
  // A new broadcast replaces the one on show. The old timer must go, or it would hide the new text
  // too early.
  timers.DestroyTimer(m_curGameTimer);
  // Runs on unscaled time, so a change of the game's time scale does not alter how long the text
  // stays.
  m_curGameTimer = timers.CreateUnscaleOnceTimer("BattleMainPvpWidget", kBroadcastSeconds,
                                                 {this, &BattleMainPvpWidget::PvpBroadcastDelay});
}

void BattleMainPvpWidget::PvpBroadcastDelay() { m_goPvpBroadcast->SetActive(false); }

// The rows are rebuilt on each toggle because their number depends on m_isOpen, which has to flip
// first.
void BattleMainPvpWidget::OnClickPanelBtn() {
  m_isOpen = !m_isOpen;
  ShowFoldMarker();
  InitPvpRankPanel();
}

void BattleMainPvpWidget::ClosePage() {
  if (m_isOpen) OnClickPanelBtn();
}

// Kills first; at equal kills whoever reached the count earlier.
bool BattleMainPvpWidget::RanksAbove(const BattlePvpPlayer& a, const BattlePvpPlayer& b) {
  if (a.KillCnt != b.KillCnt) return a.KillCnt > b.KillCnt;
  return a.Time < b.Time;
}

// No value means the role is not in the streak table; 0 means a known player without a running
// streak.
std::optional<int32_t> BattleMainPvpWidget::Streak(uint64_t roleId) const {
  auto it = m_BattlePvpPlayerOldData.find(roleId);
  if (it == m_BattlePvpPlayerOldData.end()) return std::nullopt;
  return it->second.CurKillCnt;
}

// Stable, so players equal in both kills and time keep their previous order and rows do not swap
// places without reason.
void BattleMainPvpWidget::SortPlayers() {
  std::stable_sort(m_battlePvpPlayerInfos.begin(), m_battlePvpPlayerInfos.end(), RanksAbove);
}

// The pointer leads into the list itself and holds only until the list is next sorted, cleared or
// extended.
BattlePvpPlayer* BattleMainPvpWidget::FindPlayer(uint64_t roleId) {
  auto it = std::find_if(m_battlePvpPlayerInfos.begin(), m_battlePvpPlayerInfos.end(),
                         [roleId](const BattlePvpPlayer& p) { return p.RoleId == roleId; });
  return it == m_battlePvpPlayerInfos.end() ? nullptr : &*it;
}

void BattleMainPvpWidget::ShowFoldMarker() {
  m_imgXiala->SetActive(!m_isOpen);
  m_imgShangla->SetActive(m_isOpen);
}

}  // namespace LumoGame

/*
 * Shows a found match and follows it until it is confirmed or dropped. InitData fills the head
 * slots and takes the player's own status; after that, team events refresh the ready marks and
 * match events may close the window. The buttons only send requests, so what is on screen changes
 * when the resulting state events arrive. RefreshTips turns m_selfStatus into either the buttons
 * or the ready count.
 */
#include "GameLogic/combat/pvpui/PvpMatchWaitReadyUI.h"

#include <algorithm>
#include <string>

#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/pvp/PvpConfigMgr.h"
#include "GameLogic/combat/battle/pvp/PvpNetMsgMgr.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IPvpLogic.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using net::MatchTeamPlayerStatus;
using ResDef::TextDefine;

namespace {
// Yields 0 when there is no current player, which matches no slot that holds a real role id.
uint64_t WaitingSelfRoleId() {
  const PlayerData* player = CurPlayerData();
  return player ? player->roleid : 0;
}
}  // namespace

// ---- head slot

void PvpMatchWaitReadyUIHeadItem::ScriptGenerator() {
  m_itemPlayerHead = CreateWidget<PlayerHeadItem>("m_itemPlayerHead");
  Bind(m_imgReady, "m_imgReady");
}

void PvpMatchWaitReadyUIHeadItem::SetPlayer(const PvpMatchPlayerData& player) {
  // Kept so that later state events can look the player up again by id.
  RoleId = player.RoleId();
  if (m_itemPlayerHead) m_itemPlayerHead->SetValue(player.BaseShowData(), false);
  SetReady(player.IsReady());
}

void PvpMatchWaitReadyUIHeadItem::SetReady(bool ready) { m_imgReady->SetActive(ready); }

// ---- window

void PvpMatchWaitReadyUI::ScriptGenerator() {
  // Node names count from 1: index 0 binds m_itemPlayer1 and index 5 binds m_itemPlayer6.
  for (size_t i = 0; i < kSlotCount; ++i) {
    m_items[i] =
        CreateWidget<PvpMatchWaitReadyUIHeadItem>("Context/m_tfPlayerIconRoot/m_itemPlayer" + std::to_string(i + 1));
  }
  Bind(m_goBtnNode, "Context/m_goBtnNode");
  Bind(m_textBtnCanle, "Context/m_goBtnNode/m_btnCanle/m_textBtnCanle");
  Bind(m_goReadyTipsNode, "Context/m_goReadyTipsNode");
  Bind(m_textReadyNum, "Context/m_goReadyTipsNode/Image/m_textReadyNum");
  OnClick("Context/m_goBtnNode/m_btnConfirm", &PvpMatchWaitReadyUI::OnConfirmClick);
  OnClick("Context/m_goBtnNode/m_btnCanle", &PvpMatchWaitReadyUI::OnCancelClick);
}

void PvpMatchWaitReadyUI::RegisterEvent() {
  AddUIEvent(IPvpLogic_Event::OnPvpMatchTeamPlayerStateChange, &PvpMatchWaitReadyUI::OnTeamPlayerStateChange);
  AddUIEvent(IPvpLogic_Event::OnPvpMatchStateChange, &PvpMatchWaitReadyUI::OnMatchStateChange);
}

void PvpMatchWaitReadyUI::OnCreate() {
  // Fills the label straight away; the timer then keeps it current.
  RefreshCancelLabel();
  AddLoopTimer(1, &PvpMatchWaitReadyUI::RefreshCancelLabel);
}

void PvpMatchWaitReadyUI::RefreshCancelLabel() {
  // The cancel time is a moment on the server clock, so the server's seconds are subtracted. With
  // a cancel time of 1000, 997 gives 3, and 1004 gives -4, held at 0. Reaching 0 only changes the
  // label; it neither cancels nor closes here.
  const int32_t left = std::max(0, PvpSys::Instance().GetAutoCancleTime() - TimeUtil::GetServerSeconds());
  m_textBtnCanle->SetText(TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_CANCLE_BTN, {left}));
}

void PvpMatchWaitReadyUI::TakeSelfStatus(uint64_t roleId, int32_t status) {
  // Called for every player handled, but only the own role changes m_selfStatus.
  if (roleId == WaitingSelfRoleId()) m_selfStatus = static_cast<MatchTeamPlayerStatus>(status);
}

// With four players, slots 0 to 3 are filled and slots 4 and 5 hidden. Players past the sixth are
// not looked at, not even for the own status.
void PvpMatchWaitReadyUI::InitData(const std::vector<PvpMatchPlayerData>& players) {
  for (size_t i = 0; i < kSlotCount; ++i) {
    PvpMatchWaitReadyUIHeadItem* slot = m_items[i];
    if (!slot) continue;
    if (i >= players.size()) {
      slot->Show(false);
      // A zero id makes OnTeamPlayerStateChange skip this slot.
      slot->RoleId = 0;
      continue;
    }
    slot->Show(true);
    slot->SetPlayer(players[i]);
    TakeSelfStatus(players[i].RoleId(), players[i].Status());
  }
  // Runs after the loop, once the own status has been taken.
  RefreshTips();
}

void PvpMatchWaitReadyUI::RefreshTips() {
  const bool confirmed = m_selfStatus == MatchTeamPlayerStatus::MATCH_TEAM_PLAYER_STATUS_TEAM_CONFIRMED;
  m_goBtnNode->SetActive(!confirmed);
  m_goReadyTipsNode->SetActive(confirmed);
  // The total comes from the configuration, not from the number of heads shown.
  const int32_t teamSize = PvpConfigMgr::Instance().GetPvpIntParam(ResDef::PvpFuncID::PvpMatchPlayerCount);
  m_textReadyNum->SetText(TextConfigMgr::Instance().GetText(TextDefine::ID_TIPS_PVP_READY_NUM,
                                                            {PvpSys::Instance().GetReadyPlayerCnt(), teamSize}));
}

void PvpMatchWaitReadyUI::OnTeamPlayerStateChange() {
  for (PvpMatchWaitReadyUIHeadItem* slot : m_items) {
    if (!slot || slot->RoleId == 0) continue;
    const PvpMatchPlayerData* player = PvpSys::Instance().GetMatchPlayerData(slot->RoleId);
    // A player no longer found keeps the last ready mark.
    if (!player) continue;
    slot->SetReady(player->IsReady());
    TakeSelfStatus(player->RoleId(), player->Status());
  }
  RefreshTips();
}

void PvpMatchWaitReadyUI::OnMatchStateChange(net::MatchPlayerStatus, net::MatchPlayerStatus newState) {
  // Any other state leaves the window open.
  if (newState == net::MatchPlayerStatus::MATCH_PLAYER_STATUS_FREE ||
      newState == net::MatchPlayerStatus::MATCH_PLAYER_STATUS_INIT)
    Close();
}

// m_selfStatus is left alone here, so the buttons stay until a team event brings the confirmed
// status.
void PvpMatchWaitReadyUI::OnConfirmClick() { PvpNetMsgMgr::Instance().PvpConfirmMatchReq(); }

void PvpMatchWaitReadyUI::OnCancelClick() { PvpNetMsgMgr::Instance().PvpCancelMatchReq(); }

}  // namespace LumoGame

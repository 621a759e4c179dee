/*
 * Draws one team seat from a state and optional teammate data, and answers a touch on it.
 * RefreshTeammate stores both, draws through ShowTeammate or ShowFree, and then tells the page
 * which seat this object fills. OnClickSeat later decides from the stored state and data, not from
 * what is on screen. ScriptGenerator has to bind the nodes before any refresh, because the drawing
 * methods use them unchecked.
 */
#include "GameLogic/social/teaminvite/InvitePlayerItem.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/events/ITeamUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

}  // namespace

void InvitePlayerItem::ScriptGenerator() {
  Bind(m_rectInviteModel, "m_rectInviteModel");
  Bind(m_goAddImage, "m_goAddImage");
  Bind(m_textName, "m_goNamePlate/m_textName");
  Bind(m_goNamePlate, "m_goNamePlate");
  Bind(m_textInviteState, "m_textInviteState");
  Bind(m_textCountDown, "m_textCountDown");
  Bind(m_imgFriCaptain, "m_imgFriCaptain");
  Bind(m_tfInviteHead, "m_tfInviteHead");
  // The button sits on the item's own node and is added when missing, so the seat reacts to
  // touches without a button of its own in the layout.
  auto& button = gameObject()->GetOrAddComponent<engine::ui::Button>();
  OnClick(button, {this, &InvitePlayerItem::OnClickSeat});
}

// The captain always sits in seat 0; another teammate in its own seat; a free seat where it was given.
void InvitePlayerItem::RefreshTeammate(TeamUIState state, const TeammateData* data, int32_t seatIndex) {
  m_state = state;
  // The data is copied because OnClickSeat reads it long after this call, when the caller's
  // pointer may be gone. A null pointer clears the previous teammate, so the seat counts as free
  // again.
  m_data = data != nullptr ? std::optional<TeammateData>(*data) : std::nullopt;
  int32_t seat = seatIndex;
  if (m_data) {
    ShowTeammate(*m_data);
    m_imgFriCaptain->GetNode().SetActive(m_data->IsCaptain);
    m_imgFriCaptain->SetEnabled(m_data->IsCaptain);
    // The seatIndex argument loses to the teammate's own seat. Called with seatIndex 1 for a
    // non-captain whose SeatIndex is 2, the object is registered at 2; for a captain it is
    // registered at 0.
    seat = m_data->IsCaptain ? 0 : m_data->SeatIndex;
  } else {
    ShowFree(static_cast<int32_t>(state == TeamUIState::Waiting ? TextDefine::ID_LABEL_TEAM_WAITING_FRIEND
                                                                : TextDefine::ID_LABEL_TEAM_INVITE_FRIEND));
  }
  if (m_teamMgr != nullptr) m_teamMgr->SetSeatIndex(seat, gameObject());
  ResetInviteModelAnimation();
}

void InvitePlayerItem::ShowFree(int32_t stateText) {
  // The model is only hidden here, and ShowTeammate shows the same widget again for the next
  // teammate.
  if (m_inviteModel != nullptr) m_inviteModel->gameObject()->SetActive(false);
  m_goAddImage->SetActive(true);
  m_goNamePlate->SetActive(false);
  m_textInviteState->SetText(G::R(static_cast<TextDefine>(stateText)));
  m_textInviteState->GetNode().SetActive(true);
  // A waiting seat keeps the count-down it shows.
  if (stateText == static_cast<int32_t>(TextDefine::ID_LABEL_TEAM_INVITE_FRIEND)) {
    m_textCountDown->GetNode().SetActive(false);
  }
  m_imgFriCaptain->GetNode().SetActive(false);
  m_rectInviteModel->SetActive(false);
}

void InvitePlayerItem::ShowTeammate(const TeammateData& data) {
  // The model is created for the first teammate and then reused. If creation fails the pointer
  // stays null, so the next refresh tries again; the scale and position below are absolute values,
  // so setting them twice changes nothing.
  if (m_inviteModel == nullptr) {
    m_inviteModel = CreateWidgetByType<UIActorWidget>(&m_rectInviteModel->GetTransform(), true);
    if (m_inviteModel != nullptr) {
      m_inviteModel->SetSortingOrder(kModelSortingOrder);
      m_inviteModel->ChangeScale(LevelPageMakeTeamUI::kSeatModelScale);
    }
    m_rectInviteModel->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    engine::ui::RectTransform::Of(*m_rectInviteModel).SetAnchoredPosition({0, 32});
  }
  // Without a model the plus sign is left as it was, while the name plate below is still filled in
  // and shown.
  if (m_inviteModel != nullptr) {
    m_goAddImage->SetActive(false);
    m_inviteModel->gameObject()->SetActive(true);
    m_inviteModel->UpdatePlayerModel(data.BodyType, data.ClothID, data.WeaponID, data.ShownHorseId(),
                                     data.EquipSuitStarLv, data.ShownWingId(), 0, 0);
  }
  m_rectInviteModel->SetActive(true);
  m_textName->SetText(UITextFormatHelper::SetPlayerNameFormat(data.RoleName, data.WorldID));
  m_goNamePlate->SetActive(true);
  m_textInviteState->GetNode().SetActive(false);
  m_textCountDown->GetNode().SetActive(false);
}

void InvitePlayerItem::ResetInviteModelAnimation() {
  if (UIActorModel* actor = m_inviteModel != nullptr ? m_inviteModel->UIActor() : nullptr) {
    actor->ResetMountAnimation();
  }
}

// During PvP matching a seat only says so.
void InvitePlayerItem::OnClickSeat() {
  const auto match = PvpSys::Instance().MatchState;
  if (match == net::MatchPlayerStatus::MATCH_PLAYER_STATUS_MATCH ||
      match == net::MatchPlayerStatus::MATCH_PLAYER_STATUS_TEAM) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_PVP_MATCHING_TIP_BY_MULITY);
    return;
  }
  // Stored data alone does not open the details: in the states NotWaiting and Waiting a touch goes
  // on to the invitation checks below, even on a seat that holds a teammate.
  if (m_data && m_state != TeamUIState::NotWaiting && m_state != TeamUIState::Waiting) {
    if (auto* chat = GameEvent::Get<IChatUI>()) chat->ShowPlayerDetail(m_data->RoleId, "", m_data->WorldID);
    return;
  }
  const TeamSys& team = TeamSys::Instance();
  // A player outside any team may invite too, so the captain check matters only inside one. Other
  // members get just the tip at the end.
  if (!team.IsInTeam() || team.IsSelfCaptain()) {
    if (auto* ui = GameEvent::Get<ITeamUI>()) ui->ShowInviteTeammateUI();
    return;
  }
  UIManager::ShowTipMsg(TextDefine::LabelId21180106);
}

}  // namespace LumoGame

/*
 * Keeps the seats of the co-op panel in step with TeamSys. Binding builds m_seat with the player's
 * own seat first and the invite seats after it. From then on a loop timer and the team event work
 * out the TeamUIState and pass it to RefreshInviteTeammate and RefreshTeammate. The latter stores
 * it in m_state, which the timer's RefreshUI compares to skip ticks without a change. The player's
 * model follows its own set of events through CreateSelfModel.
 */
#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/events/IHorseLogic.h"
#include "GameLogic/framework/events/ITeamLogic.h"
#include "GameLogic/framework/events/IWingUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/modes/teamboss/ExperiencHellDataMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameLogic/social/teaminvite/InvitePlayerItem.h"

namespace LumoGame {

namespace {

constexpr float kRefreshSeconds = 1;
constexpr int32_t kSelfModelSortingOrder = 5;

}  // namespace

// Being in a team outranks any waiting time. Outside a team, a longest wait of 0 gives NotWaiting
// and one of 5 gives Waiting. None is never returned, so the first RefreshUI after creation finds
// a difference and draws.
TeamUIState LevelPageMakeTeamUI::CalcState() {
  const auto& team = TeamSys::Instance();
  if (team.IsInTeam()) return TeamUIState::haveTeam;
  return team.GetMaxWaitingTime() < 1 ? TeamUIState::NotWaiting : TeamUIState::Waiting;
}

void LevelPageMakeTeamUI::ScriptGenerator() {
  Bind(m_selfInvteItem, "SelfIcon/m_teamItem");
  Bind(m_textSelfName, "SelfIcon/m_teamItem/m_textSelfName");
  Bind(m_imgSelfCaptain, "SelfIcon/m_teamItem/m_imgSelfCaptain");
  Bind(m_rectSelfModel, "SelfIcon/m_teamItem/m_rectSelfModel");
}

void LevelPageMakeTeamUI::BindMemberProperty() {
  // Used below to decide which invite seats are switched on; it does not limit how many are bound.
  m_playerNum = ExperiencHellDataMgr::Instance().TeamBossPlayerNum;
  m_selfModel = CreateWidgetByType<UIActorWidget>(&m_rectSelfModel->GetTransform(), true);
  // The portrait on the model's rectangle only stands in for the model in the template.
  if (auto* portrait = m_rectSelfModel->GetComponent<engine::ui::Image>(); portrait != nullptr && m_selfModel) {
    portrait->SetEnabled(false);
  }
  // Seat 0 is the parent that the own item has in the template. It has to be noted here, before
  // SetSeatIndex first moves the item to another seat.
  m_seat.push_back(m_selfInvteItem->Parent());
  for (int32_t i = 0; i < m_maxTeamNum; ++i) {
    engine::Node* item = Lookup("m_btnInvite_" + std::to_string(i + 1) + "/m_teamItem");
    if (item == nullptr) continue;  // a template without this seat has one seat fewer
    // The node is recorded as a seat even when no widget could be made for it, so m_seat can hold
    // more invite places than m_invitePlayerItems has widgets.
    if (auto* seat = CreateWidget<InvitePlayerItem>(item, true)) {
      seat->initMgr(this);
      m_invitePlayerItems.push_back(seat);
    }
    m_teamInvitePlayerItems.push_back(item);
    // Seats are only switched on here. With m_playerNum 1, m_btnInvite_1 is activated and
    // m_btnInvite_2 keeps the state its template gave it.
    if (i < m_playerNum) item->Parent()->SetActive(true);
    m_seat.push_back(item->Parent());
  }
}

void LevelPageMakeTeamUI::RegisterEvent() {
  AddUIEvent(ITeamLogic_Event::OnTeamInfoChange, &LevelPageMakeTeamUI::OnTeamInfoChange);
  // Head, fashion, wing, mount and equipment changes all lead to the same full refresh of the
  // model. A name change needs only the text.
  AddUIEvent(IHeadSettingUI_Event::UpdateHeadInfo, &LevelPageMakeTeamUI::CreateSelfModel);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerNameChange, &LevelPageMakeTeamUI::RefreshSelfName);
  AddUIEvent(IFashionUI_Event::UpdateFashionData, &LevelPageMakeTeamUI::CreateSelfModel);
  AddUIEvent(IWingUI_Event::OnWingStateChange, &LevelPageMakeTeamUI::CreateSelfModel);
  AddUIEvent(IHorseLogic_Event::OnHorseRideStateChange, &LevelPageMakeTeamUI::CreateSelfModel);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &LevelPageMakeTeamUI::CreateSelfModel);
}

void LevelPageMakeTeamUI::OnCreate() {
  // The timer calls back into this object, so OnDestroy must destroy it. RefreshUI is also called
  // directly below, so the first drawing does not depend on a tick.
  GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "LevelPageMakeTeamUI", kRefreshSeconds,
                                           {this, &LevelPageMakeTeamUI::RefreshUI});
  RefreshSelfName();
  CreateSelfModel();
  RefreshUI();
}

void LevelPageMakeTeamUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

void LevelPageMakeTeamUI::SetCapterType(int32_t chapterType) {
  m_curChapterType = chapterType;
  RefreshSelfName();
}

void LevelPageMakeTeamUI::RefreshUI() {
  const auto state = static_cast<int32_t>(CalcState());
  // Only the kind of state is compared. A new captain or another teammate leaves it at haveTeam
  // and is not noticed here; OnTeamInfoChange covers that by redrawing without this test.
  if (state == m_state) return;
  RefreshInviteTeammate(state);
  RefreshTeammate(state);
}

void LevelPageMakeTeamUI::OnTeamInfoChange() {
  // Team events are ignored while the chosen chapter type is not the one given to SetCapterType.
  // The timer's path has no such test.
  if (SelectChapterDataMgr::Instance().CurChapterType != m_curChapterType) return;
  RefreshInviteTeammate(static_cast<int32_t>(CalcState()));
  RefreshTeammate(static_cast<int32_t>(CalcState()));
}

void LevelPageMakeTeamUI::RefreshTeammate(int32_t state) {
  // An override of this method has to keep storing the state, or RefreshUI would see a difference
  // on each tick and redraw every second.
  m_state = state;
  const auto& team = TeamSys::Instance();
  if (state == static_cast<int32_t>(TeamUIState::haveTeam)) {
    const bool captain = team.IsSelfCaptain();
    m_imgSelfCaptain->SetEnabled(captain);
    m_imgSelfCaptain->GetNode().SetActive(captain);
    // The captain's own item goes to seat 0. A member with seat id 1 has his item moved under
    // m_seat[1], which leaves seat 0 free for the captain's.
    SetSeatIndex(captain ? 0 : team.getmySelfSeatID(), m_selfInvteItem);
  } else if (state == static_cast<int32_t>(TeamUIState::NotWaiting) ||
             state == static_cast<int32_t>(TeamUIState::Waiting)) {
    m_imgSelfCaptain->SetEnabled(false);
    m_imgSelfCaptain->GetNode().SetActive(false);
    SetSeatIndex(0, m_selfInvteItem);
  }
}

void LevelPageMakeTeamUI::RefreshInviteTeammate(int32_t state) {
  // Each seat places itself: a teammate at seat 0 when captain, else at its own seat; a free one at k + 1.
  const std::vector<TeammateData>& mates = TeamSys::Instance().GetTeammateDatas();
  for (size_t k = 0; k < m_invitePlayerItems.size(); ++k) {
    // With one teammate and two seats, the first seat gets that teammate and place 1, the second
    // gets null and place 2. Teammates beyond the number of seats are not drawn.
    m_invitePlayerItems[k]->RefreshTeammate(static_cast<TeamUIState>(state), k < mates.size() ? &mates[k] : nullptr,
                                            static_cast<int32_t>(k) + 1);
  }
}

void LevelPageMakeTeamUI::SetSeatIndex(int32_t index, engine::Node* item) {
  // An index outside the seats, such as 2 when the template gave only two, leaves the item under
  // its present parent.
  if (m_seat.empty() || index < 0 || index >= static_cast<int32_t>(m_seat.size()) || item == nullptr) return;
  item->GetTransform().SetParent(&m_seat[index]->GetTransform(), false);
  item->GetTransform().SetLocalPosition({0, 0, 0});
}

// The own seat names the player whichever chapter type is chosen: a panel made while another mode's type is still
// chosen (the level page rebuilt after a god-tree battle) would otherwise keep its template's placeholder.
void LevelPageMakeTeamUI::RefreshSelfName() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr || m_textSelfName == nullptr) return;
  m_textSelfName->SetText(UITextFormatHelper::SetPlayerNameFormat(player->roleName, player->WorldID));
}

void LevelPageMakeTeamUI::CreateSelfModel() {
  if (CurPlayerData() == nullptr) return;
  if (m_selfModel != nullptr) {
    // Scale, sorting order and animation are applied again after every model update, so a changed
    // outfit or mount is shown with the seat's own settings.
    m_selfModel->UpdateMainPlayerModel();
    m_selfModel->ChangeScale(kSeatModelScale);
    m_selfModel->SetSortingOrder(kSelfModelSortingOrder);
    ResetSelfModelAnimation();
  }
  RefreshSelfName();
  auto& rect = engine::ui::RectTransform::Of(*m_rectSelfModel);
  // Scale and position are fixed values, not steps from the present ones, so repeated calls do not
  // shrink or shift the rectangle further.
  m_rectSelfModel->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
  rect.SetAnchoredPosition({0, 32});
}

void LevelPageMakeTeamUI::ResetModelAnimation() {
  ResetSelfModelAnimation();
  ResetInviteModelAnimation();
}

void LevelPageMakeTeamUI::ResetSelfModelAnimation() {
  if (UIActorModel* actor = m_selfModel != nullptr ? m_selfModel->UIActor() : nullptr) actor->ResetMountAnimation();
}

void LevelPageMakeTeamUI::ResetInviteModelAnimation() {
  for (InvitePlayerItem* seat : m_invitePlayerItems) seat->ResetInviteModelAnimation();
}

void LevelPageMakeTeamUI::ChangeSortingOrder() { PropagateSortingChange(); }

}  // namespace LumoGame

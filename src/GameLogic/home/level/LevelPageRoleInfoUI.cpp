/*
 * Shows the player's head, name and fighting value. The nodes are bound first, because
 * BindMemberProperty needs the name text for its outline and the head's parent node for the head
 * widget. UpdateUI then fills the texts from a PlayerShowInfo, while the registered events refresh
 * the head, its red dot and the name colour on their own.
 */
#include "GameLogic/home/level/LevelPageRoleInfoUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Text.h"
#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/events/IActorLogicEvent.h"
#include "GameLogic/events/IHeadSettingUI.h"
#include "GameLogic/events/IXiaKeXingLogic.h"
#include "GameLogic/head/HeadDataMgr.h"
#include "GameLogic/head/PlayerHeadItem.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"

namespace LumoGame {

namespace {

// UpdateUI passes this with a final 1, the same arguments as MainLevelPage::RefreshPlayerInfo, so
// both places format the fighting value alike; change them together.
constexpr uint64_t kThousandCompare = 1000000;

}  // namespace

void LevelPageRoleInfoUI::ScriptGenerator() {
  Bind(m_tfHeadIcon, "m_tfHeadIcon");
  Bind(m_textName, "m_textName");
  Bind(m_textFighting, "FightingNode/m_textFighting");
}

void LevelPageRoleInfoUI::BindMemberProperty() {
  m_nameOutline = &m_textName->GetNode().GetOrAddComponent<engine::ui::Outline>();
  CreateHead();
}

void LevelPageRoleInfoUI::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &LevelPageRoleInfoUI::RefreshRed);
  AddUIEvent(IHeadSettingUI_Event::UpdateHeadInfo, &LevelPageRoleInfoUI::UpdateHeadInfo);
  AddUIEvent(IXiaKeXingLogic_Event::OnPrivilegeDataChange, &LevelPageRoleInfoUI::RefreshNameColor);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerChangeSex, &LevelPageRoleInfoUI::OnChangeSex);
}

void LevelPageRoleInfoUI::OnCreate() {
  gameTimer = GameTimerMgr::Instance().CreateOnceFrameTimer("WXCreateUserInfoButton",
                                                            {this, &LevelPageRoleInfoUI::WXCreateUserInfoButton});
}

// The frame timer's callback holds this widget's pointer, so the timer must not outlive the
// widget.
void LevelPageRoleInfoUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(gameTimer); }

// Runs once: an existing head is kept. RefreshRed comes last because it does nothing until
// m_playerHeadItem is set.
void LevelPageRoleInfoUI::CreateHead() {
  if (m_playerHeadItem != nullptr) return;
  m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>(&m_tfHeadIcon->GetTransform(), true);
  m_playerHeadItem->SetSelfValue();
  m_playerHeadItem->SetRedPointScale(1, 1, 1);
  RefreshRed();
}

void LevelPageRoleInfoUI::UpdateUI(const PlayerShowInfo& info) {
  m_textName->SetText(info.Name);
  m_textFighting->SetText(TextConfigMgr::Instance().GetThousandFormatStr(info.Fighting, kThousandCompare, 1));
  UpdateHeadInfo();
}

void LevelPageRoleInfoUI::UpdateHeadInfo() {
  if (m_playerHeadItem == nullptr) return;
  m_playerHeadItem->SetSelfValue();
  m_playerHeadItem->SetLvActive(false);
  RefreshRed();
}

// The dot is lit when an icon, frame, chat icon or title icon can be activated, or when
// RenameRedState is set. Without a player it is off, whatever HeadDataMgr reports.
void LevelPageRoleInfoUI::RefreshRed() {
  if (m_playerHeadItem == nullptr) return;
  const PlayerData* player = CurPlayerData();
  const auto& heads = HeadDataMgr::Instance();
  const bool headRed = heads.HaveCanActiveIcon() || heads.HaveCanActiveFrame() || heads.HaveCanActiveChatIcon() ||
                       heads.HaveCanActiveTitleIcon();
  m_playerHeadItem->SetRedPoint(player != nullptr && (headRed || player->RenameRedState));
}

void LevelPageRoleInfoUI::OnChangeSex() {
  RefreshRed();
  UpdateHeadInfo();
}

void LevelPageRoleInfoUI::WXCreateUserInfoButton() {
  // TODO(mini-game): in the mini-game edition, until the device remembers a tap ("OnTapUserInfoButton"), lay the
  // host's user-info button (84 x 84) over the head; its tap takes the host's avatar and opens PersonSettingUI.
}

}  // namespace LumoGame

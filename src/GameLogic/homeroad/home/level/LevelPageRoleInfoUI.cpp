/*
 * Shows the player's head, name and fighting value, and lays the mini-game host's user-info button
 * over the head. Binding creates the head item, which the refresh methods share and without which
 * they do nothing. OnCreate starts a one-shot frame timer that places the host's button. A tap on
 * it ends in OnTapUserInfoButton, which sees to the avatar and opens the settings window.
 */
#include "GameLogic/homeroad/home/level/LevelPageRoleInfoUI.h"

#include "Engine/platform/Platform.h"
#include "Engine/scene/Node.h"
#include "Engine/storage/KeyValueStore.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/events/IXiaKeXingLogic.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/head/HeadNetMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameLogic/social/head/WXHeadImageMgr.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"

namespace LumoGame {

namespace {

constexpr uint64_t kThousandCompare = 1000000;
// The device remembers here that the player has tapped the host's user-info button.
constexpr const char* kTapUserInfoKey = "OnTapUserInfoButton";
constexpr int kUserInfoButtonHalf = 42;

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
  // The button's place comes from the head's world rectangle, which is read when the timer fires,
  // not during creation. The callback uses this object, so OnDestroy destroys the timer.
  gameTimer = GameTimerMgr::Instance().CreateOnceFrameTimer("WXCreateUserInfoButton",
                                                            {this, &LevelPageRoleInfoUI::WXCreateUserInfoButton});
}

void LevelPageRoleInfoUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(gameTimer); }

void LevelPageRoleInfoUI::CreateHead() {
  // CreateHead is public; this test keeps a second call from laying another head over the first.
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
  // CreateHead does not switch the level off. That happens here, on the first UpdateUI and again
  // after each SetSelfValue of an update.
  m_playerHeadItem->SetLvActive(false);
  RefreshRed();
}

void LevelPageRoleInfoUI::RefreshRed() {
  if (m_playerHeadItem == nullptr) return;
  const PlayerData* player = CurPlayerData();
  const auto& heads = HeadDataMgr::Instance();
  const bool headRed = heads.HaveCanActiveIcon() || heads.HaveCanActiveFrame() || heads.HaveCanActiveChatIcon() ||
                       heads.HaveCanActiveTitleIcon();
  // One activatable icon, frame, chat icon or title is enough for the dot, and so is the rename
  // state. Without a player the dot is off, whatever the head data says.
  m_playerHeadItem->SetRedPoint(player != nullptr && (headRed || player->RenameRedState));
}

void LevelPageRoleInfoUI::OnChangeSex() {
  RefreshRed();
  UpdateHeadInfo();
}

// The host's user-info button lies over the head, until the device remembers a tap on it.
void LevelPageRoleInfoUI::WXCreateUserInfoButton() {
  // The button is placed only in a mini game, only while the stored tap flag is still 0, and, by
  // the next test, only while the user info is not yet authorised.
  if (!MiniGameLib::IsMiniGame() || ClientSaveData::Store().GetInt(kTapUserInfoKey, 0) != 0) return;
  if (WXHeadImageMgr::Instance().AuthorizeUserInfoState()) return;
  if (m_playerHeadItem == nullptr) return;
  // Screen pixels, y up; the host places its button from the top.
  const engine::Vec2 head = engine::ui::RectTransform::Of(*m_playerHeadItem->gameObject()).WorldRect().Center();
  const auto screenHeight = static_cast<float>(engine::platform::Screen().height);
  // The y axis is turned over and the centre becomes a top left corner. A head centred at (100,
  // 1200) on a screen 1334 high gives left 100 - 42 = 58 and top 1334 - 1200 - 42 = 92, for a
  // button 84 by 84.
  MiniGameLib::CreateUserInfoButton({this, &LevelPageRoleInfoUI::OnTapUserInfoButton},
                                    static_cast<int>(head.x - kUserInfoButtonHalf),
                                    static_cast<int>(screenHeight - head.y - kUserInfoButtonHalf),
                                    2 * kUserInfoButtonHalf, 2 * kUserInfoButtonHalf, "zh_CN", false);
}

void LevelPageRoleInfoUI::OnTapUserInfoButton(bool isSucceed) {
  // Stored whether or not the tap succeeded, so a refusal also keeps WXCreateUserInfoButton from
  // placing the button again. The settings window likewise opens in both cases.
  ClientSaveData::Store().SetInt(kTapUserInfoKey, 1);
  // The host's avatar becomes the photo head: a photo in use is deleted first, and its reply fetches the avatar.
  if (isSucceed) {
    WXHeadImageMgr& avatar = WXHeadImageMgr::Instance();
    const uint64_t photo = HeadDataMgr::Instance().CurrPhotoGID();
    if (photo != 0) {
      // The flag is set before the request goes out, so that it is already in place when the reply
      // to the deletion arrives.
      avatar.NeedUploadHead = true;
      HeadNetMgr::Instance().SendDeletePhotoReq(photo);
    } else {
      avatar.FetchAvatar();
    }
  }
  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();
}

}  // namespace LumoGame

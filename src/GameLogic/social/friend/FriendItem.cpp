/*
 * Fills one player row from a shared ContactsData and turns clicks on it into friend requests.
 * Init stores the data and tab, sets the buttons and then fills the common part; InitAddFriend
 * goes straight to the common part. The click handlers read the role and world ids from the data
 * held at that moment, so a recycled row acts on the player it shows now. The handlers leave the
 * lists alone and go through FriendNetMsgMgr, or through events for the confirm box and the player
 * detail.
 */
#include "GameLogic/social/friend/FriendItem.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameBase/json/ZJson.h"
#include "GameBase/json/ZJsonData.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/text/TextPivotType.h"
#include "GameLogic/social/friend/FriendCfgMgr.h"
#include "GameLogic/social/friend/FriendNetMsgMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int kSdkMessage = 1000;

// The two tabs whose rows swap the send button for the delete button in delete mode.
bool OnPageOf(FriendUITabType tab) { return tab == FriendUITabType::MyFriend || tab == FriendUITabType::WXFriend; }

}  // namespace

void FriendItem::ScriptGenerator() {
  Bind(m_tfIcon, "m_tfIcon");
  Bind(m_dimgSex, "m_dimgSex");
  Bind(m_textName, "m_textName");
  Bind(m_textZhanli, "m_textZhanli");
  Bind(m_rectOnlineGo, "m_rectOnlineGo");
  Bind(m_dimgonline, "m_dimgonline");
  BindOptional(m_textOnline, "m_textOnline");
  // A row template holds only the buttons of its tabs.
  if (BindOptional(m_btnMySend, "m_btnMySend")) OnClick("m_btnMySend", &FriendItem::OnClickSend);
  // The gift count text is a child of this button, so it can be bound only when the template has
  // the button.
  if (BindOptional(m_btnMyGet, "m_btnMyGet")) {
    Bind(m_btnSendCnt, "m_btnMyGet/m_textCollect");
    OnClick("m_btnMyGet", &FriendItem::OnClickGet);
  }
  if (BindOptional(m_btnDelete, "m_btnDelete")) OnClick("m_btnDelete", &FriendItem::OnClickDelete);
  if (BindOptional(m_btnjujue, "m_btnjujue")) OnClick("m_btnjujue", &FriendItem::OnClickRefuse);
  if (BindOptional(m_btnApply, "m_btnApply")) OnClick("m_btnApply", &FriendItem::OnClickApply);
  if (BindOptional(m_btnadd, "m_btnadd")) OnClick("m_btnadd", &FriendItem::OnClickAdd);
}

// Accepts null because a template may lack the button.
void FriendItem::Show(engine::Node* node, bool show) {
  if (node != nullptr) node->SetActive(show);
}

void FriendItem::Init(std::shared_ptr<ContactsData> data, FriendUITabType tab, bool deleteMode,
                      engine::ui::ScrollRect* scrollRect) {
  m_data = std::move(data);
  m_tabType = tab;
  // Rows of the application list keep their buttons as the template has them, since SetButtons
  // handles the other tabs' buttons.
  if (tab != FriendUITabType::ApplyList) SetButtons(deleteMode);
  InitCommData(scrollRect);
}

// Sets each button both on and off, because a recycled row still carries the state of its previous
// player and mode.
void FriendItem::SetButtons(bool deleteMode) {
  const bool page = OnPageOf(m_tabType);
  Show(m_btnMySend, page && !deleteMode);
  Show(m_btnMyGet, m_tabType == FriendUITabType::GetTili);
  Show(m_btnDelete, m_tabType == FriendUITabType::BlankFriend || (page && deleteMode));
  if (page && m_btnMySend != nullptr && m_data != nullptr) {
    // Grey once this friend has received the allowed number of gifts. Without a config row the
    // limit is 0, so each row turns grey.
    UISpriteHelper::SetGray(*m_btnMySend, m_data->sendCnt >= FriendCfgMgr::Instance().GetMaxSendTiLiCnt());
  }
  if (m_tabType == FriendUITabType::GetTili && m_btnSendCnt != nullptr && m_data != nullptr) {
    // Shows the total stamina waiting, not the number of gifts: with 5 per gift and 3 gifts the
    // text is "X15".
    m_btnSendCnt->SetText("X" + std::to_string(FriendCfgMgr::Instance().GetSendTiLiVal() * m_data->sendCnt));
  }
}

void FriendItem::InitAddFriend(std::shared_ptr<ContactsData> data) {
  m_data = std::move(data);
  InitCommData(nullptr);
}

void FriendItem::InitCommData(engine::ui::ScrollRect* scrollRect) {
  if (m_data == nullptr) return;
  const ContactsData& c = *m_data;
  // The head widget is created on the first fill and reused by later ones, so its click action is
  // bound once.
  if (m_playerHeadItem == nullptr) {
    m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>(&m_tfIcon->GetTransform(), true);
    if (m_playerHeadItem != nullptr) m_playerHeadItem->BinkAction({this, &FriendItem::OnClickHead});
  }
  if (m_playerHeadItem != nullptr) {
    m_playerHeadItem->SetValue(c, true);
    m_playerHeadItem->SetLvActive(true);
    // The add-friend rows pass null here, and the head is then left without a scroll rectangle.
    if (scrollRect != nullptr) m_playerHeadItem->SetScrollRect(scrollRect);
  }
  UICommonCfg::SetSprite(*m_dimgSex, UICommonCfg::GetSexIcon(c.BodyType), true);
  m_textZhanli->SetText(std::to_string(c.fightVal));
  if (m_textOnline != nullptr) {
    UICommonCfg::SetSprite(*m_dimgonline, "hy_img_zaixian");
    const std::string state = c.isOnline ? TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_COMM_ONLINE)
                                         : DisplayOffLineTime(c.LastLoginOutTime, TimeUtil::GetServerSeconds());
    m_textOnline->SetText(
        lumo::Format(c.isOnline ? "<color=#489F17>{0}</color>" : "<color=#7A7373>{0}</color>", state));
  }
  // The dot tells online from away on every row, on one without the online text too.
  UISpriteHelper::SetGray(*m_dimgonline, !c.isOnline);
  m_textName->SetText(UITextFormatHelper::SetPlayerNameFormat(c.roleName, c.worldID));
  // Runs after the texts are set, so the layout is computed from their new content within this
  // call.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectOnlineGo));
}

// Picks a text by the seconds since logout, with each upper bound belonging to the smaller unit.
// 5400 seconds is above 3600, so it uses the hours text with 5400 / 3600 = 1; exactly 3600 still
// gives 60 minutes. Beyond 864000 seconds, ten days, the text carries no number.
std::string FriendItem::DisplayOffLineTime(uint32_t lastLogout, int64_t serverNow) {
  // A logout time ahead of the server clock would give a negative span and fall into the shortest
  // band, so it gets the plain offline text.
  if (static_cast<int64_t>(lastLogout) > serverNow) return G::R(TextDefine::ID_LABEL_COMM_OFFLINE);
  const int64_t s = serverNow - lastLogout;
  if (s <= 600) return G::R(TextDefine::ID_LABEL_FRIEND_OFFLINE_TIPS_ONE);
  if (s <= 3600) return G::R(TextDefine::ID_LABEL_FRIEND_OFFLINE_TIPS_TWO, s / 60);
  if (s <= 86400) return G::R(TextDefine::ID_LABEL_FRIEND_OFFLINE_TIPS_THREE, s / 3600);
  if (s <= 864000) return G::R(TextDefine::ID_LABEL_FRIEND_OFFLINE_TIPS_FOUR, s / 86400);
  return G::R(TextDefine::ID_LABEL_FRIEND_OFFLINE_TIPS_FIVE);
}

void FriendItem::OnClickSend() {
  if (m_data) FriendNetMsgMgr::Instance().FriendSendTiliReq(m_data->roleId, false, m_data->worldID);
}

void FriendItem::OnClickGet() {
  if (m_data) FriendNetMsgMgr::Instance().FriendGetTiliReq(m_data->roleId, false, m_data->worldID);
}

void FriendItem::OnClickDelete() {
  if (!m_data) return;
  // The ids are copied because the confirm callback runs later, when this row may show another
  // player or be gone. The lambda therefore captures neither the row nor its data.
  const uint64_t roleId = m_data->roleId;
  const uint32_t worldId = m_data->worldID;
  if (m_tabType != FriendUITabType::MyFriend) {
    FriendNetMsgMgr::Instance().FriendDelBlackReq(roleId, worldId);
    return;
  }
  auto& texts = TextConfigMgr::Instance();
  // On the friends tab nothing is sent until the player confirms; button 0 has an empty action and
  // button 1 carries the request.
  ButtonTipTitleConfirmUIParam param;
  param.m_title = texts.GetText(TextDefine::ID_LABEL_FRIEND_BTN_DELETE);
  param.m_content = texts.GetText(TextDefine::ID_LABEL_FRIEND_CONFIRM_DELETE);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  param.m_btnNum = 2;
  std::string outline;
  param.SetButtonInfo(0, texts.GetText(TextDefine::ID_LABEL_COMM_CANCEL),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Cancle, outline), {});
  param.SetButtonInfo(1, texts.GetText(TextDefine::ID_LABEL_COMM_CONFIRM),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm, outline),
                      [roleId, worldId] { FriendNetMsgMgr::Instance().FriendDelReq(roleId, worldId); });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

// Refusing and accepting send the same request and differ in the process value alone.
void FriendItem::OnClickRefuse() {
  if (m_data) {
    FriendNetMsgMgr::Instance().HandleFriendAddReq(m_data->roleId, net::ApplyProcEnum::APPLY_PROC_REFUSE,
                                                   m_data->worldID);
  }
}

void FriendItem::OnClickApply() {
  if (m_data) {
    FriendNetMsgMgr::Instance().HandleFriendAddReq(m_data->roleId, net::ApplyProcEnum::APPLY_PROC_PASS,
                                                   m_data->worldID);
  }
}

void FriendItem::OnClickAdd() {
  if (!m_data) return;
  FriendNetMsgMgr::Instance().FriendAddReq(m_data->roleId, m_data->worldID);
  // The friend request has already gone out by here; the SDK message is an extra for this one area
  // type.
  if (BaseConfigInfo::localAreaType != LocalAreaType::TW) return;
  ZJsonData data;
  data.AddDictData("CustomDataType", "add_friend");
  // If serialising fails, the message is still sent with an empty string.
  ZZavLib::DealMessage(kSdkMessage, ZJson::Serialize(data).value_or(""));
}

// A click on one's own head does nothing, nor does a click before the current player's data
// exists.
void FriendItem::OnClickHead() {
  if (!m_data || CurPlayerData() == nullptr || ActorHelper::IsSelfRoleId(m_data->roleId)) return;
  if (auto* chat = GameEvent::Get<IChatUI>()) chat->ShowPlayerDetail(m_data->roleId, m_data->roleName, m_data->worldID);
}

}  // namespace LumoGame

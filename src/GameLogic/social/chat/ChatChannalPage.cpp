/*
 * Lists the chat channels and private conversations, one row each, and reports the tapped one to
 * the owner's callback. The page takes the rows from ChatSys and rebuilds them whenever a message
 * arrives or a conversation is deleted. A row gets two callbacks from the page: one passes on the
 * choice, the other closes rows that stand slid open, which is how at most one stays open.
 * Deleting goes from the row through a confirm dialog to ChatSys, and then back to the page as an
 * event.
 */
#include "GameLogic/social/chat/ChatChannalPage.h"

#include <ctime>

#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/text/RichTextCfgHelper.h"
#include "GameLogic/framework/ui/text/RichTextItem.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr size_t kPreviewUnits = 11;
// How far a row slides, as a share of the way to open, before a release leaves it open (a drag left) or closed.
constexpr float kSlideOpenShare = 0.25f;

// Formats in the device's time zone, each part padded to two digits, as in 09:05:03. The value is
// first widened to time_t, because localtime_r takes a pointer to that type.
std::string LocalClock(uint32_t time) {
  std::time_t t = time;
  std::tm local{};
  localtime_r(&t, &local);
  return lumo::Format("{0:D2}:{1:D2}:{2:D2}", local.tm_hour, local.tm_min, local.tm_sec);
}

// The display units of the bracket at `at` ("[...]"): an emoji or icon shows as one, a link as none.
size_t BracketUnits(const std::string& tag) {
  if (RichTextCfgHelper::GetExpressionData(tag) != nullptr) return 1;
  const std::string& prefix = RichTextCfgHelper::IconPrefix();
  // An empty prefix has to be ruled out first: find would match it in any string, and each link
  // would count as an icon.
  return !prefix.empty() && tag.find(prefix) != std::string::npos ? 1 : 0;
}

// Length of a UTF-8 character from its first byte: 0xE4 shifted right by 4 is 0xE, so 3 bytes. A
// byte that cannot start a character counts as 1, so the walk in ChatPreviewText always moves on.
size_t CharBytes(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  return (lead >> 3) == 0x1E ? 4 : 1;
}

}  // namespace

std::string ChatPreviewText(const std::string& original) {
  std::string text;
  for (char c : original) {
    if (c == '\t') {
      text += "    ";
    } else {
      text += c;
    }
  }
  if (text.empty()) return {};
  size_t units = 0, cut = 0, at = 0;
  static const std::string kOpen = "<color=", kClose = "</color>";
  // Walks whole tags and characters, so the cut never lands inside one. An opening color tag adds
  // no unit, while a "<color=" or "[" that is never closed falls to the last branch and is counted
  // character by character.
  while (at < text.size()) {
    size_t close = 0;
    if (text.compare(at, kOpen.size(), kOpen) == 0 && (close = text.find('>', at)) != std::string::npos) {
      at = close + 1;
    } else if (text.compare(at, kClose.size(), kClose) == 0) {
      ++units;
      at += kClose.size();
    } else if (text[at] == '[' && (close = text.find(']', at)) != std::string::npos) {
      units += BracketUnits(text.substr(at, close - at + 1));
      at = close + 1;
    } else {
      ++units;
      at += CharBytes(static_cast<unsigned char>(text[at]));
    }
    if (units <= kPreviewUnits) cut = at;
  }
  // One unit over the limit is let through, as the dots would save nothing. Twelve plain letters
  // come back whole; thirteen become the first eleven and the dots.
  if (units <= kPreviewUnits + 1) return original;
  return original.substr(0, std::min(cut, original.size())) + ".....";
}

// ---- ChatChannlItem ----

void ChatChannlItem::ScriptGenerator() {
  Bind(m_scrollView, "m_scrollView");
  Bind(m_tfIcon, "m_scrollView/Content/m_tfIcon");
  Bind(m_goChatChannel, "m_scrollView/Content/m_goChatChannel");
  Bind(m_gocntTips, "m_scrollView/Content/m_gocntTips");
  Bind(m_textCnt, "m_scrollView/Content/m_gocntTips/m_textCnt");
  Bind(m_textName, "m_scrollView/Content/m_textName");
  Bind(m_textTime, "m_scrollView/Content/m_textTime");
  Bind(m_btnDelete, "m_scrollView/Content/m_btnDelete");
  m_richTextContent = &Require("m_scrollView/Content/m_richTextContent").GetOrAddComponent<RichTextItem>();
  m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>("m_scrollView/Content/m_tfIcon", true);
  // The head takes taps of its own, so it is given the same action as the rest of the row.
  if (m_playerHeadItem != nullptr) m_playerHeadItem->BinkAction({this, &ChatChannlItem::CurItemOnClick});
  OnClick("m_scrollView/Content/m_btnDelete", &ChatChannlItem::OnClickDeleteBtn);
  BindClickEvent([this](ChatChannlItem&) { CurItemOnClick(); });
  // The row's scroll view takes the drag, or hands one up or down to the list; either way this hears it begin.
  auto& trigger = m_scrollView->GetNode().GetOrAddComponent<engine::ui::EventTrigger>();
  trigger.Add(engine::ui::EventType::BeginDrag, {this, &ChatChannlItem::OnBeginSlide});
  trigger.Add(engine::ui::EventType::EndDrag, {this, &ChatChannlItem::OnEndSlide});
}

void ChatChannlItem::Init(const ChatDataPtr& data, ChannalChoice click, uint64_t curRoleId, CloseOpenRows closeOthers) {
  m_itemClick = std::move(click);
  m_closeOthers = std::move(closeOthers);
  m_channelType = data->chatType;
  const bool channel = m_channelType == ChatChannel::World || m_channelType == ChatChannel::Global;
  // Rows are reused when the list is refilled, and this one may have been left open by the
  // conversation it showed before.
  SlideClosed();
  m_scrollView->SetHorizontal(m_channelType != ChatChannel::World);
  m_tfIcon->SetActive(!channel);
  m_goChatChannel->SetActive(channel);
  m_btnDelete->SetActive(!channel);
  if (channel) {
    const bool world = m_channelType == ChatChannel::World;
    // The two public channels have no partner, so fixed ids stand in for a role: 0 for World and 1
    // for Global. They go out with the choice and serve as the key for the unread count.
    m_roleID = world ? 0 : 1;
    m_worldID = 0;
    m_showChannalName =
        G::R(world ? TextDefine::ID_LABLE_CHAT_CHANNAL_NAME_DETAIL : TextDefine::ID_LABLE_CHAT_CHANNAL_GLOBAL_WEB);
    m_textName->SetText(m_showChannalName);
    if (auto* icon = m_goChatChannel->GetTransform().Find("m_imgChatChannelIcon")) {
      if (auto* image = icon->GetNode().GetComponent<engine::ui::Image>())
        UISpriteHelper::Instance().SetSprite(*image, UICommonCfg::GetChatChannelIconByType(m_channelType));
    }
  } else {
    // Picks the other side of the conversation. For a message the player sent, or an entry with no
    // text yet, that is the receiver; for one that came in, it is the sender.
    const ChatBaseData& other = data->chatText.empty() || data->isSelfSend ? data->receiverData : data->senderData;
    m_roleID = data->chatText.empty() ? other.roleId : data->roleID;
    m_worldID = data->chatText.empty() ? other.worldID : data->worldID;
    m_showChannalName = other.roleName;
    m_textName->SetText(UITextFormatHelper::SetChatPlayerNameFormat(other.roleName, other.worldID, m_channelType));
    if (m_playerHeadItem != nullptr) {
      // The head id packs two 32-bit values: 0x0000000500000007 is passed on as 5 and 7. The
      // picture's address is given only for a custom head.
      m_playerHeadItem->SetValue(static_cast<uint32_t>(other.HeadID >> 32), static_cast<uint32_t>(other.HeadID),
                                 other.HeadFrameiD, other.IsCustom ? other.IconUrl : std::string());
      m_playerHeadItem->SetLvActive(false);
    }
  }
  m_richTextContent->UpdateLabel(ChatPreviewText(data->chatText));
  // The conversation that is open now counts as read, so its row shows no badge.
  const size_t unread = m_roleID == curRoleId ? 0 : ChatSys::Instance().UnReadCount(m_roleID);
  m_gocntTips->SetActive(unread > 0);
  // 99 is written out, 100 and more become "99+".
  m_textCnt->SetText(unread >= 100 ? std::string("99+") : std::to_string(unread));
  m_textTime->SetText(data->time != 0 ? LocalClock(data->time) : std::string());
}

// Position 0 is closed and 1 is open; the small margin keeps a rounding remainder from passing for
// an open row.
bool ChatChannlItem::IsOpen() const { return m_scrollView->HorizontalNormalizedPosition() > 0.01f; }

void ChatChannlItem::SlideClosed() {
  // Stops the movement left over from a drag first, or it could carry the row away from the
  // position set next.
  m_scrollView->StopMovement();
  m_scrollView->SetHorizontalNormalizedPosition(0);
}

// Passing itself keeps this row out of the closing, so only the others slide back.
void ChatChannlItem::OnBeginSlide(engine::ui::PointerEventData&) { m_closeOthers(this); }

// A released row settles open or closed: a drag left opens it once it has gone a quarter of the way, a drag right
// closes it once it has come back a quarter.
void ChatChannlItem::OnEndSlide(engine::ui::PointerEventData& data) {
  if (!m_scrollView->Horizontal()) return;
  const float at = m_scrollView->HorizontalNormalizedPosition();
  const bool towardsOpen = data.position.x < data.pressPosition.x;
  // The direction is taken from where the press began. At 0.3 a drag left opens the row; at 0.7 a
  // drag right closes it, since 0.7 is below 0.75, while at 0.8 it springs back open.
  const bool open = towardsOpen ? at > kSlideOpenShare : at > 1 - kSlideOpenShare;
  m_scrollView->StopMovement();
  m_scrollView->SetHorizontalNormalizedPosition(open ? 1.0f : 0.0f);
}

// A tap while a row stands open only slides it back, this one or another.
void ChatChannlItem::CurItemOnClick() {
  // With null no row is spared. A true result means one was open, and the tap is used up by
  // closing it.
  if (m_closeOthers(nullptr)) return;
  m_itemClick(m_roleID, m_showChannalName, m_channelType, m_worldID);
}

void ChatChannlItem::OnClickDeleteBtn() {
  // 0 is the World channel, which cannot be deleted.
  if (m_roleID == 0) return;
  // Copied for the dialog's callback, because the row may show another conversation by the time
  // the player confirms.
  const uint64_t roleId = m_roleID;
  ButtonTipTitleConfirmUIParam param;
  param.m_title = G::R(TextDefine::ID_LABEL_CHAT_DELETE_PRICHAT_TITLE);
  param.m_content = G::R(TextDefine::ID_LABEL_CHAT_DELETE_PRICHAT_CONTEXT);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  param.m_btnNum = 2;
  std::string outline;
  param.SetButtonInfo(0, G::R(TextDefine::ID_LABEL_COMM_CANCEL),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Cancle, outline), {});
  param.SetButtonInfo(1, G::R(TextDefine::ID_LABEL_COMM_CONFIRM),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm, outline), [roleId] {
                        // The removal has to come before the event: the page answers the event by
                        // reading the list from ChatSys again, and would otherwise draw the
                        // deleted conversation once more.
                        ChatSys::Instance().RemovePrivateChatChannal(roleId);
                        GameEvent::Get<IChatUI>()->DelePrivateChannal(roleId);
                      });
  GameEvent::Get<IConfirmUI>()->ShowTipTitleConfirmUI(param);
}

// ---- ChatChannalPage ----

void ChatChannalPage::ScriptGenerator() {
  Bind(m_goTemp, "ScrollView/m_goContent/m_goTemp");
  // A tap on the list beside its rows slides an open row back too.
  auto& trigger = Require("ScrollView").GetOrAddComponent<engine::ui::EventTrigger>();
  trigger.Add(engine::ui::EventType::PointerClick,
              {this, [this](engine::ui::PointerEventData&) { CloseOpenRowsBut(nullptr); }});
}

void ChatChannalPage::RegisterEvent() {
  AddUIEvent(IChatUI_Event::AddChatDetailMsg, &ChatChannalPage::UpdateInfo);
  AddUIEvent(IChatUI_Event::DelePrivateChannal, &ChatChannalPage::OnDelChannal);
}

void ChatChannalPage::Init(ChannalChoice click, uint64_t roleId, uint32_t worldId) {
  m_itemClick = std::move(click);
  // Stored before UpdateInfo, which hands the role id to the rows to tell the open conversation
  // from the others.
  m_roleID = roleId;
  m_worldID = worldId;
  UpdateInfo();
}

void ChatChannalPage::UpdateInfo() {
  std::vector<ChatDataPtr> rows = ChatSys::Instance().GetChannalListData();
  // Fills the list from the template, reusing the rows in m_items; each Init sets a row's content
  // and callbacks anew.
  FillList(m_items, rows.size(), m_goTemp->GetTransform().Parent(), m_goTemp, [&](ChatChannlItem& item, size_t i) {
    item.Init(rows[i], {this, &ChatChannalPage::OnItemClick}, m_roleID, {this, &ChatChannalPage::CloseOpenRowsBut});
  });
}

bool ChatChannalPage::CloseOpenRowsBut(const ChatChannlItem* kept) {
  bool closed = false;
  for (ChatChannlItem* item : m_items) {
    // Rows not visible in the hierarchy are passed over, so one left open while hidden cannot use
    // up a tap.
    if (item == kept || item->gameObject() == nullptr || !item->gameObject()->ActiveInHierarchy() || !item->IsOpen())
      continue;
    item->SlideClosed();
    closed = true;
  }
  return closed;
}

void ChatChannalPage::OnItemClick(uint64_t roleId, const std::string& name, int32_t channel, uint32_t worldId) {
  m_itemClick(roleId, name, channel, worldId);
}

void ChatChannalPage::OnDelChannal(uint64_t roleId) {
  // The open conversation is the one deleted, so its id is forgotten before the rows are rebuilt.
  if (roleId == m_roleID) m_roleID = 0;
  UpdateInfo();
}

}  // namespace LumoGame

#include "GameLogic/social/chat/ChatUI.h"

#include <algorithm>

#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/text/RichTextItem.h"
#include "GameLogic/framework/ui/widget/XUISpriteSwitchLoop.h"
#include "GameLogic/social/chat/ChatChannalPage.h"
#include "GameLogic/social/chat/ChatConfigMgr.h"
#include "GameLogic/social/chat/ChatInputWidget.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "GameLogic/social/chat/voice/ChatVoiceMgr.h"
#include "GameLogic/social/chat/voice/ChatVoiceUI.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameLogic/social/playerinfo/PlayerDetailUI.h"
#include "GameProto/res/Head.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// A row is at least this tall, and taller for a longer message: a cap would let the longest messages, a voice
// message's recognised text under its button among them, run out of their row onto the next.
constexpr float kMinItemHeight = 150;
// The bubble's least size: a line of text, or a voice message's button row.
constexpr float kTextBubbleWidth = 100;
constexpr float kVoiceBubbleWidth = 260;
constexpr float kLeastBubbleHeight = 65;

std::string CountText(size_t count) { return count >= 100 ? std::string("99+") : std::to_string(count); }

}  // namespace

// ---- ChatItem ----

void ChatItem::BindBubble(Bubble& bubble, const std::string& root) {
  Bind(bubble.root, root);
  Bind(bubble.frame, root + "/m_imgFrame");
  Bind(bubble.sex, root + "/m_imgSex");
  Bind(bubble.name, root + "/m_textName");
  Bind(bubble.title, root + "/m_goTitle");
  Bind(bubble.titleText, root + "/m_goTitle/m_textTitle");
  bubble.content = &Require(root + "/m_imgFrame/m_richTextContent").GetOrAddComponent<RichTextItem>();
  bubble.content->m_oneLineWidth = 440;
  Bind(bubble.voice, root + "/m_imgFrame/m_goVoice");
  Bind(bubble.voiceTime, root + "/m_imgFrame/m_goVoice/m_btnPlayVoice/m_textVoiceTime");
  Bind(bubble.voiceRed, root + "/m_imgFrame/m_goVoice/m_btnPlayVoice/m_goVoiceRed");
  Bind(bubble.spriteLoop, root + "/m_imgFrame/m_goVoice/m_itemVoice");
  OnClick(root + "/m_imgFrame/m_goVoice/m_btnPlayVoice", &ChatItem::OnClickPlayVoice);
  bubble.head = CreateWidgetByType<PlayerHeadItem>(root + "/m_tfHead", true);
  if (bubble.head != nullptr) bubble.head->BinkAction({this, &ChatItem::OnClickHead});
}

void ChatItem::ScriptGenerator() {
  BindBubble(m_self, "m_goSelf");
  BindBubble(m_other, "m_goOther");
  Bind(m_goSystem, "m_goSystem");
  Bind(m_textSystemChannel, "m_goSystem/m_textChannel");
  m_richSystem = &Require("m_goSystem/m_richTextSystem").GetOrAddComponent<RichTextItem>();
}

void ChatItem::UpdateInfo(const ChatDataPtr& data) {
  m_chatData = data;
  // A message counts as read once a list has laid it out.
  ChatSys::Instance().RemoveUnRead(UnReadKeyOf(data->chatType, data->roleID), data->chatId);
  GameEvent::Get<IChatUI>()->FreshUnRrad();
  float layout = 0;
  m_goSystem->SetActive(data->showAsSys);
  m_self.root->SetActive(!data->showAsSys && data->isSelfSend);
  m_other.root->SetActive(!data->showAsSys && !data->isSelfSend);
  if (data->showAsSys) {
    m_textSystemChannel->SetText(ChatConfigMgr::GetChannelName(ChatChannel::System));
    m_richSystem->UpdateLabel(data->chatText);
    layout = m_richSystem->Height() + 10;
  } else {
    layout = ShowBubble(data->isSelfSend ? m_self : m_other, *data);
  }
  m_height = std::max(layout + 50, kMinItemHeight);
  auto& rect = *rectTransform();
  rect.SetSizeDelta({rect.SizeDelta().x, m_height});
  // The list lays its rows out by their layout height, which the template set to the authored one.
  if (auto* element = gameObject()->GetComponent<engine::ui::LayoutElement>()) {
    element->SetMinHeight(m_height);
    element->SetPreferredHeight(m_height);
  }
}

// The bubble's frame: the sender's chat frame, its default for a hidden row, and for no frame or an unknown one the
// default of own or others' messages, so a reused row never keeps the last message's frame.
float ChatItem::ShowBubble(Bubble& bubble, const ChatData& data) {
  bubble.content->UpdateExData(std::make_shared<ChatData>(data));
  const ChatBaseData& sender = data.senderData;
  if (bubble.head != nullptr) {
    bubble.head->SetValue(static_cast<uint32_t>(sender.HeadID >> 32), static_cast<uint32_t>(sender.HeadID),
                          sender.HeadFrameiD, sender.IsCustom ? sender.IconUrl : std::string());
    bubble.head->SetLvActive(false);
  }
  auto& heads = HeadConfigMgr::Instance();
  const ResDef::ChatFrameConfig* frame = sender.ChatFrameId != 0 ? heads.GetChatFrameCfg(sender.ChatFrameId) : nullptr;
  if (frame == nullptr || frame->ActiveType == 0) frame = heads.GetChatSelfDefaultFrameCfg(data.isSelfSend);
  if (frame != nullptr) {
    UISpriteHelper::Instance().SetSprite(*bubble.frame, frame->Icon);
    bubble.content->m_fontColor = UICommonCfg::ParseColor(frame->TextColor);
  }
  UISpriteHelper::Instance().SetSprite(*bubble.sex, UICommonCfg::GetSexIcon(sender.bodyType));
  bubble.name->SetText(UITextFormatHelper::SetChatPlayerNameFormat(sender.roleName, sender.worldID, data.chatType));
  PlaceAfterName(bubble);
  // A voice message shows its length over the recognised text.
  const bool voice = data.voiceTime >= 1;
  bubble.voice->SetActive(voice);
  if (voice) {
    ChatSys::Instance().AddTranslateChatId(data.chatId);
    bubble.voiceTime->SetText(lumo::Format("{0}{1}", data.voiceTime, G::R(TextDefine::ID_LABEL_COMM_SECOND)));
    bubble.spriteLoop->state = false;
  }
  bubble.content->UpdateLabel(voice ? "\n\n" + data.chatText : data.chatText);
  // The bubble wraps its text, however many lines it takes; the item grows with it.
  const engine::Vec2 text = bubble.content->Size();
  engine::ui::RectTransform::Of(bubble.frame->GetNode())
      .SetSizeDelta({std::max(text.x + 45, voice ? kVoiceBubbleWidth : kTextBubbleWidth),
                     std::max(text.y + 50 - 16, kLeastBubbleHeight)});
  const PlayerHeadItemParam* title =
      data.titleID != 0 ? HeadDataMgr::Instance().GetTitleParamById(data.titleID) : nullptr;
  bubble.title->SetActive(data.titleID != 0);
  if (title != nullptr && title->m_titleConfig != nullptr) bubble.titleText->SetText(title->m_titleConfig->TitleName);
  return std::max(50.0f, text.y + 40);
}

// The sex icon and the title stand just past the name, whatever its length; the name reads from the head outward.
void ChatItem::PlaceAfterName(Bubble& bubble) const {
  constexpr float kNameStart = 110;
  constexpr float kNameWidth = 420;
  constexpr float kSexWidth = 28;
  constexpr float kGap = 6;
  const float side = &bubble == &m_self ? -1.0f : 1.0f;
  const float sexStart = kNameStart + std::min(bubble.name->PreferredWidth(), kNameWidth) + kGap;
  const auto place = [side](engine::Node& node, float start) {
    auto& rect = engine::ui::RectTransform::Of(node);
    rect.SetAnchoredPosition({side * start, rect.AnchoredPosition().y});
  };
  place(bubble.sex->GetNode(), sexStart);
  place(*bubble.title, sexStart + kSexWidth + kGap);
}

void ChatItem::OnClickHead() {
  if (CurPlayerData() == nullptr || !m_chatData) return;
  if (m_chatData->isSelfSend) {
    UIManager::ShowTipMsg(TextDefine::ID_LABLE_CHAT_CLICK_SELF_TIPS);
    return;
  }
  const ChatBaseData& sender = m_chatData->senderData;
  GameEvent::Get<IChatUI>()->ShowPlayerDetail(sender.roleId, sender.roleName, sender.worldID);
}

void ChatItem::OnClickPlayVoice() {
  if (!m_chatData || m_chatData->voiceTime < 1) return;
  Bubble& bubble = m_chatData->isSelfSend ? m_self : m_other;
  bubble.spriteLoop->state = true;
  lumo::Ref<ChatItem> self(this);
  const bool selfSend = m_chatData->isSelfSend;
  ChatVoiceMgr::Instance().PlayChatVoice(*m_chatData, true, [self, selfSend](bool success) {
    if (!success) UIManager::ShowTipMsg(TextDefine::ID_LABEL_CHAT_VOICE_PLAY_FAIL);
    if (!self) return;
    Bubble& played = selfSend ? self->m_self : self->m_other;
    played.voiceRed->SetActive(!success);
    played.spriteLoop->state = false;
  });
}

// ---- ChatUI ----

void ChatUI::ScriptGenerator() {
  FitNotch("m_rectContainer");
  Bind(m_textChannelName, "m_rectContainer/m_textChannelName");
  Bind(m_gocntTips, "m_rectContainer/m_btnList/m_gocntTips");
  Bind(m_textCnt, "m_rectContainer/m_btnList/m_gocntTips/m_textCnt");
  Bind(m_scrollRect, "m_rectContainer/chatbg/m_itemChatWidget");
  Bind(m_itemChat, "m_rectContainer/chatbg/m_itemChatWidget/m_goContent/m_itemChat");
  m_tfContent = m_itemChat->GetTransform().Parent();
  Bind(m_btnDownUnread, "m_rectContainer/chatbg/m_btnDownUnread");
  Bind(m_textUnread, "m_rectContainer/chatbg/m_btnDownUnread/m_textUnread");
  Bind(m_btngounread, "m_rectContainer/m_btngounread");
  Bind(m_textUnreadCnt, "m_rectContainer/m_btngounread/m_textUnreadCnt");
  m_chatInputWidget = CreateWidget<ChatInputWidget>("m_rectContainer/Bottom/m_itemInput");
  m_channalList = CreateWidget<ChatChannalPage>("m_rectContainer/m_tfChanlist", false);
  OnClick("m_rectContainer/m_btnList", &ChatUI::OnClickListBtn);
  OnClick("m_rectContainer/m_btngounread", &ChatUI::OnClickgounreadBtn);
  OnClick("m_rectContainer/chatbg/m_btnDownUnread", &ChatUI::OnClickDownUnreadBtn);
  OnClick("m_rectContainer/m_btnClose", &ChatUI::Close);
}

void ChatUI::RegisterEvent() {
  AddUIEvent(IChatUI_Event::AddChatDetailMsg, &ChatUI::OnChatChanged);
  AddUIEvent(IChatUI_Event::FreshUnRrad, &ChatUI::UpdateReadCount);
  AddUIEvent(IChatUI_Event::SendChatInfo, &ChatUI::OnSendChatInfo);
  AddUIEvent(IChatUI_Event::DelePrivateChannal, &ChatUI::OnDelePrivateChannal);
  AddUIEvent(IChatUI_Event::UpdateGlobalChatData, &ChatUI::RefreshHorn);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ChatUI::RefreshHorn);
}

void ChatUI::OnCreate() { UpdateData(0, G::R(TextDefine::ID_LABLE_CHAT_CHANNAL_NAME_DETAIL), ChatChannel::World, 0); }

void ChatUI::SetCurChannel(int32_t channel) {
  m_curChannel = channel;
  m_chatInputWidget->SetChannel(channel, m_roleID, m_worldID);
}

void ChatUI::UpdateData(uint64_t roleId, const std::string& name, int32_t channel, uint32_t worldId) {
  m_roleID = roleId;
  m_worldID = worldId;
  SetCurChannel(channel == 0 ? ChatChannel::World : channel);
  const bool plain = m_curChannel == ChatChannel::World || m_curChannel == ChatChannel::Global;
  m_textChannelName->SetText(plain ? name : UITextFormatHelper::SetChatPlayerNameFormat(name, worldId, m_curChannel));
  if (roleId != 0) ChatSys::Instance().RequestSetReadChat(roleId);
  ChatSys::Instance().SetCurChatChannel(m_curChannel);
  UpdateChatInfo();
  RefreshHorn();
}

void ChatUI::ChannalChg(uint64_t roleId, const std::string& name, int32_t channel, uint32_t worldId) {
  m_channalList->Show(false);
  ChatSys::Instance().AddUnSendText(ChatInputType::Chat, std::string());
  UpdateData(roleId, name, channel, worldId);
}

void ChatUI::UpdateChatInfo() {
  m_chatInputWidget->UpdateChatInfo(true);
  UpdateChatMsg(true);
  UpdateReadCount();
  const size_t unread = ChatSys::Instance().UnReadCount(m_roleID);
  m_btngounread->SetActive(unread > 0);
  m_textUnreadCnt->SetText(G::R(TextDefine::ID_LABEL_CHAT_UNREAD_COUNT, unread));
}

std::vector<ChatDataPtr> ChatUI::ChatDataList() const {
  auto& chat = ChatSys::Instance();
  if (!IsPrivateChannel(m_curChannel)) return chat.GetChatData(m_curChannel);
  std::vector<ChatDataPtr> list;
  if (const auto* conversation = chat.GetPrivateChatData(m_roleID)) {
    for (const ChatDataPtr& data : *conversation) {
      if (!data->chatText.empty()) list.push_back(data);
    }
  }
  return list;
}

void ChatUI::UpdateChatMsg(bool first) {
  std::vector<ChatDataPtr> list = ChatDataList();
  FillList(m_items, list.size(), m_tfContent, m_itemChat, [&](ChatItem& item, size_t i) { item.UpdateInfo(list[i]); });
  if (list.empty()) return;
  const ChatData& last = *list.back();
  if (first || (last.isSelfSend && !last.isPrivateRead)) m_scrollRect->SetVerticalNormalizedPosition(0);
  UpdateReadCount();
}

void ChatUI::UpdateReadCount() {
  auto& chat = ChatSys::Instance();
  const size_t others = chat.UnAllReadCount(m_roleID);
  m_gocntTips->SetActive(others > 0);
  m_textCnt->SetText(CountText(others));
  const size_t unread = chat.UnReadCount(m_roleID);
  m_btnDownUnread->SetActive(unread > 0);
  m_textUnread->SetText(G::R(TextDefine::ID_LABEL_CHAT_UNREAD_COUNT, unread));
}

void ChatUI::OnClickListBtn() {
  m_channalList->Init({this, &ChatUI::ChannalChg}, m_roleID, m_worldID);
  m_channalList->Show(!m_channalList->Visible());
}

void ChatUI::OnClickgounreadBtn() {
  ChatSys::Instance().RemoveUnRead(m_roleID, 0);
  m_btngounread->SetActive(false);
}

void ChatUI::OnClickDownUnreadBtn() {
  ChatSys::Instance().RemoveUnRead(m_roleID, 0);
  m_btnDownUnread->SetActive(false);
  UpdateChatMsg(true);
}

void ChatUI::OnDelePrivateChannal(uint64_t roleId) {
  if (roleId != m_roleID) {
    UpdateChatInfo();
    return;
  }
  UpdateData(0, G::R(TextDefine::ID_LABLE_CHAT_CHANNAL_NAME_DETAIL), m_curChannel, m_worldID);
}

void ChatUI::RefreshHorn() { m_chatInputWidget->SetHorn(m_curChannel); }

// ---- ChatUIController ----

void ChatUIController::RegUIMessage() {
  AddEventListener(IChatUI_Event::CreatePrivateChatChannal, this, &ChatUIController::CreatePrivateChatChannal);
  AddEventListener(IChatUI_Event::ShowPlayerDetail, this, &ChatUIController::ShowPlayerDetail);
  AddEventListener(IChatUI_Event::OnClosePlayerDetail, this, &ChatUIController::OnClosePlayerDetail);
  AddEventListener(IChatUI_Event::ShowChatVoiceUI, this, &ChatUIController::ShowChatVoiceUI);
  AddEventListener(IChatUI_Event::CloseChatVoiceUI, this, &ChatUIController::CloseChatVoiceUI);
}

// A recording that ended before its window was made closes the window at once.
void ChatUIController::ShowChatVoiceUI() {
  UISys::Mgr().ShowWindowAsync<ChatVoiceUI>([](ChatVoiceUI* window) {
    if (window != nullptr && ChatVoiceMgr::Instance().curState() == ChatVoiceState::Close) window->Close();
  });
}

void ChatUIController::CloseChatVoiceUI() { UISys::Mgr().CloseWindow<ChatVoiceUI>(); }

void ChatUIController::ShowChat(uint64_t roleId, const std::string& name, int32_t channel, uint32_t worldId) {
  UISys::Mgr().ShowWindowAsync<ChatUI>(
      [roleId, name, channel, worldId](ChatUI* window) {
        if (window != nullptr) window->UpdateData(roleId, name, channel, worldId);
      },
      true);
}

void ChatUIController::CreatePrivateChatChannal(const ChatBaseData& partner) {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  const int32_t channel =
      partner.worldID != 0 && partner.worldID != player->WorldID ? ChatChannel::GlobalPrivate : ChatChannel::Private;
  ChatSys::Instance().CreatePrivateChatChannal(partner);
  ShowChat(partner.roleId, partner.roleName, channel, partner.worldID);
}

void ChatUIController::ShowPlayerDetail(uint64_t roleId, const std::string& /*name*/, uint32_t worldId) {
  ChatSys::Instance().RequestRoleDetail(roleId, worldId, [](const std::shared_ptr<OtherPlayerData>& other) {
    UISys::Mgr().ShowWindowAsync<PlayerDetailUI>([other](PlayerDetailUI* window) {
      if (window != nullptr) window->Init(other);
    });
  });
}

void ChatUIController::OnClosePlayerDetail() { ChatSys::Instance().ClearOtherPlayerData(); }

}  // namespace LumoGame

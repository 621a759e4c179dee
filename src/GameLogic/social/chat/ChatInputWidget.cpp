/*
 * Connects the input field, the send button and the voice button to the chat system. Typed text
 * passes through ChatInputMgr, which filters it, and is then stored as the unsent draft that is
 * loaded again the next time the bar is shown. Sending runs the other way: the button checks
 * partner and cost, SendMsg encodes the links and checks the size, and ChatSys takes the request.
 * Channel, role and world come from SetChannel, so it has to be called before a send or a
 * recording for the right target.
 */
#include "GameLogic/social/chat/ChatInputWidget.h"

#include "Engine/ui/InputField.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/platform/ZVoiceIm.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/social/chat/ChatConfigMgr.h"
#include "GameLogic/social/chat/ChatLinkUI.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "GameLogic/social/chat/voice/ChatVoiceMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Counted in UTF-8 bytes after links are expanded, unlike the field's limit of 50 characters.
// Fifty characters of three bytes make 150 bytes and pass, but link markup is longer than the name
// it replaces.
constexpr size_t kMostTextBytes = 255;

}  // namespace

void ChatInputWidget::ScriptGenerator() {
  Bind(m_inputChat, "m_inputChat");
  Bind(m_textHint, "m_inputChat/m_textPlaceholder");
  Bind(m_itemVoicePress, "m_itemVoicePress");
  Bind(m_goKuaFuHorn, "m_btnSend/m_goKuaFuHorn");
  Bind(m_textSend, "m_btnSend/m_textSend");
  // Set before the presser widget is created, since the next line passes the node's active state
  // on to it.
  m_itemVoicePress->SetActive(!ZVoiceIm::IsDisableVoiceIm());
  m_voicePresser = CreateWidget<ChatVoicePresser>(m_itemVoicePress, m_itemVoicePress->ActiveSelf());
  m_voicePresser->BindPressEvent([this](ChatVoicePresser&, bool pressed) { OnPressVoice(pressed); });
  m_voicePresser->BindBeginDragEvent(
      [this](ChatVoicePresser&, engine::ui::PointerEventData& eventData) { OnBeginDragVoice(eventData); });
  m_voicePresser->BindDragEvent(
      [this](ChatVoicePresser&, engine::ui::PointerEventData& eventData) { OnDragVoice(eventData); });
  // The same limit that AddInput checks for inserted links and emojis.
  m_inputChat->SetCharacterLimit(static_cast<int>(ChatInputMgr::m_inputChatLength));
  m_inputChat->OnValueChanged().AddListener({this, &ChatInputWidget::OnInputChange});
  OnClick("m_btnLink", &ChatInputWidget::OnClickLinkBtn);
  OnClick("m_btnSend", &ChatInputWidget::OnClickSendBtn);
}

void ChatInputWidget::RegisterEvent() {
  AddUIEvent(IChatUI_Event::AddInput, &ChatInputWidget::OnAddInput);
  AddUIEvent(IChatUI_Event::ClearContentInput, &ChatInputWidget::OnClearContentInput);
}

void ChatInputWidget::SetChannel(int32_t channel, uint64_t roleId, uint32_t worldId) {
  m_curChannel = channel;
  m_roleId = roleId;
  m_worldID = worldId;
}

// Each showing reloads the stored draft and discards the text and link mappings held so far.
void ChatInputWidget::UpdateChatInfo(bool show) {
  gameObject()->SetActive(show);
  if (show) InitInput();
}

void ChatInputWidget::InitInput() {
  // SetInpute only adds a mapping, so those of the previous text have to be cleared first.
  m_chatInputMgr.Clear();
  m_chatInputMgr.SetInpute(ChatSys::Instance().GetUnSendText(ChatInputType::Chat));
  ShowInput();
}

void ChatInputWidget::ShowInput() {
  // Writing without notification keeps this from coming back through OnInputChange.
  m_inputChat->SetTextWithoutNotify(m_chatInputMgr.Text());
  SetDefaultInputInfo();
}

void ChatInputWidget::SetDefaultInputInfo() {
  // For a channel without a table row the hint keeps its previous text.
  if (ChatConfigMgr::Instance().GetChannelCfg(m_curChannel) != nullptr) {
    m_textHint->SetText(G::R(TextDefine::ID_LABEL_INPUT_TIP));
  }
}

void ChatInputWidget::OnInputChange(const std::string& text) {
  m_chatInputMgr.SetText(text);
  // Written back only when the filter removed something: "hi" followed by an emoji above 0xFFFF
  // returns to the field as "hi".
  if (m_chatInputMgr.Text() != text) m_inputChat->SetTextWithoutNotify(m_chatInputMgr.Text());
  ChatSys::Instance().AddUnSendText(ChatInputType::Chat, m_chatInputMgr.Text());
  SetDefaultInputInfo();
}

void ChatInputWidget::OnAddInput(const std::string& link, const std::string& show) {
  // A refused insert, over the length limit or with a name already mapped, leaves the field
  // untouched.
  if (!m_chatInputMgr.AddInput(link, show)) return;
  ShowInput();
}

void ChatInputWidget::OnClearContentInput() {
  m_chatInputMgr.Clear();
  // The draft is emptied explicitly, because the silent write in ShowInput does not reach
  // OnInputChange, which otherwise stores it.
  ChatSys::Instance().AddUnSendText(ChatInputType::Chat, std::string());
  ShowInput();
}

void ChatInputWidget::OnClickLinkBtn() {
  // Copied so that the callback needs nothing from this widget when the window arrives later; the
  // window gets the channel that was current at the click.
  const int32_t channel = m_curChannel;
  UISys::Mgr().ShowWindowAsync<ChatLinkUI>([channel](ChatLinkUI* window) {
    if (window != nullptr) window->Init(channel);
  });
}

void ChatInputWidget::OnClickSendBtn() {
  if (m_chatInputMgr.Text().empty()) return;
  // Role ids 0 and 1 cannot be partners: 0 is the unset value, and UnReadKeyOf uses 0 and 1 as the
  // keys of the world and cross-server channels.
  if (IsPrivateChannel(m_curChannel) && m_roleId <= 1) return;
  if (m_curChannel == ChatChannel::Global) {
    auto& chat = ChatSys::Instance();
    const auto& cfg = chat.GlobalChatCfg();
    if (!cfg) return;
    const auto item = static_cast<uint32_t>(cfg->GlobalChatCostItemID);
    // Evaluated left to right, so CheckItemEnough runs only with no free message left and no item
    // held. With no free message and three items, the second test already allows the send.
    const bool canSend = chat.FreeGlobalChatLeft() > 0 || ActorHelper::GetItemNum(item) >= 1 ||
                         ActorHelper::CheckItemEnough(item, 1, true, true);
    if (!canSend) return;
  }
  SendMsg();
}

// The input clears only when the server accepts the message.
bool ChatInputWidget::SendMsg() {
  // Callers other than the send button skip its partner and cost checks; only emptiness and size
  // are tested here. Encoding also drops mappings whose names are gone from the text, even if the
  // send is then refused.
  std::string text = m_chatInputMgr.EncodeShowInfoToSender();
  if (text.empty()) return false;
  if (text.size() > kMostTextBytes) {
    UIManager::ShowTipMsg(TextDefine::ID_CHAT_MSG_TOO_LONG);
    return false;
  }
  ChatMsgParam param(m_curChannel, std::move(text));
  param.toRoleId = m_roleId;
  param.toWorld = m_worldID;
  param.inputType = ChatInputType::Chat;
  ChatSys::Instance().SendChatMsgReq(param);
  return true;
}

// A private conversation records for its partner; every other channel for the chat's current channel.
void ChatInputWidget::OnPressVoice(bool pressed) {
  // Runs for both press and release; ChatVoiceMgr tells them apart by the flag.
  const VoiceRecordPlace place =
      IsPrivateChannel(m_curChannel) ? VoiceRecordPlace::PrivateChat : VoiceRecordPlace::DetialChat;
  ChatVoiceMgr::Instance().PressVoice(pressed, place, m_roleId);
}

void ChatInputWidget::OnBeginDragVoice(const engine::ui::PointerEventData& eventData) {
  const auto& rect = engine::ui::RectTransform::Of(*m_itemVoicePress);
  if (std::optional<engine::Vec3> point = VoiceWorldPoint(rect, eventData.position)) {
    // Remembers where the button was grabbed, so that it need not jump to the finger: with the
    // button at x 10 and the touch at x 7 the offset is 3, and OnDragVoice passes it along with
    // each move. Without a world point the earlier offset stays.
    m_offset = m_itemVoicePress->GetTransform().Position() - *point;
  }
}

void ChatInputWidget::OnDragVoice(const engine::ui::PointerEventData& eventData) {
  ChatVoiceMgr::Instance().DragVoice(eventData, m_offset, engine::ui::RectTransform::Of(*m_itemVoicePress));
}

// Goes by the channel passed in, not by m_curChannel. Outside the cross-server channel the label
// is the plain send text; inside it, free messages are counted first and the horn appears only
// when none is left. Without the cross-server configuration, icon and label stay as they were.
void ChatInputWidget::SetHorn(int32_t channel) {
  if (channel != ChatChannel::Global) {
    m_goKuaFuHorn->SetActive(false);
    m_textSend->SetText(G::R(TextDefine::ID_LABLE_CHAT_CHANNAL_SEND));
    return;
  }
  auto& chat = ChatSys::Instance();
  if (!chat.GlobalChatCfg()) return;
  const int32_t left = chat.FreeGlobalChatLeft();
  if (left >= 1) {
    m_goKuaFuHorn->SetActive(false);
    m_textSend->SetText(G::R(TextDefine::ID_LABLE_CHAT_CHANNAL_GLOBAL_CHAT_FREE_COUNT, left));
    return;
  }
  m_goKuaFuHorn->SetActive(true);
  // Without player data the count shown is 0.
  const uint32_t held = CurPlayerData() != nullptr
                            ? ActorHelper::GetItemNum(static_cast<uint32_t>(chat.GlobalChatCfg()->GlobalChatCostItemID))
                            : 0;
  m_textSend->SetText(G::R(TextDefine::LabelId21180224, held));
}

}  // namespace LumoGame

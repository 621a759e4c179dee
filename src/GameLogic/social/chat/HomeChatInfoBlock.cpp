/*
 * Previews the newest chat message and remembers where a tap should lead. UpdateInfo does the work
 * when the block is created, becomes visible or hears of a new message: it fills the widgets and
 * stores the role, name, channel and world that OnClickBlock later hands to ShowChat. It also
 * decides whether the icon blinks; a half-second timer running Blink carries that out.
 */
#include "GameLogic/social/chat/HomeChatInfoBlock.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/text/RichTextItem.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "GameLogic/social/chat/ChatUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void HomeChatInfoBlock::ScriptGenerator() {
  Bind(m_goEmpty, "m_goEmpty");
  Bind(m_goChat, "chat");
  Bind(m_dimgType, "chat/channal/m_dimgType");
  Bind(m_textType, "chat/channal/m_textType");
  Bind(m_dimgSex, "chat/channal/m_dimgSex");
  m_richitemText = &Require("chat/mask/m_richitemText").GetOrAddComponent<RichTextItem>();
  OnClick(*gameObject()->GetComponent<engine::ui::Button>(), {this, &HomeChatInfoBlock::OnClickBlock});
  AddLoopTimer(0.5f, &HomeChatInfoBlock::Blink);
}

void HomeChatInfoBlock::RegisterEvent() { AddUIEvent(IChatUI_Event::AddChatDetailMsg, &HomeChatInfoBlock::UpdateInfo); }

void HomeChatInfoBlock::UpdateInfo() {
  const auto& list = ChatSys::Instance().GetHomePageChatData();
  m_blink = false;
  m_goEmpty->SetActive(list.empty());
  m_goChat->SetActive(!list.empty());
  if (list.empty()) {
    // With an empty list a tap still opens the chat, under role 0 and the same title a world
    // message would give.
    m_sendroleID = 0;
    m_channalName = G::R(TextDefine::ID_LABLE_CHAT_CHANNAL_NAME_DETAIL);
    return;
  }
  const ChatData& data = *list.back();
  auto& sprites = UISpriteHelper::Instance();
  sprites.SetSprite(*m_dimgSex, UICommonCfg::GetSexIcon(data.senderData.bodyType));
  // Blink may have left the icon at alpha 0.2, so the new message starts from full opacity.
  m_dimgType->SetColor(engine::colors::White);
  if (IsPrivateChannel(data.chatType)) {
    // The partner is whoever is not this player: the receiver of an own message, otherwise the
    // sender. The icon and the chat title follow the partner, while the sex icon above follows the
    // sender.
    const ChatBaseData& other = data.isSelfSend ? data.receiverData : data.senderData;
    sprites.SetSprite(*m_dimgType, other.bodyType == 1 ? "ch_icon_nan" : "ch_icon_nv");
    m_textType->SetText(G::R(data.chatType == ChatChannel::Private
                                 ? TextDefine::ID_LABLE_CHAT_CHANNAL_NAME_PRIATE
                                 : TextDefine::ID_LABLE_CHAT_CHANNAL_NAME_GLOBAL_PRIATE));
    m_channalName = other.roleName;
    m_sendroleID = data.roleID;
    m_blink = !data.isSelfSend && !data.isPrivateRead;
  } else {
    const bool world = data.chatType == ChatChannel::World;
    sprites.SetSprite(*m_dimgType, "common_icon_talk");
    m_textType->SetText(
        G::R(world ? TextDefine::ID_LABLE_CHAT_CHANNAL_NAME_WORLD : TextDefine::ID_LABLE_CHAT_CHANNAL_NAME_GLOBAL));
    m_channalName =
        G::R(world ? TextDefine::ID_LABLE_CHAT_CHANNAL_NAME_DETAIL : TextDefine::ID_LABLE_CHAT_CHANNAL_GLOBAL_WEB);
    m_sendroleID = world ? 0 : 1;
  }
  m_chatType = data.chatType;
  m_worldID = data.worldID;
  m_richitemText->UpdateLabel(data.senderData.roleName + UITextFormatHelper::kLabelColon + data.chatText);
}

void HomeChatInfoBlock::Blink() {
  engine::Color color = m_dimgType->GetColor();
  // While m_blink holds, alpha alternates between 1 and 0.2, one full cycle a second; once it is
  // false, the next tick restores 1.
  color.a = !m_blink || color.a <= 0.2f ? 1.0f : 0.2f;
  m_dimgType->SetColor(color);
}

void HomeChatInfoBlock::OnClickBlock() {
  ChatUIController::ShowChat(m_sendroleID, m_channalName, m_chatType, m_worldID);
}

}  // namespace LumoGame

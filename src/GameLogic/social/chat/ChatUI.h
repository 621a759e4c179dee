#pragma once

// The chat window: the channel or partner as its title, the conversation list, the messages of the current
// channel or private conversation, the unread buttons and the input bar. Its controller opens it for private chats
// and the player-detail window for a tapped head.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/social/chat/ChatData.h"

namespace engine::ui {
class Image;
class Text;
class ScrollRect;
}  // namespace engine::ui

namespace LumoGame {

class ChatInputWidget;
class ChatChannalPage;
class PlayerHeadItem;
class RichTextItem;
class XUISpriteSwitchLoop;

// One message: a player's bubble (own on the right, others' on the left) or a system line.
class ChatItem : public UIWindowWidget {
 public:
  void UpdateInfo(const ChatDataPtr& data);
  float Height() const { return m_height; }

 protected:
  void ScriptGenerator() override;

 private:
  struct Bubble {
    engine::Node* root = nullptr;
    engine::ui::Image* frame = nullptr;
    engine::ui::Image* sex = nullptr;
    engine::ui::Text* name = nullptr;
    engine::Node* title = nullptr;
    engine::ui::Text* titleText = nullptr;
    RichTextItem* content = nullptr;
    PlayerHeadItem* head = nullptr;
    engine::Node* voice = nullptr;
    engine::ui::Text* voiceTime = nullptr;
    engine::Node* voiceRed = nullptr;
    XUISpriteSwitchLoop* spriteLoop = nullptr;
  };
  void BindBubble(Bubble& bubble, const std::string& root);
  float ShowBubble(Bubble& bubble, const ChatData& data);
  void PlaceAfterName(Bubble& bubble) const;
  void OnClickHead();
  void OnClickPlayVoice();

  Bubble m_self, m_other;
  engine::Node* m_goSystem = nullptr;
  RichTextItem* m_richSystem = nullptr;
  engine::ui::Text* m_textSystemChannel = nullptr;
  ChatDataPtr m_chatData;
  float m_height = 150;
};

class ChatUI : public UIWindow {
 public:
  static constexpr const char* kName = "ChatUI";

  void UpdateData(uint64_t roleId, const std::string& name, int32_t channel, uint32_t worldId);
  void ChannalChg(uint64_t roleId, const std::string& name, int32_t channel, uint32_t worldId);
  int32_t CurChannel() const { return m_curChannel; }
  uint64_t RoleID() const { return m_roleID; }
  // The conversation-list button: shows or hides the list.
  void OnClickListBtn();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void SetCurChannel(int32_t channel);
  void UpdateChatInfo();
  void UpdateChatMsg(bool first);
  void UpdateReadCount();
  std::vector<ChatDataPtr> ChatDataList() const;
  void OnClickgounreadBtn();
  void OnClickDownUnreadBtn();
  void OnChatChanged() { UpdateChatMsg(false); }
  void OnDelePrivateChannal(uint64_t roleId);
  void OnSendChatInfo() { OnClickDownUnreadBtn(); }
  void RefreshHorn();

  int32_t m_curChannel = ChatChannel::World;
  uint64_t m_roleID = 0;
  uint32_t m_worldID = 0;
  ChatInputWidget* m_chatInputWidget = nullptr;
  ChatChannalPage* m_channalList = nullptr;
  std::vector<ChatItem*> m_items;
  engine::Transform* m_tfContent = nullptr;
  engine::Node* m_itemChat = nullptr;
  engine::ui::ScrollRect* m_scrollRect = nullptr;
  engine::ui::Text* m_textChannelName = nullptr;
  engine::Node* m_gocntTips = nullptr;
  engine::ui::Text* m_textCnt = nullptr;
  engine::Node* m_btnDownUnread = nullptr;
  engine::ui::Text* m_textUnread = nullptr;
  engine::Node* m_btngounread = nullptr;
  engine::ui::Text* m_textUnreadCnt = nullptr;
};

class ChatUIController : public IUiController {
 public:
  void RegUIMessage() override;

  static void ShowChat(uint64_t roleId, const std::string& name, int32_t channel, uint32_t worldId);

 private:
  void CreatePrivateChatChannal(const ChatBaseData& partner);
  void ShowPlayerDetail(uint64_t roleId, const std::string& name, uint32_t worldId);
  void OnClosePlayerDetail();
  void ShowChatVoiceUI();
  void CloseChatVoiceUI();
};

}  // namespace LumoGame

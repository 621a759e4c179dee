#pragma once

// The conversation list inside the chat window: the world and cross-server rows and one row per private
// conversation, newest first, each with its unread badge; a private row's delete button removes the conversation
// after a confirmation.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/social/chat/ChatData.h"
#include "Support/Callback.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

namespace LumoGame {

class PlayerHeadItem;
class RichTextItem;

using ChannalChoice = lumo::Callback<void(uint64_t, const std::string&, int32_t, uint32_t)>;

class ChatChannlItem : public UIEventItem<ChatChannlItem> {
 public:
  void Init(const ChatDataPtr& data, ChannalChoice click, uint64_t curRoleId);
  uint64_t RoleID() const { return m_roleID; }

 protected:
  void ScriptGenerator() override;

 private:
  void CurItemOnClick();
  void OnClickDeleteBtn();

  uint64_t m_roleID = 0;
  uint32_t m_worldID = 0;
  int32_t m_channelType = 0;
  std::string m_showChannalName;
  ChannalChoice m_itemClick;
  PlayerHeadItem* m_playerHeadItem = nullptr;
  engine::Node* m_tfIcon = nullptr;
  engine::Node* m_goChatChannel = nullptr;
  engine::Node* m_gocntTips = nullptr;
  engine::ui::Text* m_textCnt = nullptr;
  engine::ui::Text* m_textName = nullptr;
  RichTextItem* m_richTextContent = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_btnDelete = nullptr;
};

class ChatChannalPage : public UIWindowWidget {
 public:
  void Init(ChannalChoice click, uint64_t roleId, uint32_t worldId);
  void UpdateInfo();
  const std::vector<ChatChannlItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnDelChannal(uint64_t roleId);
  void OnItemClick(uint64_t roleId, const std::string& name, int32_t channel, uint32_t worldId);

  ChannalChoice m_itemClick;
  uint64_t m_roleID = 0;
  uint32_t m_worldID = 0;
  std::vector<ChatChannlItem*> m_items;
  engine::Node* m_goTemp = nullptr;
};

// The preview of a message in the conversation list: the first 11 display units, then "....." when the text holds
// 13 units or more. Colour tags count nothing, a closing tag and an emoji or icon one unit, a link nothing.
std::string ChatPreviewText(const std::string& text);

}  // namespace LumoGame

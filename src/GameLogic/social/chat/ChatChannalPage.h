#pragma once

// The conversation list inside the chat window: the world and cross-server rows and one row per private
// conversation, newest first, each with its unread badge. A private row slides left under the finger to reveal its
// delete button, which removes the conversation after a confirmation; a tap anywhere else in the list, or a drag of
// another row or of the list, slides an open row back first.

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
class ScrollRect;
struct PointerEventData;
}  // namespace engine::ui

namespace LumoGame {

class PlayerHeadItem;
class RichTextItem;

using ChannalChoice = lumo::Callback<void(uint64_t, const std::string&, int32_t, uint32_t)>;
class ChatChannlItem;
// Slides back every open row but the one given; answers whether one was open.
using CloseOpenRows = lumo::Callback<bool(const ChatChannlItem*)>;

class ChatChannlItem : public UIEventItem<ChatChannlItem> {
 public:
  void Init(const ChatDataPtr& data, ChannalChoice click, uint64_t curRoleId, CloseOpenRows closeOthers);
  uint64_t RoleID() const { return m_roleID; }
  // Whether the row stands slid open, its delete button revealed.
  bool IsOpen() const;
  void SlideClosed();

 protected:
  void ScriptGenerator() override;

 private:
  void CurItemOnClick();
  void OnClickDeleteBtn();
  void OnBeginSlide(engine::ui::PointerEventData& data);
  void OnEndSlide(engine::ui::PointerEventData& data);

  uint64_t m_roleID = 0;
  uint32_t m_worldID = 0;
  int32_t m_channelType = 0;
  std::string m_showChannalName;
  ChannalChoice m_itemClick;
  CloseOpenRows m_closeOthers;
  engine::ui::ScrollRect* m_scrollView = nullptr;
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
  bool CloseOpenRowsBut(const ChatChannlItem* kept);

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

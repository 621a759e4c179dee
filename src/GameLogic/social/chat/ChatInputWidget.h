#pragma once

// The chat window's input bar: the text field with its link button, the send button and its label, which in the
// cross-server channel counts the free messages left or the horn items held, and the voice button, shown when a
// voice service is present: held, it records; dragged away, it cancels; released, it sends.

#include <cstdint>
#include <string>

#include "Engine/scene/Transform.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/social/chat/ChatInputMgr.h"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RichTextItem;

// The voice button's press and drags; it keeps nothing of its own.
class ChatVoicePresser : public UIEventItem<ChatVoicePresser> {};

class ChatInputWidget : public UIWindowWidget {
 public:
  void SetChannel(int32_t channel, uint64_t roleId, uint32_t worldId);
  void UpdateChatInfo(bool show);
  void SetHorn(int32_t channel);
  // Sends the encoded input; false when it was refused before sending.
  bool SendMsg();
  ChatInputMgr& InputMgr() { return m_chatInputMgr; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void InitInput();
  void SetDefaultInputInfo();
  void OnInputChange(const std::string& text);
  void OnAddInput(const std::string& link, const std::string& show);
  void OnClearContentInput();
  void OnClickLinkBtn();
  void OnClickSendBtn();
  void ShowInput();
  void OnPressVoice(bool pressed);
  void OnBeginDragVoice(const engine::ui::PointerEventData& eventData);
  void OnDragVoice(const engine::ui::PointerEventData& eventData);

  int32_t m_curChannel = 2;
  uint64_t m_roleId = 0;
  uint32_t m_worldID = 0;
  ChatInputMgr m_chatInputMgr;
  engine::ui::InputField* m_inputChat = nullptr;
  engine::Node* m_itemVoicePress = nullptr;
  ChatVoicePresser* m_voicePresser = nullptr;
  // The press object's position minus the world point where the drag began.
  engine::Vec3 m_offset{0, 0, 0};
  engine::Node* m_goKuaFuHorn = nullptr;
  engine::ui::Text* m_textSend = nullptr;
  engine::ui::Text* m_textHint = nullptr;
};

}  // namespace LumoGame

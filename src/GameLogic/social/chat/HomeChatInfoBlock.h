#pragma once

// The home screen's one-line chat preview: the newest message of any channel, its channel's icon and label, and
// a blinking icon for an unread private message. A tap opens the chat on that message's channel.

#include <cstdint>
#include <string>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RichTextItem;

class HomeChatInfoBlock : public UIWindowWidget {
 public:
  void UpdateInfo();
  void OnClickBlock();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override { UpdateInfo(); }
  void OnVisible() override { UpdateInfo(); }

 private:
  void Blink();

  uint64_t m_sendroleID = 0;
  std::string m_channalName;
  int32_t m_chatType = 0;
  uint32_t m_worldID = 0;
  bool m_blink = false;
  engine::Node* m_goEmpty = nullptr;
  engine::Node* m_goChat = nullptr;
  engine::ui::Image* m_dimgType = nullptr;
  engine::ui::Text* m_textType = nullptr;
  engine::ui::Image* m_dimgSex = nullptr;
  RichTextItem* m_richitemText = nullptr;
};

}  // namespace LumoGame

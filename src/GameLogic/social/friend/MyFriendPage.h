#pragma once

// The bottom bar of the friend window's own-friends tab: the gifts left to send today, the friend count against
// the limit, the delete-mode toggle, the add-friend button and the send-to-all button.

#include <functional>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class MyFriendPage : public UIWindowWidget {
 public:
  void Init(std::function<void(bool)> deleteClick, bool deleteMode);
  void RefreshBtnState();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void SetDeleteText();
  void OnClickDelete();
  void OnClickAdd();
  void OnClickSend();

  std::function<void(bool)> m_deleteClick;
  bool m_delete = false;
  engine::ui::Text* m_textDelete = nullptr;
  engine::ui::Text* m_textAdd = nullptr;
  engine::ui::Button* m_btnSend = nullptr;
  engine::ui::Text* m_textSendCnt = nullptr;
  engine::ui::Text* m_textFriendCnt = nullptr;
};

}  // namespace LumoGame

#pragma once

// One player row of the friend windows: head, sex, name, fight value, online state and the buttons of its tab.
// The friend window recycles rows on its list; the add-friend window uses them as plain rows.

#include <cstdint>
#include <memory>
#include <string>

#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/social/friend/FriendMgr.h"

namespace engine::ui {
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PlayerHeadItem;

class FriendItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "FriendItem";

  void Init(std::shared_ptr<ContactsData> data, FriendUITabType tab, bool deleteMode,
            engine::ui::ScrollRect* scrollRect);
  // The common part alone, for the add-friend window's rows.
  void InitAddFriend(std::shared_ptr<ContactsData> data);
  const ContactsData* Data() const { return m_data.get(); }
  // The text of a player's time offline, from the logout time and the server time in seconds.
  static std::string DisplayOffLineTime(uint32_t lastLogout, int64_t serverNow);

 protected:
  void ScriptGenerator() override;

 private:
  void InitCommData(engine::ui::ScrollRect* scrollRect);
  void SetButtons(bool deleteMode);
  static void Show(engine::Node* node, bool show);
  void OnClickSend();
  void OnClickGet();
  void OnClickDelete();
  void OnClickRefuse();
  void OnClickApply();
  void OnClickAdd();
  void OnClickHead();

  std::shared_ptr<ContactsData> m_data;
  FriendUITabType m_tabType = FriendUITabType::MyFriend;
  PlayerHeadItem* m_playerHeadItem = nullptr;
  engine::Node* m_tfIcon = nullptr;
  engine::ui::Image* m_dimgSex = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textZhanli = nullptr;
  engine::Node* m_rectOnlineGo = nullptr;
  engine::ui::Image* m_dimgonline = nullptr;
  engine::ui::Text* m_textOnline = nullptr;
  engine::Node* m_btnMySend = nullptr;
  engine::Node* m_btnMyGet = nullptr;
  engine::ui::Text* m_btnSendCnt = nullptr;
  engine::Node* m_btnDelete = nullptr;
  engine::Node* m_btnjujue = nullptr;
  engine::Node* m_btnApply = nullptr;
  engine::Node* m_btnadd = nullptr;
};

}  // namespace LumoGame

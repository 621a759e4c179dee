#pragma once

// The add-friend window: the recommended players, or the results of a name search, each with an apply button.

#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/social/friend/FriendMgr.h"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class FriendItem;

class AddFriendUI : public UIWindow {
 public:
  static constexpr const char* kName = "AddFriendUI";

  bool NeedBlur() const override { return true; }
  void Init();
  void UpdateSearchData(const FriendSearchResultData& data);
  size_t RowCount() const { return m_friendItems.size(); }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void ShowFriendCount();
  void ShowRows(const ContactsList& list);
  void OnClickFind();
  void OnClickRefresh();

  engine::ui::Text* m_textFriendCnt = nullptr;
  engine::ui::InputField* m_inputName = nullptr;
  engine::Node* m_tfRoot = nullptr;
  engine::Node* m_goitemNolmalTemp = nullptr;
  std::vector<FriendItem*> m_friendItems;
};

}  // namespace LumoGame

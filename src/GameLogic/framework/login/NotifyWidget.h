#pragma once

// The login notices on the login screen: one tab per announcement, its page or text beside them.

#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"

namespace LumoGame {

class NotifyTabItem : public UIEventItem<NotifyTabItem> {
 public:
  void SetValue(int32_t index, const std::string& title, const std::string& status);
  void SelectTab(int32_t index);
  int32_t Index() const { return m_index; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goSelectNode = nullptr;
  engine::ui::Text* m_textSelect = nullptr;
  engine::Node* m_goNoSelectNode = nullptr;
  engine::ui::Text* m_textNoSelect = nullptr;
  engine::Node* m_goHotNote = nullptr;
  engine::ui::Text* m_textHot = nullptr;
  engine::Node* m_goNewNote = nullptr;
  engine::ui::Text* m_textNew = nullptr;
  int32_t m_index = 0;
  std::string m_title;
  std::string m_status;
};

// One announcement of the notice reply.
struct LoginNotice {
  std::string title;
  std::string status;
  std::string url;
  std::string descTxt;
};

// Opens the in-game web view with the page at `url` laid over the area's rectangle on the screen. Only a web
// address is opened: notices and agreements name their pages by the addresses a server gave.
void OpenWebViewOver(engine::Node& area, const std::string& url);

class NotifyWidget : public UIWindowWidget {
 public:
  // Reads the reply's "list"; null when the reply is not JSON or has no list.
  static std::optional<std::vector<LoginNotice>> ParseNotices(const std::string& reply);

  void Init(const std::string& reply);
  void SelectTabByIndex(int32_t index);
  const std::vector<NotifyTabItem*>& Tabs() const { return m_tabItems; }
  // The close button's work: the web view goes and the panel hides.
  void OnClickKnowBtn();

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void OnClickTabItem(NotifyTabItem& tab);
  void ShowNotifyInfo(const LoginNotice& notice);
  static bool AnyWorldInReview();

  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_itemTab = nullptr;
  engine::Node* m_textContent = nullptr;
  engine::Node* m_tfContentScrollView = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  std::vector<NotifyTabItem*> m_tabItems;
  std::vector<LoginNotice> m_dJsonData;
};

}  // namespace LumoGame

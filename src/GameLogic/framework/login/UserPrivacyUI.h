#pragma once

// The user agreement or privacy policy: a web page, or in the mini-game edition the plain text in blocks of lines.

#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class UserPrivacyTextItem : public UIEventItem<UserPrivacyTextItem> {
 public:
  void SetText(const std::string& text);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_text = nullptr;
};

class UserPrivacyUI : public UIWindow {
 public:
  static constexpr const char* kName = "UserPrivacyUI";
  static constexpr int32_t SHOW_LINE_NUM = 15;

  void Init(const std::string& title, const std::string& content);
  // The content's lines grouped in order into blocks of SHOW_LINE_NUM, each line followed by a line feed.
  static std::vector<std::string> SplitBlocks(const std::string& content);
  size_t TextItemCount() const { return m_textList.size(); }

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickAgree();
  void OnClickClose();
  void ShowTextBlocks(const std::string& content);

  engine::Node* m_rectTitle = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_textContent = nullptr;
  engine::Node* m_tfContentScrollView = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goDesc = nullptr;
  std::vector<UserPrivacyTextItem*> m_textList;
};

}  // namespace LumoGame

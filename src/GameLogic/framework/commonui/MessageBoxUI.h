/*
 * Puts a choice to the player with two labelled buttons and reports it through one callback per
 * button. Callers use the static Show, which passes its arguments on to Init when the window
 * exists.
 */
#pragma once

// A plain OK/Cancel box above every other window, opened with `MessageBox::Show`.

#include <functional>
#include <string>

#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class MessageBoxUI : public UIWindow {
 public:
  static constexpr const char* kName = "MessageBoxUI";

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  // Needs the text fields bound by ScriptGenerator. An empty callback is allowed: its button then
  // only closes the box.
  void Init(const std::string& title, const std::string& content, const std::string& textOk,
            const std::string& textCancel, std::function<void()> okCb, std::function<void()> cancelCb);

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickOk();
  void OnClickCancel();

  engine::ui::Text* m_txtTitle = nullptr;
  engine::ui::Text* m_txtContent = nullptr;
  engine::ui::Text* m_txtOk = nullptr;
  engine::ui::Text* m_txtCancel = nullptr;
  // Emptied by the click that uses it, so it runs at most once per Init.
  std::function<void()> m_okCb;
  std::function<void()> m_cancelCb;
};

class MessageBox {
 public:
  static void Show(const std::string& title, const std::string& content, const std::string& textOk,
                   const std::string& textCancel, std::function<void()> okCb, std::function<void()> cancelCb);
};

}  // namespace LumoGame

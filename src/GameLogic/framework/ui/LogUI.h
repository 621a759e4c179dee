#pragma once

// The client error window of developer builds: the text of an exception, for a screenshot.

#include <string>

#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class LogUI : public UIWindow {
 public:
  static constexpr const char* kName = "LogUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  // Puts the text into the first text under the window's root.
  void Init(const std::string& text);
  // The text the window shows for an exception: its message and where it was raised.
  static std::string ErrorText(std::string_view message, std::string_view stack);

 protected:
  void ScriptGenerator() override;
};

}  // namespace LumoGame
